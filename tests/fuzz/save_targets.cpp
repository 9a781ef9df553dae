// A hero's save file, and the hero record in it.
#include <algorithm>

#include "fuzz/edits.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/play.h"
#include "fuzz/scene.h"
#include "game/level_loading.h"
#include "host/disk.h"
#include "saves/archive_cipher.h"
#include "saves/hero_slots.h"
#include "saves/packed_hero.h"
#include "saves/save_entries.h"
#include "saves/saved_game.h"
#include "world/levels/level.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk::fuzz {
namespace {

using namespace test;

constexpr size_t HeaderSize = 32;
constexpr size_t TableEntrySize = 16;
constexpr size_t TableSize = 2048 * TableEntrySize;
constexpr size_t BlockTableOffset = 0x68;
constexpr size_t HashTableOffset = BlockTableOffset + TableSize;

// With its tables in the clear, and the parts of it that are worth an edit.
Bytes soundArchive;
std::vector<std::pair<size_t, size_t>> archiveParts;

void PassTablesThrough(void (*cipher)(std::span<uint8_t>, std::string_view), Bytes &archive)
{
    cipher(std::span(archive).subspan(BlockTableOffset, TableSize), "(block table)");
    cipher(std::span(archive).subspan(HashTableOffset, TableSize), "(hash table)");
}

// Each part of the file that is worth an edit of its own: the header, each table entry in use, and each entry's sector
// table and sectors. The tables are in the clear.
std::vector<std::pair<size_t, size_t>> FindArchiveParts(ByteSpan archive)
{
    constexpr size_t SectorSize = 4096;
    std::vector<std::pair<size_t, size_t>> parts = {{0, HeaderSize}};
    for (size_t entry = 0; entry < TableSize; entry += TableEntrySize) {
        const uint8_t *block = &archive[BlockTableOffset + entry];
        if (const uint32_t data = LoadLittle32(block); data != 0 && data < archive.size()) {
            const size_t sectorTable = (LoadLittle32(block + 8) + SectorSize - 1) / SectorSize * 4 + 4;
            const size_t stored = std::min<size_t>(LoadLittle32(block + 4), archive.size() - data);
            parts.emplace_back(BlockTableOffset + entry, TableEntrySize);
            parts.emplace_back(data, std::min(sectorTable, stored));
            if (stored > sectorTable)
                parts.emplace_back(data + sectorTable, stored - sectorTable);
        }
        if (LoadLittle32(&archive[HashTableOffset + entry]) != ArchiveHashEntry::NeverUsed)
            parts.emplace_back(HashTableOffset + entry, TableEntrySize);
    }
    return parts;
}

// Subject 0 cuts the file short; any other edits a part.
Bytes DamageArchive(ByteSpan archive, const std::vector<std::pair<size_t, size_t>> &parts, std::span<const Edit> edits)
{
    Bytes file(archive.begin(), archive.end());
    size_t size = file.size();
    for (const Edit &edit : edits) {
        const auto [offset, length] = parts[edit.index % parts.size()];
        if (edit.subject == 0)
            size = edit.place % file.size();
        else
            edit.applyTo(std::span(file).subspan(offset, length), ByteOrder::Little);
    }
    PassTablesThrough(EncryptArchiveTable, file);
    file.resize(size);
    return file;
}

// Short entries: what they hold is for the other targets.
void PrepareArchive(int)
{
    StartForkableGame({});
    SaveArchive archive;
    WriteHeroEntry(archive, myPlayerIndex);
    WriteSaveEntry(archive, "templ01", Bytes(100, 1));
    StoreArchiveEntry(archive, GameEntryName, Bytes(9000, 2));
    soundArchive = archive.toBytes();
    PassTablesThrough(DecryptArchiveTable, soundArchive);
    archiveParts = FindArchiveParts(soundArchive);
}

void AttemptArchive(ByteSpan input)
{
    const Bytes file = DamageArchive(soundArchive, archiveParts, ReadEdits(input));
    ReplaceDiskFile(SaveArchivePath(0), file);

    WriteLocalHero();
    ReplaceDiskFile(SaveArchivePath(0), file);
    ListSavedHeroes([](const HeroSummary &) {});
    ReadSaveEntry(0, "templ01");
    DropTempLevels();
    ReadSaveEntry(0, GameEntryName);
    // The game's entry is no stream: what the archive holds is the question here, and the game saves its own.
    if (!IsHeroListed())
        return;
    AcceptInput();
    SaveAgain();
}

void PrepareHero(int scene)
{
    StartForkableGame({.heroClass = static_cast<HeroClass>(scene), .level = scene});
}

// Gives one of the hero's items the identity that an edit suggests.
void ForgeItem(PackedHero &packed, const Edit &edit)
{
    constexpr size_t FirstItem = 124, WornAndPacked = 7 + 4;
    ByteWriter item(ByteOrder::Big);
    item.uint32(edit.place);
    item.uint16(edit.value);
    item.uint16(edit.place % ToInt(ItemBase::Count));
    std::ranges::copy(item.data(), &packed[FirstItem + edit.index % WornAndPacked * PackedItemSize]);
}

// Keeps every edit that leaves the record acceptable.
void AttemptHero(ByteSpan input)
{
    constexpr size_t CharacterAndWornItems = 300;
    PackedHero packed;
    PackHero(packed, myPlayerIndex, true);
    for (const Edit &edit : ReadEdits(input)) {
        PackedHero forged = packed;
        if (edit.subject % 4 == 0)
            ForgeItem(forged, edit);
        else
            edit.applyTo(std::span(forged).first(edit.subject % 2 ? CharacterAndWornItems : PackedHeroSize),
                         ByteOrder::Big);
        if (UnpackHero(forged, myPlayerIndex, false))
            packed = forged;
    }
    SummariseHero(myPlayerIndex, false);

    PutBackPreparedSave();
    FreeLevelResources();
    FreeGameResources();
    MyPlayer().dungeonLevel = currentLevel;
    LoadCurrentLevel(true, EntryMain);
    if (CheckAccepted(input))
        PlayOn();
}

// A whole save, made in town after a trip down and back, as Load Game reads it. Its levels are read only when the hero
// goes there again, which the check of what the door accepted does for each of them that he can reach.
struct SavedGame {
    Bytes archive; // its tables in the clear
    std::vector<std::pair<size_t, size_t>> parts;
    std::vector<std::pair<std::string, Bytes>> levels; // each stored level's entry, and its stream
};

SavedGame savedGame;

// To a dungeon level, or to a quest's level by way of the level that it leads from.
void PrepareSavedGame(int scene)
{
    StartForkableGame({.heroClass = static_cast<HeroClass>(scene)});
    if (scene == 0)
        GoToLevel(1);
    else
        GoToSetLevel(SetLevel::BoneChamber);
    GoToLevel(TownLevel);
    if (!SaveCurrentGame())
        std::abort();
    ReadDiskFile(SaveArchivePath(LocalHeroSlot()), savedGame.archive);
    PassTablesThrough(DecryptArchiveTable, savedGame.archive);
    savedGame.parts = FindArchiveParts(savedGame.archive);
    for (int level = TownLevel + 1; level < StoredLevelCount; level++) {
        const std::string name = PermLevelEntryName(level);
        if (SaveFile::Open(LocalHeroSlot())->contains(name))
            savedGame.levels.emplace_back(name, ReadSaveEntry(LocalHeroSlot(), name));
    }
    // Else the visits would pass by leaving out what they cannot reach.
    if (!SurvivesAside([] {
            if (VisitLevelsLeft() != 0)
                std::abort();
        }))
        std::abort();
}

// The stream of one stored level, edited and stored again as "Save Game" would have stored it.
Bytes WithDamagedLevel(std::span<const Edit> edits)
{
    Bytes file = savedGame.archive;
    PassTablesThrough(EncryptArchiveTable, file);
    std::optional<SaveArchive> archive = SaveArchive::FromBytes(file);
    if (!archive)
        std::abort();
    const auto &[name, stream] = savedGame.levels[edits[0].subject % savedGame.levels.size()];
    Bytes level = stream;
    for (const Edit &edit : edits)
        edit.applyTo(level, ByteOrder::Big);
    WriteSaveEntry(*archive, name, std::move(level));
    return archive->toBytes();
}

// One input in four edits a stored level's stream; the others, the file, where they may cut it short.
void AttemptSavedGame(ByteSpan input)
{
    const std::vector<Edit> edits = ReadEdits(input);
    const bool inStream = !edits.empty() && edits[0].index % 4 == 0;
    const Bytes file = inStream ? WithDamagedLevel(edits) : DamageArchive(savedGame.archive, savedGame.parts, edits);
    ReplaceDiskFile(SaveArchivePath(LocalHeroSlot()), file);
    if (!IsHeroListed())
        return;
    LoadSavedGame(false);
    if (CheckAccepted(input, true))
        PlayOn();
}

} // namespace

const Target SaveArchiveTarget = {
    .name = "save_archive",
    .sceneCount = 1,
    .prepare = PrepareArchive,
    .attempt = AttemptArchive,
    .mayBeFatal = true,
    .noiseSize = 6 * Edit::StoredSize,
};

const Target SavedGameTarget = {
    .name = "saved_game",
    .sceneCount = 2,
    .prepare = PrepareSavedGame,
    .attempt = AttemptSavedGame,
    .mayBeFatal = true,
    .noiseSize = 6 * Edit::StoredSize,
};

const Target HeroTarget = {
    .name = "hero",
    .sceneCount = ToInt(HeroClass::Count),
    .prepare = PrepareHero,
    .attempt = AttemptHero,
    .noiseSize = 200 * Edit::StoredSize,
};

} // namespace vrk::fuzz
