/*
 * Checks the layout of the saved records and which values make loading one fail. Transfer works in
 * both directions: given a ByteWriter it stores a record, and given a ByteReader it fills one and
 * marks the stream as failed when something is wrong. ImageOf and Loads wrap these two directions
 * for any record type. The tests compare sizes and field positions with fixed numbers, or change
 * one word or field of a sound record and expect a refusal. Some set monsterTypeCount, a global
 * that loading a monster depends on, and put it back to 0 at the end.
 */
#include "saves/records.h"

#include "base/text.h"
#include "saves/fields.h"
#include "saves/save_files.h"
#include "support/game_test.h"
#include "world/items/generation.h"
#include "world/items/item_description.h"
#include "world/levels/lighting.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

// Takes the record by value, because Transfer needs one that it may change. The caller's record
// stays as it was, and temporaries can be passed.
template <class Record> Bytes ImageOf(Record record)
{
    ByteWriter stream(ByteOrder::Big);
    Transfer(stream, record);
    return stream.release();
}

// The loaded record is thrown away; only the stream's state tells whether it was accepted. A short
// image and an impossible value give the same false.
template <class Record> bool Loads(const Bytes &image)
{
    Record record{};
    ByteReader stream(image, ByteOrder::Big);
    Transfer(stream, record);
    return stream.ok();
}

// Where the last byte of a field lands in the stored record.
template <class Record, class Field> size_t EndOf(Field Record::*field)
{
    Record record{};
    const Bytes before = ImageOf(record);
    // The new value differs from the default by a low bit, so in big-endian order the field's last
    // byte is the one that changes. A field whose default is not zero is set to zero instead.
    record.*field = static_cast<Field>(record.*field == Field{} ? 1 : 0);
    const Bytes after = ImageOf(record);
    // Searches for the first difference from the back. base() of a reverse iterator points one
    // past its byte, so a four-byte field at offset 28 gives 32.
    return static_cast<size_t>(std::mismatch(before.rbegin(), before.rend(), after.rbegin()).first.base()
                               - before.begin());
}

TEST(SaveRecords, FieldsLieWhereExistingSavesHaveThem)
{
    // Each row pairs a measured size or field end with the number that it must have. A field that
    // is added, dropped or widened shifts all ends after it, so a few fields from each part of a
    // record are enough to show where.
    const std::pair<size_t, size_t> Ends[] = {
        {ImageOf(ItemInstance{}).size(), 368},
        {EndOf(&ItemInstance::animFrameCount), 32},
        {EndOf(&ItemInstance::quality), 61},
        {EndOf(&ItemInstance::graphic), 196},
        {EndOf(&ItemInstance::takeRequested), 306},
        {EndOf(&ItemInstance::minDexterity), 355},
        {ImageOf(Monster{}).size(), 216},
        {EndOf(&Monster::direction), 76},
        {EndOf(&Monster::animLength), 100},
        {EndOf(&Monster::activity), 161},
        {EndOf(&Monster::uniqueType), 189},
        {EndOf(&Monster::experience), 196},
        {EndOf(&Monster::talkMessage), 212},
        {ImageOf(DungeonObject{}).size(), 120},
        {EndOf(&DungeonObject::breakable), 53},
        {EndOf(&DungeonObject::selectable), 65},
        {ImageOf(Missile{}).size(), 176},
        {EndOf(&Missile::spriteId), 57},
        {EndOf(&Missile::animDelay), 72},
        {ImageOf(LightSource{}).size(), 52},
        {ImageOf(TownPortal{}).size(), 24},
        {ImageOf(Quest{}).size(), 24},
        {EndOf(&Quest::var2), 17},
        {ImageOf(Player{}).size(), 21680},
        {EndOf(&Player::direction), 116},
        {EndOf(&Player::castSpell), 168},
        {EndOf(&Player::memorisedSpells), 272},
        {EndOf(&Player::heroClass), 353},
        {EndOf(&Player::baseStrength), 364},
        {EndOf(&Player::baseMaxMana), 428},
        {EndOf(&Player::gold), 464},
        {EndOf(&Player::hitFrameCount), 808},
        {EndOf(&Player::inventoryCount), 18192},
        {EndOf(&Player::staffSpells), 21584},
        {EndOf(&Player::manaShieldActive), 21629},
        {EndOf(&Player::finalBossKillLevel), 21652},
    };
    for (const auto &[actual, expected] : Ends)
        EXPECT_EQ(actual, expected);
}

// The word is written big-endian over four bytes, whatever the width of the fields there. A single
// byte is therefore placed by a shift: 32 << 24 at offset 152 puts 32 into byte 152, and 4 << 16
// puts 4 into byte 153. The other bytes of the word become zero.
struct Forgery {
    const char *what;
    size_t offset;
    int32_t word;
};

template <class Record> void ExpectRefused(const Record &sound, std::initializer_list<Forgery> forgeries)
{
    const Bytes good = ImageOf(sound);
    // The sound record has to load first, since otherwise each refusal below could come from the
    // record itself.
    ASSERT_TRUE(Loads<Record>(good));
    // An image that lacks its last byte must fail as well, instead of leaving the last field at
    // its default.
    EXPECT_FALSE(Loads<Record>({good.begin(), good.end() - 1}));
    for (const Forgery &forgery : forgeries) {
        Bytes image = good;
        PutBigInt(image, forgery.offset, forgery.word);
        EXPECT_FALSE(Loads<Record>(image)) << forgery.what;
    }
}

TEST(SaveRecords, AMonsterThatWouldIndexOutOfATableIsRefused)
{
    // With two types loaded, 0 and 1 are valid and the forged 2 is the first that is not.
    monsterTypeCount = 2;
    Monster snake{};
    snake.aiSlot = MonsterAi::Snake;
    // Several values are the first out of range, such as cell 112 or direction 8. The 200 of the
    // leader is shifted as unsigned and then cast, because 200 << 24 is more than a signed 32-bit
    // word can hold.
    ExpectRefused(snake, {{"type", 0, 2},
                          {"mode", 4, 18},
                          {"zig-zag", 12, 6},
                          {"cell", 32, 112},
                          {"old cell", 52, -1},
                          {"velocity of a step", 64, FastestStepVelocity + 1},
                          {"fine offset of a step", 136, INT16_MIN},
                          {"direction", 72, 8},
                          {"enemy player", 76, 4},
                          {"routine", 152, 32 << 24},
                          {"intelligence", 152, 4 << 16},
                          {"unique", 188, 98 << 24},
                          {"colours", 188, 8 << 16},
                          {"speech", 208, 5000},
                          {"leader", 212, static_cast<int32_t>(200u << 24)},
                          {"light", 212, 32}});
    monsterTypeCount = 0;
}

// Loaded at the limit, the counters of a held animation and of a step count on past it in the first tick, and so does
// a flame wave's age. A counter that counts on, or a step that adds to its offset.
TEST(SaveRecords, ANumberThatPlayCarriedPastItsLimitIsStoredAtTheLimit)
{
    monsterTypeCount = 1;
    Monster held{};
    // One past the upper limit and two past the lower: both have to come back as the limit itself,
    // with the sign kept. The 5 shows that a value within the limits is not touched.
    held.animCounter = CounterLimit + 1;
    held.goalVar1 = -CounterLimit - 2;
    held.goalVar2 = 5;
    held.modeVar6 = INT16_MAX + FastestStepVelocity;
    Monster loaded{};
    const Bytes image = ImageOf(held);
    ByteReader stream(image, ByteOrder::Big);
    Transfer(stream, loaded);
    // The load must succeed, which it could not if the number had been stored as it was and then
    // checked. The limit is thus applied on the way out.
    ASSERT_TRUE(stream.ok());
    EXPECT_EQ(loaded.animCounter, CounterLimit);
    EXPECT_EQ(loaded.goalVar1, -CounterLimit);
    EXPECT_EQ(loaded.goalVar2, 5);
    EXPECT_EQ(loaded.modeVar6, INT16_MAX);
    monsterTypeCount = 0;

    // A flame wave's age counts on as it flies; another kind's first variable is no counter.
    for (const auto &[kind, stored] : {std::pair(MissileId::FlameWaveSegment, MaxFlameWaveAge),
                                       std::pair(MissileId::Firebolt, MaxFlameWaveAge + 1)}) {
        Missile flying{};
        flying.kind = kind;
        flying.var1 = MaxFlameWaveAge + 1;
        Missile read{};
        const Bytes missileImage = ImageOf(flying);
        ByteReader missileStream(missileImage, ByteOrder::Big);
        Transfer(missileStream, read);
        ASSERT_TRUE(missileStream.ok()) << ToInt(kind);
        EXPECT_EQ(read.var1, stored) << ToInt(kind);
    }
}

TEST(SaveRecords, APlayerThatWouldIndexOutOfATableIsRefused)
{
    Player player{};
    player.charLevel = 1;
    // The target is read according to the action. Attacking a monster makes it a monster's index,
    // for which the forged 200 is too large.
    player.destAction = DestinationAction::AttackMonster;
    // 28 letters end right before offset 348, so the word there holds the terminator. Four more
    // letters, 0x61616161, then run up to the class at 352 with no zero in between.
    CopyText(player.name, std::string(28, 'a'));
    // The last row puts a 1 into the grid while the item count is 0, so the cell names an item
    // that the pack does not have.
    ExpectRefused(player, {{"mode", 0, 12},
                           {"path", 4, 9},
                           {"action", 32, 11},
                           {"target", 36, 200},
                           {"level", 52, 17},
                           {"cell", 56, 112},
                           {"look", 120, 9},
                           {"fine offset of a step", 488, 1 << 20},
                           {"ticks in the mode", 496, -1},
                           {"spell", 164, 37},
                           {"terminator", 348, 0x61616161},
                           {"class", 352, 3 << 24},
                           {"character level", 440, 51 << 24},
                           {"next level's experience", 452, -1},
                           {"item kind", 892 + 8, 99},
                           {"item count", 18188, 41},
                           {"grid", 18192, 1}});
}

// "Save Game" keeps a hero's items in the hero's entry as the seeds that made them: one that its seed cannot make
// would leave the hero out of the list.
TEST(SaveRecords, AHeroWithAnItemThatItsSeedCannotMakeIsRefused)
{
    Player player{};
    player.charLevel = 1;
    player.destAction = DestinationAction::AttackMonster;
    CopyText(player.name, std::string(28, 'a'));
    player.inventoryCount = 1;
    // The cell refers to item 1, the only one counted, so that count and grid agree and the record
    // loads at first.
    player.inventoryGrid[0] = 1;
    FillItemFromBase(player.inventoryItems[0], ItemBase::HealingPotion);
    ASSERT_TRUE(Loads<Player>(ImageOf(player)));
    // Only the origin changes: a premium item of level 0. IsWholeItem still accepts it, so the
    // refusal has to come from the comparison with what the seed makes.
    player.inventoryItems[0].origin = ItemOrigin::AtLevel(0).with(OriginFlag::Premium);
    ASSERT_TRUE(IsWholeItem(player.inventoryItems[0])) << "by every other check";
    EXPECT_FALSE(Loads<Player>(ImageOf(player)));
    // Count and grid are cleared together, while the bad item stays in its place in the array. It
    // must then be ignored.
    player.inventoryCount = 0;
    player.inventoryGrid[0] = 0;
    EXPECT_TRUE(Loads<Player>(ImageOf(player))) << "an item beyond the pack's count is not the hero's";
}

// Its missiles take on the level of the spell, which a loaded missile may not be above.
TEST(SaveRecords, AHeroCastingAtALevelThatNoMissileMayHaveIsRefused)
{
    struct Case {
        const char *what;
        PlayerMode mode;
        DestinationAction action;
        int level;
        bool loads;
    };
    using enum DestinationAction;
    // The level of a spell matters in two situations: while casting, and while an action that will
    // cast is pending. A hero who stands with no such action may hold any number there, as the row
    // with 1 << 20 shows.
    const Case Cases[] = {
        {"casting at the highest level", PlayerMode::Spell, None, MaxCastLevel, true},
        {"casting below the lowest", PlayerMode::Spell, None, -1, false},
        {"casting above the highest", PlayerMode::Spell, None, MaxCastLevel + 1, false},
        {"standing, with what a step left", PlayerMode::Stand, None, 1 << 20, true},
        {"on the way to cast at a cell", PlayerMode::Stand, CastAtCell, 4'000'000, false},
        {"on the way to cast at a monster", PlayerMode::Stand, CastAtMonster, -1, false},
        {"on the way to cast at a player", PlayerMode::Stand, CastAtPlayer, MaxCastLevel + 1, false},
        {"on the way to cast a wall", PlayerMode::Stand, CastWall, MaxCastLevel + 1, false},
        {"on the way to cast a wall at the highest level", PlayerMode::Stand, CastWall, MaxCastLevel, true},
    };
    for (const Case &row : Cases) {
        Player player{};
        player.charLevel = 1;
        player.mode = row.mode;
        // Set in each row, even where the hero only stands. The rows for pending casts therefore
        // get their result from the action's own parameter.
        player.castLevel() = row.level;
        player.destAction = row.action;
        // The pending actions keep the level in different parameters: the third for a cell, the
        // fourth for a wall and the second for a monster or a player. A check of one fixed
        // parameter would miss the others.
        if (row.action == CastAtCell)
            player.destParam3 = row.level;
        else if (row.action == CastWall)
            player.destParam4 = row.level;
        else if (row.action != None)
            player.destParam2 = row.level;
        EXPECT_EQ(Loads<Player>(ImageOf(player)), row.loads) << row.what;
    }
}

} // namespace
} // namespace vrk
