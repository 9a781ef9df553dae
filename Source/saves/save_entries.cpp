#include "saves/save_entries.h"

#include "base/text.h"
#include "port/fatal.h"
#include "port/settings.h"
#include "saves/codec.h"
#include "world/levels/level.h"

namespace vrk {
namespace {

// Several times the largest stream; only a damaged table claims more.
constexpr uint32_t LargestEntry = 1 << 21;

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

EntryStatus TryReadSaveEntry(VArchive &archive, std::string_view name, Bytes &plain)
{
    const std::unique_ptr<VFile> file = archive.open(name);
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
    const std::unique_ptr<VArchive> archive = VFileOpenArchive(SaveArchivePath(slot));
    if (!archive)
        FatalError("Unable to open save file archive");
    Bytes plain;
    switch (TryReadSaveEntry(*archive, name, plain)) {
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
