/*
 * Keeps a list of distinct notices and draws the current one in a bordered, darkened box. Queuing
 * appends a message and restarts the clock; drawing checks afterwards whether the time is up and,
 * if so, steps on. The queue, count, shown message and start time change together here, so a count
 * of zero goes with ScreenMessage::None and no start time. Dismissing only removes the start time
 * and leaves the stepping to the next drawing.
 */
#include "ui/screen_messages.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/enum_array.h"
#include "engine/draw_sprite.h"
#include "port/clock.h"
#include "ui/interface_art.h"
#include "ui/panel_text.h"

namespace vrk {

ScreenMessage shownScreenMessage = ScreenMessage::None;

namespace {

// Indexed by the value of ScreenMessage, so the order must follow the enum: NoSpaceToSave is 5 and
// takes the sixth string.
constexpr EnumArray<ScreenMessage, const char *> screenMessageTexts = {
    "",
    "No automap available in town",
    "No multiplayer functions in demo",
    "Direct Sound Creation Failed",
    "Not available in shareware version",
    "Not enough space to save",
    "No Pause in town",
    "Copying to a hard disk is recommended",
    "Multiplayer sync problem",
    "No pause in multiplayer",
    "Loading...",
    "Saving...",
    "Some are weakened as one grows strong",
    "New strength is forged through destruction",
    "Those who defend seldom attack",
    "The sword of justice is swift and sharp",
    "While the spirit is vigilant the body thrives",
    "The powers of mana refocused renews",
    "Time cannot diminish the power of steel",
    "Magic is not always what it seems to be",
    "What once was opened now is closed",
    "Intensity comes at the cost of wisdom",
    "Arcane power brings destruction",
    "That which cannot be held cannot be harmed",
    "Crimson and Azure become as the sun",
    "Knowledge and wisdom at the cost of self",
    "Drink and be refreshed",
    "Wherever you go, there you are",
    "Energy comes at the cost of wisdom",
    "Riches abound when least expected",
    "Where avarice fails, patience gains reward",
    "Blessed by a benevolent companion!",
    "The hands of men may be guided by fate",
    "Strength is bolstered by heavenly faith",
    "The essence of life flows from within",
    "The way is made clear when viewed from above",
    "Salvation comes at the cost of wisdom",
    "Mysteries are revealed in the light of reason",
    "Those who are last may yet be first",
    "Generosity brings its own rewards",
    "You must be at least level 8 to use this.",
    "You must be at least level 13 to use this.",
    "You must be at least level 17 to use this.",
    "Arcane knowledge gained!",
};

constexpr uint32_t ShownMilliseconds = 3500;

// The frames of textSlideCel that make up the box.
enum BorderPiece { TopLeft = 1, BottomLeft, BottomRight, TopRight, Top, Left, Bottom, Right };

// No message waits twice, so there is room for all.
std::array<ScreenMessage, ToInt(ScreenMessage::Count)> screenMessageQueue;
int screenMessageCount;
std::optional<uint32_t> screenMessageShownAt; // nothing once its time has been cut short

void DrawBorder()
{
    constexpr int PieceSize = 12;
    constexpr Point First = {165, 318};
    constexpr Point Last = {591, 366};
    const auto draw = [](Point position, BorderPiece piece) { DrawCel(position, textSlideCel, piece, PieceSize); };

    draw(First, TopLeft);
    draw({Last.x, First.y}, TopRight);
    draw({First.x, Last.y}, BottomLeft);
    draw(Last, BottomRight);
    // Starting 8 pixels in rather than 12 makes the first piece overlap the corner by 4. The
    // pieces stand at x 173 to 581, and the last overlaps the right corner at 591 by 2.
    for (int x = First.x + 8; x < Last.x; x += PieceSize) {
        draw({x, First.y}, Top);
        draw({x, Last.y}, Bottom);
    }
    for (int y = First.y + PieceSize; y < Last.y; y += PieceSize) {
        draw({First.x, y}, Left);
        draw({Last.x, y}, Right);
    }
}

// After the first message, the others follow from the newest back.
void ShowNextMessage()
{
    // Needs a count of at least one. With A, B and C queued, A shows first; the count then falls
    // to 2 and slot 2 gives C, then to 1 and slot 1 gives B, then to 0, which clears everything.
    if (--screenMessageCount == 0)
        return ClearScreenMessages();
    shownScreenMessage = screenMessageQueue[screenMessageCount];
    screenMessageShownAt = GetTicks();
}

} // namespace

void QueueScreenMessage(ScreenMessage message)
{
    // Slots from the count onwards keep old values, which must not pass for waiting messages.
    const auto end = screenMessageQueue.begin() + screenMessageCount;
    if (std::find(screenMessageQueue.begin(), end, message) != end)
        return;
    screenMessageQueue[screenMessageCount++] = message;
    // A message added while the first is on show leaves that one in place but restarts its time.
    shownScreenMessage = screenMessageQueue.front();
    screenMessageShownAt = GetTicks();
}

bool DismissScreenMessage()
{
    // A second call before another message starts finds no start time and returns false.
    return std::exchange(screenMessageShownAt, std::nullopt).has_value();
}

void ClearScreenMessages()
{
    screenMessageCount = 0;
    shownScreenMessage = ScreenMessage::None;
    screenMessageShownAt.reset();
}

void DrawScreenMessage()
{
    if (shownScreenMessage == ScreenMessage::None)
        return;
    DrawBorder();
    DarkenArea(Rect::Spanning({168, 310}, {599, 363}));
    DrawPanelGlyphsCentred({165, 342}, 442, screenMessageTexts[shownScreenMessage], PanelTextColour::Gold);
    // Checked after drawing, so a dismissed message is still drawn once more. The empty start time
    // has to be ruled out before it is dereferenced.
    if (!screenMessageShownAt || GetTicks() - *screenMessageShownAt >= ShownMilliseconds)
        ShowNextMessage();
}

} // namespace vrk
