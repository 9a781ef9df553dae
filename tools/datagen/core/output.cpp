#include "core/output.h"

#include <StormLib.h>

#include <filesystem>
#include <fstream>

namespace vrk::datagen {
namespace {

namespace fs = std::filesystem;

// Makes the folder of `path` and returns a free name beside it to write under.
fs::path PrepareDraft(const fs::path &path)
{
    const fs::path draft = path.string() + ".part";
    std::error_code ignored; // The write that follows reports the trouble.
    fs::create_directories(path.parent_path(), ignored);
    fs::remove(draft, ignored);
    return draft;
}

void Publish(const fs::path &draft, const fs::path &path)
{
    std::error_code error;
    fs::rename(draft, path, error);
    if (error)
        Fail("cannot write " + path.string() + ": " + error.message());
}

// No attributes file and no time stamps, so that the same files always make the same archive.
HANDLE CreateArchive(const fs::path &path, size_t fileCount)
{
    constexpr DWORD SectorSize = 64 * 1024;
    SFILE_CREATE_MPQ settings{};
    settings.cbSize = sizeof(settings);
    settings.dwMpqVersion = MPQ_FORMAT_VERSION_1;
    settings.dwFileFlags1 = MPQ_FILE_DEFAULT_INTERNAL;
    settings.dwSectorSize = SectorSize;
    settings.dwMaxFileCount = static_cast<DWORD>(fileCount * 2 + 1);
    HANDLE archive = nullptr;
    if (!SFileCreateArchive2(path.c_str(), &settings, &archive))
        Fail("cannot create " + path.string());
    return archive;
}

// Unpacking would be most of the work of a level change. But the heroes' many looks are over half of the data, and a
// game reads few of them.
bool IsWorthCompressing(const File &file)
{
    return LooseName(file.name).starts_with("plrgfx/");
}

bool AddToArchive(HANDLE archive, const File &file)
{
    const auto size = static_cast<DWORD>(file.bytes.size());
    const DWORD flags = IsWorthCompressing(file) ? MPQ_FILE_COMPRESS : 0;
    HANDLE entry = nullptr;
    return SFileCreateFile(archive, file.name.c_str(), 0, size, 0, flags, &entry)
           && SFileWriteFile(entry, file.bytes.data(), size, MPQ_COMPRESSION_ZLIB) && SFileFinishFile(entry);
}

} // namespace

void WriteArchive(const Files &files, const std::string &path)
{
    const fs::path draft = PrepareDraft(path);
    HANDLE archive = CreateArchive(draft, files.size());
    for (const File &file : files) {
        if (!AddToArchive(archive, file))
            Fail("cannot add " + file.name + " to " + path);
    }
    if (!SFileCloseArchive(archive))
        Fail("cannot finish " + path);
    Publish(draft, path);
}

void WriteLooseFiles(const Files &files, const std::string &folder)
{
    for (const File &file : files) {
        const fs::path path = fs::path(folder) / LooseName(file.name);
        const fs::path draft = PrepareDraft(path);
        std::ofstream out(draft, std::ios::binary);
        out.write(reinterpret_cast<const char *>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
        out.close();
        if (!out)
            Fail("cannot write " + path.string());
        Publish(draft, path);
    }
}

} // namespace vrk::datagen
