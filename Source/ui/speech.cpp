/*
 * Plays a spoken line and, for entries that scroll, moves its text up through a clipped window.
 * StartSpeechText sets the text, position and pace; DrawSpeechText then draws from speechText and
 * advances it by the clock, so the text moves only while it is being drawn. Lines that have left
 * the window are cut off the front, and an empty text ends the speech.
 */
#include "ui/speech.h"

#include <array>
#include <string_view>

#include "engine/draw_sprite.h"
#include "engine/panel_font.h"
#include "port/clock.h"
#include "ui/interface_art.h"
#include "ui/panel_state.h"
#include "world/sounds/sounds.h"
#include "world/sounds/speech_table.h"

namespace vrk {

bool speechActive;

namespace {

constexpr char EndOfText = '|';
constexpr int GlyphSpacing = 2;
constexpr int MaxLineWidth = 542;
constexpr int LineHeight = 38;

// In the back buffer. Lines rise from below the window and vanish above it.
constexpr int TextLeft = 112;
constexpr int WindowTop = 210;
constexpr int WindowEnd = 469;
constexpr int StartRow = 500;
constexpr int LowestRow = 501;

// Above 0, s rows take s + 1 ticks; otherwise one tick moves 1 - s rows.
constexpr std::array<int, 9> speechSpeeds = {2, 4, 6, 8, 0, -1, -2, -3, -4};

std::string_view speechText; // from the first line still shown, without the end mark
int speechY;                 // that line's bottom row
uint32_t speechStepMs;
uint32_t speechLastStep;

uint32_t MillisecondsPerRow(int speedIndex)
{
    // The index counts from 1 to 9. Index 1 is speed 2: 3 ticks of 50 ms for 2 rows, or 75 ms a
    // row. Index 9 is speed -4: 5 rows a tick, or 10 ms.
    constexpr int Tick = 50;
    const int speed = speechSpeeds[speedIndex - 1];
    return speed > 0 ? (speed + 1) * Tick / speed : Tick / (1 - speed);
}

// Takes the first line off the text.
std::string_view TakeLine(std::string_view &text)
{
    size_t length = 0;
    int width = 0;
    // Stops one glyph past the limit, so an overlong line is cut back to just after its last
    // space. A single word that is too long is split there instead. Text that is not empty always
    // gets shorter, even if it starts with a line break.
    while (length < text.size() && text[length] != '\n' && width <= MaxLineWidth)
        width += medFont.width(text[length++]) + GlyphSpacing;

    const size_t lastSpace = text.substr(0, length).rfind(' ');
    if (width > MaxLineWidth && lastSpace != std::string_view::npos)
        length = lastSpace + 1;

    const std::string_view line = text.substr(0, length);
    text.remove_prefix(length);
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return line;
}

void DrawLine(std::string_view line, int y)
{
    int x = TextLeft;
    for (const char character : line) {
        DrawCel({x, y}, speechFontCel, medFont.frame(character), medFont.cellWidth);
        x += medFont.width(character) + GlyphSpacing;
    }
}

void Scroll()
{
    while (GetTicks() - speechLastStep > speechStepMs) {
        // Advances by one step rather than to the present, so a slow frame is made up for with
        // several rows.
        speechLastStep += speechStepMs;
        if (--speechY < WindowTop) {
            // The next line takes over one line height lower: 209 becomes 247. The voice is not
            // stopped when the text runs out.
            speechY += LineHeight;
            TakeLine(speechText);
            speechActive = !speechText.empty();
            return;
        }
    }
}

} // namespace

void StartSpeechText(SpeechId speech)
{
    const SpeechEntry &entry = speechTable[speech];
    if (entry.scrolls) {
        // A view, not a copy: the table's text must outlive the speech. Without an end mark the
        // whole text is used.
        speechText = entry.text;
        speechText = speechText.substr(0, speechText.find(EndOfText));
        speechY = StartRow;
        speechStepMs = MillisecondsPerRow(entry.speed);
        speechLastStep = GetTicks();
        speechActive = true;
        questLogOpen = false;
    }
    PlaySoundEffect(entry.sound);
}

void StopSpeech()
{
    speechActive = false;
    StopStreamedSound();
}

void DrawSpeechText()
{
    DrawSpeechTextBackdrop();
    SetClipRows(WindowTop, WindowEnd);
    // Lines are taken from a copy of the view, as only Scroll may shorten speechText. From row
    // 247, seven lines are drawn, the last at 475.
    std::string_view rest = speechText;
    for (int y = speechY; y <= LowestRow && !rest.empty(); y += LineHeight)
        DrawLine(TakeLine(rest), y);
    ResetClip();
    Scroll();
}

} // namespace vrk
