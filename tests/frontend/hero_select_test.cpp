/*
 * Drives the hero selection dialog through all its screens against a store kept in memory. Each
 * test fills saved, queues its input and calls Run, which returns when a hero is chosen or the
 * player backs out. The dialog reaches the heroes only through Store, so saved and namesOffered
 * show exactly what it asked for. Both are global and must be emptied for each test.
 */
#include <vector>

#include "KavrothUI/screen.h"
#include "base/text.h"
#include "host/host.h"
#include "port/front_end.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

constexpr Point OkButton{300, 445};
constexpr Point DeleteButton{420, 445};
constexpr Point YesRow{320, 400};

constexpr Point HeroRow(int row)
{
    // Rows are 26 pixels apart, so row 1 is at y 286.
    return {400, 260 + 26 * row};
}

std::vector<HeroSummary> saved;
std::vector<std::string> namesOffered; // to the store, for creation

// The functions have no captures, so they work on the globals above.
constexpr HeroStore Store{
    [](HeroReport report) {
        for (const HeroSummary &hero : saved)
            report(hero);
    },
    [](uint8_t heroClass) { return HeroStats{.strength = static_cast<uint16_t>(10 + heroClass)}; },
    [](HeroSummary &hero) {
        // Noted before the refusal below, so a name missing from the list was turned down by the
        // dialog itself.
        namesOffered.emplace_back(hero.name);
        if (std::string_view(hero.name) == "Refused")
            return false;
        hero.slot = static_cast<int8_t>(saved.size());
        saved.push_back(hero);
        return true;
    },
    [](const HeroSummary &hero) {
        // Goes by slot, so the heroes' names play no part in what is deleted.
        std::erase_if(saved, [&](const HeroSummary &other) { return other.slot == hero.slot; });
    },
};

class HeroSelectTest : public FrontEndTest {
protected:
    HeroSelectTest()
    {
        saved.clear();
        namesOffered.clear();
    }

    // "H0" is the oldest, and so the last in the list.
    static void SaveHeroes(int count)
    {
        saved.resize(count);
        for (int i = 0; i < count; i++) {
            FormatText(saved[i].name, "H%d", i);
            saved[i].slot = static_cast<int8_t>(i);
        }
    }

    HeroDialogResult Run() { return RunHeroSelectDialog(Store, false, chosen); }

    static void ThenExpectFocus(int index, int top)
    {
        // Captures by value, since the step runs after this function has returned. The focus and
        // scroll position are read only then.
        Then([=] {
            EXPECT_EQ(uiFocusedIndex, index);
            EXPECT_EQ(*uiScrollPosition, top);
        });
    }

    HeroSummary chosen;
};

TEST_F(HeroSelectTest, ANewPlayerStartsAtTheClassesAndNamesAHero)
{
    // With no heroes saved there is no list to go back to, so Escape leaves the dialog.
    ThenPress(SDLK_ESCAPE);
    EXPECT_EQ(Run(), HeroDialogResult::Back);

    ThenPress(SDLK_DOWN, 3);
    ThenPress(SDLK_RETURN, 2); // an empty name is not taken
    // The name is kept with one byte for each character: the third becomes 0xEB, and the euro
    // sign, which has no such byte, becomes '?'.
    ThenType("Zo\xC3\xAB\xE2\x82\xACxy");
    // Left erases like Backspace, so the two keys remove 'y' and 'x'.
    ThenPress(SDLK_LEFT);
    ThenPress(SDLK_BACKSPACE);
    ThenType("-and-far-too-long");
    ThenPress(SDLK_SPACE);
    EXPECT_EQ(Run(), HeroDialogResult::NewGame);
    // Fifteen characters are kept, and the rest of what was typed is dropped.
    EXPECT_STREQ(chosen.name, "Zo\xEB?-and-far-to");
    EXPECT_EQ(chosen.heroClass, 2);
    EXPECT_EQ(chosen.stats.strength, 12);
    EXPECT_EQ(saved.size(), 1U);
}

TEST_F(HeroSelectTest, AfterAFailedCreationTheNameCanBeTypedAgain)
{
    ThenPress(SDLK_RETURN);
    ThenType("Refused");
    ThenPress(SDLK_RETURN);
    ThenClick({300, 275}); // the dialog's button
    // The field is empty again after the dialog, or the name would be "RefusedAnn".
    ThenType("Ann");
    ThenClick(OkButton);
    EXPECT_EQ(Run(), HeroDialogResult::NewGame);
    EXPECT_STREQ(chosen.name, "Ann");
}

TEST_F(HeroSelectTest, ANameOfSpacesAloneIsRefusedLikeAnEmptyOne)
{
    ThenPress(SDLK_RETURN);
    ThenPress(SDLK_SPACE); // only sounds, and then types a space
    ThenType(" ");
    ThenPress(SDLK_SPACE);
    ThenPress(SDLK_RETURN);
    ThenPress(SDLK_BACKSPACE, 2);
    ThenType("Bo");
    ThenPress(SDLK_RETURN);
    EXPECT_EQ(Run(), HeroDialogResult::NewGame);
    // The names made of spaces never reached the store.
    EXPECT_EQ(namesOffered, std::vector<std::string>{"Bo"});
}

// Spaces at the ends cannot be seen: " H0" is H0 again, and " Ann " is Ann.
TEST_F(HeroSelectTest, ANameThatAHeroHasInAnyCaseOrWithSpacesAroundIsRefusedAndTypedAgain)
{
    for (const char *namesake : {"h0", " H0", "H0  ", " h0 "}) {
        saved.clear();
        namesOffered.clear();
        SaveHeroes(1);
        ThenPress(SDLK_DOWN);
        // Once for the "New Hero" row below H0, and once for the first class.
        ThenPress(SDLK_RETURN, 2);
        ThenType(namesake);
        ThenPress(SDLK_RETURN);
        ThenPress(SDLK_RETURN); // the dialog, which says why
        ThenType(" Ann ");
        ThenPress(SDLK_RETURN);
        EXPECT_EQ(Run(), HeroDialogResult::NewGame) << namesake;
        EXPECT_STREQ(chosen.name, "Ann") << namesake;
        EXPECT_EQ(namesOffered, std::vector<std::string>{"Ann"}) << namesake;
        // The hero already there keeps his name as it was written.
        EXPECT_STREQ(saved[0].name, "H0") << namesake;
    }
}

TEST_F(HeroSelectTest, EveryDeletionAsksFirst)
{
    SaveHeroes(3);
    // The list is H2, H1, H0 and then "New Hero", with H2 selected. Each deletion moves the rows
    // below it up.
    ThenPress(SDLK_DELETE);
    ThenPress(SDLK_RETURN); // H2 goes
    ThenClick(DeleteButton);
    // Moves from yes, which is preselected, to no.
    ThenPress(SDLK_DOWN);
    ThenPress(SDLK_RETURN); // H1 stays
    // Row 1 is H0 now that H2 is gone. Once H0 goes too, the same row is "New Hero".
    ThenClick(HeroRow(1));
    ThenClick(DeleteButton);
    ThenClick(YesRow); // H0 goes
    ThenClick(HeroRow(1));
    ThenPress(SDLK_DELETE); // "New Hero" cannot be deleted
    ThenClick(DeleteButton);
    ThenClick(HeroRow(4)); // below the last row
    ThenClick(HeroRow(0));
    ThenClick(HeroRow(0));
    // Single clicks on a row only select it; the double click starts the game.
    ThenClick(HeroRow(0), 2);
    EXPECT_EQ(Run(), HeroDialogResult::NewGame);
    EXPECT_STREQ(chosen.name, "H1");
    EXPECT_EQ(saved.size(), 1U);
}

TEST_F(HeroSelectTest, AHeroWithASavedGameIsOfferedIt)
{
    SaveHeroes(1);
    saved[0].hasSavedGame = true;
    ThenPress(SDLK_RETURN);
    ThenPress(SDLK_ESCAPE);
    // The first press chooses the hero again after the step back, and the second takes the load
    // entry, which is preselected.
    ThenPress(SDLK_RETURN, 2);
    EXPECT_EQ(Run(), HeroDialogResult::LoadGame);

    ThenPress(SDLK_RETURN);
    ThenPress(SDLK_UP);
    ThenPress(SDLK_RETURN);
    EXPECT_EQ(Run(), HeroDialogResult::NewGame);
}

TEST_F(HeroSelectTest, ALongListScrollsByRowsPagesAndItsBar)
{
    SaveHeroes(10);
    ThenPress(SDLK_DOWN);
    ThenPress(SDLK_PAGEDOWN);
    // Eleven rows with "New Hero", six of them in view. A page is five rows, so focus goes from 1
    // to 6 and the top row from 0 to 5.
    ThenExpectFocus(6, 5);
    ThenPress(SDLK_PAGEDOWN);
    ThenPress(SDLK_DOWN);
    // Another page and one more row stop at the last row, 10, without wrapping round.
    ThenExpectFocus(10, 5);
    ThenClick({595, 290}); // the track above the thumb
    ThenExpectFocus(5, 0);
    ThenClick({595, 418}); // the lower arrow
    ThenExpectFocus(6, 1);
    ThenClick(OkButton);
    Run();
    // The newest hero, H9, is in row 0, so row 6 is H3.
    EXPECT_STREQ(chosen.name, "H3");
}

TEST_F(HeroSelectTest, ItWorksWithoutItsPictures)
{
    SaveHeroes(10);
    looseFileRoot = ScratchFolder();
    // The bar takes clicks even without its pictures: this one, below the thumb, moves a page from
    // row 0 to row 5, which is H4.
    ThenClick({595, 400});
    ThenPress(SDLK_RETURN);
    Run();
    EXPECT_STREQ(chosen.name, "H4");
}

} // namespace
} // namespace vrk
