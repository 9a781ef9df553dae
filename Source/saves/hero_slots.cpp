/*
 * Moves heroes between the save archives and the player table, and keeps the names by which the
 * menus know the slots. Listing reads the slots one after another through the menu player's record
 * and fills `heroSlotNames`; creating and deleting then judge a slot by its name there, so listing
 * has to come first. Reading a hero for play notes his slot, and writing him back later finds the
 * archive by that number. The hero entry itself is made by `PackHero` and taken apart by
 * `UnpackHero`.
 */
#include "saves/hero_slots.h"

#include <algorithm>

#include "base/text.h"
#include "port/fatal.h"
#include "port/memory_file.h"
#include "saves/new_hero.h"
#include "saves/packed_hero.h"
#include "saves/save_entries.h"
#include "saves/saved_game.h"
#include "world/players/player.h"

namespace vrk {

char heroSlotNames[MaxHeroSlots][HeroSlotNameSize];

namespace {

// One past the last slot. It is both what a search returns when it finds nothing and the local
// slot before a hero is read.
constexpr int NoSlot = MaxHeroSlots;

int localHeroSlot = NoSlot;

// The menus work on this player's record.
constexpr int MenuPlayer = 0;

// Gives the lowest slot that passes, or `NoSlot`. The test may have side effects, as in
// `SlotForNewHero`: it is not run on slots after the one it accepts.
template <class Test> int FindSlot(Test test)
{
    int slot = 0;
    while (slot < MaxHeroSlots && !test(slot))
        slot++;
    return slot;
}

int SlotOfHero(std::string_view name)
{
    // Free slots have empty names, so without the first test an unnamed hero would match one of
    // them.
    return FindSlot([name](int slot) { return !name.empty() && EqualsIgnoreCase(heroSlotNames[slot], name); });
}

bool IsHeroSlot(int slot)
{
    return slot >= 0 && slot < MaxHeroSlots;
}

bool IsUnlisted(int slot)
{
    return heroSlotNames[slot][0] == '\0';
}

bool IsVacant(int slot)
{
    // A slot can be unlisted and still have a file, when its hero could not be read.
    return IsUnlisted(slot) && !FileExists(SaveArchivePath(slot));
}

bool KeepCopyOf(const std::string &path)
{
    // The copy is made by opening the file, changing the path it carries and closing it. A file
    // that cannot be opened or closed counts as not kept, and its slot is then not given away.
    std::unique_ptr<MemoryFile> file = CreateFileA(path, FileDisposition::OpenExisting, LargestSaveSize);
    if (!file)
        return false;
    file->path += ".damaged";
    return CloseFileOrEventHandle(std::move(file));
}

// A file that is not listed may still be somebody's hero: damaged, or written under another password. Its slot is the
// last choice, and even then the file is kept under another name.
int SlotForNewHero()
{
    // With slots 0 to 7 listed, an unreadable file in 8 and nothing in 9, this finds 9. Were 9
    // listed too, the second search would copy the file of 8 and return 8.
    int slot = FindSlot(IsVacant);
    if (slot == NoSlot)
        slot = FindSlot([](int each) { return IsUnlisted(each) && KeepCopyOf(SaveArchivePath(each)); });
    return slot;
}

// The byte comes from the front end and may be no class at all; such a value becomes a Sorcerer
// instead of an index outside the class tables.
HeroClass ClassOf(uint8_t stored)
{
    return IsHeroClass(stored) ? static_cast<HeroClass>(stored) : HeroClass::Sorcerer;
}

HeroStats StatsOf(const AttributeValues &values)
{
    const auto stat = [&values](Attribute which) { return static_cast<uint16_t>(values[which]); };
    return {stat(Attribute::Strength), stat(Attribute::Magic), stat(Attribute::Dexterity), stat(Attribute::Vitality)};
}

bool ReadHeroEntry(const SaveFile &file, int player)
{
    Bytes plain;
    PackedHero packed;
    // The size must match before the copy below, because `packed` is a fixed array.
    if (file.tryRead(HeroEntryName, plain) != EntryStatus::Read || plain.size() != packed.size())
        return false;
    std::copy(plain.begin(), plain.end(), packed.begin());
    players[player] = {}; // Nothing of the hero read before may rub off.
    // `UnpackHero` begins with the record as it stands and fills in the stored fields, which is
    // why it was cleared. If the entry is refused, the record stays blank.
    return UnpackHero(packed, player, false);
}

bool HasSavedGame(const SaveFile &file)
{
    // Outside single player a hero is reported without a saved game, even if his archive holds
    // one.
    return IsSinglePlayer() && file.contains(GameEntryName);
}

} // namespace

int LocalHeroSlot()
{
    return localHeroSlot;
}

// The slot is left for the caller to fill in, since the player's record does not hold it.
HeroSummary SummariseHero(int player, bool hasSavedGame)
{
    const Player &hero = players[player];
    HeroSummary summary;
    CopyText(summary.name, hero.name);
    summary.level = static_cast<uint16_t>(hero.charLevel);
    summary.heroClass = static_cast<uint8_t>(hero.heroClass);
    summary.rank = static_cast<uint8_t>(hero.finalBossKillLevel);
    summary.stats = StatsOf({hero.strength, hero.magic, hero.dexterity, hero.vitality});
    summary.gold = hero.gold;
    summary.hasSavedGame = hasSavedGame;
    return summary;
}

HeroStats GetClassBaseStats(uint8_t heroClass)
{
    return StatsOf(classStartStats[ClassOf(heroClass)]);
}

void ListSavedHeroes(HeroReport report)
{
    // Cleared first, so that a slot whose file has gone or cannot be read ends up unlisted and
    // keeps no name from an earlier listing.
    for (auto &name : heroSlotNames)
        CopyText(name, "");
    for (int slot = 0; slot < MaxHeroSlots; slot++) {
        const std::optional<SaveFile> file = SaveFile::Open(slot);
        if (!file || !ReadHeroEntry(*file, MenuPlayer))
            continue;
        CopyText(heroSlotNames[slot], players[MenuPlayer].name);
        HeroSummary hero = SummariseHero(MenuPlayer, HasSavedGame(*file));
        hero.slot = static_cast<int8_t>(slot);
        report(hero);
    }
}

bool CreateHero(HeroSummary &hero)
{
    // One keystroke must not cost a hero and its game, as replacing a namesake would.
    if (SlotOfHero(hero.name) != NoSlot)
        return false;
    const int slot = SlotForNewHero();
    if (slot == NoSlot)
        return false;

    SetUpNewHero(MenuPlayer, ClassOf(hero.heroClass), hero.name);
    SaveArchive archive; // Nothing of what the slot's file held stays.
    WriteHeroEntry(archive, MenuPlayer);
    if (!FlushSaveArchive(archive, SaveArchivePath(slot)))
        return false;
    // The name is listed only after the file is written; a failed write leaves the slot unlisted
    // and the caller's summary unchanged.
    CopyText(heroSlotNames[slot], hero.name);
    hero = SummariseHero(MenuPlayer, false);
    hero.slot = static_cast<int8_t>(slot);
    return true;
}

void DeleteHero(const HeroSummary &hero)
{
    // An unlisted slot is refused, so a file that could not be read is not deleted from here.
    if (!IsHeroSlot(hero.slot) || IsUnlisted(hero.slot))
        return;
    CopyText(heroSlotNames[hero.slot], "");
    DeleteFileByPath(SaveArchivePath(hero.slot));
}

void ReadLocalHero(int slot)
{
    const std::optional<SaveFile> file = IsHeroSlot(slot) ? SaveFile::Open(slot) : std::nullopt;
    if (!file)
        FatalError("Unable to open archive");
    if (!ReadHeroEntry(*file, myPlayerIndex))
        FatalError("Unable to load character");
    // Noted after the hero has been read, since `WriteLocalHero` will write to this slot.
    localHeroSlot = slot;
    savedGameExists = HasSavedGame(*file);
}

void WriteHeroEntry(SaveArchive &archive, int player)
{
    PackedHero packed;
    PackHero(packed, player, IsSinglePlayer());
    WriteSaveEntry(archive, HeroEntryName, {packed.begin(), packed.end()});
}

bool WriteLocalHero()
{
    const std::string path = SaveArchivePath(LocalHeroSlot());
    // The existing archive is opened so that its other entries, such as the saved game, survive. A
    // fresh archive, as in `CreateHero`, would drop them.
    std::optional<SaveArchive> archive = OpenArchiveFile(path, SaveEntryNames());
    if (!archive)
        return false;
    WriteHeroEntry(*archive, myPlayerIndex);
    return FlushSaveArchive(*archive, path);
}

} // namespace vrk
