/*
 * Builds levels from fixed seeds and quest states and compares the builds by LevelDigest.
 * CheckEveryEntry is the shared core: it builds a level once, then again for eight entries, while
 * the tests choose level, seed and quests. Quest states, triggers, the view cell and rngDrawCount
 * are shared globals, so a test sets the quests before it builds and notes a result before it
 * builds again.
 */
#include <algorithm>

#include "base/text.h"
#include "engine/random.h"
#include "engine/viewport.h"
#include "support/game_test.h"
#include "support/level_digest.h"
#include "support/level_listing.h"
#include "support/listings.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"

namespace vrk {
namespace {

using GeneratorTest = GameTest;

int CountTriggers(MessageId message)
{
    const std::span<const Trigger> all = ActiveTriggers();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](Trigger t) { return t.message == message; }));
}

int DistanceToTrigger(MessageId message)
{
    // A level without the trigger gives MapSize, far above the limits of 2 and 4 in
    // CheckEveryEntry, so a missing trigger fails the distance check too.
    int distance = MapSize;
    for (const Trigger &trigger : ActiveTriggers()) {
        if (trigger.message == message)
            distance = std::min(distance, CellDistance(trigger.cell(), ViewCell()));
    }
    return distance;
}

bool HasWarp(int level)
{
    return level == FirstCatacombsLevel || level == FirstCavesLevel || level == FirstHellLevel;
}

// A level that moved is compared with the listing of what it held when it was pinned. Whoever moves one on purpose
// mends its catalogue entry, then writes the listing afresh by running this test with DUSKHOLLOW_WRITE_LISTINGS=1.
TEST_F(GeneratorTest, StoredSeedsStillGiveTheSameLevels)
{
    WriteListingIfAsked(LevelListingFile(), ListCatalogue);
    const std::string stale = CheckListingAgainstCatalogue();
    EXPECT_TRUE(stale.empty()) << stale;
    for (const CatalogueEntry &pinned : LevelCatalogue()) {
        const CatalogueEntry now = Rebuilt(pinned);
        // ADD_FAILURE lets the loop go on, so one run reports every level that moved.
        if (now != pinned)
            ADD_FAILURE() << ExplainMovedLevel(pinned, now);
    }
}

// These cells were worked out apart from the generators, so they check them rather than pin them.
TEST_F(GeneratorTest, HeroesArriveAtTheKnownCells)
{
    struct Case {
        int level;
        Point fromAbove;
        Point fromBelow;
    };
    SetAllQuests(QuestStateAbsent);
    for (const Case &known : {Case{1, {63, 72}, {49, 49}}, Case{6, {75, 64}, {78, 28}}, Case{10, {65, 23}, {21, 49}},
                              Case{14, {84, 48}, {27, 87}}}) {
        BuildLevelMap(known.level, 12345, EntryMain);
        EXPECT_EQ(ViewCell(), known.fromAbove) << known.level;
        BuildLevelMap(known.level, 12345, EntryPrevious);
        EXPECT_EQ(ViewCell(), known.fromBelow) << known.level;
    }
}

void CheckEveryEntry(int level, uint32_t seed)
{
    BuildLevelMap(level, seed);
    // The digest compares the results, the draw count how they were reached: an entry that drew
    // one number more could leave the same map and still shift whatever is drawn next.
    const uint32_t digest = LevelDigest();
    const int draws = rngDrawCount;
    EXPECT_EQ(CountTriggers(MessageId::PreviousLevel), 1);
    // The comparison counts as 1 or 0: one way down above ArchbishopLevel, none from there on.
    EXPECT_EQ(CountTriggers(MessageId::NextLevel), level < ArchbishopLevel);
    EXPECT_EQ(CountTriggers(MessageId::TownShortcutUp), HasWarp(level));
    EXPECT_LE(DistanceToTrigger(MessageId::PreviousLevel), 2);

    for (const LevelEntry entry : EnumValues<LevelEntry, 8>()) {
        BuildLevelMap(level, seed, entry);
        EXPECT_EQ(LevelDigest(), digest) << "entry " << ToInt(entry);
        EXPECT_EQ(rngDrawCount, draws);
        EXPECT_FALSE(IsCellSolid(ViewCell())) << "entry " << ToInt(entry);
        // From ArchbishopLevel on there is no NextLevel trigger, so the distance would be MapSize
        // and the limit could not be met.
        if (entry == EntryPrevious && level < ArchbishopLevel) {
            EXPECT_LE(DistanceToTrigger(MessageId::NextLevel), 4);
        }
        if (entry == EntryTownWarpDown && HasWarp(level)) {
            EXPECT_LE(DistanceToTrigger(MessageId::TownShortcutUp), 2);
        }
    }
}

TEST_F(GeneratorTest, EveryLevelIsTheSameByEveryEntryWithEveryChoiceOfItsQuests)
{
    for (int level = 1; level <= FinalLevel; level++) {
        SetAllQuests(QuestStateAbsent);
        std::vector<QuestId> quests;
        for (const QuestId id : EnumValues<QuestId>()) {
            if (questStates[id].level == level)
                quests.push_back(id);
        }
        // Each bit of choice sets one quest. With two quests it runs from 0 to 3, and choice 2
        // (binary 10) leaves quests[0] absent and quests[1] waiting. With none, 1U << 0 still
        // gives one round.
        for (uint32_t choice = 0; choice < 1U << quests.size(); choice++) {
            SCOPED_TRACE(Format("level %d, choice %u", level, choice));
            for (size_t i = 0; i < quests.size(); i++)
                questStates[quests[i]].state = (choice >> i & 1) != 0 ? QuestStateWaiting : QuestStateAbsent;
            CheckEveryEntry(level, 77 * level + choice);
        }
    }
}

TEST_F(GeneratorTest, AHellQuarterWithNoPlaceForACorridorIsBegunAgain)
{
    // CheckEveryEntry sees just the finished level, so another seed here could pass without
    // meeting the case at all.
    constexpr uint32_t OneInThousands = 4274;
    SetAllQuests(QuestStateAbsent);
    CheckEveryEntry(14, OneInThousands);
}

TEST_F(GeneratorTest, AQuestRoomOfOneLevelDoesNotChangeAnotherOnTheWayBack)
{
    SetAllQuests(QuestStateWaiting);
    questStates[QuestId::Valor].state = QuestStateAbsent;
    for (uint32_t seed = 1; seed <= 12; seed++) {
        BuildLevelMap(5, seed);
        const uint32_t firstVisit = LevelDigest();
        // Building level 6 in between leaves its state in the globals; the second build of level 5
        // must not pick up anything from it.
        BuildLevelMap(6, seed);
        BuildLevelMap(5, seed, EntryPrevious);
        EXPECT_EQ(LevelDigest(), firstVisit) << seed;
    }
}

TEST_F(GeneratorTest, TheDeepCatacombsDependOnTheQuestRoomAboveButNotOnHavingSeenIt)
{
    SetAllQuests(QuestStateWaiting);
    BuildLevelMap(8, 3);
    const uint32_t unseen = LevelDigest();
    BuildLevelMap(5, 4);
    BuildLevelMap(8, 3);
    EXPECT_EQ(LevelDigest(), unseen);

    // Shows that the digest does respond to the quests, without which the equality above would
    // prove little.
    SetAllQuests(QuestStateAbsent);
    BuildLevelMap(8, 3);
    EXPECT_NE(LevelDigest(), unseen);
}

TEST_F(GeneratorTest, StairsUpThatLieWhereTheBoneChamberWasEnteredStillWork)
{
    SetAllQuests(QuestStateWaiting);
    BuildLevelMap(7, 5);
    // The same seed gives the same stairs, so the cell found in this first build is where the
    // second build will put them, now on top of the quest's entrance.
    for (const Trigger &trigger : ActiveTriggers()) {
        if (trigger.message == MessageId::PreviousLevel)
            questStates[QuestId::ChamberOfBone].setEntrance(trigger.cell());
    }
    BuildLevelMap(7, 5);
    EXPECT_EQ(CountTriggers(MessageId::PreviousLevel), 1);
}

TEST_F(GeneratorTest, AnUnknownLevelTypeIsFatal)
{
    levelType = LevelType::Count;
    EXPECT_FATAL(CreateLevel(EntryMain), "CreateLevel");
    levelType = LevelType::Town;
}

} // namespace
} // namespace vrk
