/*
 * Keeps one shared font open and turns text into masks that get their colour only when drawn.
 * Wrapped text is split at line breaks, then at blanks by measured width, and each line is
 * rendered alone and stamped into one block. The font must be opened before rendering: while
 * `uiTrueTypeFont` is null the renderers return an empty picture, and the helpers that measure
 * text rely on their callers to have checked it.
 */
#include "KavrothUI/true_type.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "KavrothUI/true_type_lines.h"
#include "port/files.h"
#include "sdl_compat.h"

namespace vrk {
namespace {

constexpr const char *FontFile = "LiberationSerif-Bold.ttf";
constexpr int FontPoints = 17;

TTF_Font *uiTrueTypeFont;

// The font goes first, because SDL_ttf must still be running when TTF_CloseFont is called.
void ShutDownTrueType()
{
    UiCloseTrueTypeFont();
    TTF_Quit();
}

void StartTrueType()
{
    if (TTF_WasInit() != 0)
        return;
    if (TTF_Init() != 0) {
        std::printf("TTF_Init: %s\n", TTF_GetError());
        std::exit(EXIT_FAILURE);
    }
    std::atexit(ShutDownTrueType);
}

int TextWidth(const std::string &text)
{
    return TrueTypeLineWidth(*uiTrueTypeFont, text);
}

// Breaks at blanks, which are dropped. A word that does not fit by itself stays whole.
void AppendWrapped(std::string paragraph, int wrapWidth, std::vector<std::string> &lines)
{
    constexpr const char *Blanks = " \t";
    // `cut` starts at the first blank and moves to the last one whose prefix still fits: with room
    // for nine letters of equal width, "one two three" gives "one two" and "three". If even the
    // first word is too wide, `cut` stays right behind it and the word gets a line of its own.
    // Each round erases at least one character, so the loop ends.
    while (TextWidth(paragraph) > wrapWidth) {
        size_t cut = paragraph.find_first_of(Blanks);
        if (cut == std::string::npos)
            break;
        for (size_t next = cut; next != std::string::npos && TextWidth(paragraph.substr(0, next)) <= wrapWidth;
             next = paragraph.find_first_of(Blanks, next + 1))
            cut = next;
        lines.push_back(paragraph.substr(0, cut));
        paragraph.erase(0, cut + 1);
    }
    lines.push_back(paragraph);
}

std::vector<std::string> SplitIntoLines(const std::string &text, int wrapWidth)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        AppendWrapped(text.substr(start, end - start), wrapWidth, lines);
        // A CR LF pair counts as one break, so "a\r\n\nb" gives "a", an empty line and "b". A
        // break at the very end adds no further line.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

void Stamp(const UiPicture &line, Point position, UiPicture &block)
{
    const Rect bounds{0, 0, block.width, block.frameHeight};
    for (const Point pixel : PointsIn({0, 0, line.width, line.frameHeight})) {
        // The pictures of neighbouring lines can overlap, so copying blank pixels too could wipe
        // out ink of the line above. The bounds matter because an unbroken word can be wider than
        // the block.
        if (line.at(pixel) != 0 && bounds.contains(position + pixel))
            block.at(position + pixel) = 1;
    }
}

} // namespace

void UiOpenTrueTypeFont()
{
    if (uiTrueTypeFont != nullptr)
        return;
    StartTrueType();
    std::string path = FontFile;
    uiTrueTypeFont = TTF_OpenFont(path.c_str(), FontPoints);
    if (uiTrueTypeFont == nullptr) {
        path = ProgramDirectory() + FontFile;
        uiTrueTypeFont = TTF_OpenFont(path.c_str(), FontPoints);
    }
    if (uiTrueTypeFont == nullptr) {
        std::printf("TTF_OpenFont: %s\n", TTF_GetError());
        return;
    }
    TTF_SetFontKerning(uiTrueTypeFont, 0);
    TTF_SetFontHinting(uiTrueTypeFont, TTF_HINTING_MONO);
    if (!StartSettingLines(*uiTrueTypeFont, path, FontPoints))
        UiCloseTrueTypeFont();
}

void UiCloseTrueTypeFont()
{
    StopSettingLines();
    if (uiTrueTypeFont != nullptr)
        TTF_CloseFont(uiTrueTypeFont);
    uiTrueTypeFont = nullptr;
}

// `wasOpen_` is set before the body opens the font, so a nested scope finds it open and leaves the
// closing to the outer one.
TrueTypeScope::TrueTypeScope() : wasOpen_(uiTrueTypeFont != nullptr)
{
    UiOpenTrueTypeFont();
}

TrueTypeScope::~TrueTypeScope()
{
    if (!wasOpen_)
        UiCloseTrueTypeFont();
}

UiPicture RenderTrueTypeLine(const std::string &text)
{
    if (uiTrueTypeFont == nullptr || text.empty())
        return {};
    return SetTrueTypeLine(*uiTrueTypeFont, text);
}

UiPicture RenderWrappedTrueTypeText(const std::string &text, int wrapWidth, UiFlags alignment)
{
    if (uiTrueTypeFont == nullptr || text.empty())
        return {};
    const std::vector<std::string> lines = SplitIntoLines(text, wrapWidth);
    // A single line keeps its own width rather than `wrapWidth`, and is left for the caller to
    // align.
    if (lines.size() == 1)
        return RenderTrueTypeLine(lines.front());

    // The lines are set close, so that the longest error message fits its dialog.
    const int lineStep = TTF_FontLineSkip(uiTrueTypeFont) * 7 / 10;
    const int lineCount = static_cast<int>(lines.size());
    UiPicture block = UiPicture::Blank(wrapWidth, (lineCount - 1) * lineStep + TrueTypeFontHeight(*uiTrueTypeFont));
    for (int i = 0; i < lineCount; i++) {
        const UiPicture line = RenderTrueTypeLine(lines[i]);
        Stamp(line, {UiAlign({0, 0, wrapWidth, 0}, alignment, line.width, 0).x, i * lineStep}, block);
    }
    return block;
}

void UiDrawTrueTypeText(const std::string &text, Rect rect, UiFlags flags, UiColour colour,
                        std::optional<UiPicture> &cache)
{
    // An empty picture is cached as well, so text first drawn without the font stays invisible
    // until the cache is reset.
    if (!cache)
        cache = RenderWrappedTrueTypeText(text, rect.width, flags);
    const Point position = UiAlign(rect, flags, cache->width, cache->frameHeight);
    UiBlitMask(position + Point{1, 1}, *cache, UiNearestColour({}));
    UiBlitMask(position, *cache, UiNearestColour(colour));
}

} // namespace vrk
