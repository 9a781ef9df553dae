// The pictures shown while a level loads, and where each has its progress bar.
#pragma once

#include <cstdint>

#include "base/enum_array.h"
#include "base/point.h"

namespace vrk {

enum class LoadingPicture : uint8_t { Town, Cathedral, Catacombs, Caves, Hell, Gate, Altar, Portal, Start, Count };

constexpr int FullProgressBarWidth = 534;
constexpr int ProgressBarHeight = 22;

struct ProgressBarStyle {
    Point position;
    uint8_t colour;
};

struct LoadingPictureDef {
    const char *picture;
    const char *palette;
    ProgressBarStyle progressBarStyle;
};

extern const EnumArray<LoadingPicture, LoadingPictureDef> loadingPictureDefs;

} // namespace vrk
