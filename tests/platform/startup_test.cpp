// How start-up and fatal errors end.

#include <csignal>
#include <filesystem>

#include "host/host.h"
#include "port/fatal.h"
#include "support/sdl/sdl_test.h"
#include "world/levels/level.h"

namespace vrk {
namespace {

using testing::ExitedWithCode;
using StartupTest = SdlTest;

constexpr const char *Headless = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

// A termination signal reaches the program as a request to close its window.
void ExpectFailureWith(const std::string &message)
{
    for (const char *name : {"duskhollow", "duskhollow-sdl1"}) {
        Program program(name, Headless);
        // The program stays open with its message, so the signal may come only once the text has
        // appeared.
        EXPECT_TRUE(program.waitForOutput(message)) << program.output();
        program.signal(SIGTERM);
        EXPECT_EQ(program.waitForExit(), 1) << name;
    }
}

TEST_F(StartupTest, AMissingArchiveIsReported)
{
    ExpectFailureWith("Data File Error: Unable to open kavrdat.mpq.");
}

TEST_F(StartupTest, ADirectoryThatCannotBeWrittenIsReported)
{
    InstallGameData();
    // Permissions would not stop root.
    std::filesystem::create_directory(ScratchFolder() + "Kavroth1ReadOnlyTest.foo");
    ExpectFailureWith("Read-Only Directory Error: Unable to write to location:\n" + ScratchFolder());
}

TEST_F(StartupTest, BothProgramsStartOnAMachineWithoutGraphicsOrSoundCard)
{
    InstallGameData();
    WriteDataFile("gendata/kavroth1.smk", {}); // the logo is cinematic enough
    for (const char *name : {"duskhollow", "duskhollow-sdl1"}) {
        // The second program must also find no settings, or the file left by the first would
        // satisfy the wait below at once.
        std::filesystem::remove(GetIniPath());
        // No audio driver has the name given here, so opening the sound device fails, while the
        // video driver needs no display.
        Program program(name, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=absent");
        // The settings file serves as the sign of progress: the test polls until it ends with this
        // entry.
        const auto reachedTheTitle = [] { return ReadTextFile(GetIniPath()).ends_with("[Kavroth] \nIntro=0\n"); };
        ASSERT_TRUE(Eventually(reachedTheTitle)) << program.output();
        program.signal(SIGTERM);
        EXPECT_EQ(program.waitForExit(), 0) << program.output();
        const std::string settings = ReadTextFile(GetIniPath());
        EXPECT_TRUE(settings.starts_with("[duskhollow] \nupscale=1\nfullscreen=1\ngrab input=1\n")) << settings;
        EXPECT_NE(program.output().find("DUMMY: VFileSetBasePath @ SourceX/host/data_files.cpp:"), std::string::npos)
            << program.output();
    }
}

TEST_F(StartupTest, TheDigestInTheFileErrorIsThatOfTheArchive)
{
    Process("md5sum '" + DataFolder() + "kavrdat.mpq' >digest").waitForExit();
    // The output of md5sum begins with 32 hexadecimal digits, and the file name after them is cut
    // off.
    const std::string digest = ReadTextFile(ScratchFolder() + "digest").substr(0, 32);
    // The call runs in a child process, so its exit does not end the tests.
    EXPECT_EXIT(FatalFileError("a.cel"), ExitedWithCode(1), "values\n" + digest + "\n.*when loading:\na.cel");
}

TEST_F(StartupTest, FatalErrorsNameTheirPlaceAndNeedNoTransport)
{
    // The game counts as one for several players, though no transport was set up; the fatal error
    // must still get as far as its message and exit code.
    maxPlayers = 4;
    EXPECT_EXIT(FatalErrorAt("Title", "Text"), ExitedWithCode(1),
                "Title: Text\n\nThe error occurred at: tests/platform/startup_test.cpp line [0-9]+");
    // The text is cut to 255 characters. The line break in the pattern proves that no more follow.
    EXPECT_EXIT(FatalError("%s", std::string(300, 'x').c_str()), ExitedWithCode(1), "Error: x{255}\n");
}

} // namespace
} // namespace vrk
