// The hand-made maps in a running game: what each lever and book opens, and that nothing opens before it.
#include "data/flood.h"
#include "support/game_test.h"
#include "ui/speech.h"
#include "world/items/generation.h"
#include "world/items/inventory.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"
#include "world/monsters/monster.h"

namespace vrk {
namespace {

// Plays through the hand-made maps by working their levers, books and altars directly, and checks
// by flooding what each one opens. The constructor starts a game with the quests waiting, and each
// test then goes to its level and names its cells. CanReach floods afresh from wherever the hero
// stands, so it sees map changes at once, and its answer changes when he is moved. Use works an
// object without walking him there, but insists that he could have. ExpectToOpen chains such uses,
// and the ExpectAll checks come last, when nothing is left shut.
class QuestMapTest : public GameTest {
protected:
    QuestMapTest()
    {
        StartGame();
        // Overrides the states that StartGame left, before a test goes to a level. A test that
        // needs another state sets it after this.
        for (Quest &quest : questStates)
            quest.state = QuestStateWaiting;
        hero().invincible = true;
    }

    static bool CanReach(Point cell) { return Flood(hero().cell()).reachesBeside(cell); }

    // The cell must hold an object. Crucified ones are struck, the others operated. A failed
    // ASSERT leaves only this helper, not the test that called it.
    static void Use(Point cell)
    {
        ASSERT_TRUE(CanReach(cell)) << cell.x << ", " << cell.y;
        if (ObjectAt(cell)->isCrucified())
            HitBreakableObject(myPlayerIndex, ObjIndex(cell));
        else
            OperateObjectByPlayer(myPlayerIndex, ObjIndex(cell), false);
    }

    // The last of the keys opens the way to the goal.
    static void ExpectToOpen(const std::vector<Point> &keys, Point goal)
    {
        // The goal is checked before each key, so with two keys it must be shut at the start,
        // still shut after the first and open after the second.
        for (const Point key : keys) {
            EXPECT_FALSE(CanReach(goal)) << goal.x << ", " << goal.y;
            Use(key);
        }
        EXPECT_TRUE(CanReach(goal)) << goal.x << ", " << goal.y;
    }

    // Takes the first active object of the kind. If there is none, the test is marked as failed
    // but goes on with a default cell.
    static Point CellOf(ObjectKind kind)
    {
        for (const int object : ActiveObjects()) {
            if (objects[object].kind == kind)
                return objects[object].cell();
        }
        ADD_FAILURE() << "no object of kind " << ToInt(kind);
        return {};
    }

    // To be called once everything is open.
    static void ExpectAllWithinReach(Rect cells = WholeMap)
    {
        // One flood serves all the checks below, since nothing here changes the map.
        const Flood flood(hero().cell());
        for (const int index : ActiveMonsters()) {
            const Point cell = monsters[index].cell();
            // Parked monsters and those outside the given cells pass unchecked.
            EXPECT_TRUE(monsters[index].isParked() || !cells.contains(cell) || flood.reaches(cell))
                << "monster at " << cell.x << ", " << cell.y;
        }
        for (const int index : ActiveObjects()) {
            const Point cell = objects[index].cell();
            // An object is worked from beside it, so a neighbouring cell is enough for the flood.
            // Its own cell must not be solid unless it is a door.
            const bool sound = flood.reachesBeside(cell) && (objects[index].isDoor || !IsCellSolid(cell));
            EXPECT_TRUE(!cells.contains(cell) || sound) << "object at " << cell.x << ", " << cell.y;
        }
        // The triggers are not limited to the given cells: even a check of the set piece covers
        // those of the whole level.
        for (const Trigger &trigger : ActiveTriggers())
            EXPECT_TRUE(flood.reaches(trigger.cell()));
    }

    static void ExpectSetPieceWithinReach() { ExpectAllWithinReach(CellsOfMegaTiles(SetPieceRect())); }
};

TEST_F(QuestMapTest, BooksOpenTheirRooms)
{
    const std::tuple<int, ObjectKind, Point> cases[] = {
        {6, ObjectKind::MythicalBook, {6, 7}},
        {7, ObjectKind::BookOfTheBlind, {5, 5}},
        {13, ObjectKind::SteelTome, {6, 7}},
    };
    for (const auto &[level, book, goal] : cases) {
        SCOPED_TRACE(level);
        GoToLevel(level);
        // Any speech still running is cut off before the book is used.
        StopSpeech();
        ExpectToOpen({CellOf(book)}, SetPieceCell(goal));
        ExpectSetPieceWithinReach();
    }
}

TEST_F(QuestMapTest, EachBloodStoneOpensOneRoom)
{
    GoToLevel(5);
    const Point pedestal = CellOf(ObjectKind::Pedestal);
    const Point rooms[] = {{3, 10}, {15, 10}, {9, 3}};
    // Each round brings one new stone to the same pedestal. After stage 0 only room 0 may be open,
    // after stage 1 rooms 0 and 1, and after stage 2 all three, so a room that opens out of turn
    // fails.
    for (int stage = 0; stage < 3; ++stage) {
        ItemInstance stone;
        InitItemFromBase(stone, ItemBase::BloodStone, 1);
        ASSERT_TRUE(TryPlaceItem(myPlayerIndex, stone, 19));
        Use(pedestal);
        for (int room = 0; room < 3; ++room)
            EXPECT_EQ(CanReach(SetPieceCell(rooms[room])), room <= stage) << "stage " << stage << ", room " << room;
    }
    ExpectSetPieceWithinReach();
}

TEST_F(QuestMapTest, TheSignsChestOpensWithTheTalk)
{
    GoToLevel(4);
    const Point chest = CellOf(ObjectKind::SignChest);
    // Sets the quest's stage directly in place of the talk, then has the map follow it. The
    // untouched stage comes first, so the chest is seen shut before anything opens.
    for (const uint8_t stage : {SignStage::Untouched, SignStage::ChestReachable}) {
        questStates[QuestId::ZudersSign].var1 = stage;
        ResyncQuestEffects();
        EXPECT_EQ(CanReach(chest), stage == SignStage::ChestReachable);
    }
    ExpectSetPieceWithinReach();
}

TEST_F(QuestMapTest, TheButcherAndTheAnvilsGuardsStandWithinReach)
{
    // No key is used here: these set pieces must be open on arrival.
    for (const int level : {2, 10}) {
        GoToLevel(level);
        ExpectSetPieceWithinReach();
    }
}

TEST_F(QuestMapTest, TheLastLevelOpensQuarterByQuarter)
{
    GoToLevel(FinalLevel);
    const auto inQuarter = [](int quarter, Point cell) {
        return CellOfMegaTile(finalLevelPiecePositions[quarter]) + cell;
    };
    const auto isBoss = [](int index) { return monsters[index].kind() == MonsterKind::DarkLord; };
    ASSERT_EQ(std::ranges::count_if(ActiveMonsters(), isBoss), 1);
    // The cell is noted before any lever is used, and serves as the final goal below.
    const Point boss = monsters[*std::ranges::find_if(ActiveMonsters(), isBoss)].cell();

    // Each goal is a lever of the next step: opening the first quarter gives access to 16, 2 in
    // quarter 1, which together with 16, 20 opens quarter 2.
    ExpectToOpen({inQuarter(0, {5, 5})}, inQuarter(1, {16, 2}));
    ExpectToOpen({inQuarter(1, {16, 2}), inQuarter(1, {16, 20})}, inQuarter(2, {10, 9}));
    ExpectToOpen({inQuarter(2, {10, 9})}, boss);
    ExpectAllWithinReach();
}

TEST_F(QuestMapTest, TheKingsTomb)
{
    GoToSetLevel(SetLevel::KingsTomb);
    // These are cells of the whole map, not offsets from a set piece. The calls run in order on
    // one map, each leaving open what it opened.
    ExpectToOpen({{64, 34}}, {58, 32});
    ExpectToOpen({{64, 59}}, {35, 47});
    ExpectToOpen({{27, 37}, {46, 35}, {49, 53}, {27, 53}}, {38, 20});
    ExpectAllWithinReach();
}

TEST_F(QuestMapTest, TheBoneChamber)
{
    GoToSetLevel(SetLevel::BoneChamber);
    const Point book = CellOf(ObjectKind::AncientTome);
    ExpectToOpen({{37, 30}, {37, 46}}, book);
    // The cell two columns and four rows back from the book must be free.
    EXPECT_FALSE(IsCellSolid(book - Point{2, 4})) << "where the guardian rises";
    ExpectAllWithinReach();
}

TEST_F(QuestMapTest, ThePoisonedWater)
{
    GoToSetLevel(SetLevel::PoisonedWater);
    // At least one monster must be unparked. Otherwise the check below would pass over them all
    // and prove nothing about them.
    EXPECT_FALSE(std::ranges::all_of(ActiveMonsters(), [](int index) { return monsters[index].isParked(); }));
    ExpectAllWithinReach();
}

TEST_F(QuestMapTest, TheUnholyAltarLeadsByItsCirclesToTheArchbishop)
{
    constexpr Point Entrance{35, 36};
    constexpr Point Archbishop{32, 46};
    questStates[QuestId::Archbishop].state = QuestStateActive;
    GoToSetLevel(SetLevel::UnholyAltar);
    const std::pair<Point, Point> journeys[] = {{{26, 45}, {27, 29}}, {{45, 46}, {43, 29}}};
    for (const auto &[book, landing] : journeys) {
        EXPECT_FALSE(CanReach(landing));
        // The hero is set down one cell below the book, and the two ticks after its use let the
        // journey happen. The flood then starts from the landing, which must connect to the
        // entrance but not yet to the Archbishop.
        PlaceHero(book + Point{0, 1});
        UpdateObjects();
        Use(book);
        RunTicks(2);
        EXPECT_EQ(hero().cell(), landing);
        EXPECT_TRUE(CanReach(Entrance));
        EXPECT_FALSE(CanReach(Archbishop));
    }

    PlaceHero(Entrance);
    ASSERT_TRUE(RunUntil([] { return hero().cell() == Point{35, 46}; }, 5));
    EXPECT_TRUE(CanReach(Archbishop));
    // The hero has been carried from the entrance to 35, 46, so the floods now start on the other
    // side: what was in reach before is cut off until the chamber opens.
    EXPECT_FALSE(CanReach(Entrance));
    ASSERT_TRUE(RunUntil([] { return questStates[QuestId::Archbishop].var1 == ArchbishopStage::ChamberOpened; }));
    EXPECT_TRUE(CanReach({35, 32})) << "the portal out";
    ExpectAllWithinReach();
}

} // namespace
} // namespace vrk
