#include "host/disk.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "base/text.h"
#include "host/host.h"
#include "port/fatal.h"
#include "port/files.h"

namespace vrk {
namespace {

bool WriteDiskFile(const std::string &path, ByteSpan contents)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1;
    return std::fclose(file) == 0 && written;
}

bool RenameOver(const std::string &from, const std::string &to)
{
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    // Some systems refuse to rename over an existing file. Only there is the old one given up first.
    return errno == EEXIST && std::remove(to.c_str()) == 0 && std::rename(from.c_str(), to.c_str()) == 0;
}

// Empty, which stands for the current directory, on a system that does not tell.
std::string FindExecutableDirectory()
{
#ifdef __amigaos4__
    return "PROGDIR:";
#else
    std::string path = ReadLinkTarget("/proc/self/exe");
    if (path.empty())
        path = ReadLinkTarget(Format("/proc/%llu/exe", static_cast<unsigned long long>(getpid())));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
#endif
}

// Made on first use, because the settings are read before main.
std::string &Directory()
{
    static std::string directory = FindExecutableDirectory();
    return directory;
}

} // namespace

ReadResult ReadDiskFile(const std::string &path, Bytes &contents)
{
    contents.clear();
    const DiskFile file(std::fopen(path.c_str(), "rb"));
    if (file == nullptr)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;

    if (struct stat status; fstat(fileno(file.get()), &status) == 0)
        contents.reserve(status.st_size);
    uint8_t block[16384];
    while (const size_t count = std::fread(block, 1, sizeof(block), file.get()))
        contents.insert(contents.end(), block, block + count);
    return std::ferror(file.get()) != 0 ? ReadResult::Failed : ReadResult::Read;
}

bool ReplaceDiskFile(const std::string &path, ByteSpan contents)
{
    const std::string temporary = path + ".tmp";
    return WriteDiskFile(temporary, contents) && RenameOver(temporary, path);
}

std::string WithForwardSlashes(std::string_view path)
{
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}

std::string ReadLinkTarget(const std::string &path)
{
    for (std::string target(64, '\0');; target.resize(2 * target.size())) {
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return {};
        if (static_cast<size_t>(length) < target.size())
            return target.substr(0, length);
    }
}

const std::string &ProgramDirectory()
{
    return Directory();
}

void SetProgramDirectory(std::string directory)
{
    Directory() = std::move(directory);
}

bool FileExists(const std::string &path)
{
    return access(path.c_str(), F_OK) == 0;
}

void DeleteFileByPath(std::string_view path)
{
    const std::string converted = WithForwardSlashes(path);
    const bool writable = DiskFile(std::fopen(converted.c_str(), "r+")) != nullptr;
    if (writable && std::remove(converted.c_str()) == 0)
        std::fprintf(stderr, "Removed file: %s\n", converted.c_str());
    else
        std::fprintf(stderr, "Failed to remove file: %s\n", converted.c_str());
}

std::string GetComputerNameA()
{
    constexpr size_t MaxLength = 15;
    LogDummyCall("GetComputerNameA");
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0)
        return {};
    return std::string(name).substr(0, MaxLength);
}

} // namespace vrk
