// The ways in which a theme room can be furnished.
#pragma once

#include <cstdint>

namespace vrk {

enum class ThemeKind : int8_t {
    ThemeNone = -1,
    ThemeBarrels,
    ThemeShrine,
    ThemeGuardedItem,
    ThemeSkeletonRoom,
    ThemeTreasure,
    ThemeLibrary,
    ThemeTNudeM, // tortured bodies
    ThemeBloodFountain,
    ThemeDecap,     // decapitated bodies
    ThemePFountain, // the purifying spring
    ThemeArmourStand,
    ThemeGoatShrine,
    ThemeCauldron,
    ThemeMFountain, // the murky pool
    ThemeTFountain, // the fountain of tears
    ThemeBurningCross,
    ThemeWeaponStand,
};
using enum ThemeKind;

constexpr int ThemeKindCount = static_cast<int>(ThemeWeaponStand) + 1;

} // namespace vrk
