/*
 * Takes colours from a palette file to the screen. A fade scales gammaPalette into outputPalette
 * level by level, while ApplyGamma and BlendQuestPalette correct gammaPalette into it. Whatever
 * changes outputPalette here ends with SendPaletteToScreen, without which the change would not
 * show.
 */
#include "engine/palette.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/viewport.h"
#include "port/clock.h"

namespace vrk {

Palette loadedPalette;
Palette gammaPalette;
Palette outputPalette;
int gammaPercent = NeutralGamma;
bool colourCyclingOn = true;
bool screenFadedIn;

namespace {

void GammaCorrectEntries(Palette &destination, const Palette &source, int count)
{
    const auto corrected = [](uint8_t value) {
        // Percentages below 100 brighten: at 50, a value of 64 becomes the square root of 0.25
        // times 256, or 128. Zero stays zero, and a value below 256 stays below it.
        return static_cast<uint8_t>(std::pow(value / 256.0, gammaPercent / double{NeutralGamma}) * 256.0);
    };
    for (int i = 0; i < count; ++i) {
        destination[i].red = corrected(source[i].red);
        destination[i].green = corrected(source[i].green);
        destination[i].blue = corrected(source[i].blue);
    }
    fullRedraw = true;
}

// How many levels of brightness a fade has passed through.
double FadeProgress(uint32_t startTime)
{
    // All 256 levels take about 533 milliseconds. Progress follows the clock, so slow frames skip
    // levels and do not lengthen the fade.
    constexpr double MillisecondsPerLevel = 2.083;
    return std::min<double>((GetTicks() - startTime) / MillisecondsPerLevel, FullBrightness);
}

} // namespace

void ReadPaletteFile(std::string_view name)
{
    std::array<uint8_t, 3 * PaletteSize> bytes;
    LoadFileOfSize(name, bytes);
    for (size_t i = 0; i < loadedPalette.size(); ++i)
        loadedPalette[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
}

void LoadRandomLevelPalette(int levelType)
{
    constexpr int Variants = 4;
    const int variant = RandomBelow(Variants) + 1;
    ReadPaletteFile(Format("Levels\\L%iData\\L%i_%i.PAL", levelType, levelType, variant));
}

void GammaCorrectPalette(Palette &destination, const Palette &source)
{
    GammaCorrectEntries(destination, source, PaletteSize);
}

void SendPaletteToScreen()
{
    UpdateSdlPalette(outputPalette);
}

void ApplyGamma()
{
    GammaCorrectPalette(outputPalette, gammaPalette);
    SendPaletteToScreen();
}

void SetPaletteFade(int level)
{
    const auto faded = [level](uint8_t value) { return static_cast<uint8_t>(value * level / FullBrightness); };
    // The last entry never fades.
    for (int i = 0; i < PaletteSize - 1; ++i)
        outputPalette[i] = {faded(gammaPalette[i].red), faded(gammaPalette[i].green), faded(gammaPalette[i].blue)};
    SendPaletteToScreen();
    BlitToOutput({0, 0}, ScreenInBuffer);
    PresentFrame();
}

void FadeScreenIn()
{
    GammaCorrectPalette(gammaPalette, loadedPalette);
    const uint32_t startTime = GetTicks();
    for (int level = 0; level < FullBrightness; level = static_cast<int>(FadeProgress(startTime)))
        SetPaletteFade(level);
    // The loop ends as soon as the clock reaches full brightness, without having shown that level.
    SetPaletteFade(FullBrightness);
    // The gamma setting and BlendQuestPalette both correct from here, so it must not stay corrected.
    gammaPalette = loadedPalette;
    screenFadedIn = true;
}

void FadeScreenOut()
{
    if (!screenFadedIn)
        return;
    const uint32_t startTime = GetTicks();
    for (int level = FullBrightness; level > 0; level = static_cast<int>(FullBrightness - FadeProgress(startTime)))
        SetPaletteFade(level);
    SetPaletteFade(0);
    screenFadedIn = false;
}

void BlendQuestPalette(int stepsLeft)
{
    // With 32 steps left only entry 0 is taken, with 10 left the entries 0 .. 22. The clamp keeps
    // a negative count from copying beyond entry 32.
    for (int i = 0; i <= CyclingColoursEnd - std::max(stepsLeft, 0); ++i)
        gammaPalette[i] = loadedPalette[i];
    GammaCorrectEntries(outputPalette, gammaPalette, CyclingColoursEnd);
    SendPaletteToScreen();
}

void CycleCaveColours()
{
    const auto first = outputPalette.begin() + FirstCyclingColour;
    // Only outputPalette turns, so the next fade or ApplyGamma rebuilds it from gammaPalette and
    // the cycle starts over.
    std::rotate(first, first + 1, outputPalette.begin() + CyclingColoursEnd);
    SendPaletteToScreen();
}

} // namespace vrk
