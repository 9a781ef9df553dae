// The ramps that every palette of the game shares, each from bright to dark. The values are their first entries.
#pragma once

namespace vrk {

constexpr int RampLength = 16;

constexpr int BeigeRamp = 160;
constexpr int BlueRamp = 176;
constexpr int GoldRamp = 192;
constexpr int OrangeRamp = 208;
constexpr int RedRamp = 224;
constexpr int GreyRamp = 240;

} // namespace vrk
