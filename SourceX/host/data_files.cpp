// Finds a data file among the loose files and the two archives.

#include <sys/stat.h>

#include "base/text.h"
#include "host/disk.h"
#include "host/host.h"
#include "port/fatal.h"
#include "port/files.h"
#include "startup.h"

namespace vrk {

std::unique_ptr<VArchive> mainArchive;
std::unique_ptr<VArchive> patchArchive;
std::string looseFileRoot;

namespace {

// Far above any file of the game: a damaged archive must not make us allocate gigabytes.
constexpr uint32_t MaxOptionalFileSize = 256 * 1024 * 1024;

class LooseFile final : public VFile {
public:
    LooseFile(DiskFile file, uint32_t size) : file_(std::move(file)), size_(size) {}

    uint32_t size() const override { return size_; }

    bool read(std::span<uint8_t> bytes) override
    {
        std::rewind(file_.get());
        // One item of the full length is asked for, so fread returns 1 only when every byte
        // arrived. For an empty span it would return 0, hence the test before it.
        return bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, file_.get()) == 1;
    }

private:
    DiskFile file_;
    uint32_t size_;
};

std::unique_ptr<VFile> OpenLooseFile(std::string_view name)
{
    // Only the name is converted, not the root: "UI_Art\Title.pcx" is looked up as
    // "ui_art/title.pcx", so loose files need lowercase names.
    const std::string path = looseFileRoot + ToLower(WithForwardSlashes(name));
    struct stat status;
    // On some systems fopen also opens a directory for reading, so anything but a regular file is
    // turned away first.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    DiskFile file(std::fopen(path.c_str(), "rb"));
    if (file == nullptr)
        return nullptr;
    return std::make_unique<LooseFile>(std::move(file), static_cast<uint32_t>(status.st_size));
}

} // namespace

std::unique_ptr<VFile> VFileOpenFile(std::string_view name)
{
    // The first match wins: a loose file hides the patch archive's copy, which hides the main
    // archive's. An archive that is not open is passed over.
    std::unique_ptr<VFile> file = OpenLooseFile(name);
    if (file == nullptr && patchArchive != nullptr)
        file = patchArchive->open(name);
    if (file == nullptr && mainArchive != nullptr)
        file = mainArchive->open(name);
    if (file == nullptr)
        std::fprintf(stderr, "%s: Not found: %s\n", __func__, std::string(name).c_str());
    return file;
}

std::vector<uint8_t> ReadOptionalFile(std::string_view name)
{
    const std::unique_ptr<VFile> file = VFileOpenFile(name);
    // The size is checked before the buffer is allocated. Missing, oversized, unreadable and empty
    // files all give the same empty result.
    if (file == nullptr || file->size() > MaxOptionalFileSize)
        return {};
    Bytes contents(file->size());
    if (!file->read(contents))
        contents.clear();
    return contents;
}

std::unique_ptr<VArchive> OpenArchiveInDirs(std::string_view name)
{
    std::unique_ptr<VArchive> archive = VFileOpenArchive(ProgramDirectory() + std::string(name));
    if (archive != nullptr)
        LogDummyCall("VFileSetBasePath");
    return archive;
}

void OpenDataArchives()
{
    mainArchive = OpenArchiveInDirs(MainArchiveName);
    // The test is for the data, not for the archive: a complete set of loose files will do.
    if (VFileOpenFile("ui_art\\title.pcx") == nullptr)
        FatalMissingArchive();
    // Opened after the test, so a patch alone cannot pass for the game's data. It may be absent.
    patchArchive = OpenArchiveInDirs("patch_rt.mpq");
}

void CloseDataArchives()
{
    mainArchive.reset();
    patchArchive.reset();
}

} // namespace vrk
