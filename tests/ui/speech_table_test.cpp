/*
 * Checks the table of speeches without starting a game: its texts against the font and the width
 * of the box, and its sounds against those expected by the monsters' scenes.
 */
#include "world/sounds/speech_table.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/panel_font.h"

namespace vrk {
namespace {

TEST(SpeechTableTest, EveryTextCanBeShownToItsEnd)
{
    constexpr int BoxWidth = 542;
    for (const SpeechEntry &speech : speechTable) {
        ASSERT_NE(speech.text, nullptr);
        const std::string text = speech.text;
        // The bar marks the end of a text and is cut off below, so it is not looked up in the
        // font.
        ASSERT_TRUE(text.ends_with("\n|")) << text;
        std::istringstream words(text.substr(0, text.size() - 1));
        // Lines are broken between words, so a single word wider than the box could not be made to
        // fit.
        for (std::string word; words >> word;) {
            EXPECT_LE(medFont.textWidth(word, 2), BoxWidth) << word;
            for (const char letter : word)
                EXPECT_NE(medFont.frame(letter), 0) << "the font lacks a letter of " << word;
        }
    }
}

// A greeting that scrolled would hide its shop; a quest that did not would be hidden by it.
TEST(SpeechTableTest, OnlyGreetingsTauntsAndCowsAreUnwritten)
{
    // Collecting the numbers first lets one failure show every difference.
    std::set<int> unwritten;
    for (const SpeechId id : EnumValues<SpeechId>()) {
        if (!speechTable[id].scrolls)
            unwritten.insert(ToInt(id));
    }
    EXPECT_EQ(unwritten, (std::set{10, 35, 36, 110, 150, 160, 169, 179, 188, 200, 212, 224, 247, 248}));
}

TEST(SpeechTableTest, TheMonstersLastWordsHaveTheSoundsThatTheyWaitFor)
{
    // Each sound is named here independently of the table, so an entry given the wrong one fails.
    EXPECT_EQ(speechTable[SpeechId::VevaduvezBetrayal].sound, Sfx::Vevaduvez03);
    EXPECT_EQ(speechTable[SpeechId::RodivurGreeting].sound, Sfx::RodivurGreeting);
    EXPECT_EQ(speechTable[SpeechId::RozivurerThanks].sound, Sfx::Rozivurer03);
    EXPECT_EQ(speechTable[SpeechId::WarlordChallenge].sound, Sfx::WarlordGreeting);
    EXPECT_EQ(speechTable[SpeechId::RuvizevAttack].sound, Sfx::Ruvizev04);
    EXPECT_EQ(speechTable[SpeechId::VozoAttack].sound, Sfx::Vozo02);
}

} // namespace
} // namespace vrk
