/*
 * Plays a started game through simulated keys, clicks and clock steps, then checks what the
 * panels, menus and maps hold in global state or have painted into the back buffer. The fixture
 * supplies the probes: painted areas are copied out pixel by pixel, and the info box is read as a
 * title followed by its lines. Much of the state follows only when a frame is drawn, so tests run
 * frames or call a draw function between an input and its check. StartGame has to come before
 * anything that touches the hero.
 */
#include <algorithm>

#include "engine/palette.h"
#include "port/settings.h"
#include "saves/saved_game.h"
#include "support/game_test.h"
#include "ui/automap.h"
#include "ui/control_panel.h"
#include "ui/cursor.h"
#include "ui/full_screen_map.h"
#include "ui/game_menu.h"
#include "ui/gold_split.h"
#include "ui/help.h"
#include "ui/hover_info.h"
#include "ui/info_box.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "ui/player_messages.h"
#include "ui/quest_log.h"
#include "ui/screen_messages.h"
#include "ui/speech.h"
#include "ui/spell_book.h"
#include "ui/spell_selector.h"
#include "ui/talk_line.h"
#include "view/frame.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/monsters/monster.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"
#include "world/sounds/speech_table.h"

namespace vrk {
namespace {

using Lines = std::vector<std::string>;

class PanelTest : public GameTest {
protected:
    // Takes screen coordinates and keeps the order of PointsIn, so two copies of the same area can
    // be compared with ==.
    static std::vector<uint8_t> PixelsOf(Rect screenArea)
    {
        std::vector<uint8_t> pixels;
        for (const Point point : PointsIn(screenArea))
            pixels.push_back(backBuffer[BufferOffset(ScreenToBuffer(point))]);
        return pixels;
    }

    // Blank means that every pixel has colour 0. The area must not be empty, because max needs at
    // least one element.
    static bool IsBlank(Rect screenArea) { return std::ranges::max(PixelsOf(screenArea)) == 0; }

    // The title is element 0, so index 2 is the second line below it.
    static Lines InfoBox()
    {
        Lines lines = {infoBoxTitle};
        lines.insert(lines.end(), infoBoxLines, infoBoxLines + infoBoxLineCount);
        return lines;
    }

    // The box is filled in while a frame runs, so the pointer has to move first.
    static Lines InfoBoxAt(Point pointer)
    {
        MovePointer(pointer);
        RunFrames(1);
        return InfoBox();
    }

    static void PressKeys(std::initializer_list<VirtualKey> keys)
    {
        for (const VirtualKey key : keys)
            PressKey(key);
    }

    static Point CentreOf(PanelButton button) { return panelButtonRects[ToInt(button)].centre(); }

    // Sets the known bit as well as a level; the level is what the info box later reports as
    // "Spell Level 1".
    static void Learn(SpellId spell)
    {
        hero().memorisedSpells |= SpellBit(spell);
        hero().spellLevels[spell] = 1;
    }
};

TEST_F(PanelTest, TextIsCutAfterTheLastGlyphThatFitsItsBox)
{
    StartGame();
    ClearViewBuffer();
    DrawPanelTextCentred(100, 50, 132, "AAAAAA", PanelTextColour::Red); // 11 pixels each: the third ends on the edge
    // Two glyphs are expected, in columns 100 to 121. A third would cover 122 to 132, and touching
    // the right edge already counts as not fitting.
    EXPECT_FALSE(IsBlank({111, 35, 11, 16}));
    EXPECT_TRUE(IsBlank({124, 35, 100, 16}));
    for (const uint8_t pixel : PixelsOf({100, 35, 22, 16}))
        EXPECT_LT(pixel, 240) << "a grey that was not turned red";
    // 0xE9 is an accented small e in Latin-1; it shares the glyph of the plain capital.
    EXPECT_EQ(panelFont.frame('\xE9'), panelFont.frame('E'));
}

TEST_F(PanelTest, TheInfoBoxDropsWhatItCannotHold)
{
    ClearInfoBox();
    // Of five lines with 100 letters each, the fifth is dropped, and the fourth is kept but cut to
    // 63 characters.
    for (const char letter : {'a', 'b', 'c', 'd', 'e'})
        AddInfoBoxLine(std::string(100, letter));
    EXPECT_EQ(infoBoxLineCount, 4);
    EXPECT_EQ(infoBoxLines[3], std::string(63, 'd'));
}

TEST_F(PanelTest, AfterTheFirstMessageTheNewestComesNext)
{
    using enum ScreenMessage;
    StartGame();
    // The second Loading repeats a message that is already queued and is not shown again.
    // RichesAbound is queued last but goes in right behind the front message, ahead of Saving.
    for (const ScreenMessage message : {Loading, Saving, Loading, RichesAbound})
        QueueScreenMessage(message);
    for (const ScreenMessage expected : {Loading, RichesAbound, Saving}) {
        // A message is still up at 3499 and gone at 3500. The change is noticed while drawing,
        // hence the second draw after the last step of the clock.
        AdvanceClock(3499);
        DrawScreenMessage();
        EXPECT_EQ(shownScreenMessage, expected);
        AdvanceClock(1);
        DrawScreenMessage();
    }
    EXPECT_EQ(shownScreenMessage, None);
}

TEST_F(PanelTest, EverySpeechScrollsToItsEndInsideItsBox)
{
    StartGame();
    for (const SpeechId speech : EnumValues<SpeechId>()) {
        ClearViewBuffer();
        StartSpeechText(speech);
        // A speech whose entry does not scroll must stay inactive; the loop below is then skipped.
        ASSERT_EQ(speechActive, speechTable[speech].scrolls);
        // The limit of 100 frames turns a text that never ends into a failure instead of a hang.
        for (int frame = 0; frame < 100 && speechActive; frame++) {
            AdvanceClock(8000);
            DrawSpeechText();
        }
        ASSERT_FALSE(speechActive) << ToInt(speech);
        // The buffer is cleared once per speech and not between its frames, so text that strayed
        // into the right, top or bottom margin during any frame is still there to be found.
        ASSERT_TRUE(IsBlank({615, 0, 25, 352}) && IsBlank({0, 0, 640, 25}) && IsBlank({0, 328, 640, 24}))
            << ToInt(speech);
    }
}

TEST_F(PanelTest, TheQuestLogWrapsThroughItsCloseLineAndReplaysASpeech)
{
    using enum VirtualKey;
    StartGame();
    // Quest 4 is active but not logged, so it must get no line.
    for (const int quest : {1, 4, 6, 9}) {
        questStates[static_cast<QuestId>(quest)].state = QuestStateActive;
        questStates[static_cast<QuestId>(quest)].logged = quest != 4;
    }
    PressKey(Q);
    for (const auto &[key, line] : {std::pair{Up, 22}, {Up, 12}, {Down, 22}, {Down, 8}, {Down, 10}}) {
        PressKey(key);
        EXPECT_EQ(questLogSelected, line);
    }
    Click({160, 32 + 12 * 9 + 5});
    EXPECT_TRUE(questLogOpen) << "nothing is on that line";
    Click({160, 32 + 12 * 12 + 5});
    EXPECT_TRUE(speechActive && !questLogOpen);
}

TEST_F(PanelTest, AStatPointIsSpentOnlyByAReleaseOnItsButton)
{
    StartGame();
    hero().statPoints = 5;
    const int magic = hero().baseMagic;
    Click(LevelUpButtonRect.centre());
    ASSERT_TRUE(characterPanelOpen);

    const Point button = statButtonRects[ToInt(Attribute::Magic)].centre();
    // Click would release where it pressed, so the two messages are sent by hand: pressed on the
    // button, released 28 pixels below it.
    SendInput(PointerMessage(MessageId::LeftButtonDown, button, PointerLeftButton));
    SendInput(PointerMessage(MessageId::LeftButtonUp, button + Point{0, 28}));
    RunFrames(2);
    EXPECT_EQ(hero().statPoints, 5);
    Click(button);
    RunFrames(2);
    EXPECT_EQ(hero().statPoints, 4);
    EXPECT_EQ(hero().baseMagic, magic + 1);

    // With every attribute at its maximum and strength then lowered by one, a single point can
    // still be used. The four that are left must be cut to 1.
    for (const Attribute attribute : EnumValues<Attribute>())
        hero().baseAttribute(attribute) = classMaxStats[HeroClass::Warrior][attribute];
    hero().baseStrength--;
    RunFrames(1);
    EXPECT_EQ(hero().statPoints, 1) << "more cannot be spent";
}

TEST_F(PanelTest, TheSelectorLeavesAGapBetweenGroupsAndWrapsAfterElevenIcons)
{
    StartGame();
    // Bits 0 to 8 make nine known spells; together with the scroll and the icon that comes first,
    // that gives eleven.
    hero().memorisedSpells = (1 << 9) - 1;
    hero().scrollSpells = SpellBit(SpellId::Healing);
    const std::vector<SpellSelectorIcon> icons = SpellSelectorIcons();
    ASSERT_EQ(icons.size(), 11U);
    // Icons run leftwards, 56 pixels apart. The place at 544 stays empty after the first group, so
    // the nine spells reach from 488 to 488 - 8 * 56 = 40. That is the eleventh place of the row,
    // and the scroll starts the next one, 56 pixels higher.
    EXPECT_EQ(icons[0].centre, (Point{600, 307}));
    EXPECT_EQ(icons[1].centre, (Point{488, 307}));
    EXPECT_EQ(icons[9].centre, (Point{40, 307}));
    EXPECT_EQ(icons[10].centre, (Point{600, 251}));
}

TEST_F(PanelTest, AHotKeyMovesWithItsSpellAndDiesWithIt)
{
    using enum VirtualKey;
    StartGame();
    Learn(SpellId::HolyBolt);
    PressKey(S);
    // A function key is given to the spell under the pointer, so the icon has to be hovered before
    // the keys are pressed.
    InfoBoxAt(SpellSelectorIcons()[1].centre);
    // The second key takes the spell away from the first, which leaves F7 with nothing.
    PressKeys({F7, F5});
    RunFrames(1);
    EXPECT_EQ(InfoBox(), (Lines{"Holy Bolt Spell", "Damages undead only", "Spell Level 1", "Spell Hot Key #F5"}));
    // S closes the selector again. From here on a function key readies its spell instead of being
    // assigned one.
    PressKeys({S, F7});
    EXPECT_NE(hero().readySpell, SpellId::HolyBolt);
    PressKey(F5);
    EXPECT_EQ(hero().readySpell, SpellId::HolyBolt);

    // The choice is emptied first, so that a spell readied by mistake would show.
    hero().readySpell = SpellId::None;
    hero().memorisedSpells = 0;
    PressKey(F5);
    EXPECT_EQ(hero().readySpell, SpellId::None);
}

TEST_F(PanelTest, TheBookReadiesOnlyWhatTheHeroKnows)
{
    StartGame({.heroClass = HeroClass::Rogue});
    Learn(SpellId::FireWall);
    PressKey(VirtualKey::B);
    // The page tabs are at the foot of the book; this one turns to the second page.
    Click({440, 330});
    EXPECT_EQ(spellBookPage, 1);
    // Entries are 43 pixels high from y 18, so these clicks hit the second entry and then the
    // first. Fire Wall is the only spell that was learned, and it must be the one readied after
    // both.
    Click({350, 18 + 43 + 10});
    Click({350, 18 + 10});
    EXPECT_EQ(hero().readySpell, SpellId::FireWall);
    Click({340, 330});
    // The first entry of the first page is the skill of the hero's class, which needs no learning.
    Click({350, 18 + 10});
    EXPECT_EQ(hero().readySpell, SpellId::TrapDisarm);
    EXPECT_EQ(hero().readySpellType, SpellSourceType::Skill);
}

TEST_F(PanelTest, NumbersOutOfRangeInAHeroShowAsNothing)
{
    StartGame();
    // The casts produce numbers that their enumerations do not name. Drawing has to get through
    // them without using them as an index.
    hero().readySpell = hero().hotKeySpells[0] = static_cast<SpellId>(9999);
    hero().hotKeySpellTypes[0] = static_cast<SpellSourceType>(77);
    hero().beltItems[0].graphic = static_cast<ItemGraphic>(250);
    hero().inventoryGrid[5] = 120;
    // With a maximum of zero there is no ratio from which to fill the flask; its level must come
    // out as 0.
    hero().maxHitPoints = 0;
    inventoryOpen = fullRedraw = true;
    SelectHotKeySpell(0);
    DrawAndPresentFrame();
    DescribeControlPanelAt(CurrentSpellRect.centre());
    // Only the two general lines remain: neither the unknown spell nor its source adds one.
    EXPECT_EQ(InfoBox(), (Lines{"Select current spell button", "Hotkey : 's'"}));
    EXPECT_EQ(hero().lifeFlaskFill, 0);
}

TEST_F(PanelTest, SplittingGoldNeitherMakesNorLosesAny)
{
    using enum VirtualKey;
    StartGame();
    const int gold = hero().gold;
    const int pile = FirstInventoryNumber + FindInventoryItem(myPlayerIndex, ItemBase::Gold);
    OpenGoldSplitDialog(pile, gold);
    // The second 7 is refused because 477 is more than the hero has. Backspace then leaves 4, and
    // the 2 makes 42; had the 7 been accepted, the result would be 472.
    PressKeys({Digit4, Digit7, Digit7, Backspace, Digit2, Return});
    EXPECT_EQ(hero().heldItem.value, 42);
    EXPECT_TRUE(IsHoldingItem() && !goldSplitOpen);
    EXPECT_EQ(hero().gold, gold - 42);
    EXPECT_EQ(CountCarriedGold(myPlayerIndex), gold - 42);

    // Changing the cursor to the hand ends the holding, so the 42 pieces are gone and the count
    // stays at gold - 42 for the rest of the test.
    SetCursorGraphic(CursorId::Hand);
    OpenGoldSplitDialog(pile, gold); // the pile has shrunk behind the dialog's back
    // 99 is within the amount given to the dialog but more than the pile now holds, so nothing may
    // be taken.
    PressKeys({Digit9, Digit9, Return});
    EXPECT_FALSE(IsHoldingItem());
    EXPECT_EQ(CountCarriedGold(myPlayerIndex), gold - 42);

    OpenGoldSplitDialog(pile, gold - 42);
    RemoveInventoryItem(myPlayerIndex, 0);
    EXPECT_FALSE(goldSplitOpen) << "its slot may name another item now";
}

TEST_F(PanelTest, HelpScrollsPastTheAmpersandToItsLastLine)
{
    StartGame();
    PressKey(VirtualKey::F1);
    // Far more presses than there are lines, so the position ends at its limit; the two bounds say
    // roughly where the text has to end.
    for (int press = 0; press < 200; press++)
        PressKey(VirtualKey::Down);
    EXPECT_GT(helpFirstLine, 45);
    EXPECT_LT(helpFirstLine, 70);
    ClearViewBuffer();
    DrawHelpScreen();
    EXPECT_FALSE(IsBlank({32, 286, 100, 11}));
}

TEST_F(PanelTest, TheHeroLearnsAboutAMonsterByKillingItsKind)
{
    StartGame({.level = 1});
    // The monster is not on the map. Setting hoverMonster by hand is enough for the info box to
    // describe it.
    Monster &monster = monsters[AddMonsterOffMap(
        Direction::South, AddLevelMonsterType(MonsterKind::BurningDeadAxe, PlacementFlags::Special), {})];
    hoverMonster = monster.index();
    const auto infoAfter = [](int kills) {
        monsterKillCounts[MonsterKind::BurningDeadAxe] = kills;
        DrawHoverInfo();
        return InfoBox();
    };
    // Fourteen kills tell nothing, fifteen add the resistances, and thirty put the hit points on
    // the line before them.
    EXPECT_EQ(infoAfter(14), (Lines{"Burning Dead", "Total kills : 14"}));
    EXPECT_EQ(infoAfter(15), (Lines{"Burning Dead", "Total kills : 15", "Resists : Fire ", "Immune : Magic "}));
    EXPECT_EQ(infoAfter(30)[2], "Hit Points : 4-6");
}

TEST_F(PanelTest, AButtonActsOnlyIfReleasedOnAndComesUpAgain)
{
    StartGame();
    const Rect area = panelButtonRects[ToInt(PanelButton::Inventory)];
    EXPECT_EQ(InfoBoxAt(area.centre()), (Lines{"Inventory", "Hotkey : 'i'"}));
    const std::vector<uint8_t> released = PixelsOf(area);

    SendInput(PointerMessage(MessageId::LeftButtonDown, area.centre(), PointerLeftButton));
    RunFrames(1);
    EXPECT_NE(PixelsOf(area), released);
    // The release lands on another button: the pressed one must be redrawn as up, and neither of
    // the two may act.
    SendInput(PointerMessage(MessageId::LeftButtonUp, CentreOf(PanelButton::SpellBook)));
    RunFrames(1);
    EXPECT_EQ(PixelsOf(area), released);
    EXPECT_FALSE(IsRightPanelOpen());

    Click(CentreOf(PanelButton::Menu));
    EXPECT_TRUE(IsGameMenuOpen());
    // An open menu does not block the panel; the button closes it and opens its own page with one
    // click.
    Click(area.centre());
    EXPECT_TRUE(inventoryOpen && !IsGameMenuOpen());
}

TEST_F(PanelTest, AFlaskEmptiesFromTheTop)
{
    StartGame();
    RunFrames(1);
    // The two areas meet at y 381. At half life the upper 29 rows must change while the lower 40
    // stay as they were.
    const Rect upper = {96, 352, 88, 29};
    const Rect lower = {96, 381, 88, 40};
    const std::vector<uint8_t> fullUpper = PixelsOf(upper);
    const std::vector<uint8_t> fullLower = PixelsOf(lower);
    SetPlayerHitPoints(myPlayerIndex, hero().maxHitPoints / 2);
    RunFrames(1);
    EXPECT_NE(PixelsOf(upper), fullUpper);
    EXPECT_EQ(PixelsOf(lower), fullLower);
}

TEST_F(PanelTest, TheMenuSavesAndLoads)
{
    using enum VirtualKey;
    StartGame({.level = 1});
    // The menu skips entries that cannot be used, so with nothing to load the second Up ends on
    // New Game.
    PressKeys({Escape, Up, Up});
    EXPECT_STREQ(gameMenuEntries[gameMenuFocus].text, "New Game") << "there is nothing to load yet";
    const int experience = hero().experience;
    Click({320, 140});
    ASSERT_TRUE(savedGameExists && !IsGameMenuOpen());

    hero().experience += 10;
    // The same keys now stop at the entry for loading, because the click above has made a saved
    // game. Getting the old experience back proves that it was loaded.
    PressKeys({Escape, Up, Up, Return});
    EXPECT_EQ(hero().experience, experience);
    EXPECT_EQ(shownScreenMessage, ScreenMessage::None);
    EXPECT_EQ(cursorId, CursorId::Hand);

    myPlayerDead = true;
    PressKey(Escape);
    EXPECT_STREQ(gameMenuEntries[gameMenuFocus].text, "Options") << "the dead cannot save";
}

TEST_F(PanelTest, OptionsTakeEffectAndAreWrittenAtOnce)
{
    using enum VirtualKey;
    const auto setting = [](const char *key) {
        // Starts at -1, which is none of the values expected below.
        int value = -1;
        ReadIniInt(GameSection, key, value);
        return value;
    };
    StartGame();
    gammaPercent = NeutralGamma;
    colourCyclingOn = true;
    PressKeys({Escape, Down, Return});
    Click({538, 225});
    EXPECT_EQ(setting("Gamma Correction"), BrightestGamma);
    // Right has no effect at the bright end, so Left moves one step away from it, to 35.
    PressKeys({Right, Left});
    EXPECT_EQ(gammaPercent, 35);
    // Return on the gamma entry restores the neutral value; on the next entry it switches the
    // cycling off.
    PressKeys({Return, Down, Return});
    EXPECT_EQ(setting("Gamma Correction"), NeutralGamma);
    EXPECT_EQ(setting("Color Cycling"), 0);

    GameMenuEntry volume = {"", nullptr, true, 17};
    // -800 lies between two positions of the slider and settles on 8. Reading it back gives the
    // value of that position, -847, not the number put in.
    volume.setValue(SilentVolume, FullVolume, -800);
    EXPECT_EQ(volume.position, 8);
    EXPECT_EQ(volume.value(SilentVolume, FullVolume), -847);
}

TEST_F(PanelTest, TheAutomapShowsWhatWasSeenInEveryKindOfDungeon)
{
    StartGame();
    PressKey(VirtualKey::Tab);
    EXPECT_TRUE(!automapOn && shownScreenMessage == ScreenMessage::NoAutomapInTown);

    const auto wallPixels = [] {
        ClearViewBuffer();
        DrawAutomapView();
        return std::ranges::count(PixelsOf({0, 40, 640, 312}), 200);
    };
    for (const int level : {1, 5, 9, 13}) {
        GoToLevel(level);
        ToggleAutomap();
        // The level before this one left the scale at its maximum.
        SetAutomapScale(0);
        const auto nearby = wallPixels();
        for (const Point cell : PointsIn(WholeMap))
            MarkAutomapSeen(cell);
        EXPECT_GT(wallPixels(), nearby + 500) << level;

        // Fifty steps go past both limits, so the zoom must stop at its maximum and the scrolled
        // centre in a corner of the map.
        for (int step = 0; step < 50; step++) {
            ZoomAutomapIn();
            ScrollAutomap({-1, 1});
            DrawAutomapView();
        }
        EXPECT_EQ(automapScale, MaxAutomapScale);
        EXPECT_EQ((MegaTileOfCell(ViewCell()) + Point{automapOffsetX, automapOffsetY}), (Point{0, AutomapSize - 1}));
        // Switches the map off, so that the toggle on the next level switches it on.
        ToggleAutomap();
    }
}

TEST_F(PanelTest, TheStarMapCyclesThroughAllItsPictures)
{
    StartGame();
    questTimer = 2400;
    OpenFullScreenMap();
    std::vector<std::vector<uint8_t>> pictures;
    for (int picture = 0; picture < 4; picture++) {
        // A picture stays for five draws. There are three, so the fourth sample has to equal the
        // first.
        for (int draw = 0; draw < 5; draw++)
            DrawMapPicture();
        pictures.push_back(PixelsOf({0, 0, 640, 352}));
    }
    questTimer = 0;
    EXPECT_TRUE(pictures[0] != pictures[1] && pictures[0] != pictures[2] && pictures[0] == pictures[3]);
}

TEST_F(PanelTest, TheTalkLineSendsAndRecalls)
{
    using enum VirtualKey;
    // Frames have to run before a sent message arrives. Only the end of the text is compared,
    // because something precedes it in the log.
    const auto timesHeard = [](std::string_view text) {
        RunFrames(12);
        return std::ranges::count_if(playerMessages, [text](const PlayerMessage &message) {
            return std::string_view(message.text).ends_with(text);
        });
    };
    StartGame({.multiplayer = true});
    PressKeys({Return, H, I, X, Backspace, Return, Return, B, Return});
    EXPECT_EQ(timesHeard(" hi"), 1);
    EXPECT_FALSE(chatOpen || inventoryOpen);

    // The newest line is recalled first, so the second Up reaches "hi".
    PressKeys({Return, Up, Up});
    EXPECT_TRUE(PressTalkButtons({200, 474}));
    EXPECT_FALSE(PressTalkButtons({200, 475})) << "there is no fourth button";
    RunFrames(1);
    PressKey(Return);
    EXPECT_EQ(timesHeard(" hi"), 2);
}

} // namespace
} // namespace vrk
