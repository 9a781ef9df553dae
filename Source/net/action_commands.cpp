// The commands that set a player's path and destination action, for CheckNewPath to carry out.
#include "net/handlers.h"
#include "net/monster_sync.h"
#include "ui/player_messages.h"
#include "world/items/floor_items.h"
#include "world/missiles/spells.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/players/player_walk.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

using enum CommandId;

// Above anything that books and items add up to, and low enough for damage that grows by a share with each level.
constexpr int SpellLevelLimit = 40;

// Writes the action and its first parameter only. The others keep their old values, so a handler
// must set each further one that its action needs.
void SetAction(const Command &command, DestinationAction action, int target)
{
    command.player().destAction = action;
    command.player().destParam1 = target;
}

// A cell takes up the first two parameters, which is why the cell casts put the spell level after
// them.
void SetAction(const Command &command, DestinationAction action, Point cell)
{
    SetAction(command, action, cell.x);
    command.player().destParam2 = cell.y;
}

SpellId ReadSpell(Command &command)
{
    // A value out of range shows in command.ok(), so the result must not be used before that has
    // been tested.
    return static_cast<SpellId>(command.wordBelow(SpellCount));
}

int ReadObject(Command &command)
{
    const int object = command.wordBelow(MaxObjects);
    command.fields.require(IsObjectInUse(object));
    return object;
}

void SetCast(const Command &command, SpellId spell, SpellSourceType type, CastSource source)
{
    // Dropping the path makes the hero cast from where he stands instead of walking on first.
    ClrPlrPath(command.sender);
    command.player().castSpell = spell;
    command.player().castSpellType = type;
    command.player().castSpellSource = source;
}

// Makes the spell the one that the sender casts next. False if the record is bad or the cast illegal.
bool BeginCast(const Command &command, SpellId spell)
{
    const Player &player = command.player();
    // Has to come before the spell is used as an index into spellDefs. The casting handlers leave
    // their own check to this one, so they read every field before calling.
    if (!command.ok())
        return false;
    if (currentLevel == TownLevel && !spellDefs[spell].townCast) {
        AddThrottledMessage("%s has cast an illegal spell.", player.name);
        return false;
    }
    // The command's id tells which of the sender's chosen spell types applies: the book's, the
    // target cursor's or the readied one.
    if (command.id == CmdCastNoTarget)
        SetCast(command, spell, player.bookSpellType, CastSource::NoTarget);
    else if (command.id == CmdCastAtCellAlt || command.id == CmdCastAtMonsterAlt || command.id == CmdCastAtPlayerAlt)
        SetCast(command, spell, player.targetSpellType, CastSource::TargetCursor);
    else
        SetCast(command, spell, player.readySpellType, CastSource::ReadySpell);
    return true;
}

void CastAtCreature(Command &command, DestinationAction action, int creatureCount)
{
    // The fields are read in the order in which the record holds them, so these three lines cannot
    // be swapped.
    const int target = command.wordBelow(creatureCount);
    const SpellId spell = ReadSpell(command);
    const int level = command.wordBelow(SpellLevelLimit);
    if (!BeginCast(command, spell))
        return;
    SetAction(command, action, target);
    // The target needs one parameter, so the level goes into the second here and not the third as
    // in OnCastAtCell.
    command.player().destParam2 = level;
}

} // namespace

void OnWalkTo(Command &command)
{
    const Point cell = command.cell();
    if (!command.ok())
        return;
    ClrPlrPath(command.sender);
    MakePlrPath(command.sender, cell, PathEnd::OnTarget);
    // Clears an action left from an earlier command, which would otherwise be carried out at the
    // end of this walk.
    command.player().destAction = DestinationAction::None;
}

void OnAttackCell(Command &command)
{
    const Point cell = command.cell();
    if (!command.ok())
        return;
    // Only CmdAttackCell walks up to the cell. Shooting, and attacking on the spot, drop the path
    // so that the hero stays where he is.
    if (command.id == CmdAttackCell)
        MakePlrPath(command.sender, cell, PathEnd::BesideTarget);
    else
        ClrPlrPath(command.sender);
    SetAction(command, command.id == CmdShootCell ? DestinationAction::ShootCell : DestinationAction::AttackCell, cell);
}

void OnAttackMonster(Command &command)
{
    const int monster = command.wordBelow(MaxMonsters);
    // The monster may be gone by the time the command arrives, and then the command is dropped
    // without a word.
    if (!command.ok() || !IsMonsterInUse(monster))
        return;
    if (command.id == CmdShootMonster) {
        ClrPlrPath(command.sender);
        SetAction(command, DestinationAction::ShootMonster, monster);
        return;
    }
    // Measured to the cell the monster is heading for. At distance 1 the hero can strike at once;
    // at 2 he needs a path that ends beside it.
    if (CellDistance(command.player().cell(), monsters[monster].futureCell()) > 1)
        MakePlrPath(command.sender, monsters[monster].futureCell(), PathEnd::BesideTarget);
    SetAction(command, DestinationAction::AttackMonster, monster);
}

void OnAttackPlayer(Command &command)
{
    const int target = command.wordBelow(MaxPlayers);
    if (!command.ok())
        return;
    if (command.id == CmdShootPlayer) {
        ClrPlrPath(command.sender);
        SetAction(command, DestinationAction::ShootPlayer, target);
        return;
    }
    MakePlrPath(command.sender, players[target].futureCell(), PathEnd::BesideTarget);
    SetAction(command, DestinationAction::AttackPlayer, target);
}

void OnGoToObject(Command &command)
{
    const Point cell = command.cell();
    const int object = ReadObject(command);
    if (!command.ok())
        return;
    // The hero stops next to anything solid and next to every door, even one that is not solid at
    // the moment. Other objects he walks onto.
    const bool inTheWay = objects[object].solid || objects[object].isDoor;
    MakePlrPath(command.sender, cell, inTheWay ? PathEnd::BesideTarget : PathEnd::OnTarget);
    SetAction(command, command.id == CmdDisarmTrap ? DestinationAction::Disarm : DestinationAction::Operate, object);
}

void OnGoToItem(Command &command)
{
    const Point cell = command.cell();
    const int item = command.wordBelow(MaxFloorItems);
    if (!command.ok())
        return;
    MakePlrPath(command.sender, cell, PathEnd::BesideTarget);
    SetAction(command, command.id == CmdGoTakeItem ? DestinationAction::TakeItem : DestinationAction::AutoTakeItem,
              item);
}

void OnTalkTo(Command &command)
{
    const Point cell = command.cell();
    const int npc = command.wordBelow(townNpcCount);
    if (!command.ok())
        return;
    MakePlrPath(command.sender, cell, PathEnd::BesideTarget);
    SetAction(command, DestinationAction::Talk, npc);
}

// Makes no path, because the object is worked from a distance.
void OnTelekinesis(Command &command)
{
    const int object = ReadObject(command);
    if (command.ok())
        SetAction(command, DestinationAction::Telekinesis, object);
}

void OnCastAtCell(Command &command)
{
    const Point cell = command.cell();
    const SpellId spell = ReadSpell(command);
    const int level = command.wordBelow(SpellLevelLimit);
    if (!BeginCast(command, spell))
        return;
    SetAction(command, DestinationAction::CastAtCell, cell);
    command.player().destParam3 = level;
}

void OnCastAtMonster(Command &command)
{
    CastAtCreature(command, DestinationAction::CastAtMonster, MaxMonsters);
}

void OnCastAtPlayer(Command &command)
{
    CastAtCreature(command, DestinationAction::CastAtPlayer, MaxPlayers);
}

void OnCastWall(Command &command)
{
    const Point cell = command.cell();
    const SpellId spell = ReadSpell(command);
    const int direction = command.wordBelow(DirectionCount);
    const int level = command.wordBelow(SpellLevelLimit);
    if (!BeginCast(command, spell))
        return;
    // The direction pushes the level back by one parameter: a wall at (40, 52) with direction 2
    // and level 5 is stored as 40, 52, 2, 5.
    SetAction(command, DestinationAction::CastWall, cell);
    command.player().destParam3 = direction;
    command.player().destParam4 = level;
}

void OnCastNoTarget(Command &command)
{
    // There is no target to read, so only the spell comes from the record and the destination
    // parameters are left alone.
    if (BeginCast(command, ReadSpell(command)))
        command.player().destAction = DestinationAction::CastAtCell;
}

void OnItemNova(Command &command)
{
    const Point cell = command.cell();
    // The sender's own machine ignores this command, so only the other machines start the cast
    // here.
    if (!command.ok() || command.isLocal())
        return;
    SetCast(command, SpellId::Nova, SpellSourceType::None, CastSource::Item);
    SetAction(command, DestinationAction::CastAtCell, cell);
}

} // namespace vrk
