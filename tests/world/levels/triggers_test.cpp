#include "world/levels/triggers.h"

#include <algorithm>

#include "engine/viewport.h"
#include "port/video.h"
#include "support/dungeon_test.h"
#include "support/stage.h"
#include "ui/cursor.h"
#include "ui/info_box.h"
#include "view/compose.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/missiles/missile.h"

namespace vrk {
namespace {

using TriggerTest = DungeonTest;

Point TriggerCell(MessageId message)
{
    for (const Trigger &trigger : ActiveTriggers()) {
        if (trigger.message == message)
            return trigger.cell();
    }
    ADD_FAILURE() << "no trigger for " << ToInt(message);
    return {};
}

// Stands on the trigger, and returns the level where that leads.
int Take(MessageId message)
{
    const int from = currentLevel;
    PlaceHero(TriggerCell(message));
    RunUntil([&] { return currentLevel != from; }, 20);
    return currentLevel;
}

std::string TitleAt(Point cell)
{
    pointerY = 0;
    SetHoverCell(cell);
    CheckTriggerUnderCursor();
    CheckTownPortalUnderCursor();
    return pointerOnLevelTrigger ? infoBoxTitle : "";
}

// The pointer is over the picture of a town warp, which need not cover the cell that it leads to.
bool IsOffered(const TownWarp &warp)
{
    for (const Point cell : PointsAround(warp.cell, 2)) {
        if (TitleAt(cell).starts_with("Down to") && HoverCell() == warp.cell)
            return true;
    }
    return false;
}

// The pixels of the view as it stands, within `area`, whose colour `looksInviting` picks.
template <class Pick> std::vector<Point> PixelsOfView(Rect area, Pick looksInviting)
{
    DrawLevelView(ViewCell());
    std::vector<Point> picked;
    for (const Point pixel : PointsIn(area)) {
        if (looksInviting(backBuffer[BufferOffset(ScreenToBuffer(pixel))]))
            picked.push_back(pixel);
    }
    return picked;
}

// Of the pixels, those at which the pointer does not offer the stairs under that title.
std::vector<Point> Unoffered(const std::vector<Point> &pixels, const std::string &title)
{
    std::vector<Point> missed;
    for (const Point pixel : pixels) {
        MovePointer(pixel);
        if (!pointerOnLevelTrigger || infoBoxTitle != title)
            missed.push_back(pixel);
    }
    return missed;
}

// Of the pixels, those that the pointer takes to be over `cells`, or at which it offers stairs that lie there.
std::vector<Point> Over(const std::vector<Point> &pixels, Rect cells)
{
    std::vector<Point> over;
    for (const Point pixel : pixels) {
        MovePointer(pixel);
        if (cells.contains(HoverCell()))
            over.push_back(pixel);
    }
    return over;
}

int CountTownPortals()
{
    return static_cast<int>(std::count_if(LiveMissiles().begin(), LiveMissiles().end(),
                                          [](int index) { return missiles[index].kind == MissileId::TownPortal; }));
}

TEST_F(TriggerTest, StairsLeadDownAndBackUpAndSaySo)
{
    StartGame();
    EXPECT_EQ(TitleAt(TownStairsCell), "Down to dungeon");
    EXPECT_EQ(Take(MessageId::NextLevel), 1);
    EXPECT_EQ(TitleAt(TriggerCell(MessageId::PreviousLevel)), "Up to town");
    EXPECT_EQ(TitleAt(hero().cell()), "");

    for (const int level : {4, 8, 12, 14}) {
        GoToLevel(level);
        EXPECT_EQ(TitleAt(TriggerCell(MessageId::NextLevel)), Format("Down to level %d", level + 1));
        EXPECT_EQ(Take(MessageId::NextLevel), level + 1);
        EXPECT_EQ(TitleAt(TriggerCell(MessageId::PreviousLevel)), Format("Up to level %d", level));
        EXPECT_EQ(Take(MessageId::PreviousLevel), level);
    }
}

// What stands up is drawn over the cells behind it. A way in that is drawn there is clicked in vain.
TEST_F(TriggerTest, TheWayInIsDrawnWhereThePointerFindsTheStairs)
{
    // The lit arch of stairs up, the dark mouth of stairs down, the glowing depths of the crack in the town, and the
    // pale top steps of hell's stairs down.
    struct Colours {
        uint8_t first;
        uint8_t last;
    };
    constexpr Colours Lit{192, 207};
    constexpr Colours Dark{0, 0};
    constexpr Colours Glowing{152, 159};
    constexpr Colours Pale{112, 119};
    constexpr int EnoughToSee = 150;
    // Looks at the way in from in front, with the hero out of the way; the area is what stands on and behind it: right
    // of the trigger for a way in that leads toward y = 0, left of it for one that leads toward x = 0.
    const auto lookAt = [](Point trigger, bool towardX) {
        PlaceHero(trigger + (towardX ? Point{2, -3} : Point{-3, 2}));
        SetViewCell(trigger - Point{2, 2});
        const Point centre = ScreenPositionOf(trigger);
        return Rect{centre.x - (towardX ? 136 : 72), centre.y - 200, 208, 240};
    };
    // Only the pixels over `cells` count, where the way in shares its colours with what stands about it.
    const auto expectOffered = [&](Rect area, const std::string &title, Colours looks,
                                   Rect cells = {0, 0, MapSize, MapSize}) {
        // Ground beyond the hero's light is as black as a way down.
        lightMap.fill(0);
        const std::vector<Point> inviting = Over(
            PixelsOfView(area, [=](uint8_t colour) { return colour >= looks.first && colour <= looks.last; }), cells);
        EXPECT_GT(inviting.size(), EnoughToSee) << title;
        EXPECT_EQ(Unoffered(inviting, title).size(), 0U) << title;
    };

    StartGame();
    expectOffered(lookAt(TownStairsCell, false), "Down to dungeon", Dark);

    struct Stairs {
        int level;
        MessageId message;
        bool towardX;
        const char *title;
    };
    const Stairs stairs[] = {
        {1, MessageId::PreviousLevel, false, "Up to town"},
        {FirstCatacombsLevel, MessageId::PreviousLevel, true, "Up to level 4"},
        {FirstCavesLevel, MessageId::PreviousLevel, false, "Up to level 8"},
        {FirstHellLevel, MessageId::PreviousLevel, true, "Up to level 12"},
        {1, MessageId::NextLevel, false, "Down to level 2"},
        {FirstCatacombsLevel, MessageId::NextLevel, false, "Down to level 6"},
        {FirstCavesLevel, MessageId::NextLevel, true, "Down to level 10"},
        {FirstHellLevel, MessageId::NextLevel, false, "Down to level 14"},
    };
    for (const Stairs &way : stairs) {
        GoToLevel(way.level);
        ClearInhabitants(); // They can look inviting too, and stand in the way of the pointer.
        const Rect area = lookAt(TriggerCell(way.message), way.towardX);
        expectOffered(area, way.title, way.message == MessageId::PreviousLevel ? Lit : Dark);
    }
    // Hell's bone steps sink below the ground, so the cells of the stairwell show all of them; bones of the same colour
    // stand on the walls about it and on its posts.
    GoToLevel(FirstHellLevel);
    ClearInhabitants();
    const Point hellStairs = TriggerCell(MessageId::NextLevel);
    const Rect stairwell{hellStairs.x - 1, hellStairs.y - 2, 3, 3};
    expectOffered(lookAt(hellStairs, false), "Down to level 14", Pale, stairwell);

    struct Warp {
        bool towardX;
        const char *title;
        Colours looks;
    };
    constexpr Warp Warps[] = {
        {false, "Down to catacombs", Dark},
        {true, "Down to caves", Dark},
        {false, "Down to hell", Glowing},
    };
    static_assert(std::size(Warps) == TownWarps.size());
    hero().townShortcuts = {TownShortcut::Catacombs, TownShortcut::Caves, TownShortcut::Hell};
    GoToLevel(TownLevel);
    for (size_t i = 0; i < TownWarps.size(); i++)
        expectOffered(lookAt(TownWarps[i].cell, Warps[i].towardX), Warps[i].title, Warps[i].looks);
}

TEST_F(TriggerTest, ATownWarpOpensOnceItHasBeenTakenFromBelow)
{
    StartGame();
    for (const TownWarp &warp : TownWarps) {
        EXPECT_FALSE(IsOffered(warp));
        GoToLevel(warp.level);
        EXPECT_EQ(TitleAt(TriggerCell(MessageId::TownShortcutUp)), "Up to town");
        EXPECT_EQ(Take(MessageId::TownShortcutUp), TownLevel);
        EXPECT_EQ(hero().cell(), warp.arrival);
        EXPECT_TRUE(IsOffered(warp));
    }
    EXPECT_EQ(Take(MessageId::TownShortcutDown), FirstCatacombsLevel);
}

TEST_F(TriggerTest, InMultiplayerAWeakHeroIsTurnedAwayFromAWarp)
{
    StartGame({.multiplayer = true});
    hero().charLevel = 7;
    EXPECT_EQ(Take(MessageId::TownShortcutDown), TownLevel);
    EXPECT_EQ(hero().cell(), TownWarps[0].arrival);
    hero().charLevel = 8;
    EXPECT_EQ(Take(MessageId::TownShortcutDown), FirstCatacombsLevel);
}

TEST_F(TriggerTest, AnItemInTheHandIsLeftAtTheStairs)
{
    StartGame();
    hero().heldItem = Plain(ItemBase::Dagger);
    SetCursorGraphic(CursorOfItem(hero().heldItem.graphic));
    EXPECT_EQ(Take(MessageId::NextLevel), 1);
    EXPECT_FALSE(IsHoldingItem());
    GoToLevel(TownLevel);
    EXPECT_EQ(CountOnFloor(ItemBase::Dagger), 1);
}

TEST_F(TriggerTest, ASixthTriggerIsDropped)
{
    ClearTriggers();
    for (int i = 0; i <= MaxTriggers; i++)
        AddTrigger({i, i}, MessageId::NextLevel);
    EXPECT_EQ(triggerCount, MaxTriggers);
}

TEST_F(TriggerTest, APortalOnASetLevelIsNotOnTheDungeonLevelOfTheSameNumber)
{
    StartOnLevelOf(QuestId::KingVadidi);
    GoToSetLevel(SetLevel::KingsTomb);
    const Point cell = hero().cell() + Point{0, 2};
    townPortals[0] = {true, cell.x, cell.y, ToInt(SetLevel::KingsTomb), levelType, true};
    RestorePortals();
    EXPECT_EQ(CountTownPortals(), 1);

    Take(MessageId::ReturnFromSetLevel);
    GoToLevel(ToInt(SetLevel::KingsTomb));
    EXPECT_EQ(CountTownPortals(), 0);
    GoToLevel(TownLevel);
    EXPECT_EQ(CountTownPortals(), 1);

    EXPECT_EQ(TitleAt(townPortalDrops[0] - Point{2, 2}), "Town Portal");
    EXPECT_STREQ(infoBoxLines[0], "from Tester");
    EXPECT_EQ(HoverCell(), townPortalDrops[0]);
    EXPECT_EQ(TitleAt(townPortalDrops[0] - Point{2, 0}), "");
}

} // namespace
} // namespace vrk
