/*
 * Populates levels and checks who ends up on them. Levels are reached through GoToLevel and
 * GoToSetLevel, or populated by hand with ResetMonsterTable, ChooseLevelMonsterTypes and
 * PopulateLevelMonsters, in that order. The population is then read back from the global monster
 * list as text lines that two visits can be compared by. Further tests compare graphics memory
 * across level changes, fill the list of kinds and the monster pool to their limits, and pin the
 * numbers that difficulty gives a monster.
 */
#include <algorithm>
#include <map>

#include "engine/light_table.h"
#include "saves/saved_game.h"
#include "world/levels/quests.h"
#include "world/levels/themes.h"
#include "world/missiles/missile_sprites.h"
#include "world/monsters/arena.h"

namespace vrk {
namespace {

class PopulationTest : public GameTest {
protected:
    // Who is on the level, as the player would tell them apart.
    static std::vector<std::string> Census(bool withCells)
    {
        // Lines stand in the order of the active list, so two censuses are equal only if the order
        // matches as well.
        std::vector<std::string> census;
        for (const int index : ActiveMonsters()) {
            const Monster &monster = monsters[index];
            testing::Message line;
            line << monster.name << " of kind " << ToInt(monster.kind()) << ", life " << monster.maxHitPoints;
            // The row's contents are printed, not its number, so a unique monster that comes back
            // with another uniqueTrans but the same colours still matches.
            if (monster.isUnique())
                line << ", colours " << testing::PrintToString(lightTable[FirstUniqueRow + monster.uniqueTrans]);
            if (withCells)
                line << " on " << monster.x << "," << monster.y << " seed " << monster.dropSeed;
            census.push_back(line.GetString());
        }
        return census;
    }
};

TEST_F(PopulationTest, ASeedGivesTheSameMonstersEachOnAFreeCell)
{
    for (const bool multiplayer : {false, true}) {
        // Declared inside the mode loop: the second pass is compared with the first of the same
        // mode, never single player with multiplayer.
        std::map<int, std::vector<std::string>> first;
        for (const bool again : {false, true}) {
            StartGame({.seed = 11, .multiplayer = multiplayer});
            for (int level = 1; level <= FinalLevel; level++) {
                // Elsewhere a multiplayer game only has more of the same.
                if (multiplayer && level != questStates[QuestId::KingVadidi].level && level < ArchbishopLevel)
                    continue;
                GoToLevel(level);
                // The count includes the GolemSlots entries, which are on the list even when no
                // monster could be placed.
                EXPECT_GT(activeMonsterCount, 30) << "level " << level;
                EXPECT_TRUE(GridMarksAreConsistent()) << "level " << level;
                if (again)
                    EXPECT_EQ(Census(true), first[level]) << "level " << level;
                else
                    first[level] = Census(true);
            }
        }
    }
}

TEST_F(PopulationTest, KindsNamesAndColoursSurviveARevisitAndALoad)
{
    // Each tour is a game of its own, because every change of level rewrites all that a game has stored.
    const auto tour = [](auto goTo, auto stops) {
        StartGame({.seed = 4});
        // The key type follows the array passed in, so the same tour serves plain level numbers
        // and SetLevel values.
        std::map<typename decltype(stops)::value_type, std::vector<std::string>> first;
        for (const auto stop : stops) {
            goTo(stop);
            first[stop] = Census(false);
        }
        // Starts only after every stop has been seen once, so the first stop is checked after the
        // others were visited. From the second stop on, the tour continues from a game that was
        // just loaded.
        for (const auto stop : stops) {
            goTo(stop);
            EXPECT_EQ(Census(false), first[stop]) << "revisiting level " << currentLevel;
            ASSERT_TRUE(SaveCurrentGame());
            ContinueSavedGame();
            EXPECT_EQ(Census(false), first[stop]) << "loading level " << currentLevel;
        }
    };
    tour(GoToLevel, std::array{2, 4, 5, 7});
    tour(GoToLevel, std::array{8, 10, 13, 16});
    tour(GoToSetLevel, std::array{SetLevel::KingsTomb, SetLevel::UnholyAltar});
}

TEST_F(PopulationTest, VozoWithoutALibraryStaysAwayButKeepsHisKindOnTheList)
{
    StartGame();
    questStates[QuestId::Vozo].state = QuestStateWaiting;
    GoToLevel(questStates[QuestId::Vozo].level);
    ResetMonsterTable();
    ChooseLevelMonsterTypes();
    // GoToLevel has already run by now, so the table is reset and the level populated again by
    // hand, with no library theme set.
    vozoLibraryTheme = -1;
    PopulateLevelMonsters();

    EXPECT_TRUE(IsQuestOnLevel(QuestId::Vozo));
    for (const int index : ActiveMonsters())
        EXPECT_FALSE(monsters[index].is(UniqueMonster::Vozo));
}

TEST_F(PopulationTest, ALevelWithoutAFreeCellGetsNoMonstersInsteadOfHanging)
{
    StartGame({.level = 3});
    ResetMonsterTable();
    ChooseLevelMonsterTypes();
    // Must come before PopulateLevelMonsters. A search that kept trying until it met a free cell
    // would never return from here.
    MarkCellsPopulated(WholeMap);
    PopulateLevelMonsters();
    EXPECT_EQ(activeMonsterCount, GolemSlots);
}

// Where each frame of the level's monster and missile graphics lies, and what it holds.
std::vector<std::pair<const uint8_t *, Bytes>> LevelGraphics()
{
    std::vector<std::pair<const uint8_t *, Bytes>> frames;
    const auto add = [&](Sprite sprite) {
        for (int frame = 1; frame <= sprite.frameCount(); frame++) {
            const std::span<const uint8_t> bytes = sprite.frameData(frame);
            // The bytes are copied, so the record stays valid when the graphics are freed or
            // changed. The pointer beside them is compared by address, which also reveals a frame
            // that was loaded to another place.
            frames.emplace_back(bytes.data(), Bytes(bytes.begin(), bytes.end()));
        }
    };
    for (const MonsterType &type : std::span(monsterTypes).first(monsterTypeCount)) {
        for (const MonsterAnim &anim : type.anims) {
            for (const Sprite sprite : anim.dirFrames)
                add(sprite);
        }
    }
    for (const MissileSprite &missile : missileSprites) {
        for (int file = 0; file < missile.fileCount; file++)
            add(MissileFrames(missile.id, file));
    }
    return frames;
}

TEST_F(PopulationTest, GraphicsThatAreKeptOverALevelChangeComeBackAsTheyWereLoaded)
{
    StartGame({.level = 6});
    // Without a translated kind on the level, the byte comparison could not notice kept frames
    // being recoloured a second time.
    ASSERT_TRUE(std::ranges::any_of(std::span(monsterTypes).first(monsterTypeCount),
                                    [](const MonsterType &type) { return type.templ->hasTranslation; }));
    const auto loaded = LevelGraphics();
    KeepFreedMonsterGraphics();
    KeepFreedMissileSprites();
    GoToLevel(7);
    GoToLevel(6);
    // The same memory, with the same bytes.
    EXPECT_EQ(LevelGraphics(), loaded);
}

TEST_F(ArenaTest, TheListOfKindsAndThePoolRefuseWhatDoesNotFit)
{
    EnterArena();
    // Index 0 is taken before the loop starts, so kind 0 gets index 1 and the last one gets
    // MaxMonsterTypes - 1, which fills the list.
    for (int kind = 0; kind < MaxMonsterTypes - 1; kind++)
        EXPECT_EQ(AddLevelMonsterType(static_cast<MonsterKind>(kind), PlacementFlags::Special), kind + 1);
    EXPECT_EQ(AddLevelMonsterType(MonsterKind::Balrog, PlacementFlags::Special), -1);
    // A kind already listed gets its old index back, even from a full list and with another
    // placement flag.
    EXPECT_EQ(AddLevelMonsterType(MonsterKind::Zombie, PlacementFlags::Scatter), 1);

    while (activeMonsterCount < MaxMonsters)
        ASSERT_GE(ReserveSkeleton(), GolemSlots);
    EXPECT_EQ(ReserveSkeleton(), -1);
}

TEST_F(ArenaTest, AKindTakesNoAnimationFromTheKindThatHadItsPlaceOnTheLevelBefore)
{
    EnterArena();
    const int goat = AddLevelMonsterType(MonsterKind::FleshClanMace, PlacementFlags::Scatter);
    ASSERT_TRUE(monsterTypes[goat].anims[MonsterAnimId::Special].dirFrames[Direction::South].hasFrame(1));
    ClearArena();
    // It has a special move, but no frames for it.
    const int brute = AddLevelMonsterType(MonsterKind::DevilKinBrute, PlacementFlags::Scatter);
    // The check below means something only if the new kind took over the very entry that held
    // frames a moment ago.
    ASSERT_EQ(brute, goat);
    for (const Direction direction : AllDirections)
        EXPECT_FALSE(monsterTypes[brute].anims[MonsterAnimId::Special].dirFrames[direction].hasFrame(1));
}

TEST_F(ArenaTest, DifficultyScalesAMonsterAndWrapsItsNarrowFields)
{
    // Some expected values have wrapped. In a byte, a toHit of 305 leaves 49 and 340 leaves 84.
    // Experience on Hell is 4 * 32666 = 130664, which leaves 65128 in 16 bits, while 2 * 32666 =
    // 65332 on Nightmare still fits.
    constexpr struct {
        Difficulty difficulty;
        int players, life, toHit, experience, maxDamage;
    } Cases[] = {
        {Difficulty::Normal, 1, 53312, 220, 31666, 60},
        {Difficulty::Nightmare, 4, 319936, 49, 65332, 124},
        {Difficulty::Hell, 4, 426688, 84, 65128, 246},
    };
    EnterArena();
    for (const auto &expected : Cases) {
        gameDifficulty = expected.difficulty;
        maxPlayers = expected.players;
        // The difficulty doubles as the y coordinate, giving each boss a cell of its own beside
        // the earlier ones, which are not removed.
        const Monster &boss = Add(MonsterKind::DarkLord, {5, ToInt(expected.difficulty)});
        EXPECT_EQ(boss.hitPoints, expected.life);
        EXPECT_EQ(boss.toHit, expected.toHit);
        EXPECT_EQ(boss.experience, expected.experience);
        EXPECT_EQ(boss.maxDamage, expected.maxDamage);
    }
    maxPlayers = 1;
}

} // namespace
} // namespace vrk
