// What scripts/play installs, in the hands of a new user.

#include <cstdlib>

#include "support/program_test.h"

namespace vrk {
namespace {

class InstalledProgramTest : public ProgramTest {
protected:
    // Works on a copy, so that every run is the first. scripts/test says where the original is; run any other way, the
    // test makes do with this build's own program.
    void SetUp() override
    {
        if (const char *installed = std::getenv("DUSKHOLLOW_INSTALLED"))
            std::filesystem::copy(installed, ScratchFolder());
        else
            InstallGameData();
    }
};

TEST_F(InstalledProgramTest, GoesFromItsFirstRunToASavedGameAndBackIn)
{
    {
        Program program("duskhollow", display);
        WaitForACinematic();
        ASSERT_NO_FATAL_FAILURE(WaitFor("title"));
        ASSERT_NO_FATAL_FAILURE(SkipToTheMenu());
        display.press("Up Return"); // Exit
        ASSERT_EQ(program.waitForExit(), 0) << program.output();
        EXPECT_EQ(program.output().find("Not found"), std::string::npos) << program.output();
        EXPECT_EQ(Settings(), "[duskhollow] \nupscale=1\nfullscreen=1\ngrab input=1\nscaling quality=2\n"
                              "[Kavroth] \nIntro=0\nSound Volume=0\nMusic Volume=0\n");
    }
    Screenshot place;
    {
        Program program("duskhollow", display);
        ASSERT_NO_FATAL_FAILURE(StartAsANewHero());
        place = WalkAndStop({120, 80});
        ASSERT_NO_FATAL_FAILURE(SaveAndQuit(program));
    }
    Program program("duskhollow", display);
    ASSERT_NO_FATAL_FAILURE(LoadTheGame());
    EXPECT_GT(Likeness(display.capture(), place), SamePlace);
}

} // namespace
} // namespace vrk
