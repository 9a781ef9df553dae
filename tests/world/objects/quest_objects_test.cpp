/*
 * Drives quest objects through whole scenarios: a test enters a level, operates books, pedestals,
 * levers or circles as the hero, and then reads the result from the quest state, the floor items
 * and which cells can be reached. Many steps are followed by a save and a load, so an opened room
 * has to be rebuilt from stored state and not merely remain in memory. Monsters are removed where
 * a test walks deeper into a level. Tests that need a late quest stage write it into the quest
 * directly instead of playing up to it.
 */
#include "support/dungeon_test.h"

namespace vrk {
namespace {

using Kind = ObjectKind;
using QuestObjectTest = DungeonTest;

// Cells of the blood vault.
constexpr Point FirstWingStone{3, 10};
constexpr Point SecondWingStone{15, 10};
constexpr Point VaultReward{9, 3};

TEST_F(QuestObjectTest, ThePedestalOpensTheVaultStoneByStone)
{
    const Quest &quest = StartOnLevelOf(QuestId::Valor);
    Operate(ObjectOfKind(Kind::BookOfBlood));
    // The second reading must neither lay another set of stones nor disturb the quest, so the
    // count below is still 3.
    Operate(ObjectOfKind(Kind::BookOfBlood));
    EXPECT_EQ(quest.state, QuestStateActive);
    EXPECT_EQ(CountOnFloor(ItemBase::BloodStone), 3);

    // The order matters: the first stone opens the first wing, the second stone the other wing,
    // and the third the place of the reward.
    for (const Point opened : {FirstWingStone, SecondWingStone, VaultReward}) {
        Operate(ObjectOfKind(Kind::Pedestal));
        EXPECT_FALSE(CanReach(SetPieceCell(opened))) << "without a stone";
        Pack(Plain(ItemBase::BloodStone));
        Operate(ObjectOfKind(Kind::Pedestal));
        // Taken after the stone is placed, so objects laid for the newly opened part are included.
        // If loading laid them a second time, the count would rise.
        const int count = objectCount;
        SaveAndLoad();
        EXPECT_EQ(objectCount, count) << "the vault's objects are laid once";
        EXPECT_TRUE(CanReach(SetPieceCell(opened)));
        EXPECT_EQ(CountCarried(ItemBase::BloodStone), 0);
    }
    // One use more than there are stones. The reward must still lie on the floor exactly once.
    Operate(ObjectOfKind(Kind::Pedestal));
    EXPECT_EQ(CountOnFloor(ItemBase::ZuzezidsValor), 1);
}

TEST_F(QuestObjectTest, OnAFullFloorNoQuestItemIsLost)
{
    const Quest &valor = StartOnLevelOf(QuestId::Valor);
    DungeonObject &pedestal = ObjectOfKind(Kind::Pedestal);
    // With two stones already placed, the one in the pack would be the last and call for the
    // reward, which a full floor has no room for.
    pedestal.stonesPlaced() = 2;
    Pack(Plain(ItemBase::BloodStone));
    // These stages are set for the chest and the mushroom patch used in the loop below, so that
    // both have something to give.
    questStates[QuestId::ZudersSign].var1 = SignStage::ChestReachable;
    Quest &mushroom = questStates[QuestId::BlackMushroom];
    mushroom.state = QuestStateActive;
    mushroom.var1 = MushroomStage::TomeGiven;
    FillFloor();

    Operate(ObjectOfKind(Kind::BookOfBlood));
    // The refused book leaves the quest waiting, just as the refused pedestal leaves the stone in
    // the pack, so both can be tried again later.
    EXPECT_EQ(valor.state, QuestStateWaiting);
    Operate(pedestal);
    EXPECT_EQ(CountCarried(ItemBase::BloodStone), 1);

    GoToLevel(FirstCavesLevel);
    RemoveMonsters();
    // The new level has its own floor, which has to be filled again.
    FillFloor();
    for (const Kind kind : {Kind::SignChest, Kind::MushroomPatch, Kind::VileStand, Kind::SlainHero}) {
        const DungeonObject &object = CreateBesideHero(kind);
        Operate(object);
        EXPECT_TRUE(object.isSelectable()) << ToInt(kind);
        // Exactly one place is freed. The same object must now give its item and be used up, and
        // the floor is full again because that item took the place.
        RemoveFloorItem(FloorItemIndices().front());
        Operate(object);
        EXPECT_FALSE(object.isSelectable()) << ToInt(kind);
        EXPECT_TRUE(IsFloorFull());
    }
    EXPECT_EQ(mushroom.var1, MushroomStage::PatchSearched);
}

TEST_F(QuestObjectTest, AQuestBookOpensItsRoomForGood)
{
    struct Case {
        QuestId quest;
        Kind book;
        Point inside;
    };
    for (const Case &each :
         {Case{QuestId::HallsOfTheBlind, Kind::BookOfTheBlind, {5, 5}}, Case{QuestId::Warlord, Kind::SteelTome, {6, 6}},
          Case{QuestId::ChamberOfBone, Kind::MythicalBook, {7, 7}}}) {
        SCOPED_TRACE(questTemplates[each.quest].name);
        const Quest &quest = StartOnLevelOf(each.quest, HeroClass::Rogue);
        EXPECT_FALSE(CanReach(SetPieceCell(each.inside)));
        // The second round reads the book again on a reloaded level, so neither the reading nor
        // the load may shut the room.
        for (int reading = 0; reading < 2; reading++) {
            Operate(ObjectOfKind(each.book));
            SaveAndLoad();
            EXPECT_TRUE(CanReach(SetPieceCell(each.inside)));
        }
        EXPECT_TRUE(quest.logged);
        EXPECT_NE(quest.speech, questTemplates[each.quest].speech) << "the rogue reads it in her own voice";
        // The comparison turns into 1 or 0: one amulet in the Halls of the Blind, even after two
        // readings, and none for the other two books.
        EXPECT_EQ(CountOnFloor(ItemBase::OpticAmulet), each.quest == QuestId::HallsOfTheBlind);
    }
}

// Such a book stays readable, and the echo of its announcement comes back to the reader.
TEST_F(QuestObjectTest, ABookWhoseSpeechIsOnlyHeardIsReadOnce)
{
    StartOnLevelOf(QuestId::HallsOfTheBlind);
    DungeonObject &questBook = ObjectOfKind(Kind::BookOfTheBlind);
    questBook.questSpeech() = ToInt(SpeechId::KingThreat); // no text to hold the box open
    Operate(questBook);
    EXPECT_TRUE(questBook.isSelectable());

    DungeonObject &loreBook = CreateBesideHero(Kind::LoreBook);
    loreBook.loreSpeech() = ToInt(SpeechId::KingThreat);
    Operate(loreBook);
    EXPECT_TRUE(loreBook.isSelectable());
}

TEST_F(QuestObjectTest, EachQuarterOfTheFinalLevelOpensOnlyWithAllItsLevers)
{
    StartGame({.level = FinalLevel});
    // The cell has to be noted before the monsters are removed, because the reachability checks
    // need it afterwards.
    Point boss;
    for (const int index : ActiveMonsters()) {
        if (monsters[index].kind() == MonsterKind::DarkLord)
            boss = monsters[index].cell();
    }
    RemoveMonsters();

    const size_t leverCount = ObjectsOfKind(Kind::SkullLever).size();
    ASSERT_EQ(leverCount, 4U);
    for (size_t pulled = 0; pulled < leverCount; pulled++) {
        // Fetched anew in each round, since the level has been reloaded in between. The test
        // relies on the levers being listed by rising group.
        const std::vector<DungeonObject *> levers = ObjectsOfKind(Kind::SkullLever);
        for (const DungeonObject *lever : levers)
            EXPECT_EQ(CanReach(lever->cell()), lever->group() <= levers[pulled]->group()) << pulled;
        // Holds before every pull, the last included. If two levers share the last group, pulling
        // one of them is therefore not enough.
        EXPECT_FALSE(CanReach(boss));
        Operate(*levers[pulled]);
        SaveAndLoad();
    }
    EXPECT_TRUE(CanReach(boss));
}

TEST_F(QuestObjectTest, TheLastCrucifiedSkeletonOpensTheKingsVault)
{
    StartOnLevelOf(QuestId::KingVadidi);
    GoToSetLevel(SetLevel::KingsTomb);
    RemoveMonsters();
    // A copy of the whole map before the first blow. The check at the top of the loop compares
    // against it after zero, one, two and three broken skeletons, so only the fourth may change a
    // piece.
    const Grid<int32_t> closed = pieceMap;
    for (const Point cell : {Point{27, 37}, Point{46, 35}, Point{49, 53}, Point{27, 53}}) {
        EXPECT_TRUE(pieceMap == closed);
        HitBreakableObject(NoOperator, ObjIndex(cell));
        SaveAndLoad();
    }
    EXPECT_FALSE(pieceMap == closed);
}

TEST_F(QuestObjectTest, TheTomeOfTheBoneChamberTeachesGuardianForFree)
{
    const Quest &quest = StartOnLevelOf(QuestId::ChamberOfBone);
    GoToSetLevel(SetLevel::BoneChamber);
    RemoveMonsters();
    EXPECT_FALSE(CanReach(ObjectOfKind(Kind::AncientTome).cell()));
    for (const DungeonObject *lever : ObjectsOfKind(Kind::Lever))
        Operate(*lever);
    SaveAndLoad();
    EXPECT_TRUE(CanReach(ObjectOfKind(Kind::AncientTome).cell()));

    Operate(ObjectOfKind(Kind::AncientTome));
    EXPECT_TRUE(HasSpell(hero().memorisedSpells, SpellId::Guardian));
    // Full mana after the reading shows that the lesson cost none.
    EXPECT_EQ(hero().mana, hero().maxMana);
    EXPECT_EQ(quest.state, QuestStateDone);
}

TEST_F(QuestObjectTest, TheMagicCirclesLeadThroughBothWingsToTheArchbishop)
{
    struct Wing {
        Point book;
        Point circle;
        Point landing;
    };
    constexpr Point BeforeTheChamber{35, 46};

    Quest &quest = StartOnLevelOf(QuestId::Archbishop);
    quest.state = QuestStateActive;
    quest.var1 = ArchbishopStage::StaffGiven;
    RunTicks(1);
    GoToSetLevel(SetLevel::UnholyAltar);
    RemoveMonsters();

    for (const Wing &wing : {Wing{{26, 45}, {26, 46}, {27, 29}}, Wing{{45, 46}, {45, 47}, {43, 29}}}) {
        PlaceHero(AltarArrival);
        // In the second round one book has already been read, so this also shows that a single
        // wing does not charge the circle.
        RunTicks(5);
        EXPECT_EQ(hero().cell(), AltarArrival) << "not charged yet";
        Operate(*ObjectAt(wing.book));
        EXPECT_TRUE(ObjectAt(wing.book)->isSelectable()) << "it can be read only from its circle";

        // Placing the hero ignores walls, so the way to the circle is checked first.
        ASSERT_TRUE(CanReach(wing.circle));
        PlaceHero(wing.circle);
        RunTicks(1);
        Operate(*ObjectAt(wing.book));
        RunTicks(3);
        EXPECT_EQ(hero().cell(), wing.landing);
        SaveAndLoad();
        EXPECT_TRUE(CanReach(AltarArrival));
    }

    PlaceHero(AltarArrival);
    // The same circle and the same five ticks as in the loop, but with both books read it now
    // carries the hero to the chamber and moves the quest on.
    RunTicks(5);
    EXPECT_EQ(hero().cell(), BeforeTheChamber);
    EXPECT_EQ(quest.var1, ArchbishopStage::AltarReached);

    // Crossing the circle again must not wall the chamber up on the next load.
    quest.var1 = ArchbishopStage::ChamberOpened;
    ResyncQuestEffects();
    PlaceHero(AltarArrival);
    RunTicks(5);
    EXPECT_EQ(quest.var1, ArchbishopStage::ChamberOpened);
    SaveAndLoad();
}

} // namespace
} // namespace vrk
