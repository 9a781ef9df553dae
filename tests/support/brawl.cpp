/*
 * Sets up a crowded fight around the hero. His life is raised first, in town too; in a dungeon
 * monsters are then moved next to him, the game runs for 20 ticks, and missiles of most spells are
 * created around him.
 */
#include "support/brawl.h"

#include <algorithm>

#include "support/game_driver.h"
#include "world/levels/map.h"
#include "world/missiles/missile.h"
#include "world/missiles/spells.h"
#include "world/monsters/monster.h"
#include "world/monsters/movement.h"
#include "world/players/player.h"

namespace vrk::test {
namespace {

void GatherBrawlers()
{
    const Point centre = MyPlayer().cell();
    int position = GolemSlots;
    for (const Point cell : PointsAround(centre, 4)) {
        if (position == std::min(activeMonsterCount, GolemSlots + Brawlers))
            return;
        // From all over the list, for monsters of every kind.
        const int pick = position + position * 37 % (activeMonsterCount - position);
        const int index = activeMonsterList[pick];
        if (!MonstPosOK(index, cell))
            continue;
        // Placed monsters gather at the front, where no later pick reaches them.
        std::swap(activeMonsterList[position++], activeMonsterList[pick]);
        M_ClearGridMarks(index);
        monsters[index].placeAt(cell);
        monsterMap[cell] = index + 1;
    }
}

void CastSpells()
{
    const Point from = MyPlayer().cell();
    for (const SpellId spell : EnumValues<SpellId>()) {
        const Direction direction = AllDirections[ToInt(spell) % DirectionCount];
        const MissileId kind = spellDefs[spell].spellMissiles[0];
        const Point target = from + direction + direction + direction;
        const bool movesCaster = kind == MissileId::Phasing || kind == MissileId::Teleport;
        if (kind != MissileId::Arrow && kind != MissileId::Nova && !movesCaster)
            CreateMissile(from, target, direction, kind, CasterKind::Player, myPlayerIndex, 0, 1);
    }
}

} // namespace

void StartBrawl()
{
    Player &hero = MyPlayer();
    hero.hitPoints = hero.maxHitPoints = hero.baseHitPoints = hero.baseMaxHitPoints = 20000 * OnePoint;
    if (IsInTown())
        return;
    GatherBrawlers();
    RunTicks(20);
    CastSpells();
}

} // namespace vrk::test
