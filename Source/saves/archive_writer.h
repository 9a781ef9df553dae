// The writer of save archives, which are MPQ files of format 0.
//
// An archive is edited as a value in memory and reaches the disk whole, when it is flushed. One that is dropped, or
// caught by a fatal error, leaves its file as it was. Of a file that this writer did not write, only its entries are
// taken into memory, so that what is written back holds nothing else and stays within the largest save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "port/files.h"
#include "saves/archive_tables.h"

namespace vrk {

struct SaveArchive {
    // Without entries.
    SaveArchive();

    // Nothing for bytes that are not an archive of ours.
    static std::optional<SaveArchive> FromBytes(ByteSpan bytes);

    // Reads the file only as far as its last entry. With `keptNames`, only the entries of those names are kept.
    // Entries that no name leads to, or that claim more than an entry can hold, are let go, and the free space is made
    // the gaps between the entries, as this writer leaves it; a file of this writer's comes back exactly as it was.
    // Of a damaged file, the entries are taken in the order of the names, or else of the hash table, and one is let
    // go where it has no block, or its block does not lie whole in the file's data area or shares bytes with one
    // taken before it: what is written back is whole.
    static std::optional<SaveArchive> Read(OpenedFile &file, const std::vector<std::string> *keptNames);

    Bytes toBytes() const;

    std::vector<ArchiveHashEntry> hashTable;
    std::vector<ArchiveBlockEntry> blockTable;
    Bytes file; // Its header and tables are out of date.

private:
    // Its tables empty, for the caller to read from the file.
    explicit SaveArchive(Bytes contents);
};

// These two replace any entry that has the name.
void StoreArchiveEntry(SaveArchive &archive, std::string_view name, ByteSpan data);
void RenameArchiveEntry(SaveArchive &archive, std::string_view from, std::string_view to);

// Returns whether there was such an entry.
bool RemoveArchiveEntry(SaveArchive &archive, std::string_view name);

// Puts back an archive that a flush, cut short by a crash or a power cut, left only beside its path, provided that it
// is sound. Does nothing while the file exists, unless it is empty or shorter than its header says.
void RestoreArchiveFile(const std::string &path);

// A missing file is an archive without entries, once RestoreArchiveFile has found nothing to put in its place.
// Nothing when the file cannot be read or is not an archive of ours. The second keeps only the entries of the names
// given: see SaveArchive::Read, also for a damaged file.
std::optional<SaveArchive> OpenArchiveFile(const std::string &path);
std::optional<SaveArchive> OpenArchiveFile(const std::string &path, const std::vector<std::string> &keptNames);

// Replaces the file. On failure the player has been told, and the old file stands.
[[nodiscard]] bool FlushSaveArchive(const SaveArchive &archive, const std::string &path);

} // namespace vrk
