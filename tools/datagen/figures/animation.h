// Films a figure: the frames of one action, from one side or from all eight.
#pragma once

#include "base/direction.h"
#include "figures/biped.h"
#include "figures/creatures.h"
#include "scene/render.h"

#include <variant>

namespace vrk::datagen {

using Figure = std::variant<Biped, Quadruped, Flier, Serpent>;

struct Animation {
    Figure figure;
    Action action;
    int frameCount;
    int width;
    int strikeFrame = 0;
};

constexpr double TurnFor(Direction facing)
{
    return 360.0 / DirectionCount * ToInt(facing);
}

Frames Film(const Animation &animation, Direction facing);

// A direction group with each frame table made by `encode`.
Bytes FilmAllDirections(const Animation &animation, Bytes (*encode)(const Frames &));

} // namespace vrk::datagen
