// Barrels and crucified skeletons.
#include "engine/random.h"
#include "net/deltas.h"
#include "world/items/drops.h"
#include "world/levels/pieces.h"
#include "world/missiles/missile_hits.h"
#include "world/monsters/population.h"
#include "world/objects/containers.h"
#include "world/objects/map_changes.h"
#include "world/objects/object_tick.h"
#include "world/objects/quest_objects.h"
#include "world/players/player.h"

#include <algorithm>

namespace vrk {
namespace {

constexpr int MissileDamage = 10;
constexpr int FirstEmptyBarrelRoll = 2;

// The fire of an exploding barrel, in whole points.
constexpr NumberRange BlastOnMonsters{1, 4};
constexpr NumberRange BlastOnPlayers{8, 16};

int RollDamage(const Player &player)
{
    const int base = RollBetween(player.itemMinDamage, player.itemMaxDamage);
    // The percentage raises the weapon roll alone, in whole numbers: a roll of 7 at 50 percent
    // gains 3 and makes 10, and the two flat bonuses go on top.
    return base + base * player.itemDamagePercent / 100 + player.damageModifier + player.itemDamageBonus;
}

void Break(DungeonObject &object)
{
    object.breakable = Breakable::Broken;
    // SmashBarrel turns away objects that cannot be selected, so a barrel is not broken twice.
    object.selectable = ObjectSelection::None;
    object.missilesPass = true;
    object.animFlag = ObjectAnimation::Running;
    object.animFrame = 1;
    object.animDelay = 1;
}

void BreakCrucified(DungeonObject &skeleton)
{
    Break(skeleton);
    // The map change waits until the whole group is used up; skeletons before that just break.
    if (!IsGroupUsedUp(skeleton))
        return;
    PlayObjectSound(Sfx::Lever, skeleton);
    ChangeMapRectAndRefresh(skeleton.mapRange());
}

// Another player's blow never breaks it here: that player's machine says when it does.
bool WithstandsBlow(const Operation &blow, int damage)
{
    int32_t &hitPoints = blow.object.barrelHitPoints();
    // The result is written back to the barrel. With 5 points left and 8 damage, a local blow
    // leaves 0 and the barrel breaks; a remote one leaves 1 and it holds.
    hitPoints = std::max(hitPoints - damage, blow.isLocal() ? 0 : 1);
    return hitPoints > 0;
}

void BlastCell(const Operation &blow, Point cell)
{
    if (monsterMap[cell] > 0)
        TrapMissileHitsMonster(OccupantIndex(monsterMap[cell]), BlastOnMonsters.first, BlastOnMonsters.last, 0,
                               MissileId::Firebolt, false);
    if (playerMap[cell] > 0)
        MissileHitsPlayer(OccupantIndex(playerMap[cell]), TrapCaster, 0, BlastOnPlayers.first, BlastOnPlayers.last,
                          MissileId::Firebolt, false, DeathLoot::WornItems);
    // Fire passes on to a neighbouring explosive barrel through SmashBarrel, forced and with no
    // damage of its own.
    if (const DungeonObject *next = ObjectAt(cell); next != nullptr && next->kind == ObjectKind::ExplosiveBarrel)
        SmashBarrel(blow.player, next->index(), 0, true, blow.sendItems);
}

void Explode(const Operation &blow)
{
    PlayObjectSound(Sfx::BarrelExplodes, blow.object);
    for (const Point cell : PointsAround(blow.object.cell(), 1)) {
        if (IsOnMap(cell))
            BlastCell(blow, cell);
    }
}

void Spill(const Operation &blow)
{
    DungeonObject &barrel = blow.object;
    PlayObjectSound(Sfx::BarrelBreaks, barrel);
    // The barrel's own seed gives the same contents on every machine; an extra draw between this
    // and the drop would change them.
    SetSeed(barrel.seed);
    // Skeleton rolls are taken out first, rolls 0 and 1 then give an item, and any roll left over
    // means an empty barrel.
    if (barrel.barrelRoll() >= FirstSkeletonRoll)
        RaiseMonsterNear(barrel.barrelSkeleton(), barrel.cell());
    else if (barrel.barrelRoll() < FirstEmptyBarrelRoll && barrel.barrelItemRoll() == 0)
        DropUsefulItem(barrel.cell(), blow.sendItems);
    else if (barrel.barrelRoll() < FirstEmptyBarrelRoll)
        DropRandomItemOrGold(barrel.cell(), {.send = blow.sendItems});
}

} // namespace

void SmashBarrel(int player, int object, int damage, bool forceBreak, bool sendMessages)
{
    if (!IsObjectInUse(object) || !objects[object].isBarrel() || !objects[object].isSelectable())
        return;
    DungeonObject &barrel = objects[object];
    const Operation blow{player, barrel, sendMessages};
    if (!forceBreak && WithstandsBlow(blow, damage)) {
        PlayObjectSound(Sfx::InvBow, barrel);
        return;
    }

    // This must come before Explode, which can call back into this function: two explosive barrels
    // side by side would otherwise set each other off without end.
    Break(barrel);
    barrel.barrelHitPoints() = 0;
    barrel.solid = false;
    barrel.drawFirst = true;
    // While level changes are being applied, the barrel just takes on its broken state, with no
    // fire, drop or message.
    if (applyingLevelDelta) {
        FreezeOnLastFrame(barrel);
        return;
    }
    if (barrel.kind == ObjectKind::ExplosiveBarrel)
        Explode(blow);
    else
        Spill(blow);
    blow.announceWithPlayer(CommandId::CmdBreakObject);
}

void HitBreakableObject(int player, int object)
{
    // NoOperator has to be tested first, because it does not stand for an entry in players.
    const int damage = player == NoOperator ? MissileDamage : RollDamage(players[player]);
    if (objects[object].isCrucified() && objects[object].isBreakable())
        BreakCrucified(objects[object]);
    else
        SmashBarrel(player, object, damage, false, true);
}

} // namespace vrk
