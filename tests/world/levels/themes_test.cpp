/*
 * Checks how themed rooms are furnished, mostly in a bare square room that MakeOnlyTheme lays over
 * a running level. StartGame has to come first, since the floor piece is taken from under the
 * hero; then PopulateThemeRooms fills the room, or CheckThemeFit says whether the theme may go
 * there. The last two tests look at a level as the game made it, one for Vozo's library and one
 * for the corpse table.
 */
#include "world/levels/themes.h"

#include "support/dungeon_test.h"
#include "world/levels/corpses.h"
#include "world/monsters/monster_types.h"

namespace vrk {
namespace {

class ThemeTest : public DungeonTest {
protected:
    // Makes a new room of plain floor the level's only theme, on a level emptied of everything.
    static void MakeOnlyTheme(ThemeKind kind, int side)
    {
        constexpr int Region = 100;
        const int floorPiece = pieceMap[hero().cell()];
        RemoveMonsters();
        ClearObjects();
        ClearFloorItems();
        objectMap.fill(0);
        itemMap.fill(0);
        transMap.fill(0);
        // The room's corner is at (4, 4), so a side of 5 covers 4 to 8 and has its middle at (6,
        // 6), where the goat shrine is expected. With transMap cleared first, no other cell
        // belongs to the region.
        for (const Point cell : PointsIn({4, 4, side, side})) {
            pieceMap[cell] = floorPiece;
            transMap[cell] = Region;
        }
        themeCount = 1;
        levelThemes[0] = {kind, Region};
    }
};

TEST_F(ThemeTest, EveryKindFurnishesARoomWithItsOwnThings)
{
    using Kind = ObjectKind;
    constexpr std::pair<ThemeKind, Kind> Furniture[] = {
        {ThemeBarrels, Kind::ExplosiveBarrel},   {ThemeShrine, Kind::ShrineCandle},
        {ThemeSkeletonRoom, Kind::SkeletonTome}, {ThemeLibrary, Kind::LibraryBook},
        {ThemeTNudeM, Kind::TorturedMan2},       {ThemeBloodFountain, Kind::BloodFountain},
        {ThemeDecap, Kind::DecapitatedBody},     {ThemePFountain, Kind::PurifyingSpring},
        {ThemeArmourStand, Kind::ArmourStand},   {ThemeCauldron, Kind::Cauldron},
        {ThemeMFountain, Kind::MurkyPool},       {ThemeTFountain, Kind::TearFountain},
        {ThemeWeaponStand, Kind::WeaponRack},    {ThemeBurningCross, Kind::RoomBurningCross},
    };
    StartGame({.level = 5});
    for (const auto &[theme, object] : Furniture) {
        MakeOnlyTheme(theme, 12);
        // Set again in each round, so that an earlier room cannot have used the stands up.
        armourStandFree = weaponStandFree = true;
        pieceTrap[pieceMap[0][0]] = true; // the rock around the room
        PopulateThemeRooms();
        EXPECT_FALSE(ObjectsOfKind(object).empty()) << ToInt(theme);
        // The first GolemSlots monsters are there even in an empty level, so a higher count means
        // that the room got guards; the skeleton room is excused from this.
        EXPECT_TRUE(theme == ThemeSkeletonRoom || activeMonsterCount > GolemSlots) << ToInt(theme);
    }
    MakeOnlyTheme(ThemeGuardedItem, 3);
    PopulateThemeRooms();
    EXPECT_EQ(floorItemCount, 1);
}

TEST_F(ThemeTest, TreasureAndFountainsAreGivenOutOncePerLevel)
{
    StartGame({.level = FinalLevel});
    EXPECT_EQ(themeCount, 0);
    for (const ThemeKind kind : {ThemeTreasure, ThemeBloodFountain, ThemeCauldron}) {
        MakeOnlyTheme(kind, 4);
        if (kind != ThemeTreasure) {
            EXPECT_FALSE(CheckThemeFit(0, kind)) << "too small, which must not use the kind up";
        }
        MakeOnlyTheme(kind, 5);
        // The check changes state: the first success uses the kind up, so the same question asked
        // again is refused. MakeOnlyTheme does not undo this, which is why the failed try above
        // must leave the kind free.
        EXPECT_TRUE(CheckThemeFit(0, kind));
        EXPECT_FALSE(CheckThemeFit(0, kind));
    }
}

TEST_F(ThemeTest, FurnitureThatNoLongerFitsIsLeftOut)
{
    StartGame({.level = 5});
    pieceTrap.fill(false);
    for (const ThemeKind kind :
         {ThemeShrine, ThemeLibrary, ThemeSkeletonRoom, ThemeMFountain, ThemeGoatShrine, ThemeArmourStand}) {
        // CheckThemeFit is not asked here, so PopulateThemeRooms itself has to find that 2 by 2
        // cells are too few and put nothing down.
        MakeOnlyTheme(kind, 2);
        PopulateThemeRooms();
        EXPECT_EQ(objectCount, 0) << ToInt(kind);
    }
}

TEST_F(ThemeTest, TreasureOnAnEmptyFloorMakesOnlySoundItems)
{
    StartGame({.level = 9});
    for (uint32_t seed = 0; seed < 20; seed++) {
        MakeOnlyTheme(ThemeTreasure, 5);
        // Seeded after the room is made, so that only the furnishing draws from this seed.
        SetSeed(seed);
        PopulateThemeRooms();
        for (const int index : FloorItemIndices())
            EXPECT_TRUE(!items[index].isGold() || items[index].value > 0);
    }
}

TEST_F(ThemeTest, AGoatShrineIsGuardedByGoats)
{
    StartGame({.level = 5});
    // Gives the level a goat type from which guards can be drawn; a negative result would mean
    // that it was not added.
    ASSERT_GE(AddLevelMonsterType(MonsterKind::FleshClanBow, PlacementFlags::Special), 0);
    MakeOnlyTheme(ThemeGoatShrine, 5);
    PopulateThemeRooms();
    EXPECT_EQ(ObjectOfKind(ObjectKind::GoatShrine).cell(), (Point{6, 6}));
    // Eight guards, as many as there are cells touching the shrine's.
    ASSERT_EQ(activeMonsterCount, GolemSlots + 8);
    for (const int index : ActiveMonsters().subspan(GolemSlots)) {
        const MonsterFamily family = monsters[index].family();
        EXPECT_TRUE(family == MonsterFamily::MaceGoat || family == MonsterFamily::BowGoat);
    }
}

TEST_F(ThemeTest, VozoHasALibraryToHimself)
{
    StartOnLevelOf(QuestId::Vozo);
    // Must hold before the number is used as an index below.
    ASSERT_GE(vozoLibraryTheme, 0);
    EXPECT_EQ(levelThemes[vozoLibraryTheme].kind, ThemeLibrary);
    EXPECT_TRUE(monsters[GolemSlots].is(UniqueMonster::Vozo));
    EXPECT_EQ(transMap[monsters[GolemSlots].cell()], levelThemes[vozoLibraryTheme].region);
}

TEST_F(ThemeTest, UniqueMonstersBeyondTheCorpseTableLeaveNoCorpse)
{
    StartGame({.level = 1});
    ASSERT_GT(activeMonsterCount, MaxCorpseTypes);
    // Making them all unique has each one ask for a corpse entry of its own, more than the table
    // can hold.
    for (const int index : ActiveMonsters())
        monsters[index].uniqueType = 1;
    InitCorpseTable();
    // With 4 monster types the shatter corpse is entry 6 and the first unique monster gets 7. Once
    // the table is full the rest get 0, which stands for no corpse.
    EXPECT_EQ(shatterCorpseIndex, monsterTypeCount + 2);
    EXPECT_EQ(monsters[ActiveMonsters().front()].uniqueCorpse, shatterCorpseIndex + 1);
    EXPECT_EQ(monsters[ActiveMonsters().back()].uniqueCorpse, 0);
}

} // namespace
} // namespace vrk
