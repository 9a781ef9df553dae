/*
 * Keeps the table of cells that lead off the current level and starts a level change when the
 * local player stands on one. BuildTriggers empties the table and refills it from the fixed town
 * cells or from a scan of the map, so the map pieces and quest states must be ready by then;
 * SetExitTrigger replaces it with a single way back. CheckTriggers hands the first matching entry
 * to UseTrigger, which picks the destination by the entry's message. Only the first triggerCount
 * entries are valid.
 */
#include "world/levels/triggers.h"

#include "net/send.h"
#include "port/fatal.h"
#include "ui/cursor.h"
#include "ui/screen_messages.h"
#include "world/items/inventory.h"
#include "world/levels/map.h"
#include "world/levels/pieces.h"
#include "world/levels/quests.h"
#include "world/players/level_change.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"

namespace vrk {

std::array<Trigger, MaxTriggers> triggers;
int triggerCount;
std::array<bool, TownWarps.size()> townWarpOpen;
bool pointerOnLevelTrigger;
int townWarpFrom;

namespace {

// The type is part of the key because piece numbers repeat between dungeon types: 130 belongs to
// stairs up in the cathedral but to stairs down in hell.
struct TriggerPiece {
    LevelType type;
    int piece;
    MessageId message;
};

// What a hero of a multiplayer game needs to take a town warp, and where one who lacks it is sent.
struct WarpRequirement {
    int destination;
    int charLevel;
    ScreenMessage refusal;
    // Added to the warp's cell: at the caves warp, (17, 69) + (1, 0) sends the hero to (18, 69).
    Point stepBack;
};

// clang-format off
constexpr TriggerPiece TriggerPieces[] = {
    {LevelType::Cathedral, CathedralPiece::StairsUp,   MessageId::PreviousLevel},
    {LevelType::Cathedral, CathedralPiece::StairsDown, MessageId::NextLevel},
    {LevelType::Catacombs, CatacombsPiece::StairsUp,   MessageId::PreviousLevel},
    {LevelType::Catacombs, CatacombsPiece::StairsDown, MessageId::NextLevel},
    {LevelType::Catacombs, CatacombsPiece::TownWarp,   MessageId::TownShortcutUp},
    {LevelType::Caves,     CavesPiece::StairsUp,       MessageId::PreviousLevel},
    {LevelType::Caves,     CavesPiece::StairsDown,     MessageId::NextLevel},
    {LevelType::Caves,     CavesPiece::TownWarp,       MessageId::TownShortcutUp},
    {LevelType::Hell,      HellPiece::StairsUp,        MessageId::PreviousLevel},
    {LevelType::Hell,      HellPiece::StairsDown,      MessageId::NextLevel},
    {LevelType::Hell,      HellPiece::TownWarp,        MessageId::TownShortcutUp},
};

constexpr WarpRequirement WarpRequirements[] = {
    {FirstCatacombsLevel,  8, ScreenMessage::RequiresLevel8,  {0, 1}},
    {FirstCavesLevel,     13, ScreenMessage::RequiresLevel13, {1, 0}},
    {FirstHellLevel,      17, ScreenMessage::RequiresLevel17, {0, 1}},
};
// clang-format on

void BuildTownTriggers()
{
    AddTrigger(TownStairsCell, MessageId::NextLevel);
    for (size_t i = 0; i < TownWarps.size(); i++) {
        // A multiplayer game opens every warp and leaves the level check to IsRefusedAtWarp. In a
        // single-player game bit i decides, so warp 2 needs the bit of value 4.
        townWarpOpen[i] = !IsSinglePlayer() || MyPlayer().townShortcuts.has(static_cast<TownShortcut>(1 << i));
        if (townWarpOpen[i])
            AddTrigger(TownWarps[i].cell, MessageId::TownShortcutDown, TownWarps[i].level);
    }
}

// They look like any stairs up, but lead to a set level.
bool AreBoneChamberStairs(Point cell)
{
    return IsQuestOnLevel(QuestId::ChamberOfBone) && cell == questStates[QuestId::ChamberOfBone].entrance();
}

void BuildDungeonTriggers()
{
    for (const Point cell : PointsIn(WholeMap)) {
        for (const TriggerPiece &stairs : TriggerPieces) {
            // The stairs to the bone chamber are left out, since a trigger made here would lead to
            // the next level of the dungeon instead.
            if (stairs.piece == pieceMap[cell] && stairs.type == levelType && !AreBoneChamberStairs(cell))
                AddTrigger(cell, stairs.message);
        }
    }
    if (levelType == LevelType::Hell && questStates[QuestId::Archbishop].state == QuestStateDone)
        AddPentagramTriggers();
}

bool IsRefusedAtWarp(const Trigger &warp)
{
    for (const WarpRequirement &requirement : WarpRequirements) {
        // Rows that do not apply are passed over. At the caves warp a hero of level 12 is refused
        // and one of level 13 goes through.
        if (IsSinglePlayer() || requirement.destination != warp.level || MyPlayer().charLevel >= requirement.charLevel)
            continue;
        PlayHeroLine(HeroLine::NotReadyForLevel);
        QueueScreenMessage(requirement.refusal);
        // The hero has to leave the cell, or CheckTriggers would find him standing there again and
        // repeat the refusal.
        SendCellCommand(CommandId::CmdWalkTo, warp.cell() + requirement.stepBack);
        return true;
    }
    return false;
}

void UseTrigger(const Trigger &trigger)
{
    switch (trigger.message) {
    case MessageId::NextLevel:
    case MessageId::PreviousLevel:
        // When DropHeldItem returns true, the level does not change in this call. The hero still
        // stands on the trigger, so a later tick can start the change with an empty hand.
        if (!IsHoldingItem() || !DropHeldItem())
            StartNewLvl(myPlayerIndex, trigger.message,
                        currentLevel + (trigger.message == MessageId::NextLevel ? 1 : -1));
        break;
    case MessageId::ReturnFromSetLevel:
        // SetExitTrigger leaves the trigger's own level at 0, so the destination comes from
        // returnLevel.
        StartNewLvl(myPlayerIndex, trigger.message, returnLevel);
        break;
    case MessageId::TownShortcutDown:
        if (!IsRefusedAtWarp(trigger))
            StartNewLvl(myPlayerIndex, trigger.message, trigger.level);
        break;
    case MessageId::TownShortcutUp:
        // Noted before StartNewLvl, while currentLevel is still the level being left.
        townWarpFrom = currentLevel;
        StartNewLvl(myPlayerIndex, trigger.message, TownLevel);
        break;
    default:
        FatalError("Unknown trigger msg");
    }
}

} // namespace

void ClearTriggers()
{
    triggerCount = 0;
    pointerOnLevelTrigger = false;
}

void AddTrigger(Point cell, MessageId message, int level)
{
    if (triggerCount < MaxTriggers)
        triggers[triggerCount++] = {cell.x, cell.y, message, level};
}

void SetExitTrigger(Point cell)
{
    ClearTriggers();
    AddTrigger(cell, MessageId::ReturnFromSetLevel);
}

void BuildTriggers()
{
    ClearTriggers();
    if (IsInTown())
        BuildTownTriggers();
    else
        BuildDungeonTriggers();
}

void AddPentagramTriggers()
{
    for (const Point cell : PointsIn(WholeMap)) {
        if (pieceMap[cell] == HellPiece::Pentagram)
            AddTrigger(cell, MessageId::NextLevel);
    }
}

void ReserveAreaAroundTriggers()
{
    // A trigger on (20, 30) reserves x 18 to 22 and y 28 to 32. The table must be filled before
    // this runs.
    for (const Trigger &trigger : ActiveTriggers())
        MarkCellsPopulated({trigger.x - 2, trigger.y - 2, 5, 5});
}

void CheckTriggers()
{
    for (const Trigger &trigger : ActiveTriggers()) {
        // A hero who merely walks across the cell does not set it off.
        if (MyPlayer().mode == PlayerMode::Stand && MyPlayer().cell() == trigger.cell()) {
            UseTrigger(trigger);
            return;
        }
    }
}

} // namespace vrk
