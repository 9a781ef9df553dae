/*
 * Blends a few chosen colours into ramps, assembles the shared palette from them, and writes
 * palettes as three bytes a colour.
 */
#include "core/palette.h"

namespace vrk::datagen {

Rgb Mix(Rgb from, Rgb to, float amount)
{
    // Adding a half rounds to the nearest value. `amount` must stay within 0 to 1 for the result
    // to fit a byte.
    const auto mix = [amount](float a, float b) { return static_cast<uint8_t>(a + (b - a) * amount + 0.5F); };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

void FillRamp(Palette &palette, Ramp ramp, Rgb highlight, Rgb body, float bodyPosition)
{
    constexpr Rgb Night{6, 5, 10};
    const Rgb shadow = Mix(Night, body, 0.08F);
    for (int i = 0; i < ramp.length; i++) {
        // Runs from 0 at the brightest entry to 1 at the darkest, so a ramp needs at least two
        // entries.
        const float position = static_cast<float>(i) / static_cast<float>(ramp.length - 1);
        // Two straight blends meet at the body colour. With 16 entries and the default position,
        // entry 5 is the body itself. `bodyPosition` must be below 1, or the second blend divides
        // by zero.
        palette[ramp.step(i)] = position < bodyPosition
                                    ? Mix(highlight, body, position / bodyPosition)
                                    : Mix(body, shadow, (position - bodyPosition) / (1 - bodyPosition));
    }
}

Palette CommonPalette()
{
    Palette palette{};
    FillRamp(palette, ramp::Green, {190, 236, 140}, {84, 156, 72});
    FillRamp(palette, ramp::Violet, {226, 184, 255}, {146, 84, 200});
    FillRamp(palette, ramp::Yellow, {255, 253, 200}, {250, 214, 56});
    FillRamp(palette, ramp::Flame, {255, 204, 110}, {246, 116, 28});
    FillRamp(palette, ramp::Beige, {252, 230, 204}, {196, 152, 118});
    FillRamp(palette, ramp::Blue, {206, 228, 255}, {88, 130, 214});
    // The map's walls are drawn in the middle of the gold, which must stand out on a dark level.
    FillRamp(palette, ramp::Gold, {255, 240, 178}, {204, 162, 72}, 0.55F);
    FillRamp(palette, ramp::Orange, {250, 196, 138}, {186, 108, 54});
    FillRamp(palette, ramp::Red, {255, 150, 132}, {200, 44, 44});
    FillRamp(palette, ramp::Grey, {246, 246, 244}, {160, 162, 172});
    // The grey ramp ends at 254, so this entry belongs to no ramp.
    palette.back() = {255, 255, 255};
    return palette;
}

Bytes EncodePalette(const Palette &palette)
{
    Bytes bytes;
    for (const Rgb colour : palette)
        bytes.insert(bytes.end(), {colour.red, colour.green, colour.blue});
    return bytes;
}

} // namespace vrk::datagen
