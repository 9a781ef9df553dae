// The writer of save archives. One archive at a time is edited in memory, and reaches the disk whole when flushed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vrk {

// The file of a slot, for the current type of game.
std::string SaveArchivePath(int slot);

// False when the file is there and cannot be read, or is damaged: it is then left as it is.
bool OpenSaveArchive(int slot);
bool OpenArchiveFile(const std::string &path);

// Writes the archive back if it was changed, and closes it. False when the old file still stands.
bool FlushSaveArchive(bool freeTables);
void CloseSaveArchive();

// The entry's hash slot, or -1.
int FindArchiveEntry(std::string_view name);

// Stores the entry, in place of any old one of that name.
void StoreArchiveEntry(std::string_view name, std::span<const uint8_t> data);
void RemoveArchiveEntry(std::string_view name);

// Gives the entry, if there is one, another name, in place of any entry that had it.
void RenameArchiveEntry(std::string_view from, std::string_view to);

} // namespace vrk
