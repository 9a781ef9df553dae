// What solids are made of: a ramp of the common palette, how bright it is, and its surface.
#pragma once

#include "core/palette.h"

namespace vrk::datagen {

// Describes a surface by its colour ramp, brightness and finish, and offers ready-made ones that
// sculpting code hands to a pen. Everything is constexpr and copied by value, so a variant made
// with toned or with leaves the constant it came from unchanged. The renderer combines tone, light
// and finish into one shade of the ramp; Glowing also goes without lighting, outline and shadow.
enum class Finish : uint8_t { Matte, Polished, Rough, Mail, Planks, Masonry, Glowing };

struct Material {
    Ramp ramp = ramp::Grey;
    double tone = 0.6;
    Finish finish = Finish::Matte;

    // Multiplies the present tone without clamping it: Bone.toned(0.9) gives 0.92 * 0.9 = 0.828.
    constexpr Material toned(double factor) const { return {ramp, tone * factor, finish}; }
    constexpr Material with(Finish other) const { return {ramp, tone, other}; }
};

namespace material {
// Entries that name no finish are Matte. Some share a ramp and differ in tone alone, such as
// Leather at 0.46 and DarkLeather at 0.3.
constexpr Material Skin{ramp::Beige, 0.84};
constexpr Material Bone{ramp::Beige, 0.92};
constexpr Material Parchment{ramp::Beige, 0.95};
constexpr Material Linen{ramp::Grey, 0.88};
constexpr Material Soot{ramp::Grey, 0.2};
constexpr Material Leather{ramp::Orange, 0.46};
constexpr Material DarkLeather{ramp::Orange, 0.3};
constexpr Material Wood{ramp::Orange, 0.52, Finish::Rough};
constexpr Material Boards{ramp::Orange, 0.55, Finish::Planks};
constexpr Material Steel{ramp::Grey, 0.76, Finish::Polished};
constexpr Material Iron{ramp::Grey, 0.42, Finish::Polished};
constexpr Material Chain{ramp::Grey, 0.62, Finish::Mail};
constexpr Material Brass{ramp::Gold, 0.72, Finish::Polished};
constexpr Material Stone{ramp::Grey, 0.56, Finish::Rough};
constexpr Material Wall{ramp::Grey, 0.52, Finish::Masonry};
constexpr Material Blood{ramp::Red, 0.38};
constexpr Material RedCloth{ramp::Red, 0.6};
constexpr Material BlueCloth{ramp::Blue, 0.6};
constexpr Material GreenCloth{ramp::Green, 0.58};
constexpr Material VioletCloth{ramp::Violet, 0.55};
constexpr Material Fire{ramp::Flame, 0.9, Finish::Glowing};
constexpr Material Ember{ramp::Red, 0.8, Finish::Glowing};
constexpr Material Spark{ramp::Yellow, 1, Finish::Glowing};
constexpr Material Frost{ramp::Blue, 1, Finish::Glowing};
constexpr Material Venom{ramp::Green, 0.95, Finish::Glowing};
constexpr Material Arcane{ramp::Violet, 0.95, Finish::Glowing};
} // namespace material

} // namespace vrk::datagen
