// What the automap draws for a megatile: one such word for each in a level type's .AMP file.
#pragma once

#include <cstdint>

namespace vrk {

enum class AutomapShape : uint16_t {
    None = 0,
    Pillar = 1,
    LeftWall = 2, // the upper-left edge of the megatile's diamond
    RightWall = 3,
    BothWalls = 4,
    LeftWallEnd = 5,
    RightWallEnd = 6,
    Corner = 7, // nothing, or a pillar where two arches meet
    LeftWallAndCave = 8,
    RightWallAndCave = 9,
    LeftCave = 10, // the lower-left edge
    RightCave = 11,
    BothCaves = 12,
};

enum class AutomapFeature : uint16_t {
    LeftDoor = 0x100,
    RightDoor = 0x200,
    LeftArch = 0x400,
    RightArch = 0x800,
    LeftGrate = 0x1000,
    RightGrate = 0x2000,
    Rubble = 0x4000,
    Stairs = 0x8000,
};

struct AutomapFlags {
    uint16_t bits = 0;

    constexpr AutomapShape shape() const { return static_cast<AutomapShape>(bits & 0xF); }
    constexpr bool has(AutomapFeature feature) const { return (bits & static_cast<uint16_t>(feature)) != 0; }
    constexpr bool operator==(const AutomapFlags &) const = default;
};

} // namespace vrk
