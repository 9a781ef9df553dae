/*
 * Reads whole files through one helper that calls FatalFileError on a missing or empty file. The
 * callers use the returned pointer unchecked, so they rely on that call not returning.
 */
#include "engine/files.h"

#include "port/fatal.h"
#include "port/files.h"

namespace vrk {
namespace {

std::unique_ptr<VFile> OpenRequiredFile(std::string_view name)
{
    std::unique_ptr<VFile> file = VFileOpenFile(name);
    if (!file || file->size() == 0)
        FatalFileError(name);
    return file;
}

} // namespace

FileData ReadFileAlloc(std::string_view name)
{
    const std::unique_ptr<VFile> file = OpenRequiredFile(name);
    FileData data(file->size());
    if (!file->read(data.bytes()))
        FatalFileError(name);
    return data;
}

size_t LoadFileWithMem(std::string_view name, std::span<uint8_t> buffer)
{
    if (buffer.data() == nullptr)
        FatalError("LoadFileWithMem(NULL):\n%s", std::string(name).c_str());
    const std::unique_ptr<VFile> file = OpenRequiredFile(name);
    // The size test must come first, because first() is undefined when asked for more bytes than
    // the span holds.
    if (file->size() > buffer.size() || !file->read(buffer.first(file->size())))
        FatalFileError(name);
    return file->size();
}

void LoadFileOfSize(std::string_view name, std::span<uint8_t> buffer)
{
    if (LoadFileWithMem(name, buffer) != buffer.size())
        FatalFileError(name);
}

} // namespace vrk
