// Staircases. Each starts at y = length and leads toward y = 0, between x = 0 and x = width.
#pragma once

#include "world/dungeon_tiles.h"

namespace vrk::datagen::world {

constexpr uint16_t StairsOnAutomap = Automap(AutomapShape::None, {AutomapFeature::Stairs});

// The light that falls through the arch at the top: from the level above, or from the town.
constexpr Ramp Lamplight = ramp::Gold;
constexpr Ramp Daylight = ramp::Blue;

// Climbs to a lit arch.
Scenery AscendingStairs(double width, double length, double rise, const Surface &steps, const Surface &sides,
                        Ramp light);

// Sinks into a dark shaft. What is above the ground stays within the stairs' own area.
Scenery DescendingStairs(double width, double length, const Surface &steps, const Surface &sides);

// Stairs down on the 3 x 3 cells from `corner`, entered from the middle of their last row.
Design Stairwell(Point corner, const Surface &steps, const Surface &sides, int trigger, const Numbers &pointerPieces);

} // namespace vrk::datagen::world
