/*
 * Builds single level maps by setting the generator's globals directly, and reduces each to a
 * 32-bit digest that can be pinned. Rebuilt does this for one catalogue entry: it sets the quests,
 * builds the map from the entry's seed, then takes the digest and the number of random draws. All
 * steps share global state, so the quests must be set before the build and the digest taken before
 * another level replaces the map.
 */
#include "support/level_digest.h"

#include "engine/random.h"
#include "world/levels/quests.h"
#include "world/levels/tile_data.h"

namespace vrk::test {
namespace {

using enum QuestId;

// level_catalogue.txt, beside this file, lists what each of these levels holds, so that one that moves can say where.
// After mending an entry on purpose, write it afresh: run StoredSeedsStillGiveTheSameLevels with
// DUSKHOLLOW_WRITE_LISTINGS=1.
// clang-format off
constexpr CatalogueEntry Catalogue[] = {
    {12345,  1, None,          0xF5048C7E,   4027},
    { 2007,  2, None,          0xF155AA05,   8427},
    { 3007,  3, None,          0x85051F08, 135106},
    { 4007,  4, None,          0x41431A2C,  74167},
    { 5007,  5, None,          0xACA2F931,   6127},
    {12345,  6, None,          0x05DD06E9,  21289},
    { 7007,  7, None,          0x175734B2,  15227},
    { 8007,  8, None,          0x47A77054,  27397},
    { 9007,  9, None,          0x45D6A9FC, 189211},
    {12345, 10, None,          0xF7CE81FC,  15117},
    {11007, 11, None,          0xFE8BBFB7,  73381},
    {12007, 12, None,          0xCB0536DD,  23230},
    {13007, 13, None,          0xB3EB6660,  80948},
    {12345, 14, None,          0xF319AA32,  90757},
    {15007, 15, None,          0xEC65FE5A,  29919},
    {16007, 16, None,          0xBD7DE7BD,   3533},
    {   99,  2, PoisonedWater, 0x2EC4CC36,  51164},
    {   99, 10, AnvilOfFury,   0xF2FA3BEF,  10562},
};
// clang-format on

} // namespace

void SetAllQuests(QuestState state)
{
    InitQuests();
    // Comes after InitQuests, so the states that it chose do not count, while the other fields
    // stay as it left them.
    for (Quest &quest : questStates)
        quest.state = state;
}

void BuildLevelMap(int level, uint32_t seed, LevelEntry entry)
{
    // Must be worked out before levelType is overwritten below, or the types would always match
    // and a needed tile set would not be loaded.
    const bool tilesLoaded = levelType == TypeOfLevel(level) && !levelTileFile.empty();
    currentLevel = level;
    levelType = TypeOfLevel(level);
    setLevelActive = false;
    levelSeeds.fill(seed);
    if (!tilesLoaded) {
        LoadLvlGFX();
        FillSolidBlockTbls();
    }
    CreateLevel(entry);
}

uint32_t DigestOf(ByteSpan bytes)
{
    // The unsigned product wraps at 32 bits, as FNV-1a needs. Empty input returns this starting
    // value.
    uint32_t digest = 2166136261;
    for (const uint8_t byte : bytes)
        digest = (digest ^ byte) * 16777619;
    return digest;
}

uint32_t LevelDigest()
{
    Bytes bytes;
    const auto add = [&](int value) { bytes.push_back(static_cast<uint8_t>(value)); };
    for (const Point position : PointsIn(WholePlan))
        add(megaMap[position]);
    for (const Point cell : PointsIn(WholeMap))
        add(transMap[cell]);
    return DigestOf(bytes);
}

std::span<const CatalogueEntry> LevelCatalogue()
{
    return Catalogue;
}

// Works on a copy whose seed, level and quest stay the same, so comparing it with the pinned entry
// shows a change in digest or draws alone.
CatalogueEntry Rebuilt(CatalogueEntry entry)
{
    SetAllQuests(QuestStateAbsent);
    if (entry.quest != None)
        questStates[entry.quest].state = QuestStateWaiting;
    BuildLevelMap(entry.level, entry.seed);
    entry.digest = LevelDigest();
    entry.draws = rngDrawCount;
    return entry;
}

} // namespace vrk::test
