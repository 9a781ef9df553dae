// The two programs, played with real key and mouse events, must look alike and share their saves.

#include "support/program_test.h"

namespace vrk {
namespace {

using BothProgramsTest = ProgramTest;

// Debian's SDL 1.2 mixer brings SDL 2 along, through its music libraries, but the program itself must not ask for it.
TEST(Sdl1Program, IsLinkedAgainstSdl12AndNotSdl2)
{
    ASSERT_EQ(Process("readelf -d '" + BuildFolder() + "duskhollow-sdl1' >needed").waitForExit(), 0);
    const std::string needed = ReadTextFile(ScratchFolder() + "needed");
    for (const char *library : {"[libSDL-1.2.so", "[libSDL_mixer-1.2.so", "[libSDL_ttf-2.0.so"})
        EXPECT_NE(needed.find(library), std::string::npos) << library;
    EXPECT_EQ(needed.find("[libSDL2"), std::string::npos) << needed;
}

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
