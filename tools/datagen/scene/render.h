// Turns models into lit pictures in the common palette.
#pragma once

#include "base/point.h"
#include "core/image.h"
#include "scene/model.h"

namespace vrk::datagen {

constexpr double GamePitch = 30; // makes a square cell twice as wide as it is high
constexpr double CellSide = 32 * std::numbers::sqrt2;
constexpr int CellCentreHeight = 16; // above the bottom row of a sprite

struct Camera {
    double turn = 0;  // of the model, clockwise
    double pitch = 0; // looking down
    double scale = 1;

    Placement view() const;
};

// The model with its origin at `origin` of the picture.
Image Render(const Model &model, const Camera &camera, int width, int height, Point origin);

// The model centred, as large as fits, though no larger than the camera's scale.
Image RenderFitted(const Model &model, Camera camera, int width, int height);

enum class Shadow { Without, With };

// The model standing on a cell as the game shows it, in a frame just high enough.
Image RenderSprite(const Model &model, int width, double turn = 0, Shadow shadow = Shadow::With);

} // namespace vrk::datagen
