// The two programs, played with real key and mouse events, must look alike and share their saves.

#include <algorithm>
#include <filesystem>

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

// What differs from the dialog's background, which stays so while the dialog fades in.
Screenshot InkOf(const Screenshot &shot)
{
    constexpr Point EmptyPlace{320, 260};
    const uint32_t background = shot[EmptyPlace.y * ScreenWidth + EmptyPlace.x];
    Screenshot ink(shot.size());
    for (size_t i = 0; i < shot.size(); i++)
        ink[i] = background != 0 && shot[i] != background ? 1 : 0;
    return ink;
}

// Their TrueType libraries place letters each in a way of its own, yet the text must read the same in both.
TEST_F(BothProgramsTest, SetTheTextOfADialogAlike)
{
    constexpr Rect DataFileError{128, 100, 384, 280};
    InstallGameData();
    std::filesystem::remove(ScratchFolder() + "kavrdat.mpq");
    std::vector<Screenshot> dialogs;
    for (const char *name : {"duskhollow", "duskhollow-sdl1"}) {
        Program program(name, display);
        ASSERT_TRUE(program.waitForOutput("Data File Error")) << program.output();
        Screenshot before = InkOf(display.capture());
        ASSERT_TRUE(Eventually([&] {
            Screenshot after = InkOf(display.capture());
            const bool drawn = Likeness(after, Screenshot(after.size()), DataFileError) < 0.9;
            const bool settled = drawn && Likeness(after, before, DataFileError) == 1;
            before = std::move(after);
            return settled;
        }));
        dialogs.push_back(std::move(before));
    }
    EXPECT_EQ(Likeness(dialogs[0], dialogs[1], DataFileError), 1);
}

class PointerTest : public ProgramTest, public testing::WithParamInterface<const char *> {
protected:
    // Over the control panel, which is otherwise still, only the game's cursor changes what is drawn.
    void ExpectTheCursorAfterPutting(Point position)
    {
        const Screenshot before = display.capture();
        display.movePointer(position);
        const Rect underTheTip{position.x, position.y, 8, 8};
        EXPECT_TRUE(Eventually([&] { return Likeness(display.capture(), before, underTheTip) < 1; }))
            << "No cursor at " << position.x << ", " << position.y;
    }
};

// Tablets, remote desktops and virtual machines put the pointer at a place, and a grabbed pointer must follow them
// there even from the edge of the screen, where a pointer that only reports its motion would be taken back to the
// middle.
TEST_P(PointerTest, TheCursorGoesWhereThePointerIsPut)
{
    InstallGameData();
    Program program(GetParam(), display);
    ASSERT_NO_FATAL_FAILURE(StartAsANewHero());
    EXPECT_NE(Settings().find("grab input=1"), std::string::npos);
    ExpectTheCursorAfterPutting({0, 410});
    ExpectTheCursorAfterPutting({320, 410});
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, PointerTest, testing::Values("duskhollow", "duskhollow-sdl1"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace vrk
