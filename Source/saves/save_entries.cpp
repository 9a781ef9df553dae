/*
 * Names, encodes and decodes the entries of a save archive. Writing encodes a stream and stores it
 * in an open archive; reading finds a block, checks its size and tries the passwords that apply.
 * SaveFile reports failure as a status, which ReadSaveEntry turns into a fatal error. Path and
 * password both follow IsSinglePlayer, so the type of game must be settled before a save is
 * opened.
 */
#include "saves/save_entries.h"

#include <algorithm>

#include "base/text.h"
#include "port/fatal.h"
#include "port/settings.h"
#include "saves/codec.h"
#include "world/levels/level.h"

namespace vrk {
namespace {

// A password in the settings replaces the built-in one. Entries written under another password no
// longer decode with this one.
std::string SavePassword()
{
    const bool alone = IsSinglePlayer();
    char password[SaveBlockSize + 1] = {};
    ReadIniValue(GameSection, alone ? "Save Password" : "Multiplayer Save Password", password);
    if (password[0] != '\0')
        return password;
    return alone ? "pbvmofe7" : "dtwhuca4";
}

bool DecodeCopy(const Bytes &encoded, std::string_view password, Bytes &plain)
{
    // Decoding changes its buffer in place, so each attempt needs a fresh copy. After a failure,
    // plain holds nothing usable.
    plain = encoded;
    return DecodeSaveData(plain, password);
}

EntryStatus ReadEntry(const ArchiveReader &reader, const ArchiveBlockEntry &block, Bytes &plain)
{
    // Tested before reading, so that a damaged table cannot ask for a huge buffer: 2097152 bytes
    // pass, one more does not.
    if (block.fileSize == 0 || block.fileSize > LargestEntry)
        return EntryStatus::Invalid;
    Bytes encoded;
    if (!reader.read(block, encoded))
        return EntryStatus::Unreadable;

    // A multiplayer hero may also be keyed to the name of this machine.
    const bool decoded = DecodeCopy(encoded, SavePassword(), plain)
                         || (!IsSinglePlayer() && DecodeCopy(encoded, GetComputerNameA(), plain));
    return decoded ? EntryStatus::Read : EntryStatus::Invalid;
}

} // namespace

std::string SaveArchivePath(int slot)
{
    return Format(IsSinglePlayer() ? "%ssingle_%d.sv" : "%smulti_%d.sv", ProgramDirectory().c_str(), slot);
}

std::string PermLevelEntryName(int level)
{
    // Level 3 gives "perml03" and LevelCount + 3 gives "perms03". A level of StoredLevelCount or
    // above would wrap round to another level's name.
    return Format(level < LevelCount ? "perml%02d" : "perms%02d", level % LevelCount);
}

std::string TempLevelEntryName(int level)
{
    return Format(level < LevelCount ? "templ%02d" : "temps%02d", level % LevelCount);
}

const std::vector<std::string> &SaveEntryNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{std::string(HeroEntryName), std::string(GameEntryName)};
        for (int level = 0; level < StoredLevelCount; level++) {
            all.push_back(PermLevelEntryName(level));
            all.push_back(TempLevelEntryName(level));
        }
        return all;
    }();
    return names;
}

void WriteSaveEntry(SaveArchive &archive, std::string_view name, Bytes plain)
{
    // Works on this function's own copy, so the caller's stream stays plain.
    EncodeSaveData(plain, SavePassword());
    StoreArchiveEntry(archive, name, plain);
}

std::optional<SaveFile> SaveFile::Open(int slot)
{
    const std::string path = SaveArchivePath(slot);
    // Must come before the open, so that the reader sees the file as restored.
    RestoreArchiveFile(path);
    std::optional<ArchiveReader> reader = ArchiveReader::Open(OpenCheckedFile(path, LargestSaveSize));
    if (!reader)
        return std::nullopt;
    return SaveFile(std::move(*reader));
}

SaveFile::SaveFile(ArchiveReader reader) : reader_(std::move(reader)) {}

EntryStatus SaveFile::tryRead(std::string_view name, Bytes &plain) const
{
    const ArchiveBlockEntry *block = reader_.find(name);
    return block == nullptr ? EntryStatus::Missing : ReadEntry(reader_, *block, plain);
}

SaveReadability ReadabilityOfSave(OpenedFile &archive)
{
    const std::optional<ArchiveReader> reader = ArchiveReader::Open(archive);
    const ArchiveBlockEntry *hero = reader ? reader->find(HeroEntryName) : nullptr;
    Bytes plain;
    if (hero == nullptr || ReadEntry(*reader, *hero, plain) != EntryStatus::Read)
        return SaveReadability::None;
    // Stops at the first entry that fails. If the hero decodes but one level does not, the result
    // is Hero.
    const bool everyEntry = std::ranges::all_of(reader->namedBlocks(), [&](const ArchiveBlockEntry &block) {
        return ReadEntry(*reader, block, plain) == EntryStatus::Read;
    });
    return everyEntry && reader->isWhole() ? SaveReadability::EveryEntry : SaveReadability::Hero;
}

Bytes ReadSaveEntry(int slot, std::string_view name)
{
    const std::optional<SaveFile> file = SaveFile::Open(slot);
    if (!file)
        FatalError("Unable to open save file archive");
    if (!file->isWhole())
        FatalError("Invalid save file");
    Bytes plain;
    // The failing cases need no break, because FatalError does not return.
    switch (file->tryRead(name, plain)) {
    case EntryStatus::Missing:
        FatalError("Unable to open save file");
    case EntryStatus::Unreadable:
        FatalError("Unable to read save file");
    case EntryStatus::Invalid:
        FatalError("Invalid save file");
    case EntryStatus::Read:
        break;
    }
    return plain;
}

} // namespace vrk
