// The encoded entries of a hero's save file. They are written by our own writer and read through the port.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "port/files.h"
#include "saves/archive_reader.h"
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

// The entry of a stored level as the last "Save Game" left it, and as a visit since has left it.
std::string PermLevelEntryName(int level);
std::string TempLevelEntryName(int level);

// Every name that the game reads or writes. An entry of any other name is never read.
const std::vector<std::string> &SaveEntryNames();

// The file of a slot, for the current type of game.
std::string SaveArchivePath(int slot);

void WriteSaveEntry(SaveArchive &archive, std::string_view name, Bytes plain);

enum class EntryStatus { Read, Missing, Unreadable, Invalid };

// A slot's file, open for reading. It is opened once, and each entry is read from that file when it is asked for.
class SaveFile {
public:
    // Nothing when the file is missing, or its header or tables are not ours. A damaged file opens, for the hero
    // to be listed when his own entry reads.
    static std::optional<SaveFile> Open(int slot);

    bool isWhole() const { return reader_.isWhole(); }
    bool contains(std::string_view name) const { return reader_.find(name) != nullptr; }
    EntryStatus tryRead(std::string_view name, Bytes &plain) const;

private:
    explicit SaveFile(ArchiveReader reader);

    ArchiveReader reader_;
};

// How much of a whole archive reads and decodes: `EveryEntry` as loading the game would need, `Hero` as the listing
// needs. A whole file can still have been damaged after it was written.
enum class SaveReadability : int { None, Hero, EveryEntry };
SaveReadability ReadabilityOfSave(OpenedFile &archive);

// Failure is fatal, and so is a file that is not whole: what it holds of a game may be another entry's.
Bytes ReadSaveEntry(int slot, std::string_view name);

} // namespace vrk
