/*
 * Renames a hero through the menu's callback and checks that refused names change nothing.
 */
#include "ui/hero_choice.h"

#include "saves/hero_slots.h"
#include "support/game_test.h"

namespace vrk {
namespace {

using HeroChoiceTest = GameTest;

TEST_F(HeroChoiceTest, ARenameNeedsAWellFormedNameThatIsFree)
{
    StartGame({.name = "Other"});
    StartGame({.heroClass = HeroClass::Rogue, .name = "Ann"});
    // OTHER differs from the first hero's name only in case and still counts as taken.
    for (const char *refused : {"", "two words", "a/b", "tab\t", "\xA9", "OTHER"}) {
        UiRenameHeroCallback("Ann", refused);
        EXPECT_STREQ(hero().name, "Ann") << refused;
    }

    UiRenameHeroCallback("Ann", "Zo\xEB");
    EXPECT_STREQ(playerName, "Zo\xEB");
    EXPECT_STREQ(playerDescription, "KRTL 1 1 0 20 15 30 20 100 0");

    // Listing the heroes afresh shows whether the new name also reached the saves.
    StopGame();
    ListSavedHeroes([](const HeroSummary &) {});
    EXPECT_STREQ(heroSlotNames[1], "Zo\xEB");
}

} // namespace
} // namespace vrk
