// The encoded entries of a hero's save file. They are written by our own writer and read through the port.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "port/files.h"
#include "saves/archive_writer.h"

namespace vrk {

constexpr std::string_view HeroEntryName = "hero";
constexpr std::string_view GameEntryName = "game";

// The file of a slot, for the current type of game.
std::string SaveArchivePath(int slot);

void WriteSaveEntry(SaveArchive &archive, std::string_view name, Bytes plain);

enum class EntryStatus { Read, Missing, Unreadable, Invalid };

EntryStatus TryReadSaveEntry(VArchive &archive, std::string_view name, Bytes &plain);

// Failure is fatal.
Bytes ReadSaveEntry(int slot, std::string_view name);

} // namespace vrk
