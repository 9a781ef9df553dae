#include "saves/save_entries.h"

#include "base/text.h"
#include "port/fatal.h"
#include "port/settings.h"
#include "saves/codec.h"
#include "world/levels/level.h"

namespace vrk {
namespace {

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
    plain = encoded;
    return DecodeSaveData(plain, password);
}

} // namespace

std::string SaveArchivePath(int slot)
{
    return Format(IsSinglePlayer() ? "%ssingle_%d.sv" : "%smulti_%d.sv", ProgramDirectory().c_str(), slot);
}

void WriteSaveEntry(SaveArchive &archive, std::string_view name, Bytes plain)
{
    EncodeSaveData(plain, SavePassword());
    StoreArchiveEntry(archive, name, plain);
}

std::optional<SaveFile> SaveFile::Open(int slot)
{
    const std::string path = SaveArchivePath(slot);
    RestoreArchiveFile(path);
    std::optional<SaveArchive> tables = FileExists(path) ? OpenArchiveFile(path) : std::nullopt;
    if (!tables)
        return std::nullopt;
    std::unique_ptr<VArchive> reader = VFileOpenArchive(path);
    if (!reader)
        return std::nullopt;
    return SaveFile(std::move(*tables), std::move(reader));
}

SaveFile::SaveFile(SaveArchive tables, std::unique_ptr<VArchive> reader)
    : tables_(std::move(tables)), reader_(std::move(reader))
{
}

EntryStatus SaveFile::tryRead(std::string_view name, Bytes &plain) const
{
    if (!IsArchiveEntryIntact(tables_, name))
        return EntryStatus::Unreadable;
    const std::unique_ptr<VFile> file = reader_->open(name);
    if (!file)
        return EntryStatus::Missing;
    if (file->size() == 0 || file->size() > LargestEntry)
        return EntryStatus::Invalid;
    Bytes encoded(file->size());
    if (!file->read(encoded))
        return EntryStatus::Unreadable;

    // A multiplayer hero may also be keyed to the name of this machine.
    const bool decoded = DecodeCopy(encoded, SavePassword(), plain)
                         || (!IsSinglePlayer() && DecodeCopy(encoded, GetComputerNameA(), plain));
    return decoded ? EntryStatus::Read : EntryStatus::Invalid;
}

Bytes ReadSaveEntry(int slot, std::string_view name)
{
    const std::optional<SaveFile> file = SaveFile::Open(slot);
    if (!file)
        FatalError("Unable to open save file archive");
    Bytes plain;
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
