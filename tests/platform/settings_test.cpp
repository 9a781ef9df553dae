/*
 * Checks the reading, writing and keeping of the settings file. Load writes a text to the real
 * settings path and has it parsed, after which values are asked for by section and key. Writing a
 * value changes the copy in memory and then the file, so tests look at both.
 */
#include "port/settings.h"

#include <filesystem>

#include "host/host.h"
#include "host/ini_format.h"
#include "support/sdl/sdl_test.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

using namespace std::string_literals;

class SettingsTest : public SdlTest {
protected:
    void Load(const std::string &text)
    {
        WriteTextFile(GetIniPath(), text);
        LoadIniFile(GetIniPath());
    }
};

TEST(SettingsFormat, OddFilesComeBackAsOtherVersionsOfTheGameExpect)
{
    // A line before the first section is dropped, a line without an equals sign becomes its own
    // value, and an empty line inside a section becomes a lone equals sign. What follows a
    // section's bracket is lost, but a carriage return at the end of a value is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"[a]\nk=v\n", "[a] \nk=v\n"},
        {"# note\n[a] junk\n;note\nk=v=w", "[a] \nk=v=w\n"},
        {"lost=1\n\n[a\nbare\n\n", "[a] \nbare=bare\n=\n"},
        {"[a]\r\nk=v\r\n", "[a] \nk=v\r\n"},
        {"[\n]\n=", "[] \n]=]\n=\n"},
        {"[a]\nk=\0\xFF"s, "[a] \nk=\0\xFF\n"s},
        {"", ""},
    };
    for (const auto &[text, rewritten] : cases)
        EXPECT_EQ(FormatIni(ParseIni(text)), rewritten);
}

TEST_F(SettingsTest, OnlyTheFirstSectionAndKeyOfANameCount)
{
    // The number ends at the first character that is no digit, so 70abc reads as 70.
    Load("[Kavroth]\nIntro=70abc\nIntro=2\n[Kavroth]\nOther=3\n");
    int value = -1;
    EXPECT_FALSE(ReadIniInt("Kavroth", "Other", value));
    EXPECT_FALSE(ReadIniInt("kavroth", "Intro", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(ReadIniInt("Kavroth", "Intro", value));
    EXPECT_EQ(value, 70);

    WriteIniValue("Kavroth", "Intro", "0");
    EXPECT_EQ(ReadTextFile(GetIniPath()), "[Kavroth] \nIntro=0\nIntro=2\n[Kavroth] \nOther=3\n");
}

TEST_F(SettingsTest, LongValuesAreCutToFit)
{
    // The buffer of 4 holds three characters and the closing zero. Of the twenty digits nine are
    // kept, which fit an int.
    Load("[s]\ntext=abcdef\nnumber=99999999999999999999\n");
    char buffer[4];
    EXPECT_TRUE(ReadIniValue("s", "text", buffer));
    EXPECT_STREQ(buffer, "abc");
    int number = 0;
    ReadIniInt("s", "number", number);
    EXPECT_EQ(number, 999999999);
}

TEST_F(SettingsTest, AMissingPortSettingIsWrittenBack)
{
    // The space before the equals sign belongs to the key, so upscale is not found and its default
    // is added at the end.
    Load("[duskhollow]\nupscale = 0\nfullscreen=0\n");
    EXPECT_EQ(ReadPortSetting("upscale", 1), 1);
    EXPECT_EQ(ReadPortSetting("fullscreen", 1), 0);
    EXPECT_EQ(ReadTextFile(GetIniPath()), "[duskhollow] \nupscale = 0\nfullscreen=0\nupscale=1\n");
}

TEST_F(SettingsTest, AValueThatCannotBeStoredLastsForTheRun)
{
    // A folder in place of the file makes each write fail.
    std::filesystem::create_directory(GetIniPath());
    LoadIniFile(GetIniPath());
    WriteIniInt("s", "k", 5);
    int value = 0;
    EXPECT_TRUE(ReadIniInt("s", "k", value));
    EXPECT_EQ(value, 5);
}

TEST_F(SettingsTest, VolumesAreClampedAndRounded)
{
    Load("[Kavroth]\nSound Volume=-99999\nMusic Volume=-1234\n");
    LoadSoundSettings();
    EXPECT_EQ(soundVolume, SilentVolume);
    EXPECT_FALSE(soundOn);
    // Volumes are rounded to hundreds, here -1234 to -1200.
    EXPECT_EQ(musicVolume, -1200);
    EXPECT_TRUE(musicOn);
}

} // namespace
} // namespace vrk
