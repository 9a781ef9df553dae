/*
 * Creates, uses, breaks and reloads the objects of the dungeon. Most tests start a game, strip the
 * level with EmptyLevel, place an object beside the hero and use it through Operate or the
 * lower-level calls, then look at the object, the floor items, the missiles or the piece map. Door
 * tests compare the whole piece map with a copy taken earlier, so a stray change anywhere counts.
 * Others apply a restore or map change twice, revisit a multiplayer level, or pass indices that
 * name nothing.
 */
#include <set>

#include "support/dungeon_test.h"
#include "ui/info_box.h"
#include "world/levels/pieces.h"
#include "world/levels/set_pieces.h"
#include "world/levels/themes.h"
#include "world/missiles/missile.h"
#include "world/objects/doors.h"
#include "world/objects/map_changes.h"

namespace vrk {
namespace {

using Kind = ObjectKind;

// The helpers give a test either a bare level, where it knows every object, or the first door of a
// generated one.
class ObjectTest : public DungeonTest {
protected:
    static void StartOnEmptyLevel(int level, bool multiplayer = false)
    {
        StartGame({.level = level, .multiplayer = multiplayer});
        EmptyLevel();
    }

    static void EmptyLevel()
    {
        RemoveMonsters();
        ClearObjects();
        // The map links cells to entries of the pool, so it is wiped together with the pool. A
        // leftover link would let a cell lead to whatever object takes that entry next. The item
        // map below is wiped for the same reason.
        objectMap.fill(0);
        ClearFloorItems();
        itemMap.fill(0);
        ResetLevelMissiles();
        // Both flags are global and outlast the objects, so they are set again here for each
        // object a test creates.
        armourStandFree = weaponStandFree = true;
    }

    static DungeonObject &FirstDoor()
    {
        // Searches anew on every call, which lets a test ask for the door again after a load
        // without holding on to an old reference.
        for (const int index : ActiveObjects()) {
            if (objects[index].isDoor)
                return objects[index];
        }
        throw std::logic_error("the level has no door");
    }
};

TEST_F(ObjectTest, EveryLevelGetsSoundObjectsAndAtMostOneOnACell)
{
    StartGame();
    for (int level = 1; level <= FinalLevel; level++) {
        SCOPED_TRACE(level);
        GoToLevel(level);
        EXPECT_GT(objectCount, 0);
        for (const int index : ActiveObjects()) {
            const DungeonObject &object = objects[index];
            EXPECT_TRUE(IsSoundObject(object)) << ToInt(object.kind);
            EXPECT_TRUE(object.sprite.hasFrame(object.animFrame)) << ToInt(object.kind);
            // Looking up the object's own cell must lead back to it, which fails for one of two
            // selectable objects sharing a cell. Objects that cannot be selected are exempt.
            EXPECT_TRUE(!object.isSelectable() || ObjectAt(object.cell()) == &object) << ToInt(object.kind);
            // The trap test comes first because the guarded cell is only read for wall traps. For
            // these, the cell must hold an object that is marked as trapped.
            EXPECT_FALSE(object.isWallTrap() && !ObjectAt(object.guardedCell())->trapped);
        }
    }
}

TEST_F(ObjectTest, EveryKindCanBeCreatedUsedAndAnimated)
{
    // These need their quest, their door frame or a blow, and have tests of their own.
    const std::set<Kind> elsewhere = {Kind::BookOfTheBlind, Kind::BookOfBlood, Kind::SteelTome, Kind::MythicalBook};
    // Kinds that can still be selected after one use. Any other kind tested here must have become
    // unselectable, so a new reusable kind has to be entered in this set.
    const std::set<Kind> reusable = {Kind::FlameLever, Kind::BloodFountain, Kind::PurifyingSpring, Kind::Lectern,
                                     Kind::LoreBook,   Kind::Pedestal,      Kind::MushroomPatch,   Kind::SignChest};
    StartOnEmptyLevel(8);
    for (const Kind kind : EnumValues<Kind>()) {
        if (elsewhere.contains(kind) || IsDoorKind(kind))
            continue;
        SCOPED_TRACE(ToInt(kind));
        EmptyLevel();
        DungeonObject &object = CreateBesideHero(kind);
        // The name must be empty in exactly these cases: the object cannot be selected and is no
        // bookshelf, or it is a lectern or an ancient tome. It is checked before use, since using
        // the object may change whether it can be selected.
        EXPECT_EQ(ObjectDisplayName(object.index()).empty(), (!object.isSelectable() && kind != Kind::Bookshelf)
                                                                 || kind == Kind::Lectern || kind == Kind::AncientTome);
        if (object.isBreakable())
            HitBreakableObject(myPlayerIndex, object.index());
        Operate(object);
        EXPECT_EQ(object.isSelectable(), reusable.contains(kind));
        for (int tick = 0; tick < 60; tick++) {
            // Only the objects are advanced, not the whole game, so the 60 rounds test their
            // animation by itself.
            UpdateObjects();
            ASSERT_TRUE(IsSoundObject(object));
            ASSERT_LE(object.animFrame, LastObjectFrame(kind));
        }
        // Some objects hurt whoever uses them, and the same hero has to last through all kinds.
        SetPlayerHitPoints(myPlayerIndex, hero().maxHitPoints);
    }
}

TEST_F(ObjectTest, ContainersGiveTheirItemOnce)
{
    StartOnEmptyLevel(9);
    for (const Kind kind : {Kind::WeaponRack, Kind::WarlordWeaponRack, Kind::ArmourStand, Kind::WarlordArmourStand,
                            Kind::SkeletonTome, Kind::LibraryBook, Kind::BookcaseLeft, Kind::BookcaseRight,
                            Kind::DecapitatedBody, Kind::SlainHero, Kind::VileStand}) {
        EmptyLevel();
        const DungeonObject &container = CreateBesideHero(kind);
        Operate(container);
        // The second use must give nothing, so one item in total is expected rather than two.
        Operate(container);
        EXPECT_EQ(floorItemCount, 1) << ToInt(kind);
    }
}

TEST_F(ObjectTest, ATrappedChestSpillsItsItemsAndShootsOnce)
{
    int trap = 0;
    for (const MissileId shot : {MissileId::Arrow, MissileId::FireArrow, MissileId::Nova}) {
        StartOnEmptyLevel(9);
        DungeonObject &chest = CreateBesideHero(Kind::TrappedLargeChest);
        // Trap and contents are written over whatever creation chose, so the outcome does not
        // depend on chance. The trap numbers run 0, 1, 2 and must yield an arrow, a fire arrow and
        // a nova in that order.
        chest.trapped = true;
        chest.chestTrap() = trap++;
        chest.dropCount() = 3;
        OperateObjectByPlayer(myPlayerIndex, chest.index(), false);
        // Repeats the use to show that neither the three items nor the shot come twice.
        OperateObjectByPlayer(myPlayerIndex, chest.index(), false);
        EXPECT_EQ(floorItemCount, 3);
        ASSERT_EQ(activeMissileCount, 1);
        EXPECT_EQ(missiles[LiveMissiles().front()].kind, shot);
        EXPECT_FALSE(chest.trapped);
    }
}

TEST_F(ObjectTest, OnlyARogueSeesATrapAndAClickOpensTheChest)
{
    for (const HeroClass heroClass : {HeroClass::Warrior, HeroClass::Rogue}) {
        StartGame({.heroClass = heroClass, .level = 1});
        EmptyLevel();
        DungeonObject &chest = CreateBesideHero(Kind::SmallChest);
        chest.trapped = true;
        MovePointer(ScreenPositionOf(chest.cell()));
        // The title is filled in while frames are drawn, so the pointer has to rest on the chest
        // for a moment before it is read.
        RunFrames(2);
        EXPECT_STREQ(infoBoxTitle, heroClass == HeroClass::Rogue ? "Trapped Small Chest" : "Small Chest");
        Click(ScreenPositionOf(chest.cell()));
        // The click only sets the action going, so the chest is given up to 20 ticks to open.
        EXPECT_TRUE(RunUntil([&] { return !chest.isSelectable(); }, 20));
    }
}

TEST_F(ObjectTest, AFlameTrapLightsForWhoeverComesNearUntilItsLeverIsPulled)
{
    StartOnEmptyLevel(3);
    DungeonObject &flame = CreateBesideHero(Kind::FlameTrap);
    const DungeonObject &lever = *CreateObject(Kind::FlameLever, flame.cell() - Point{2, 0});
    RunTicks(2);
    // Standing beside the trap where it was created does not light it. Moving to the cell two
    // further along y, below, does.
    EXPECT_FALSE(flame.flameBurning());
    PlaceHero(flame.cell() + Point{0, 2});
    RunTicks(40);
    EXPECT_GT(flame.animFrame, 10);
    Operate(lever);
    // The hero stays where he lit the flame, so its going out within these ticks, back to frame 1,
    // is the lever's doing.
    RunTicks(40);
    EXPECT_FALSE(flame.flameBurning());
    EXPECT_EQ(flame.animFrame, 1);
}

TEST_F(ObjectTest, AWallTrapFiresOnceWhatItGuardsIsUsed)
{
    StartOnEmptyLevel(3);
    DungeonObject &chest = CreateBesideHero(Kind::SmallChest);
    CreateObject(Kind::WallTrap1, chest.cell() - Point{2, 0})->setGuardedCell(chest.cell());
    // The mark sits on the chest, not on the wall trap. The trap's only link to the chest is the
    // guarded cell set above.
    chest.trapped = true;
    UpdateObjects();
    EXPECT_EQ(activeMissileCount, 0);
    OperateObjectByPlayer(myPlayerIndex, chest.index(), false);
    UpdateObjects();
    // A second update after the shot: the count stays at one because firing is not repeated.
    UpdateObjects();
    EXPECT_EQ(activeMissileCount, 1);
    EXPECT_FALSE(chest.trapped);
}

TEST_F(ObjectTest, ExplosiveBarrelsSetEachOtherOff)
{
    StartOnEmptyLevel(3);
    const DungeonObject &first = CreateBesideHero(Kind::ExplosiveBarrel);
    const DungeonObject &second = *CreateObject(Kind::ExplosiveBarrel, first.cell() - Point{1, 0});
    // Two cells from the first barrel and next to the second, so the row tests that the explosion
    // is passed on. The plain barrel is just as near as the second but must stay whole.
    const DungeonObject &third = *CreateObject(Kind::ExplosiveBarrel, first.cell() - Point{2, 0});
    const DungeonObject &plain = *CreateObject(Kind::Barrel, first.cell() - Point{0, 1});

    SmashBarrel(myPlayerIndex + 1, first.index(), 100, false, false);
    EXPECT_TRUE(first.solid) << "another player's blow waits for his word";
    HitBreakableObject(myPlayerIndex, first.index());
    // No tick has run since the blow, so the whole chain has to finish within that one call.
    EXPECT_FALSE(first.solid || second.solid || third.solid);
    EXPECT_TRUE(plain.solid);
}

TEST_F(ObjectTest, ABurningCrossHurtsOnlyFromOneSide)
{
    StartOnEmptyLevel(13);
    const DungeonObject &cross = CreateBesideHero(Kind::RoomBurningCross);
    UpdateObjects();
    // On the side where the cross was created beside him the hero loses nothing. One cell up in y
    // from the cross, he does.
    EXPECT_EQ(hero().hitPoints, hero().maxHitPoints);
    PlaceHero(cross.cell() - Point{0, 1});
    // Set before the update, so the loss of 6 expected below is what remains after resistance.
    hero().fireResist = 50;
    UpdateObjects();
    EXPECT_EQ(hero().hitPoints, hero().maxHitPoints - 6);
}

TEST_F(ObjectTest, DoorsOpenStayOpenAndCloseUnlessBlocked)
{
    for (const int level : {1, FirstCatacombsLevel, FirstCavesLevel}) {
        SCOPED_TRACE(level);
        StartGame({.level = level});
        RemoveMonsters();
        // Kept as a plain value because the load further down rebuilds the objects, while the cell
        // stays the same.
        const Point cell = FirstDoor().cell();
        const Grid<int32_t> closed = pieceMap;
        ASSERT_TRUE(IsCellSolid(cell));
        // Called directly from wherever the hero arrived, to show that distance alone prevents the
        // opening.
        OperateObjectByPlayer(myPlayerIndex, FirstDoor().index(), false);
        EXPECT_TRUE(IsCellSolid(cell)) << "out of reach";

        // Clears any trap that level generation put on the door, so that opening it sets nothing
        // off.
        FirstDoor().trapped = false;
        Operate(FirstDoor());
        EXPECT_FALSE(IsCellSolid(cell));
        SaveAndLoad();

        // A body in the doorway keeps the door from closing, and its displayed name changes to say
        // so.
        corpseMap[cell] = 1;
        Operate(FirstDoor());
        EXPECT_EQ(ObjectDisplayName(FirstDoor().index()), "Blocked Door");
        corpseMap[cell] = 0;
        RunTicks(1);
        Operate(FirstDoor());
        // Compares the whole map, so the pieces around the door must be back as well, after a load
        // in between.
        EXPECT_TRUE(pieceMap == closed);
    }
}

TEST_F(ObjectTest, TheCornerBetweenTwoCathedralDoorsShowsWhichOfThemAreOpen)
{
    // The corner piece depends on both doors together. Opening the first gives 411, opening the
    // second as well gives 396, closing the first leaves 412, and closing the second returns to
    // 50.
    constexpr int BothClosed = 50, FirstOpen = 411, SecondOpen = 412, BothOpen = 396;
    StartOnEmptyLevel(1);
    const Point corner = FindFreeArea({-2, -2, 5, 5}).value();
    pieceMap[corner] = BothClosed;
    pieceMap[corner + Point{0, 1}] = CathedralPiece::ClosedDoor1AtCorner;
    pieceMap[corner + Point{1, 0}] = CathedralPiece::ClosedDoor2AtCorner;
    const DungeonObject *first = CreateObject(Kind::CathedralDoor1, corner + Point{0, 1});
    const DungeonObject *second = CreateObject(Kind::CathedralDoor2, corner + Point{1, 0});

    for (const auto &[door, piece] :
         {std::pair{first, FirstOpen}, {second, BothOpen}, {first, SecondOpen}, {second, BothClosed}}) {
        Operate(*door);
        // Restoring states redraws the doors from what is stored. Doing so on a map that is
        // already right must not move the corner on to yet another piece.
        RestoreAllObjectStates();
        EXPECT_EQ(pieceMap[corner], piece);
    }
}

// No level has a door on its rim, but one there swings within the map all the same.
TEST_F(ObjectTest, ADoorOnTheMapsEdgeOpensAndClosesWithinTheMap)
{
    constexpr int Last = MapSize - 1, Middle = MapSize / 2;
    StartOnEmptyLevel(1);
    // Corners and sides of the map, where some neighbours of the door cell do not exist. Both door
    // kinds are tried because they change different neighbours.
    for (const Point cell : {Point{0, 0}, Point{Middle, 0}, Point{0, Middle}, Point{Last, Middle}, Point{Middle, Last},
                             Point{Last, Last}}) {
        for (const auto &[kind, piece] : {std::pair{Kind::CathedralDoor1, CathedralPiece::ClosedDoor1},
                                          {Kind::CathedralDoor2, CathedralPiece::ClosedDoor2}}) {
            SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y << ", kind " << ToInt(kind));
            EmptyLevel();
            pieceMap[cell] = piece;
            const Grid<int32_t> closed = pieceMap;
            DungeonObject &door = *CreateObject(kind, cell);

            Operate(door);
            EXPECT_EQ(door.doorState(), DoorState::Open);
            EXPECT_FALSE(IsCellSolid(cell));
            // The open map as the swing itself made it, against which the restored one is
            // compared.
            const Grid<int32_t> open = pieceMap;
            pieceMap = closed; // as a load rebuilds the level before it restores the door
            RestoreAllObjectStates();
            EXPECT_TRUE(pieceMap == open);

            Operate(door);
            EXPECT_EQ(door.doorState(), DoorState::Closed);
            EXPECT_TRUE(pieceMap == closed);
        }
    }
}

TEST_F(ObjectTest, AMapChangeAppliedAgainDoublesNothingAndKeepsDoorsAsTheyWere)
{
    for (const int level : {1, FirstCatacombsLevel + 3}) {
        StartGame({.level = level});
        Operate(FirstDoor());
        const Grid<int32_t> pieces = pieceMap;
        const int count = objectCount;
        // Starts outside the map on purpose, so the rectangle has to be clipped. The door opened
        // above must stay open and no object may be added a second time.
        ChangeMapRectAndRefresh({-5, -5, 50, 50});
        EXPECT_EQ(objectCount, count);
        EXPECT_TRUE(pieceMap == pieces);
    }
    // as the blood vault does on every load
    const int before = objectCount;
    LoadSetPieceObjects(WarlordClosedFile, {10, 10});
    const int count = objectCount;
    // Proves that the file does bring objects, without which an unchanged count after the second
    // load would show nothing.
    ASSERT_GT(count, before);
    LoadSetPieceObjects(WarlordClosedFile, {10, 10});
    EXPECT_EQ(objectCount, count);
}

TEST_F(ObjectTest, AMonsterOpensADoorFromTheFrontButNotFromTheWall)
{
    StartGame({.level = FirstCatacombsLevel});
    const DungeonObject &door = ObjectOfKind(Kind::CatacombDoor1);
    Monster &monster = monsters[ActiveMonsters().back()];
    // Closed is tested first, since the second position opens the door. With the monster one step
    // along y it stays shut, and one step along both axes it opens.
    monster.placeAt(door.cell() + Point{0, 1});
    OpenDoorsNearMonster(monster.index());
    EXPECT_EQ(door.doorState(), DoorState::Closed);
    monster.placeAt(door.cell() + Point{1, 1});
    OpenDoorsNearMonster(monster.index());
    EXPECT_EQ(door.doorState(), DoorState::Open);
}

TEST_F(ObjectTest, InMultiplayerUsedObjectsComeBackUsedAndGiveNothingAgain)
{
    StartGame({.level = 2, .multiplayer = true});
    RemoveMonsters();
    // Indices are kept instead of references, because the level is left and built again before
    // these objects are looked at.
    const int chest = ObjectOfKind(Kind::LargeChest).index();
    const int barrel = ObjectOfKind(Kind::Barrel).index();
    const int door = FirstDoor().index();
    HitBreakableObject(myPlayerIndex, barrel);
    Operate(objects[chest]);
    Operate(objects[door]);
    RunTicks(10);
    const int itemsLeft = floorItemCount;

    GoToLevel(TownLevel);
    GoToLevel(2);
    EXPECT_FALSE(objects[chest].isSelectable());
    EXPECT_FALSE(objects[barrel].solid);
    // Accepts any state other than closed, and so does not insist on a fully open one.
    EXPECT_NE(objects[door].doorState(), DoorState::Closed);
    // Equality works both ways: the chest and barrel have added nothing on return, and what lay on
    // the floor before is still there.
    EXPECT_EQ(floorItemCount, itemsLeft);
}

TEST_F(ObjectTest, CommandsThatNameNoObjectOrNoPlayerAreIgnored)
{
    StartOnEmptyLevel(5);
    const DungeonObject &chest = CreateBesideHero(Kind::TrappedSmallChest);
    // The chest is the only object and holds index 0, so 1 is a valid but unused entry, while the
    // others lie outside the pool.
    for (const int object : {-1, 1, MaxObjects, 65535}) {
        OperateObjectFromCommand(myPlayerIndex, CommandId::CmdOperateObjectSync, object);
        SmashBarrel(myPlayerIndex, object, 0, true, false);
    }
    for (const int player : {NoOperator, MaxPlayers})
        OperateObjectFromCommand(player, CommandId::CmdPlayerOperate, chest.index());
    // Here the index is valid but the object is no barrel, so the blow must leave the chest
    // selectable.
    SmashBarrel(myPlayerIndex, chest.index(), 0, true, false);
    EXPECT_TRUE(chest.isSelectable());
}

TEST_F(ObjectTest, AFullPoolOrAFullLevelTakesNoMoreAndEnds)
{
    StartOnEmptyLevel(3);
    for (const Point cell : PointsIn(WholeMap))
        cellFlags[cell].set(CellFlag::Populated);
    // With every cell taken, both placing calls have to give up. Trying on until a cell turned up
    // would never end.
    PlaceObjectsOfKind(1, 1, Kind::SmallChest);
    PlaceBarrelGroups();
    EXPECT_FALSE(FindRandomObjectCell());
    EXPECT_EQ(objectCount, 0);
    // The callers build around the returned cell, which a square of less than 3 x 3 cannot hold.
    ClearStage();
    for (const Point cell : PointsIn({60, 60, 2, 2}))
        cellFlags[cell].clear(CellFlag::Populated);
    EXPECT_FALSE(FindRandomObjectCell());
    for (const Point cell : PointsIn({60, 60, 3, 3}))
        cellFlags[cell].clear(CellFlag::Populated);
    // The free square covers 60 to 62 on both axes, and the returned cell is its corner with the
    // highest coordinates.
    EXPECT_EQ(FindRandomObjectCell(), (Point{62, 62}));

    for (int i = 0; i < MaxObjects; i++)
        ASSERT_EQ(CreateObject(Kind::SmallChest, {i % 100, i / 100})->index(), i == 0 ? 0 : MaxObjects - i);
    const int32_t seed = rngSeed;
    EXPECT_EQ(CreateObject(Kind::SmallChest, {50, 50}), nullptr);
    // A refused creation must not draw a random number, or everything rolled afterwards would
    // differ.
    EXPECT_EQ(rngSeed, seed);
}

} // namespace
} // namespace vrk
