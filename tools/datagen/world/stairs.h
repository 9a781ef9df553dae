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

// Lit only where the screen shows it over `cells`, the ones that the pointer finds the stairs on, and in shadow
// elsewhere: what stands up is drawn over the cells behind it, and a lit arch there would draw clicks that miss.
// Level faces within take on the colour of the light; a glow beyond them goes dark. `cells` are in the coordinates
// that the scenery is rendered in, after any move; where they are not a rectangle, rectangles that overlap keep the
// light from fading along the seams between them.
Surface LitOnlyOver(const Surface &surface, const std::vector<Rect> &cells, Ramp light);
Scenery LitOnlyOver(const Scenery &scenery, const std::vector<Rect> &cells, Ramp light);

// Sinks into a dark shaft. What is above the ground stays within the stairs' own area.
Scenery DescendingStairs(double width, double length, const Surface &steps, const Surface &sides);

// Stairs down on the 3 x 3 cells from `corner`, entered from the middle of their last row.
Design Stairwell(Point corner, const Surface &steps, const Surface &sides, int trigger, const Numbers &pointerPieces);

} // namespace vrk::datagen::world
