// A level that is left goes into a temporary entry, which "Save Game" makes permanent. So the permanent entries and
// "game" always belong to one moment.
#include "saves/saved_game.h"

#include <array>
#include <optional>

#include "base/text.h"
#include "engine/random.h"
#include "port/fatal.h"
#include "saves/hero_slots.h"
#include "saves/save_entries.h"
#include "saves/streams.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {

bool savedGameExists;

namespace {

// The temporary entries of the running game. Any other in the file is left from a game that was given up, and must
// not be read even if a full disk kept it from being removed.
std::array<bool, StoredLevelCount> hasTempEntry;

int CurrentStoredLevel()
{
    return setLevelActive ? LevelCount + ToInt(setLevelNumber) : currentLevel;
}

SaveArchive OpenSaveArchive(const char *complaint)
{
    std::optional<SaveArchive> archive = OpenArchiveFile(SaveArchivePath(LocalHeroSlot()), SaveEntryNames());
    if (!archive)
        FatalError("%s", complaint);
    return std::move(*archive);
}

SaveArchive OpenForSaving()
{
    return OpenSaveArchive("Unable to write to save file archive");
}

bool Flush(const SaveArchive &archive)
{
    return FlushSaveArchive(archive, SaveArchivePath(LocalHeroSlot()));
}

// Returns whether there were any.
bool RemoveTempLevelEntries(SaveArchive &archive)
{
    bool removed = false;
    for (int level = 0; level < StoredLevelCount; level++)
        removed |= RemoveArchiveEntry(archive, TempLevelEntryName(level));
    return removed;
}

// Looked up through the tables alone, so that a load opens the save for writing, and takes it into memory, only when
// there is something to remove. True also when the tables do not read, for the opening to say so. A damaged file,
// which no load takes, is left as it is until a new game on it stores a level: that game never reads these entries, and
// its first store lets go of what is damaged.
bool HasTempLevelEntries()
{
    const std::optional<SaveFile> file = SaveFile::Open(LocalHeroSlot());
    if (!file)
        return true;
    if (!file->isWhole())
        return false;
    for (int level = 0; level < StoredLevelCount; level++) {
        if (file->contains(TempLevelEntryName(level)))
            return true;
    }
    return false;
}

void RenameTempLevelEntries(SaveArchive &archive)
{
    for (int level = 0; level < StoredLevelCount; level++) {
        if (hasTempEntry[level])
            RenameArchiveEntry(archive, TempLevelEntryName(level), PermLevelEntryName(level));
    }
    RemoveTempLevelEntries(archive);
}

} // namespace

bool SaveCurrentGame()
{
    SaveArchive archive = OpenForSaving();
    WriteSaveEntry(archive, GameEntryName, WriteGameStream());
    RenameTempLevelEntries(archive);
    WriteHeroEntry(archive, myPlayerIndex);
    if (!Flush(archive))
        return false;
    hasTempEntry = {};
    savedGameExists = true;
    return true;
}

void LoadSavedGame(bool firstLoad)
{
    FreeLevelResources();
    if (!ReadGameStream(ReadSaveEntry(LocalHeroSlot(), GameEntryName), firstLoad))
        FatalError("Invalid save file");
    DropTempLevels();
}

void SaveCurrentLevel()
{
    if (IsInTown())
        levelSeeds[TownLevel] = static_cast<uint32_t>(NextSeed()); // The shops will have new wares.

    SaveArchive archive = OpenForSaving();
    WriteSaveEntry(archive, TempLevelEntryName(CurrentStoredLevel()), WriteLevelStream());
    if (!Flush(archive))
        return;
    hasTempEntry[CurrentStoredLevel()] = true;
    if (setLevelActive)
        MyPlayer().setLevelsVisited[ToInt(setLevelNumber)] = true;
    else
        MyPlayer().levelsVisited[currentLevel] = true;
}

void LoadSavedLevel()
{
    if (!SaveFile::Open(LocalHeroSlot()))
        FatalError("Unable to read to save file archive");
    const int level = CurrentStoredLevel();
    const std::string name = hasTempEntry[level] ? TempLevelEntryName(level) : PermLevelEntryName(level);
    if (!ReadLevelStream(ReadSaveEntry(LocalHeroSlot(), name)))
        FatalError("Invalid save file");
}

bool HasLeftStoredLevel(int level)
{
    const Player &hero = MyPlayer();
    const bool visited = level < LevelCount ? hero.levelsVisited[level] : hero.setLevelsVisited[level - LevelCount];
    return visited && level != CurrentStoredLevel();
}

bool HoldsLevelsLeft()
{
    std::optional<SaveFile> file;
    StoredLevelJudge judge;
    Bytes plain;
    for (int level = TownLevel; level < StoredLevelCount; level++) {
        if (!HasLeftStoredLevel(level))
            continue;
        if (!file)
            file = SaveFile::Open(LocalHeroSlot());
        // As going there again reads it, which ends the game on any entry that does not decode, or whose stream does
        // not read as that level's.
        if (!file || file->tryRead(PermLevelEntryName(level), plain) != EntryStatus::Read || !judge.reads(level, plain))
            return false;
    }
    return true;
}

void DropTempLevels()
{
    hasTempEntry = {};
    if (!HasTempLevelEntries())
        return;
    SaveArchive archive = OpenSaveArchive("Unable to write to save file archive");
    if (RemoveTempLevelEntries(archive))
        Flush(archive);
}

} // namespace vrk
