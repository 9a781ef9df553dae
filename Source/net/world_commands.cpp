// The commands about objects, monsters, portals and quests. Each acts if it happened on this level, and is noted
// in the level's delta wherever it happened.
#include <algorithm>

#include "net/deltas.h"
#include "net/handlers.h"
#include "net/level_deltas.h"
#include "net/monster_sync.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
#include "world/monsters/combat.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

void ReportKill(const Command &command, int monster, Point cell, bool here)
{
    // The index has only been held to its range, so the monster may not exist here.
    if (here && IsMonsterInUse(monster))
        M_SyncStartKill(monster, cell, command.sender);
    RecordMonsterKilledDelta(monster, cell, command.player().dungeonLevel);
}

void ShowPortalOf(const Command &command, Point cell)
{
    const int owner = command.sender;
    // In town each owner's portal has a fixed place, and the cell is not used. Elsewhere it
    // appears only on the owner's level, and the missile count keeps a second one from opening
    // there.
    if (currentLevel == TownLevel)
        OpenPortalAt(owner, townPortalDrops[owner]);
    else if (!command.isFromThisLevel())
        ClearPlayerPortal(owner);
    else if (CountMissiles(MissileId::TownPortal, owner) == 0)
        OpenPortalAt(owner, cell);
}

} // namespace

void OnObjectOperated(Command &command)
{
    const int object = command.wordBelow(MaxObjects);
    if (!command.ok())
        return;
    if (command.isFromThisLevel())
        ReplayObjectCommand(command.sender, command.id, object);
    RecordObjectDelta(object, command.id, command.player().dungeonLevel);
}

void OnObjectOperatedBy(Command &command)
{
    // The record begins with a player number, which must be the sender's. Reading it leaves the
    // object index next, where OnObjectOperated expects it.
    command.requireSender(command.word());
    OnObjectOperated(command);
}

void OnKnockBack(Command &command)
{
    const int monster = command.wordBelow(MaxMonsters);
    // ok() comes first, because the later tests use the index.
    if (!command.ok() || !IsMonsterInUse(monster) || monsters[monster].isDead() || monsters[monster].isParked())
        return;
    M_Knockback(monster);
    M_TakeHitFromPlr(monster, command.sender, 0);
}

void OnMonsterKilled(Command &command)
{
    const Point cell = command.cell();
    const int monster = command.wordBelow(MaxMonsters);
    if (command.ok())
        ReportKill(command, monster, cell, command.isFromThisLevel());
}

void OnGolemKilled(Command &command)
{
    const Point cell = command.cell();
    const int level = command.wordBelow(LevelCount);
    // The sender's number doubles as the golem's monster index: player 2 owns monster 2. The level
    // in the record, not the sender's own, decides whether the kill happened here.
    if (command.ok())
        ReportKill(command, command.sender, cell, level == currentLevel);
}

void OnMonsterDamaged(Command &command)
{
    const int index = command.wordBelow(MaxMonsters);
    const int damage = command.word();
    if (!command.ok() || !command.isFromThisLevel() || !IsMonsterInUse(index))
        return;
    Monster &monster = monsters[index];
    // One bit per player: sender 2 sets 1 << 2 = 4.
    monster.hitByMask |= static_cast<uint8_t>(1 << command.sender);
    // Without this, the floor of OnePoint below would bring a dead monster back to life.
    if (monster.hitPoints == 0)
        return;
    // With 3 points left, 5 points of damage leave 1, not -2.
    monster.hitPoints = std::max(monster.hitPoints - damage, OnePoint); // The kill comes as a command of its own.
    RecordMonsterDamageDelta(index, monster.hitPoints, currentLevel);
}

void OnSpawnGolem(Command &command)
{
    MonsterDelta golem;
    golem.cell = command.cell();
    golem.direction = static_cast<uint8_t>(command.byteBelow(DirectionCount));
    command.fields.uint8(golem.enemy);
    command.fields.int32(golem.hitPoints, 0, WildestHitPoints);
    golem.activity = FullyAlert;
    const int level = command.byteBelow(LevelCount);
    if (!command.ok())
        return;

    // A golem on another level is only recorded for that level. Here it is launched as a missile
    // from the caster's cell, but not for the local player's own command, nor while that caster
    // already has such a missile.
    if (!command.isFromThisLevel())
        RecordMonsterDelta(command.sender, golem, level);
    else if (!command.isLocal() && IsMonsterInUse(command.sender)
             && CountMissiles(MissileId::Golem, command.sender) == 0)
        CreateMissile(command.player().cell(), *golem.cell, golem.direction, MissileId::Golem, CasterKind::Player,
                      command.sender, 0, 1);
}

void OnPortalOpened(Command &command)
{
    const Point cell = command.cell();
    TownPortal portal{.open = true, .x = cell.x, .y = cell.y, .level = 0, .levelType = {}, .onSetLevel = false};
    command.fields.uint16(portal.level);
    command.fields.uint16(portal.levelType);
    command.fields.uint16(portal.onSetLevel);
    if (!command.ok() || !LeadsToALevel(portal))
        return;

    townPortals[command.sender].open = true;
    // A record that names the town only reopens the portal; the place stored for it earlier is
    // kept.
    if (portal.level != TownLevel)
        townPortals[command.sender] = portal;
    if (!command.isLocal())
        ShowPortalOf(command, cell);
    RecordPortalDelta(command.sender, portal);
}

void OnPortalClosed(Command &command)
{
    // The stored portal is consulted before its open flag is cleared. In town no level test is
    // needed, since portals from other levels show there too.
    if (currentLevel == TownLevel || IsPortalOnLevel(townPortals[command.sender]))
        ClearPlayerPortal(command.sender);
    townPortals[command.sender].open = false;
    ClearPortalDelta(command.sender);
}

void OnQuestState(Command &command)
{
    // The reference is taken before ok() is checked, but nothing is written through it until then.
    Quest &quest = questStates[static_cast<QuestId>(command.byteBelow(QuestCount))];
    const auto state = static_cast<QuestState>(command.byteBelow(ToInt(QuestStateDone) + 1));
    const bool logged = command.fields.read<uint8_t>() != 0;
    const auto progress = command.fields.read<uint8_t>();
    if (!command.ok())
        return;
    deltaChanged = true;
    // A finished quest is final, and the local player's own command has nothing to add.
    if (command.isLocal() || quest.state == QuestStateDone)
        return;
    // State, log flag and progress can only move forward, so a late or repeated command undoes
    // nothing: with var1 at 3, a received 2 leaves 3.
    quest.state = std::max(quest.state, state);
    quest.logged = quest.logged || logged;
    quest.var1 = std::max(quest.var1, progress);
}

} // namespace vrk
