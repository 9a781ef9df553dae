/*
 * Edits, sends and draws one chat line, with a ring of earlier lines and a button for each other
 * player that switches him on or off as a recipient. Input is taken only while chatOpen is set.
 * Editing keys and typed characters arrive through separate functions, and Return sends the text
 * before closing the line. A button press only marks the button for drawing; the release does the
 * switching. Drawing also shortens talkText when its rows are full.
 */
#include "ui/talk_line.h"

#include <algorithm>
#include <string>

#include "engine/draw_sprite.h"
#include "net/send.h"
#include "ui/control_panel.h"
#include "ui/interface_art.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "world/players/player.h"

namespace vrk {
namespace {

constexpr size_t MaxTalkLength = 78;
constexpr int HistorySize = 8;
constexpr int NoButton = -1;

// In the back buffer.
constexpr Point TextStart = {264, 534};
constexpr int TextRight = 514;
constexpr int TextRows = 3;
constexpr int TextRowHeight = 13;
constexpr Point FirstButton = {236, 596};
constexpr Point FirstName = {310, 594};
constexpr int ButtonWidth = 61;
constexpr int ButtonHeight = 18;

// The frames of talkButtonCel for the top button; each is followed by the one for the others.
constexpr int MutedFrame = 1;
constexpr int PressedFrame = 3;
constexpr int MutedPressedFrame = 5;

std::string talkText;
std::array<std::string, HistorySize> talkHistory;
int talkWriteIndex;
int talkRecallIndex;
std::array<bool, MaxPlayers> talkTargets;
int talkButtonPressed = NoButton;

// The buttons stand for the other players, in order.
int PlayerOfButton(int button)
{
    // Skips the local player: if he is player 1, button 0 is player 0 and button 1 is player 2.
    return button < myPlayerIndex ? button : button + 1;
}

int ButtonAt(Point pointer)
{
    // A pointer 40 pixels below the top of the rectangle gives 40 / 18, button 2.
    return TalkButtonsRect.contains(pointer) ? (pointer.y - TalkButtonsRect.y) / ButtonHeight : NoButton;
}

// A line that is sent again becomes the newest instead of taking a second entry.
void RememberLine()
{
    const auto known = std::find(talkHistory.begin(), talkHistory.end(), talkText);
    if (known != talkHistory.end()) {
        // The newest entry sits just before the write index; with that at 0 it is (0 + 7) % 8 = 7.
        // The two lines trade places, so nothing is lost and the write index stays.
        std::swap(*known, talkHistory[(talkWriteIndex + HistorySize - 1) % HistorySize]);
        return;
    }
    // Once the ring is full, this overwrites the oldest line.
    talkHistory[talkWriteIndex] = talkText;
    talkWriteIndex = (talkWriteIndex + 1) % HistorySize;
}

void SendLine()
{
    // Empty lines must stay out of the history, where an empty entry means an unused place.
    if (talkText.empty())
        return;
    unsigned recipients = 0;
    // Bit n stands for player n, so players 0 and 2 give 1 | 4 = 5. No button reaches the local
    // player, so his own bit stays as ResetTalkLine set it.
    for (int player = 0; player < MaxPlayers; player++) {
        if (talkTargets[player])
            recipients |= 1U << player;
    }
    SendChatText(recipients, talkText);
    RememberLine();
}

// Also drops what the rows cannot hold.
void DrawTypedText()
{
    Point pen = TextStart;
    for (size_t i = 0; i < talkText.size(); i++) {
        const int advance = panelFont.width(talkText[i]) + 1;
        if (pen.x + advance > TextRight) {
            // The rows start at 534, 547 and 560. A glyph that does not fit in the last one is cut
            // off together with all that follows.
            if (pen.y == TextStart.y + (TextRows - 1) * TextRowHeight) {
                talkText.resize(i);
                break;
            }
            pen = {TextStart.x, pen.y + TextRowHeight};
        }
        DrawPanelGlyph(pen, panelFont.frame(talkText[i]));
        pen.x += advance;
    }
    DrawSpinner(pen);
    AdvanceSpinner();
}

// The panel's picture shows every button switched on and released.
void DrawRecipient(int button)
{
    const int player = PlayerOfButton(button);
    const bool listens = talkTargets[player];
    const bool pressed = talkButtonPressed == button;
    const Point down = {0, ButtonHeight * button};
    // A button that is on and released needs no sprite, because DrawTalkLine has just restored the
    // picture. Button 2, muted and pressed, takes frame 5 + 1 = 6.
    if (pressed || !listens) {
        const int frame = listens ? PressedFrame : (pressed ? MutedPressedFrame : MutedFrame);
        DrawCel(FirstButton + down, talkButtonCel, frame + (button > 0 ? 1 : 0), ButtonWidth);
    }
    if (players[player].active) {
        DrawPanelGlyphs(FirstName + down, players[player].name, listens ? PanelTextColour::Gold : PanelTextColour::Red,
                        TextRight - FirstName.x);
    }
}

} // namespace

void ResetTalkLine()
{
    chatOpen = false;
    talkTargets.fill(true);
}

void OpenTalkLine()
{
    if (IsSinglePlayer())
        return;
    chatOpen = true;
    talkText.clear();
    talkButtonPressed = NoButton;
    // From here the first step back lands on the newest line.
    talkRecallIndex = talkWriteIndex;
    shopSpinnerFrame = 1;
    fullRedraw = true;
}

void CloseTalkLine()
{
    // Closing a closed line asks for no redraw, and a request already pending is kept.
    fullRedraw |= chatOpen;
    chatOpen = false;
}

namespace {

// Steps back (-1) or forward (1) through the last lines sent.
void RecallTalkHistory(int step)
{
    for (int distance = 1; distance <= HistorySize; distance++) {
        // Distance never exceeds HistorySize, so the sum cannot go below zero. The last distance
        // comes back to the starting entry, which lets a single remembered line be recalled again;
        // with no lines at all, talkText is left alone.
        const int entry = (talkRecallIndex + distance * step + HistorySize) % HistorySize;
        if (!talkHistory[entry].empty()) {
            talkRecallIndex = entry;
            talkText = talkHistory[entry];
            return;
        }
    }
}

} // namespace

bool HandleTalkLineKey(VirtualKey key)
{
    if (!chatOpen)
        return false;
    switch (key) {
    case VirtualKey::Space: // its character is typed
        return true;
    case VirtualKey::Return:
        SendLine();
        [[fallthrough]];
    case VirtualKey::Escape:
        CloseTalkLine();
        return true;
    case VirtualKey::Backspace:
        if (!talkText.empty())
            talkText.pop_back();
        return true;
    case VirtualKey::Up:
    case VirtualKey::Down:
        RecallTalkHistory(key == VirtualKey::Up ? -1 : 1);
        return true;
    default:
        return false;
    }
}

bool TypeInTalkLine(char character)
{
    // The cast keeps characters above 127 from comparing as negative where char is signed. Control
    // characters are dropped here, but the open line still reports them as taken.
    if (chatOpen && static_cast<uint8_t>(character) >= ' ' && talkText.size() < MaxTalkLength)
        talkText += character;
    return chatOpen;
}

bool PressTalkButtons(Point pointer)
{
    talkButtonPressed = chatOpen ? ButtonAt(pointer) : NoButton;
    return talkButtonPressed != NoButton;
}

void ReleaseTalkButtons(Point pointer)
{
    talkButtonPressed = NoButton;
    if (const int button = ButtonAt(pointer); chatOpen && button != NoButton)
        talkTargets[PlayerOfButton(button)] = !talkTargets[PlayerOfButton(button)];
}

void DrawTalkLine()
{
    // Everything between the flasks; below them, the recipient buttons reach further left.
    const int left = LifeFlaskRect.x + LifeFlaskRect.width;
    // Must come before the drawing below: it wipes the last frame's text and brings back the
    // buttons as switched on.
    RestoreControlPanel({left, ControlPanelRect.y, ManaFlaskRect.x - left, ControlPanelRect.height});
    RestoreControlPanel({TalkButtonsRect.x, TalkButtonsRect.y, TalkButtonsRect.width, TalkButtonsRect.height});
    DrawTypedText();
    for (int button = 0; button < MaxPlayers - 1; button++)
        DrawRecipient(button);
}

} // namespace vrk
