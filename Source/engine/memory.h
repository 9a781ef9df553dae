// The game's allocator. It may be called from any thread, and running out of memory is fatal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace vrk {

// Uninitialised memory; never null.
void *AllocMem(size_t size);
// Null is ignored.
void FreeMem(void *block);

// Owns bytes from AllocMem. Moving it leaves the bytes where they are.
class MemoryBlock {
public:
    MemoryBlock() = default;
    explicit MemoryBlock(size_t size) : data_(static_cast<uint8_t *>(AllocMem(size))), size_(size) {}
    static MemoryBlock CopyOf(std::span<const uint8_t> bytes);

    MemoryBlock(MemoryBlock &&other) noexcept { *this = std::move(other); }
    MemoryBlock &operator=(MemoryBlock &&other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~MemoryBlock() { FreeMem(data_); }

    explicit operator bool() const { return data_ != nullptr; }
    uint8_t *data() { return data_; }
    const uint8_t *data() const { return data_; }
    size_t size() const { return size_; }
    std::span<uint8_t> bytes() { return {data_, size_}; }
    std::span<const uint8_t> bytes() const { return {data_, size_}; }

private:
    uint8_t *data_ = nullptr;
    size_t size_ = 0;
};

} // namespace vrk
