// Save files as a test sees them from outside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/bytes.h"

namespace vrk::test {

inline Bytes FileBytesAt(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void PutFileBytes(const std::string &path, const Bytes &bytes)
{
    std::ofstream(path, std::ios::binary) << AsText(bytes);
}

inline int32_t BigIntAt(ByteSpan bytes, size_t offset)
{
    return ByteReader(bytes.subspan(offset), ByteOrder::Big).read<int32_t>();
}

inline void PutBigInt(std::span<uint8_t> bytes, size_t offset, int32_t value)
{
    for (size_t i = 0; i < 4; i++)
        bytes[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Pads the file with zeros, which take no room on the disk, to `size` bytes, and gives its header that size.
inline void PadArchiveTo(const std::string &path, uint32_t size)
{
    constexpr std::streamoff SizeField = 8;
    std::filesystem::resize_file(path, size);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(SizeField);
    for (int shift = 0; shift < 32; shift += 8)
        file.put(static_cast<char>(size >> shift));
}

// In bytes, from the process's status; 0 where the system does not tell.
inline uint64_t MemoryStatus(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stoull(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

// How far the memory that the process holds rose above where it stood, at its highest while `act` ran.
template <class Act> uint64_t PeakMemoryGrowth(Act act)
{
    std::ofstream("/proc/self/clear_refs") << "5"; // which sets the peak to what is held now
    const uint64_t before = MemoryStatus("VmRSS");
    act();
    const uint64_t peak = MemoryStatus("VmHWM");
    return peak > before ? peak - before : 0;
}

constexpr uint64_t MiB = 1 << 20;

} // namespace vrk::test
