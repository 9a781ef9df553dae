// Whole-file reads from the game's data. A file that is missing, empty or unreadable is fatal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/memory.h"

namespace vrk {

// A whole data file in memory: bytes(), size(). Assign {} to free it.
using FileData = MemoryBlock;

FileData ReadFileAlloc(std::string_view name);

// Reads a file into the start of the buffer and returns its size. A file that does not fit is fatal.
size_t LoadFileWithMem(std::string_view name, std::span<uint8_t> buffer);

// Reads a file that must fill the buffer exactly, such as a palette or a colour translation.
void LoadFileOfSize(std::string_view name, std::span<uint8_t> buffer);

} // namespace vrk
