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
constexpr size_t DataOffset = HashTableOffset + TableSize;

// With its tables in the clear, and the parts of it that are worth an edit.
Bytes soundArchive;
std::vector<std::pair<size_t, size_t>> archiveParts;

void PassTablesThrough(void (*cipher)(std::span<uint8_t>, std::string_view), Bytes &archive)
{
    cipher(std::span(archive).subspan(BlockTableOffset, TableSize), "(block table)");
    cipher(std::span(archive).subspan(HashTableOffset, TableSize), "(hash table)");
}

void FindArchiveParts()
{
    constexpr size_t SectorTableStart = 16;
    archiveParts = {{0, HeaderSize}, {DataOffset, soundArchive.size() - DataOffset}};
    for (size_t entry = 0; entry < TableSize; entry += TableEntrySize) {
        if (const uint32_t data = LoadLittle32(&soundArchive[BlockTableOffset + entry])) {
            archiveParts.emplace_back(BlockTableOffset + entry, TableEntrySize);
            archiveParts.emplace_back(data, SectorTableStart);
        }
        if (LoadLittle32(&soundArchive[HashTableOffset + entry]) != ArchiveHashEntry::NeverUsed)
            archiveParts.emplace_back(HashTableOffset + entry, TableEntrySize);
    }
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
    FindArchiveParts();
}

void AttemptArchive(ByteSpan input)
{
    Bytes file = soundArchive;
    size_t size = file.size();
    for (const Edit &edit : ReadEdits(input)) {
        const auto [offset, length] = archiveParts[edit.index % archiveParts.size()];
        if (edit.subject == 0)
            size = edit.place % file.size();
        else
            edit.applyTo(std::span(file).subspan(offset, length), ByteOrder::Little);
    }
    PassTablesThrough(EncryptArchiveTable, file);
    ReplaceDiskFile(SaveArchivePath(0), ByteSpan(file).first(size));

    WriteLocalHero();
    ReplaceDiskFile(SaveArchivePath(0), ByteSpan(file).first(size));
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
    CheckAccepted(input);
    if (PlaysOn(input))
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

const Target HeroTarget = {
    .name = "hero",
    .sceneCount = ToInt(HeroClass::Count),
    .prepare = PrepareHero,
    .attempt = AttemptHero,
    .noiseSize = 200 * Edit::StoredSize,
};

} // namespace vrk::fuzz
