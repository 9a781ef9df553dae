// The two programs, played with real key and mouse events, must look alike and share their saves.

#include "support/program_test.h"

namespace vrk {
namespace {

using BothProgramsTest = ProgramTest;

TEST_F(BothProgramsTest, EachContinuesWhereTheOtherSaved)
{
    InstallGameData();
    Screenshot place;
    {
        Program program("duskhollow-sdl1", display);
        WaitForACinematic();
        ASSERT_NO_FATAL_FAILURE(StartAsANewHero());
        place = WalkAndStop({120, 80});
        ASSERT_NO_FATAL_FAILURE(SaveAndQuit(program));
    }
    {
        Program program("duskhollow", display);
        ASSERT_NO_FATAL_FAILURE(LoadTheGame());
        EXPECT_GT(Likeness(display.capture(), place), SamePlace);
        place = WalkAndStop({520, 180});
        ASSERT_NO_FATAL_FAILURE(SaveAndQuit(program));
    }
    Program program("duskhollow-sdl1", display);
    ASSERT_NO_FATAL_FAILURE(LoadTheGame());
    EXPECT_GT(Likeness(display.capture(), place), SamePlace);
}

} // namespace
} // namespace vrk
