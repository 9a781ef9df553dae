/*
 * Shows a scrollable help text over the game. The paragraphs are wrapped to the width of the text
 * box once, on first use, into a list of lines that scrolling and drawing share. helpFirstLine
 * says which of them is at the top of the window; ToggleHelp resets it, the scroll functions keep
 * it in range, and DrawHelpScreen relies on that range without checking it.
 */
#include "ui/help.h"

#include <algorithm>
#include <vector>

#include "ui/info_box.h"
#include "ui/interface_art.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "ui/shops/shop_page.h"
#include "ui/side_panels.h"
#include "world/running_game.h"

namespace vrk {

// An index into HelpLines(), at least 0 and never so large that fewer than ShownLines lines follow
// from it.
int helpFirstLine;

namespace {

// Stands first in a paragraph and is cut off when the line is drawn. If a heading wrapped, only
// its first line would carry the mark, and the rest would look like body text.
constexpr char HeadingMark = '$';

// clang-format off
constexpr std::string_view HelpParagraphs[] = {
    "$Keyboard Shortcuts:",
    "F1:    Open Help Screen",
    "Esc:   Display Main Menu",
    "Tab:   Display Auto-map",
    "Space: Hide all info screens",
    "S: Open Speedbook",
    "B: Open Spellbook",
    "I: Open Inventory screen",
    "C: Open Character screen",
    "Q: Open Quest log",
    "F: Reduce screen brightness",
    "G: Increase screen brightness",
    "Z: Zoom Game Screen",
    "+ / -: Zoom Automap",
    "1 - 8: Use Belt item",
    "F5, F6, F7, F8:     Set hot key for skill or spell",
    "Shift + Left Click: Attack without moving",
    "",
    "$Movement:",
    "If you hold the mouse button down while moving, the character will continue to move in that direction.",
    "",
    "$Combat:",
    "Holding down the shift key and then left-clicking allows the character to attack without moving.",
    "",
    "$Auto-map:",
    "To access the auto-map, click the 'MAP' button on the Information Bar or press 'TAB' on the keyboard. "
    "Zooming in and out of the map is done with the + and - keys. Scrolling the map uses the arrow keys.",
    "",
    "$Picking up Objects:",
    "Useable items that are small in size, such as potions or scrolls, are automatically placed in your 'belt' "
    "located at the top of the Interface bar . When an item is placed in the belt, a small number appears in that"
    " box. Items may be used by either pressing the corresponding number or right-clicking on the item.",
    "",
    "$Gold",
    "You can select a specific amount of gold to drop by right clicking on a pile of gold in your inventory.",
    "",
    "$Skills & Spells:",
    "You can access your list of skills and spells by left-clicking on the 'SPELLS' button in the interface bar. "
    "Memorized spells and those available through staffs are listed here. Left-clicking on the spell you wish to "
    "cast will ready the spell. A readied spell may be cast by simply right-clicking in the play area.",
    "",
    "$Using the Speedbook for Spells",
    "Left-clicking on the 'readied spell' button will open the 'Speedbook' which allows you to select a skill or "
    "spell for immediate use.  To use a readied skill or spell, simply right-click in the main play area.",
    "",
    "$Setting Spell Hotkeys",
    "You can assign up to four Hot Keys for skills, spells or scrolls.  Start by opening the 'speedbook' as "
    "described in the section above. Press the F5, F6, F7 or F8 keys after highlighting the spell you wish to "
    "assign.",
    "",
    "$Spell Books",
    "Reading more than one book increases your knowledge of that spell, allowing you to cast the spell more "
    "effectively.",
};
// clang-format on

constexpr int TextLeft = WideTextBox.textLeft();
constexpr int TextWidth = WideTextBox.textWidth();
constexpr int TitleLine = 2;
constexpr int RuleLine = 5;
constexpr int FirstTextLine = 7;
constexpr int FooterLine = 23;
constexpr int ShownLines = 15;

// Takes as many whole words off the text as fit on a line.
std::string_view TakeLine(std::string_view &text)
{
    // Starts with the whole text and drops a word at a time from the end until the rest fits. The
    // cut is made only at spaces, so each single word has to be narrower than the box.
    std::string_view line = text;
    while (panelFont.textWidth(line, 1) > TextWidth)
        line = line.substr(0, line.rfind(' '));
    // Skips the spaces at the break so that the next line starts with a word: after taking "aa"
    // from "aa bb", the search finds index 3 and "bb" remains. When nothing follows, the search
    // gives npos, and the minimum turns that into the text's length, which empties it.
    text.remove_prefix(std::min(text.find_first_not_of(' ', line.size()), text.size()));
    return line;
}

const std::vector<std::string_view> &HelpLines()
{
    // The views point into string literals, so they stay valid for as long as the list is kept.
    static const std::vector<std::string_view> lines = [] {
        std::vector<std::string_view> wrapped;
        for (std::string_view paragraph : HelpParagraphs) {
            // The body runs before the test so that an empty paragraph still gives one blank line.
            do
                wrapped.push_back(TakeLine(paragraph));
            while (!paragraph.empty());
        }
        return wrapped;
    }();
    return lines;
}

void DrawCaption(int line, std::string_view text)
{
    DrawPanelGlyphsCentred({TextLeft, TextLineRow(line)}, TextWidth, text, PanelTextColour::Gold);
}

void DrawHelpLine(int line, std::string_view text)
{
    const bool heading = text.starts_with(HeadingMark);
    DrawPanelGlyphs({TextLeft, TextLineRow(line)}, text.substr(heading ? 1 : 0),
                    heading ? PanelTextColour::Red : PanelTextColour::White);
}

} // namespace

void ToggleHelp()
{
    if (helpOpen) {
        helpOpen = false;
    } else if (IsShopOpen()) {
        // Drops the old lines first, since AddInfoBoxLine appends and ignores whatever does not
        // fit.
        infoBoxLineCount = 0;
        AddInfoBoxLine("No help available");
        AddInfoBoxLine("while in stores");
        SetRepeatWalk(false);
    } else {
        CloseAllPanels();
        helpFirstLine = 0;
        helpOpen = true;
    }
}

void ScrollHelpUp()
{
    if (helpFirstLine > 0)
        helpFirstLine--;
}

void ScrollHelpDown()
{
    // Stops when the last line is in the window. With 40 lines, 24 may still become 25, but 25 +
    // 15 is 40 and goes no further.
    if (helpFirstLine + ShownLines < std::ssize(HelpLines()))
        helpFirstLine++;
}

void DrawHelpScreen()
{
    DrawSpeechTextBackdrop();
    DrawCaption(TitleLine, "Kavroth Help");
    // Copies its pixels from the border of the box, so the backdrop has to be drawn before it.
    DrawTextBoxSeparator(WideTextBox, RuleLine);
    for (int line = 0; line < ShownLines; line++)
        DrawHelpLine(FirstTextLine + line, HelpLines()[helpFirstLine + line]);
    DrawCaption(FooterLine, "Press ESC to end or the arrow keys to scroll.");
}

} // namespace vrk
