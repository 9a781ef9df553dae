// How a biped holds itself at each moment of each action.
#pragma once

#include "figures/biped.h"

namespace vrk::datagen {

// Feet are placed on the ground's axes, hands on those of the trunk, whose origin is between the hips. The figure's
// right is -x.
struct Pose {
    Vec hips{0, 0, 30.5};
    Vec rightFoot{-4, 0, 0};
    Vec leftFoot{4, 0, 0};
    Vec rightHand{-10, 2, -1};
    Vec leftHand{10, 2, -1};
    double lean = 0;  // forwards
    double twist = 0; // the right shoulder back
    double nod = 0;
    double weaponPitch = 0; // 0 points up, 90 forwards
    double weaponRoll = 0;
    double draw = 0;   // of the bowstring
    double glow = 0;   // of the spell between the hands
    double spread = 0; // of the wings
};

Pose PoseAt(const Biped &biped, const Moment &moment);

} // namespace vrk::datagen
