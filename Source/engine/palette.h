// The game's palettes: loading, gamma, fades and colour cycling.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "port/video.h"

namespace vrk {

// As read from the last palette file.
extern Palette loadedPalette;
// What fades start from.
extern Palette gammaPalette;
// What is on the screen.
extern Palette outputPalette;

constexpr int BrightestGamma = 30;
constexpr int NeutralGamma = 100;
constexpr int GammaStep = 5;
extern int gammaPercent;
extern bool colourCyclingOn;
extern bool screenFadedIn;

// Water, lava and blood take the entries 1 .. 31, which cycle.
constexpr int FirstCyclingColour = 1;
constexpr int CyclingColoursEnd = 32;

void ReadPaletteFile(std::string_view name);
// One draw picks among the four palettes of a dungeon level type, 1 .. 4.
void LoadRandomLevelPalette(int levelType);

void GammaCorrectPalette(Palette &destination, const Palette &source);
void SendPaletteToScreen();
// Shows the colours again after a change of gammaPercent.
void ApplyGamma();

constexpr int FullBrightness = 256;
// Shows the back buffer at a brightness of 0 .. FullBrightness.
void SetPaletteFade(int level);
void FadeScreenIn();
// Does nothing when the screen is faded out already.
void FadeScreenOut();

// Takes the entries 0 .. 32 - stepsLeft from loadedPalette; counting down spreads a new water colour.
void BlendQuestPalette(int stepsLeft);

// Moves the caves' lava or water colours on by one.
void CycleCaveColours();

} // namespace vrk
