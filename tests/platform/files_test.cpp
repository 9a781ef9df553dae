/*
 * Checks where game files are found, how saves reach the disk, and the compression of buffers.
 * Archives are made with StormLib in the scratch folder, and each entry holds its archive's name,
 * so the contents tell which source won. Saves go through a file held in memory, which is written
 * to a temporary name at closing and then takes the place of the old file. The failure tests put
 * folders and symbolic links in the way, which also works for root.
 */
#include "port/files.h"

#include <filesystem>

#include <StormLib.h>

#include "host/disk.h"
#include "host/host.h"
#include "port/compression.h"
#include "port/memory_file.h"
#include "startup.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;
using FilesTest = SdlTest;

// Every entry holds the archive's own name.
void MakeArchive(const std::string &name, std::initializer_list<const char *> entries)
{
    HANDLE archive = nullptr;
    ASSERT_TRUE(SFileCreateArchive((ScratchFolder() + name).c_str(), 0, 16, &archive));
    for (const char *entry : entries) {
        HANDLE file = nullptr;
        // StormLib wants the size of the entry before its data, and exactly that much must be
        // written.
        ASSERT_TRUE(SFileCreateFile(archive, entry, 0, name.size(), 0, MPQ_FILE_IMPLODE, &file));
        SFileWriteFile(file, name.data(), name.size(), 0);
        SFileFinishFile(file);
    }
    // Closing completes the archive on disk, so it must come before the game opens it.
    SFileCloseArchive(archive);
}

std::string Contents(std::string_view name)
{
    return std::string(AsText(ReadOptionalFile(name)));
}

TEST_F(FilesTest, ALooseFileOverridesThePatchWhichOverridesTheMainArchive)
{
    MakeArchive("kavrdat.mpq", {"ui_art\\title.pcx", "Data\\Main.CEL", "Data\\Patched.CEL", "Data\\Loose.CEL"});
    MakeArchive("patch_rt.mpq", {"Data\\Patched.CEL", "Data\\Loose.CEL"});
    WriteDataFile("data/loose.cel", AsBytes("loose"));
    fs::create_directory(ScratchFolder() + "data/main.cel"); // not a file, so no override
    OpenDataArchives();

    EXPECT_EQ(Contents("Data\\Main.CEL"), "kavrdat.mpq");
    EXPECT_EQ(Contents("Data\\Patched.CEL"), "patch_rt.mpq");
    EXPECT_EQ(Contents("Data\\Loose.CEL"), "loose");
    EXPECT_EQ(VFileOpenFile("Data\\Absent.CEL"), nullptr);
    // A name too long for the system counts as absent.
    EXPECT_EQ(VFileOpenFile(std::string(5000, 'x')), nullptr);

    uint8_t tooMuch[64];
    // The entry has 11 bytes and the loose file 5. Asking for 64 fails for both: a short read is
    // no success.
    EXPECT_FALSE(VFileOpenFile("Data\\Main.CEL")->read(tooMuch));
    EXPECT_FALSE(VFileOpenFile("Data\\Loose.CEL")->read(tooMuch));
}

TEST_F(FilesTest, LongPathsAreKeptWhole)
{
    // Each folder name keeps within the usual 255 characters, but the whole path exceeds 400.
    const std::string folder = ScratchFolder() + std::string(200, 'a') + '/' + std::string(200, 'b') + '/';
    fs::create_directories(folder);
    fs::create_symlink(folder, ScratchFolder() + "link");
    EXPECT_EQ(ReadLinkTarget(ScratchFolder() + "link"), folder);

    // Nothing has made x.sv yet. OpenExisting still yields a file, and closing it puts it on the
    // disk.
    EXPECT_TRUE(CloseFileOrEventHandle(CreateFileA(folder + "x.sv", FileDisposition::OpenExisting)));
    EXPECT_TRUE(FileExists(folder + "x.sv"));
    DeleteFileByPath(folder + "x.sv");
    EXPECT_FALSE(FileExists(folder + "x.sv"));
}

TEST_F(FilesTest, AMemoryFileReachesTheDiskOnlyWhenClosed)
{
    const std::string path = ScratchFolder() + "a/b.sv";
    WriteTextFile(path, "old");
    std::unique_ptr<MemoryFile> file = CreateFileA(ScratchFolder() + "a\\b.sv", FileDisposition::OpenExisting);
    uint8_t bytes[8];
    EXPECT_EQ(ReadMemoryFile(*file, bytes), 3U);
    EXPECT_EQ(ReadMemoryFile(*file, bytes), 0U);

    // Moving to position 5 in a file of 3 bytes makes it 6 long, filled with zeros. Writing four
    // bytes there gives 9, and cutting at 8 drops the exclamation mark.
    SetFilePointer(*file, 5);
    EXPECT_EQ(GetMemoryFileSize(*file), 6U);
    WriteMemoryFile(*file, AsBytes("new!"));
    SetFilePointer(*file, 8);
    SetEndOfMemoryFile(*file);
    EXPECT_EQ(ReadTextFile(path), "old");

    EXPECT_TRUE(CloseFileOrEventHandle(std::move(file)));
    // The length is given because the text has zeros inside, where a plain literal would end.
    EXPECT_EQ(ReadTextFile(path), std::string("old\0\0new", 8));
    EXPECT_FALSE(FileExists(path + ".tmp"));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole)
{
    const std::string path = ScratchFolder() + "hero.sv";
    WriteTextFile(path, "old");
    // The temporary file leads to a device that refuses all data as if the disk were full, so the
    // save fails before the old file is replaced.
    fs::create_symlink("/dev/full", path + ".tmp");
    std::unique_ptr<MemoryFile> file = CreateFileA(path, FileDisposition::CreateAlways);
    WriteMemoryFile(*file, AsBytes("new"));

    OpenWindow();
    // The key is arranged beforehand because the dialog comes up inside the closing call.
    ThenPress(SDLK_RETURN); // the dialog about disk space
    EXPECT_FALSE(CloseFileOrEventHandle(std::move(file)));
    EXPECT_EQ(ReadTextFile(path), "old");
}

TEST_F(FilesTest, AFileThatCannotBeReadDoesNotOpenAsEmpty)
{
    fs::create_directory(ScratchFolder() + "folder.sv");
    // A link to itself can never be opened. Neither this nor a folder is the same as a missing
    // file, which would open empty.
    fs::create_symlink("loop.sv", ScratchFolder() + "loop.sv");
    EXPECT_EQ(CreateFileA(ScratchFolder() + "folder.sv", FileDisposition::OpenExisting), nullptr);
    EXPECT_EQ(CreateFileA(ScratchFolder() + "loop.sv", FileDisposition::OpenExisting), nullptr);
}

TEST(Compression, WhatShrinksComesBackAndTheRestIsLeftAlone)
{
    Bytes plain(4096);
    // Each value comes seven times in a row, and the pattern repeats after 35 bytes, so it shrinks
    // well.
    for (size_t i = 0; i < plain.size(); i++)
        plain[i] = static_cast<uint8_t>(i / 7 % 5);
    Bytes buffer = plain;
    const uint32_t length = ImplodeBuffer(buffer);
    ASSERT_LT(length, plain.size());
    // The 4096 bytes do not fit in 4000, so this is refused; the data must survive, since the next
    // call unpacks the same buffer.
    EXPECT_EQ(ExplodeBuffer(std::span(buffer).first(4000), length), std::nullopt);
    EXPECT_EQ(ExplodeBuffer(buffer, length), plain.size());
    EXPECT_EQ(buffer, plain);

    Bytes tiny = {1, 2, 3};
    // A buffer that would not get smaller keeps its length and its bytes.
    EXPECT_EQ(ImplodeBuffer(tiny), 3U);
    EXPECT_EQ(tiny, (Bytes{1, 2, 3}));
    Bytes garbage(100, 0xEE);
    EXPECT_EQ(ExplodeBuffer(garbage, 50), std::nullopt);
}

} // namespace
} // namespace vrk
