// Recognising stairs, warps and quest entrances under the pointer.
#include "base/text.h"
#include "engine/draw_state.h"
#include "port/controller.h"
#include "ui/cursor.h"
#include "ui/info_box.h"
#include "world/levels/map.h"
#include "world/levels/pieces.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"

#include <algorithm>

namespace vrk {
namespace {

// The pieces that make up the picture of a staircase; the unused ranges are empty.
using PieceSet = std::array<NumberRange, 4>;

constexpr PieceSet Pieces(std::initializer_list<NumberRange> ranges)
{
    // A range that ends before it starts contains no number, so unused slots cannot match even
    // piece 0, the value that IsPointerOver reads off the map.
    PieceSet set = {{{1, 0}, {1, 0}, {1, 0}, {1, 0}}};
    std::copy(ranges.begin(), ranges.end(), set.begin());
    return set;
}

constexpr int AnyLevel = -1;
constexpr int AnyDistance = MapSize;
// With this reach a picture counts only if a trigger with the row's message lies within three
// cells of the hover cell.
constexpr int Nearby = 3;

// One recognisable picture. The type, the level and a piece under the pointer have to fit, and
// then an active trigger with the same message.
struct Staircase {
    LevelType type;
    int level;
    PieceSet pieces;
    MessageId message;
    int reach = AnyDistance;     // from the pointer to the trigger
    const char *title = nullptr; // null: by the level that it leads to
    int lookAhead = 0;           // further cells along x whose pieces count
};

// CheckQuestEntrances uses only the quest, for the way in. The pieces are the stairs inside the
// set level, which CheckSetLevelExit looks for.
struct SetLevelExit {
    QuestId quest;
    PieceSet pieces;
};

constexpr PieceSet CathedralUp = Pieces({{127}, {129, 133}, {135}, {137, 140}});
constexpr PieceSet CatacombsDown = Pieces({{269, 272}});
constexpr PieceSet CavesDown = Pieces({{162, 169}});

using enum LevelType;
constexpr MessageId Up = MessageId::PreviousLevel;
constexpr MessageId Down = MessageId::NextLevel;
constexpr MessageId WarpUp = MessageId::TownShortcutUp;

// clang-format off
constexpr Staircase Staircases[] = {
    {Town,      AnyLevel,            Pieces({{715, 716}, {719, 721}, {723, 727}}),   Down,   AnyDistance, "Down to dungeon"},
    {Cathedral, 1,                   CathedralUp,                                    Up,     AnyDistance, "Up to town"},
    {Cathedral, AnyLevel,            CathedralUp,                                    Up},
    {Cathedral, AnyLevel,            Pieces({{106, 110}, {112}, {114, 115}, {118}}), Down},
    {Catacombs, AnyLevel,            Pieces({{266, 267}}),                           Up,     Nearby},
    {Catacombs, AnyLevel,            CatacombsDown,                                  Down},
    {Catacombs, FirstCatacombsLevel, Pieces({{558, 559}}),                           WarpUp, Nearby,      "Up to town"},
    {Caves,     AnyLevel,            Pieces({{170, 183}}),                           Up},
    {Caves,     AnyLevel,            CavesDown,                                      Down,   AnyDistance, nullptr, 2},
    {Caves,     FirstCavesLevel,     Pieces({{548, 560}}),                           WarpUp, Nearby,      "Up to town"},
    {Hell,      AnyLevel,            Pieces({{82, 83}, {90}}),                       Up},
    {Hell,      AnyLevel,            Pieces({{120}, {130, 133}}),                    Down},
    {Hell,      FirstHellLevel,      Pieces({{421, 422}, {429}}),                    WarpUp, Nearby,      "Up to town"},
    {Hell,      ArchbishopLevel,     Pieces({{353, 384}}),                           Down,   AnyDistance, "Down to Kavroth"},
};

struct WarpLook {
    PieceSet pieces;
    const char *title;
};

// Row i describes TownWarps[i]. A warp added there without a row here still compiles, but leaves a
// null title.
constexpr std::array<WarpLook, TownWarps.size()> WarpLooks = {{
    {Pieces({{1171, 1179}, {1181}, {1183}, {1185}}), "Down to catacombs"},
    {Pieces({{1199, 1220}}),                         "Down to caves"},
    {Pieces({{1240, 1255}}),                         "Down to hell"},
}};

constexpr SetLevelExit SetLevelExits[] = {
    {QuestId::KingVadidi,    CathedralUp},
    {QuestId::ChamberOfBone, CatacombsDown},
    {QuestId::PoisonedWater, CavesDown},
};

constexpr EnumArray<SetLevel, const char *> SetLevelNames = {
    "", "King Vadidi's Tomb", "The Chamber of Bone", "Maze", "A Dark Passage", "Unholy Altar",
};
// clang-format on

bool IsPointerOver(const PieceSet &pieces, int lookAhead = 0)
{
    // The strip is one cell high and grows towards larger x: a lookAhead of 2 tests x, x + 1 and x
    // + 2.
    for (const Point cell : PointsIn({hoverCellX, hoverCellY, lookAhead + 1, 1})) {
        const int piece = pieceMap.valueOr(cell, 0);
        if (std::any_of(pieces.begin(), pieces.end(), [&](NumberRange range) { return range.contains(piece); }))
            return true;
    }
    return false;
}

std::string TitleOf(const Staircase &stairs)
{
    if (stairs.title != nullptr)
        return stairs.title;
    // On level 6 this gives "Up to level 5" or "Down to level 7". The warps up have titles of
    // their own and do not get here.
    return stairs.message == Up ? Format("Up to level %i", currentLevel - 1)
                                : Format("Down to level %i", currentLevel + 1);
}

bool CheckStaircase(const Staircase &stairs)
{
    if (stairs.type != levelType || (stairs.level != AnyLevel && stairs.level != currentLevel)
        || !IsPointerOver(stairs.pieces, stairs.lookAhead))
        return false;
    // The picture alone is not enough, for the hover cell needs a trigger to move to. The first
    // match in table order is taken, not the nearest.
    for (const Trigger &trigger : ActiveTriggers()) {
        if (trigger.message == stairs.message && CellDistance(trigger.cell(), HoverCell()) <= stairs.reach) {
            HoverOverTrigger(trigger.cell(), TitleOf(stairs));
            return true;
        }
    }
    return false;
}

void CheckTownWarps()
{
    for (size_t i = 0; i < TownWarps.size(); i++) {
        // BuildTownTriggers adds no trigger for a closed warp, so its picture gets no title
        // either.
        if (townWarpOpen[i] && IsPointerOver(WarpLooks[i].pieces))
            HoverOverTrigger(TownWarps[i].cell, WarpLooks[i].title);
    }
}

// The way to the archbishop is a portal, which is recognised as such.
void CheckQuestEntrances()
{
    for (const SetLevelExit &exit : SetLevelExits) {
        const Quest &quest = questStates[exit.quest];
        if (IsQuestOnLevel(exit.quest) && IsPointerOverGate(quest.entrance()))
            HoverOverTrigger(quest.entrance(), Format("To %s", SetLevelNames[questTemplates[exit.quest].setLevel]));
    }
}

void CheckSetLevelExit()
{
    for (const SetLevelExit &exit : SetLevelExits) {
        const Quest &quest = questStates[exit.quest];
        // triggers[0] relies on SetExitTrigger, which leaves the way back as the only trigger.
        if (quest.setLevel == setLevelNumber && IsPointerOver(exit.pieces))
            HoverOverTrigger(triggers[0].cell(), Format("Back to Level %i", quest.level));
    }
}

} // namespace

void HoverOverTrigger(Point cell, std::string_view title)
{
    SetInfoBoxTitle(title);
    // Lines that belong to an earlier description must not stay under the new title.
    infoBoxLineCount = 0;
    SetHoverCell(cell);
    pointerOnLevelTrigger = true;
}

bool IsPointerOverGate(Point cell)
{
    const Point up = cell - HoverCell();
    // Of the nine offsets from 0 to 2, the second test drops (0, 2) and (2, 0). For a gate on (20,
    // 30) the hover cell (18, 28) counts, while (20, 28) does not.
    return Rect{0, 0, 3, 3}.contains(up) && std::abs(up.x - up.y) <= 1;
}

void CheckTriggerUnderCursor()
{
    // Cleared first, so that the flag falls on each early return below; HoverOverTrigger sets it
    // again on a hit.
    pointerOnLevelTrigger = false;
    if (!uiControllerActive && pointerY >= ViewHeight)
        return;
    // A set level skips the staircase table, whose default titles count from currentLevel; its
    // exit is titled by the quest's level instead.
    if (setLevelActive) {
        CheckSetLevelExit();
        return;
    }
    // The search stops at the first hit, so a row for one level must stand above the AnyLevel row
    // with the same pieces. On cathedral level 1, "Up to town" thus wins over "Up to level 0".
    if (std::any_of(std::begin(Staircases), std::end(Staircases), CheckStaircase))
        return;
    if (IsInTown())
        CheckTownWarps();
    else if (IsSinglePlayer())
        CheckQuestEntrances();
}

} // namespace vrk
