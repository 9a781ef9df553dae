/*
 * Works out the rows through which colours are darkened or tinted, and two tables for lighting
 * cells. BuildLightTables fills the dark levels and the red tint from the palette's ramps,
 * overwrites the blood colours in hell, and reads two more rows from files. CycleHellColours then
 * turns those rows in place, so it needs them built first.
 */
#include "engine/light_table.h"

#include <algorithm>
#include <cmath>

#include "base/point.h"
#include "engine/colour_ramps.h"
#include "engine/files.h"
#include "engine/palette.h"

namespace vrk {

std::array<ColourTable, FirstUniqueRow + MaxUniqueTranslations> lightTable;
uint8_t lightFalloffTable[MaxLightRadius + 1][LightFalloffReach];
uint8_t lightDistanceTable[LightStepsPerCell][LightStepsPerCell][MaxLightRadius + 1][MaxLightRadius + 1];

namespace {

// Four of the palette's ramps are shorter than the rest.
constexpr int ShortRampLength = 8;
constexpr int FirstShortRamp = 128;
constexpr int ShortRampsEnd = 160;
constexpr int White = 255;
constexpr uint8_t Black = 0;

bool IsInShortRamp(int colour)
{
    return colour >= FirstShortRamp && colour < ShortRampsEnd;
}

uint8_t Darkened(int colour, int level)
{
    // Steps scale with the length of the ramp, so short ramps reach black at the same pace as long
    // ones. A colour that would leave its ramp, or land on White, turns black instead of running
    // into the next ramp.
    const int length = IsInShortRamp(colour) ? ShortRampLength : RampLength;
    const int steps = level * length / RampLength;
    const bool offRamp = colour % length + steps >= length || colour + steps == White;
    return colour == Black || level == darkestLight || offRamp ? Black : colour + steps;
}

uint8_t TintedRed(int colour)
{
    // The level's own colours come out two shades darker than the figures'.
    constexpr int LevelColourShift = 2;
    constexpr int DarkestRed = RedRamp + RampLength - 2;
    // The eight shades of a short ramp are spread two apart over the reds: position 3 gives
    // RedRamp + 6.
    if (IsInShortRamp(colour))
        return RedRamp + 2 * (colour % ShortRampLength);
    const int red = RedRamp + colour % RampLength + (colour < FirstShortRamp ? LevelColourShift : 0);
    return colour == Black || red > DarkestRed ? Black : red;
}

// Hell's blood rises from dark to bright and falls again. The darker the light, the lower its peak.
void FillBloodColours(ColourTable &row, int level)
{
    constexpr int Length = 15;
    uint8_t *const rise = &row[FirstCyclingColour];
    const int peak = std::max(Length - level, 1);
    // Each colour is repeated about Length / peak times, and error spreads the remainder evenly.
    // At level 5 the peak is 10, and the rise is 1 1 2 3 3 4 5 5 6 7 7 8 9 9 10. At level 15 the
    // peak is 1, so all 15 entries are colour 1.
    int error = peak;
    for (int filled = 0, step = 0; filled < Length; ++step) {
        const auto colour = static_cast<uint8_t>(FirstCyclingColour + step / (Length / peak));
        rise[filled++] = colour;
        error += Length % peak;
        if (error > peak && filled < Length) {
            rise[filled++] = colour;
            error -= peak;
        }
    }
    std::reverse_copy(rise, rise + Length, rise + Length);
    // The rise and its mirror fill entries 1 .. 30, which leaves entry 31 to be set by itself.
    row[CyclingColoursEnd - 1] = FirstCyclingColour;
}

void BuildFalloffTable()
{
    for (int radius = 0; radius <= MaxLightRadius; ++radius) {
        // Adding half of reach rounds to the nearest level. For radius 0 reach is 8, so distance 4
        // gives (60 + 4) / 8 = 8, and from distance 8 on it is black.
        const int reach = LightStepsPerCell * (radius + 1);
        for (int distance = 0; distance < LightFalloffReach; ++distance)
            lightFalloffTable[radius][distance] = std::min((darkestLight * distance + reach / 2) / reach, darkestLight);
    }
}

void BuildDistanceTable()
{
    constexpr int Steps = LightStepsPerCell;
    for (const Point offset : PointsIn({0, 0, Steps, Steps})) {
        for (const Point cells : PointsIn({0, 0, MaxLightRadius + 1, MaxLightRadius + 1})) {
            // The longest way is 120 steps on both axes, a distance of 169, which fits a byte but
            // lies beyond LightFalloffReach.
            const Point way = cells * Steps - offset;
            lightDistanceTable[offset.x][offset.y][cells.x][cells.y] =
                static_cast<uint8_t>(std::sqrt(way.x * way.x + way.y * way.y));
        }
    }
}

} // namespace

const ColourTable &TranslationTable(int kind)
{
    constexpr int StoneKind = 2;
    if (kind >= FirstUniqueTranslationKind && kind < FirstUniqueTranslationKind + MaxUniqueTranslations)
        return lightTable[FirstUniqueRow + kind - FirstUniqueTranslationKind];
    return lightTable[kind == StoneKind ? StoneRow : InfravisionRow];
}

void BuildLightTables(bool hell)
{
    for (int colour = 0; colour <= White; ++colour) {
        for (int level = 0; level <= darkestLight; ++level)
            lightTable[level][colour] = Darkened(colour, level);
        lightTable[RedTintRow][colour] = TintedRed(colour);
    }
    // This has to follow the loop above, which also writes the blood entries.
    for (int level = 0; hell && level <= darkestLight; ++level)
        FillBloodColours(lightTable[level], level);
    LoadFileOfSize("PlrGFX\\Infra.TRN", lightTable[InfravisionRow]);
    LoadFileOfSize("PlrGFX\\Stone.TRN", lightTable[StoneRow]);
    BuildFalloffTable();
    BuildDistanceTable();
}

void CycleHellColours()
{
    for (int level = 0; level <= darkestLight; ++level) {
        uint8_t *const row = lightTable[level].data();
        // All levels turn together, so they stay in step, and 31 calls bring back the first
        // arrangement.
        std::rotate(row + FirstCyclingColour, row + FirstCyclingColour + 1, row + CyclingColoursEnd);
    }
}

} // namespace vrk
