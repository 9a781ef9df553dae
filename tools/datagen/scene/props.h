// Small things that figures, items and furniture have in common.
#pragma once

#include "scene/model.h"

namespace vrk::datagen {

// Tongues of fire about `height` high; `time` runs from 0 to 1 through one round of flickering.
void SculptFlame(Pen pen, double height, double time);
// Centred on the pen, with a radius of 5.
void SculptSkull(Pen pen, Material bone = material::Bone, Material eyes = material::Soot);
// A cut stone, twice as high as it is wide.
void SculptGem(Pen pen, double radius, Material stone);
// A pool on the ground.
void SculptPuddle(Pen pen, double radius, Material liquid);
// Lies flat on the pen, 14 wide when shut.
void SculptBook(Pen pen, Material cover, bool open);

} // namespace vrk::datagen
