// The colour translations that darken and tint, and the tables from which light levels are worked out.
#pragma once

#include <array>
#include <cstdint>

#include "engine/colour_table.h"

namespace vrk {

// Light levels run from 0, full light, to this: black. They are the first rows of lightTable.
constexpr int darkestLight = 15;

constexpr int InfravisionRow = 16;
constexpr int StoneRow = 17;
constexpr int RedTintRow = 18;
constexpr int FirstUniqueRow = 19;
// The unique monsters of a level that can have colours of their own.
constexpr int MaxUniqueTranslations = 8;

extern std::array<ColourTable, FirstUniqueRow + MaxUniqueTranslations> lightTable;

// The row that a stored translation kind stands for: 2 is stone, 4 and up are the uniques' colours, the rest is red.
const ColourTable &TranslationTable(int kind);
constexpr int FirstUniqueTranslationKind = 4;

// Distances are in eighths of a cell.
constexpr int LightStepsPerCell = 8;
constexpr int MaxLightRadius = 15;
constexpr int LightFalloffReach = 128;

// [radius][distance]: the light level.
extern uint8_t lightFalloffTable[MaxLightRadius + 1][LightFalloffReach];
// [offset a][offset b][cells along a][cells along b]: the distance from a light that is offset within its cell.
extern uint8_t lightDistanceTable[LightStepsPerCell][LightStepsPerCell][MaxLightRadius + 1][MaxLightRadius + 1];

// Fills everything but the uniques' rows. In hell the colours 1..31 are blood, which never goes quite black.
void BuildLightTables(bool hell);

// Moves hell's blood colours on by one, at every light level.
void CycleHellColours();

} // namespace vrk
