// What a figure is doing in one frame, whatever its shape.
#pragma once

#include "scene/space.h"

#include <cstdint>

namespace vrk::datagen {

enum class Action : uint8_t {
    Rest,  // at ease, in town
    Stand, // on guard
    Stroll,
    Walk,
    Charge,
    Attack,
    Block,
    Flinch,
    Die,
    CastFire,
    CastLightning,
    CastMagic,
    Rise,
    Appear,
    Vanish,
    Wake,
    Eat,
    Taunt,
    Hammer,
    Drink,
    Beckon,
    Lie,
};

struct Moment {
    Action action = Action::Stand;
    double time = 0;     // from 0 to 1 through the action
    double strike = 0.5; // the time at which a blow lands or a spell leaves

    // Frame `index` (from 0) of `count`, with the blow on frame `strikeFrame` (from 1).
    static Moment Of(Action action, int index, int count, int strikeFrame = 0)
    {
        const bool endsAtRest = action == Action::Die || action == Action::Rise || action == Action::Appear
                                || action == Action::Vanish || action == Action::Wake;
        const double steps = endsAtRest ? std::max(count - 1, 1) : count;
        return {action, index / steps, strikeFrame > 1 && strikeFrame <= count ? (strikeFrame - 1) / steps : 0.5};
    }

    bool moving() const { return action == Action::Stroll || action == Action::Walk || action == Action::Charge; }
    // Rises to 1 as the figure gathers itself, and is gone when the blow lands.
    double windUp() const { return Ease(time, 0, strike * 0.65) - Ease(time, strike * 0.7, strike); }
    // 1 as the blow lands, and back to 0 by the end.
    double followThrough() const { return Ease(time, strike * 0.7, strike) - Ease(time, Lerp(strike, 1.0, 0.25), 1); }
    // The jolt of being hit.
    double recoil() const { return action == Action::Flinch ? Sin(Lerp(45.0, 180.0, time)) : 0; }
    // From 0 (upright) to 1 (on the ground).
    double fallen() const
    {
        if (action == Action::Rise)
            return 1 - Ease(time, 0, 0.9);
        return action == Action::Die ? Ease(time, 0.1, 0.75) : action == Action::Lie ? 1 : 0;
    }
};

// Where a knee or an elbow lies between two bones of equal length, bent towards `bend`.
inline Vec Joint(Vec from, Vec to, double boneLength, Vec bend)
{
    const Vec half = (to - from) * 0.5;
    const Vec along = half.unit();
    const Vec outwards = (bend - along * bend.dot(along)).unit();
    return from + half + outwards * std::sqrt(std::max(boneLength * boneLength - half.dot(half), 0.0));
}

// The path of a walking foot about its place of rest: back along the ground, and forwards through the air.
inline Vec Footfall(double time, double stride)
{
    return {0, stride * Wave(time), stride * 0.5 * std::max(Wave(time + 0.25), 0.0)};
}

} // namespace vrk::datagen
