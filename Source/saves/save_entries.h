// The encoded entries of a hero's save file. They are written by our own writer and read through the port.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "port/files.h"
#include "saves/archive_writer.h"
#include "world/levels/level.h"

namespace vrk {

// Several times the largest stream; only a damaged table claims more.
constexpr uint32_t LargestEntry = 1 << 21;

// Stored levels are numbered: first the town and the dungeon, then the set levels.
constexpr int StoredLevelCount = 2 * LevelCount;

// The hero, the game, and for each stored level the entry of the last "Save Game" and that of a visit since.
constexpr uint32_t MostSaveEntries = 2 + 2 * StoredLevelCount;

constexpr std::string_view HeroEntryName = "hero";
constexpr std::string_view GameEntryName = "game";

// The file of a slot, for the current type of game.
std::string SaveArchivePath(int slot);

void WriteSaveEntry(SaveArchive &archive, std::string_view name, Bytes plain);

enum class EntryStatus { Read, Missing, Unreadable, Invalid };

// A slot's file, open for reading. The port's archive library writes out of bounds on some kinds of damage, so it is
// shown only what our own writer has found sound.
class SaveFile {
public:
    // Nothing when the file is missing, or its header or tables are damaged.
    static std::optional<SaveFile> Open(int slot);

    bool contains(std::string_view name) const { return reader_->open(name) != nullptr; }
    EntryStatus tryRead(std::string_view name, Bytes &plain) const;

private:
    SaveFile(SaveArchive tables, std::unique_ptr<VArchive> reader);

    SaveArchive tables_;
    std::unique_ptr<VArchive> reader_;
};

// Failure is fatal.
Bytes ReadSaveEntry(int slot, std::string_view name);

} // namespace vrk
