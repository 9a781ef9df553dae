// The ways in which a theme room can be furnished.
#pragma once

#include <cstdint>

namespace vrk {

enum class ThemeKind : int8_t {
    None = -1,
    Barrels,
    Shrine,
    GuardedItem,
    SkeletonRoom,
    Treasure,
    Library,
    Torture,
    BloodFountain,
    Decapitated,
    PurifyingSpring,
    ArmourStand,
    GoatShrine,
    Cauldron,
    MurkyPool,
    TearFountain,
    BurningCross,
    WeaponStand,
    Count,
};

} // namespace vrk
