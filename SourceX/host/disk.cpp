#include "host/disk.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text.h"
#include "host/host.h"
#include "port/fatal.h"
#include "port/files.h"

namespace vrk {
namespace {

std::string TemporaryName(const std::string &path)
{
    return path + ".tmp";
}

// Where the old file waits while the new one takes its name.
std::string KeptName(const std::string &path)
{
    return path + ".old";
}

std::string FolderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

int SyncDescriptor(int descriptor)
{
    // A file system that cannot be told to sync, such as a pipe's, has nothing to sync.
    return fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : -1;
}

int SyncToDisk(std::FILE *file)
{
    return std::fflush(file) != 0 ? -1 : SyncDescriptor(fileno(file));
}

int SyncFolder(const char *path)
{
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return -1;
    const int synced = SyncDescriptor(folder);
    close(folder);
    return synced;
}

constexpr FileSystemCalls SystemCalls{
    .openToRead = [](const char *path) { return open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC); },
    .open = [](const char *path, const char *mode) { return std::fopen(path, mode); },
    .write = [](ByteSpan bytes, std::FILE *file) { return std::fwrite(bytes.data(), 1, bytes.size(), file); },
    .sync = SyncToDisk,
    .close = [](std::FILE *file) { return std::fclose(file); },
    .rename = [](const char *from, const char *to) { return std::rename(from, to); },
    .remove = [](const char *path) { return std::remove(path); },
    .syncFolder = SyncFolder,
};

bool WriteDiskFile(const std::string &path, ByteSpan contents)
{
    std::FILE *file = fileSystem.open(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written =
        (contents.empty() || fileSystem.write(contents, file) == contents.size()) && fileSystem.sync(file) == 0;
    return fileSystem.close(file) == 0 && written;
}

// Some systems refuse to rename over an existing file. There the old file is kept under another name until the new
// one stands, and is put back if the new one cannot be.
bool RenameOver(const std::string &from, const std::string &to)
{
    if (fileSystem.rename(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno != EEXIST)
        return false;

    const std::string kept = KeptName(to);
    fileSystem.remove(kept.c_str()); // Left by a replacement that was cut short, after which `to` stood whole.
    if (fileSystem.rename(to.c_str(), kept.c_str()) != 0)
        return false;
    if (fileSystem.rename(from.c_str(), to.c_str()) != 0) {
        fileSystem.rename(kept.c_str(), to.c_str()); // Should this fail too, RestoreDiskFile finds both.
        return false;
    }
    fileSystem.remove(kept.c_str());
    return true;
}

// The renames are done, so a failure here changes nothing that the player could be told: the new file stands, only
// perhaps not yet on the disk.
void SyncFolderOf(const std::string &path)
{
    fileSystem.syncFolder(FolderOf(path).c_str());
}

bool IsReadable(const struct stat &status, uint64_t largestSize)
{
    return S_ISREG(status.st_mode) && static_cast<uint64_t>(status.st_size) <= largestSize;
}

// Opens only what is a regular file both before and after it is opened, so that no device is ever opened and a pipe
// that took the path's place in between cannot block. `size` is the size of what was opened.
DiskFile OpenReadable(const std::string &path, uint64_t largestSize, ReadResult &failure, uint64_t &size)
{
    struct stat status;
    failure = ReadResult::Failed;
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            failure = ReadResult::Missing;
        return nullptr;
    }
    if (!IsReadable(status, largestSize))
        return nullptr;
    const int descriptor = fileSystem.openToRead(path.c_str());
    if (descriptor < 0)
        return nullptr;
    if (fstat(descriptor, &status) != 0 || !IsReadable(status, largestSize)) {
        close(descriptor);
        return nullptr;
    }
    size = status.st_size;
    DiskFile file(fdopen(descriptor, "rb"));
    if (file == nullptr)
        close(descriptor);
    return file;
}

// Read at an offset, without the stream's buffer or position.
class CheckedFile final : public OpenedFile {
public:
    CheckedFile(DiskFile file, uint64_t size) : file_(std::move(file)), size_(size) {}

    uint64_t size() const override { return size_; }

    bool readAt(uint64_t offset, std::span<uint8_t> bytes) override
    {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t count =
                pread(fileno(file_.get()), bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            done += count;
        }
        return true;
    }

private:
    DiskFile file_;
    uint64_t size_;
};

// Null unless `failure` is Read.
std::unique_ptr<OpenedFile> OpenChecked(const std::string &path, uint64_t largestSize, ReadResult &failure)
{
    uint64_t size = 0;
    DiskFile file = OpenReadable(path, largestSize, failure, size);
    if (file == nullptr)
        return nullptr;
    failure = ReadResult::Read;
    return std::make_unique<CheckedFile>(std::move(file), size);
}

bool ReadWhole(std::FILE *file, uint64_t size, Bytes &contents, uint64_t largestSize)
{
    contents.reserve(size);
    uint8_t block[16384];
    while (const size_t count = std::fread(block, 1, sizeof(block), file)) {
        if (contents.size() + count > largestSize) // It grew while it was read.
            return false;
        contents.insert(contents.end(), block, block + count);
    }
    return std::ferror(file) == 0;
}

int ReadabilityOf(OpenedFile &file, const FileChecks &checks)
{
    return checks.readability == nullptr ? 0 : checks.readability(file);
}

// A cut short file is removed first, for a file system that will not rename over it.
bool PutInPlace(const std::string &leftover, const std::string &path, bool cutShort)
{
    if (cutShort && fileSystem.remove(path.c_str()) != 0 && errno != ENOENT)
        return false;
    if (fileSystem.rename(leftover.c_str(), path.c_str()) != 0)
        return false;
    SyncFolderOf(path);
    return true;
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

ReadResult ReadDiskFile(const std::string &path, Bytes &contents, uint64_t largestSize)
{
    contents.clear();
    ReadResult failure;
    uint64_t size = 0;
    const DiskFile file = OpenReadable(path, largestSize, failure, size);
    if (file == nullptr)
        return failure;
    if (ReadWhole(file.get(), size, contents, largestSize))
        return ReadResult::Read;
    contents.clear();
    return ReadResult::Failed;
}

std::unique_ptr<OpenedFile> OpenCheckedFile(const std::string &path, uint64_t largestSize)
{
    ReadResult failure;
    return OpenChecked(path, largestSize, failure);
}

// Both are set before any constructor runs, since the settings are read and written before main.
constinit const FileSystemCalls systemFileCalls = SystemCalls;
constinit FileSystemCalls fileSystem = SystemCalls;

bool ReplaceDiskFile(const std::string &path, ByteSpan contents)
{
    const std::string temporary = TemporaryName(path);
    if (!WriteDiskFile(temporary, contents) || !RenameOver(temporary, path))
        return false;
    SyncFolderOf(path);
    return true;
}

bool RestoreDiskFile(const std::string &path, const FileChecks &checks)
{
    const std::string temporary = TemporaryName(path);
    const std::string kept = KeptName(path);
    // The old file stands aside only once the new one has reached the disk whole.
    const bool newOneFlushed = FileExists(kept);
    if (!newOneFlushed && !FileExists(temporary))
        return false;

    // Closed again before anything is renamed, for a file system that will not remove an open file.
    ReadResult found;
    const bool cutShort = [&] {
        const std::unique_ptr<OpenedFile> present = OpenChecked(path, checks.largestSize, found);
        return found == ReadResult::Read
               && (present->size() == 0 || (checks.isCutShort != nullptr && checks.isCutShort(*present)));
    }();
    if (found != ReadResult::Missing && !cutShort)
        return false;

    // The temporary file is the newer, but the writing of it may have been what stopped, and a whole one may have
    // been damaged since. So the copy that reads best goes first, and one that is only whole is still better than
    // none. Each is read through the file, a part at a time, since a copy of the largest size is not to be held.
    std::vector<std::pair<int, std::string>> copies;
    for (const std::string &leftover : {temporary, kept}) {
        ReadResult read;
        const std::unique_ptr<OpenedFile> copy = OpenChecked(leftover, checks.largestSize, read);
        if (read != ReadResult::Read || copy->size() == 0)
            continue;
        const bool whole = checks.isWhole != nullptr ? checks.isWhole(*copy) : leftover == kept || newOneFlushed;
        if (whole)
            copies.emplace_back(ReadabilityOf(*copy, checks), leftover);
    }
    std::stable_sort(copies.begin(), copies.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    return std::ranges::any_of(copies, [&](const auto &copy) { return PutInPlace(copy.second, path, cutShort); });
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
    // First what a replacement left beside it, which would otherwise bring the file back.
    for (const std::string &leftover : {TemporaryName(converted), KeptName(converted)})
        fileSystem.remove(leftover.c_str());
    const bool writable = DiskFile(std::fopen(converted.c_str(), "r+")) != nullptr;
    if (writable && fileSystem.remove(converted.c_str()) == 0)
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
