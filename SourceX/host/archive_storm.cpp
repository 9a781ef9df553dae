// MPQ archives and their compression, through StormLib.

#include <algorithm>
#include <vector>

#include <StormLib.h>

#include "port/compression.h"
#include "port/files.h"

namespace vrk {
namespace {

// Owns its handle and closes it once in the destructor, hence the deleted copy constructor.
class ArchivedFile final : public VFile {
public:
    explicit ArchivedFile(HANDLE file) : file_(file) {}
    ArchivedFile(const ArchivedFile &) = delete;
    ~ArchivedFile() override { SFileCloseFile(file_); }

    uint32_t size() const override
    {
        const DWORD size = SFileGetFileSize(file_, nullptr);
        // A size the library cannot tell counts as 0, so the caller sees an empty file.
        return size == SFILE_INVALID_SIZE ? 0 : size;
    }

    bool read(std::span<uint8_t> bytes) override
    {
        const auto wanted = static_cast<DWORD>(bytes.size());
        DWORD count = 0;
        // Every read starts again at the first byte, whatever was read before. An empty span
        // succeeds without a library call, and a short read counts as failure.
        return wanted == 0
               || (SFileSetFilePointer(file_, 0, nullptr, FILE_BEGIN) == 0
                   && SFileReadFile(file_, bytes.data(), wanted, &count, nullptr) && count == wanted);
    }

private:
    HANDLE file_;
};

class Archive final : public VArchive {
public:
    explicit Archive(HANDLE archive) : archive_(archive) {}
    Archive(const Archive &) = delete;
    ~Archive() override { SFileCloseArchive(archive_); }

    std::unique_ptr<VFile> open(std::string_view name) override
    {
        HANDLE file = nullptr;
        // The view need not end in a null character, so it is copied into a string first.
        if (!SFileOpenFileEx(archive_, std::string(name).c_str(), SFILE_OPEN_FROM_MPQ, &file))
            return nullptr;
        return std::make_unique<ArchivedFile>(file);
    }

private:
    HANDLE archive_;
};

// The library takes whatever a damaged header says, then divides by it and allocates by it.
bool HasUsableSectorSize(HANDLE archive)
{
    constexpr DWORD LargestSector = 1 << 24;
    DWORD size = 0;
    return SFileGetFileInfo(archive, SFileMpqSectorSize, &size, sizeof size, nullptr) && size != 0
           && size <= LargestSector;
}

} // namespace

std::unique_ptr<VArchive> VFileOpenArchive(const std::string &path)
{
    HANDLE archive = nullptr;
    if (!SFileOpenArchive(path.c_str(), 0, MPQ_OPEN_READ_ONLY | MPQ_OPEN_NO_LISTFILE | MPQ_OPEN_NO_ATTRIBUTES,
                          &archive))
        return nullptr;
    // Wrapped before the check, so that the destructor closes an archive that is refused.
    auto opened = std::make_unique<Archive>(archive);
    return HasUsableSectorSize(archive) ? std::move(opened) : nullptr;
}

uint32_t ImplodeBuffer(std::span<uint8_t> bytes)
{
    constexpr int SmallestWorkBuffer = 8192;
    const int length = static_cast<int>(bytes.size());
    // Room for data that grows when packed: 5000 bytes get 10000, while 100 bytes get the minimum
    // of 8192.
    int packedLength = std::max(2 * length, SmallestWorkBuffer);
    std::vector<uint8_t> packed(packedLength);
    // The library takes packedLength as the room available and returns the packed size in it.
    // Unless that is smaller than the input, the buffer stays untouched and its own length is
    // returned, which tells the caller that nothing was packed.
    if (length == 0 || !SCompImplode(packed.data(), &packedLength, bytes.data(), length) || packedLength >= length)
        return length;
    std::copy_n(packed.begin(), packedLength, bytes.begin());
    return packedLength;
}

std::optional<uint32_t> ExplodeBuffer(std::span<uint8_t> buffer, uint32_t length)
{
    if (length == 0 || length > buffer.size())
        return std::nullopt;
    // The library drops what does not fit without a word. One spare byte shows it.
    std::vector<uint8_t> plain(buffer.size() + 1);
    int plainLength = static_cast<int>(plain.size());
    // With a 4096-byte buffer the library may write 4097 bytes. A result of 4097 means that the
    // data did not fit, and the buffer keeps its packed contents.
    if (!SCompExplode(plain.data(), &plainLength, buffer.data(), static_cast<int>(length))
        || static_cast<size_t>(plainLength) > buffer.size())
        return std::nullopt;
    std::copy_n(plain.begin(), plainLength, buffer.begin());
    return plainLength;
}

} // namespace vrk
