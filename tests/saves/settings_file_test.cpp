// The settings file, which is replaced on disk as a save is, on the test port's disk that will not rename over a file.
#include <filesystem>
#include <optional>

#include "base/text.h"
#include "host/host.h"
#include "port/settings.h"
#include "saves/save_files.h"
#include "support/game_test.h"

namespace vrk {
namespace {

constexpr std::string_view Key = "Gamma Correction";
// Both texts have the same length and differ in one digit, so only a comparison of the whole text
// tells which of them a start has found.
const std::string OldSettings = "[Kavroth] \nGamma Correction=70\n";
const std::string NewSettings = "[Kavroth] \nGamma Correction=90\n";

// Nothing for a file that is not there.
using Text = std::optional<std::string>;

class SettingsFileTest : public GameTest {
protected:
    static std::string Path() { return GetIniPath(); }

    // The file and what a replacement left beside it.
    static void PutFiles(const Text &file, const Text &temporary = std::nullopt, const Text &kept = std::nullopt)
    {
        // An absent text leaves no file, while an empty one leaves a file of no bytes, and the
        // cases below tell these apart. Removing first clears what an earlier round left.
        for (const auto &[suffix, text] : {std::pair{"", file}, {".tmp", temporary}, {".old", kept}}) {
            std::filesystem::remove(Path() + suffix);
            if (text)
                test::PutFileBytes(Path() + suffix, Bytes(text->begin(), text->end()));
        }
    }

    // What the next start finds.
    static std::string SettingsAtStart()
    {
        // The load must come first, since it is what settles which of the files counts. The answer
        // is then read from the disk, not from the values in memory.
        LoadIniFile(Path());
        const Bytes bytes = test::FileBytesAt(Path());
        return std::string(AsText(bytes));
    }
};

TEST_F(SettingsFileTest, WhereverAWriteFailsOrStopsTheNextStartHasTheOldSettingsOrTheNew)
{
    // An unbroken write over old settings is run once to count its disk calls, so that the loops
    // below can break each of them in turn.
    PutFiles(OldSettings);
    LoadIniFile(Path());
    const int callsBefore = port.diskCalls;
    WriteIniInt(GameSection, Key, 90);
    const int steps = port.diskCalls - callsBefore;
    ASSERT_GT(steps, 5) << "the old file was renamed over";

    for (const bool first : {false, true}) {
        for (const DiskFault fault : {DiskFault::Fails, DiskFault::Stops}) {
            for (int step = 0; step < steps; step++) {
                const std::string what = Format("%s write %s at step %d", first ? "the first" : "a later",
                                                fault == DiskFault::Fails ? "fails" : "stops", step);
                PutFiles(first ? Text() : OldSettings);
                // Without this load the 90 of the round before would still be in memory when the
                // next write begins.
                LoadIniFile(Path());
                port.diskFault = fault;
                // Counted from where diskCalls stands after the load, so that step 0 is the first
                // call of the write itself. With 40 calls made, step 3 sets 43.
                port.brokenDiskCall = port.diskCalls + step;
                WriteIniInt(GameSection, Key, 90);
                // The fault is lifted before the next start is played, which must find its files
                // on a working disk.
                port.brokenDiskCall = -1;

                const std::string found = SettingsAtStart();
                EXPECT_TRUE(found == NewSettings || found == (first ? "" : OldSettings)) << what << ": " << found;
            }
        }
    }
}

TEST_F(SettingsFileTest, WhatAWriteLeftBesideTheSettingsIsTakenOnlyWhenItIsKnownWhole)
{
    // Twelve characters reach just past the section's line, to the G of the key, so the text looks
    // like settings but holds no value.
    const std::string cut = NewSettings.substr(0, 12);
    const struct {
        const char *what;
        Text file, temporary, kept;
        std::string found;
    } cases[] = {
        {"the old settings stood aside", {}, {}, OldSettings, OldSettings},
        {"the new ones, which had reached the disk before the old stood aside",
         {},
         NewSettings,
         OldSettings,
         NewSettings},
        {"the new ones, which may have been cut short, where the old never stood aside", {}, cut, {}, ""},
        {"an empty file, where the old stood aside", "", {}, OldSettings, OldSettings},
        {"the file itself", OldSettings, NewSettings, OldSettings, OldSettings},
    };
    // A temporary file counts only where the old settings stand aside and the file itself is gone.
    // A file that has content wins over both leftovers.
    for (const auto &[what, file, temporary, kept, found] : cases) {
        PutFiles(file, temporary, kept);
        EXPECT_EQ(SettingsAtStart(), found) << what;
    }
}

TEST_F(SettingsFileTest, SettingsThatAreNoFileAreNeitherReadNorWrittenOver)
{
    // /dev/zero never ends, so a load that read it to its end would not return.
    std::filesystem::create_symlink("/dev/zero", Path());
    LoadIniFile(Path());
    WriteIniInt(GameSection, Key, 90);
    int value = 0;
    // The value is still kept in memory, though it cannot go to the disk.
    EXPECT_TRUE(ReadIniInt(GameSection, Key, value));
    EXPECT_EQ(value, 90);
    // A replacement by renaming would have put a plain file where the link is.
    EXPECT_EQ(std::filesystem::read_symlink(Path()), "/dev/zero");
}

} // namespace
} // namespace vrk
