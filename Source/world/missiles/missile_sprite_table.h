// The missiles' animation files: their names, and the size and pace of each.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/enum_array.h"
#include "base/grid.h"
#include "world/missiles/missile_id.h"

namespace vrk {

constexpr int MaxMissileSpriteFiles = 16;

enum class MissileSpriteFlag : int32_t {
    None = 0,
    OnDemand = 1, // loaded by the monsters that fire it, not with every level
    Still = 2,    // the kind picks the frame; the pool does not animate it
};

struct MissileSprite {
    using PerFile = std::array<uint8_t, MaxMissileSpriteFiles>;

    MissileSpriteId id;
    const char *name;
    int fileCount; // one for each heading or phase
    MissileSpriteFlag flags;
    PerFile delays;
    PerFile frameCounts;
    PerFile widths;

    // Centres a frame on its cell.
    constexpr int xOffset(int file) const { return (widths[file] - CellPixelWidth) / 2; }
};

extern const EnumArray<MissileSpriteId, MissileSprite> missileSprites;

// The data file of one heading or phase, counted from 0.
std::string MissileSpritePath(const MissileSprite &sprite, int file);

} // namespace vrk
