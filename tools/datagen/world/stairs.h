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

// Dark only where the screen shows it over `cells`, those that the pointer finds the way down on, and `beyond`
// elsewhere: a dark mouth drawn over other cells would draw clicks that miss. Below the ground, a point is drawn over
// the cells in front of it. `cells` are in the coordinates that the scenery is rendered in, after any move, and may be
// rectangles that only touch.
Surface DarkOnlyOver(const std::vector<Rect> &cells, const Surface &beyond);

// Sinks into a dark shaft, whose mouth at the far end is painted `mouth`. What is above the ground stays within the
// stairs' own area. A post stands on each side of the top, `postsBack` from its front.
Scenery DescendingStairs(double width, double length, const Surface &steps, const Surface &sides,
                         const Surface &mouth = Darkness(), double postsBack = 0.22);

// Stairs down on the 3 x 3 cells from `corner`, entered from the middle of their last row. Only the cells that are
// given pieces that the pointer knows are open: the others are covered by the stone around the shaft, and where the
// screen shows the mouth over them it is the shaft's side in shadow.
Design Stairwell(Point corner, const Surface &steps, const Surface &sides, int trigger, const Numbers &pointerPieces);

} // namespace vrk::datagen::world
