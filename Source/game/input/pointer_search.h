// Finding the monster, player, object or item whose picture is under the pointer.
#pragma once

#include "base/point.h"

namespace vrk {

struct Monster;

// Things are taller than their cells, so what is pointed at may stand further down the screen.
struct PointedCell {
    Point cell;
    bool leftHalf; // of the cell's diamond

    Point below() const { return cell + Point{1, 1}; }
    // Half a cell down, on the pointer's side.
    Point side() const { return cell + (leftHalf ? Point{0, 1} : Point{1, 0}); }
};

// Sets the hover state. The pointer keeps `previousMonster` while it still covers it, whoever else it covers too.
void SearchWorld(PointedCell pointed, int previousMonster);

// Hidden monsters and golems cannot be picked.
bool IsExemptFromTargeting(const Monster &monster);

} // namespace vrk
