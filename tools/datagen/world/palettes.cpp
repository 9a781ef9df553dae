// The palettes of the levels, and the two colour translations that work on all of them.
#include "engine/palette.h"
#include "world/levels.h"

namespace vrk::datagen::world {
namespace {

using datagen::Palette;

// The colour of each of a level's own ramps in full light.
struct Scheme {
    // Relative to the Levels folder, which MakePalettes puts in front.
    const char *file;
    // All six have the same type, so a row of the table with two of them swapped still compiles.
    // Each is the body colour of its ramp; the bright end is worked out by Highlight.
    Rgb floor, wall, trim, timber, growth, accent;
    void (*liquid)(Palette &) = nullptr;
};

// A loop that runs through the colours and back, for the caves.
void FillLoop(Palette &palette, Rgb dim, Rgb middle, Rgb bright)
{
    for (int i = FirstCyclingColour; i < CyclingColoursEnd; ++i) {
        // Dividing by the last index gives the last colour the fraction 1. The height is split at
        // 1.2: 0.6 is halfway from dim to middle, and 1.6 halfway from middle to bright.
        const auto height = static_cast<float>(1 + Wave(static_cast<double>(i) / (CyclingColoursEnd - 1)));
        palette[i] = height < 1.2F ? Mix(dim, middle, height / 1.2F) : Mix(middle, bright, (height - 1.2F) / 0.8F);
    }
}

void Lava(Palette &palette)
{
    FillLoop(palette, {112, 18, 8}, {216, 70, 12}, {255, 178, 56});
}

void FoulWater(Palette &palette)
{
    FillLoop(palette, {52, 72, 18}, {92, 118, 28}, {156, 172, 58});
}

// The two pool palettes of the caves have the same six ramps, so this loop and that of FoulWater
// are all that tells them apart.
void CleanWater(Palette &palette)
{
    FillLoop(palette, {24, 66, 128}, {44, 108, 176}, {132, 196, 232});
}

// The light tables expect it to rise from dark to bright and fall again.
void Blood(Palette &palette)
{
    constexpr int Peak = 15;
    for (int i = FirstCyclingColour; i <= Peak; ++i) {
        // Runs from 0 at index 1 to 1 at index 15. Index 8 gives 0.5, which is 0.71 of the way
        // through the first, dark red mix.
        const float height = static_cast<float>(i - 1) / (Peak - 1);
        palette[i] = height < 0.7F ? Mix({26, 2, 4}, {196, 18, 14}, height / 0.7F)
                                   : Mix({196, 18, 14}, {255, 104, 36}, (height - 0.7F) / 0.3F);
        // Mirrors the rise: 1 pairs with 30, and 15 with 16, so the two brightest entries stand
        // side by side.
        palette[2 * Peak + 1 - i] = palette[i];
    }
    // The last cycling colour repeats the dark first one, so the cycle closes without a jump in
    // brightness.
    palette[CyclingColoursEnd - 1] = palette[FirstCyclingColour];
}

// Uses the same hook as the liquids, though it fills two more ramps and leaves the cycling colours
// alone. Both ends of these ramps are given here, without Highlight.
void TownExtras(Palette &palette)
{
    FillRamp(palette, ramp::Autumn, {214, 160, 76}, {150, 84, 38});
    FillRamp(palette, ramp::Water, {150, 190, 204}, {46, 80, 106});
}

// clang-format off
constexpr Scheme Schemes[] = {
    {"TownData\\Town.pal",   { 74,  94,  56}, {126, 122, 124}, {124, 102,  78}, {110,  78,  52}, { 52,  90,  58}, {134,  70,  58}, TownExtras},
    {"L1Data\\L1_1.PAL",     { 92, 100, 116}, {146, 138, 122}, {156, 150, 138}, {116,  80,  50}, { 78, 102,  72}, {132,  36,  48}},
    {"L1Data\\L1_2.PAL",     { 96,  86, 100}, {132, 138, 152}, {146, 148, 160}, {116,  80,  50}, { 72, 100,  84}, { 92,  48, 132}},
    {"L1Data\\L1_3.PAL",     { 88, 104, 102}, {144, 140, 124}, {152, 152, 138}, {116,  80,  50}, { 82, 108,  64}, { 44,  68, 140}},
    {"L1Data\\L1_4.PAL",     {106,  98,  96}, {150, 130, 116}, {160, 146, 132}, {116,  80,  50}, { 88, 100,  64}, { 40, 104,  76}},
    {"L1Data\\L1_5.PAL",     { 84,  92, 116}, {122, 132, 150}, {140, 148, 164}, {116,  80,  50}, { 70,  98,  88}, {132,  36,  48}},
    {"L2Data\\L2_1.PAL",     {112,  98,  80}, {146,  98,  68}, {132, 120, 100}, {116,  80,  50}, { 90, 106,  56}, {184, 172, 140}},
    {"L2Data\\L2_2.PAL",     {102,  98,  86}, {156, 120,  70}, {124, 120, 106}, {116,  80,  50}, { 78, 106,  62}, {184, 172, 140}},
    {"L2Data\\L2_3.PAL",     {110,  94,  84}, {136,  86,  72}, {128, 114, 104}, {116,  80,  50}, { 96, 104,  58}, {184, 172, 140}},
    {"L2Data\\L2_4.PAL",     { 88,  94,  82}, {150, 112,  80}, {116, 120, 104}, {116,  80,  50}, { 68, 108,  72}, {184, 172, 140}},
    {"L3Data\\L3_1.PAL",     {122,  94,  68}, {118, 104,  98}, {132, 122, 112}, {136,  94,  52}, { 84, 104,  60}, { 84, 170, 190}, Lava},
    {"L3Data\\L3_2.PAL",     {112,  92,  78}, {104, 104, 116}, {124, 122, 126}, {136,  94,  52}, { 84, 104,  60}, {156, 104, 204}, Lava},
    {"L3Data\\L3_3.PAL",     {124,  86,  66}, {128,  98,  84}, {136, 118, 106}, {136,  94,  52}, { 84, 104,  60}, { 96, 184, 124}, Lava},
    {"L3Data\\L3_4.PAL",     {112, 100,  72}, {108, 110, 100}, {126, 124, 112}, {136,  94,  52}, { 84, 104,  60}, {212, 164,  72}, Lava},
    {"L3Data\\L3pfoul.pal",  {100,  96,  76}, { 98, 108, 108}, {120, 124, 118}, {136,  94,  52}, { 84, 104,  60}, { 84, 170, 190}, FoulWater},
    {"L3Data\\L3pwater.pal", {100,  96,  76}, { 98, 108, 108}, {120, 124, 118}, {136,  94,  52}, { 84, 104,  60}, { 84, 170, 190}, CleanWater},
    {"L4Data\\L4_1.PAL",     {112,  80,  72}, { 92,  88, 112}, {118,  62,  58}, {116,  80,  50}, { 84, 104,  60}, {186, 168, 136}, Blood},
    {"L4Data\\L4_2.PAL",     {100,  88,  86}, {116,  68,  70}, {110,  84,  62}, {116,  80,  50}, { 84, 104,  60}, {186, 168, 136}, Blood},
    {"L4Data\\L4_3.PAL",     {114,  86,  64}, { 84,  90, 100}, {122,  70,  48}, {116,  80,  50}, { 84, 104,  60}, {180, 170, 146}, Blood},
    {"L4Data\\L4_4.PAL",     {108,  74,  74}, { 88,  86,  98}, {128,  58,  62}, {116,  80,  50}, { 84, 104,  60}, {186, 168, 136}, Blood},
};
// clang-format on

Rgb Highlight(Rgb body)
{
    // Reckons in int and caps before narrowing, so a bright channel cannot wrap round: 100 becomes
    // 146, while 184 would become 263 and is held at 250. The cap takes hold from 175 on.
    const auto lift = [](int value) { return static_cast<uint8_t>(std::min(value * 7 / 5 + 6, 250)); };
    return {lift(body.red), lift(body.green), lift(body.blue)};
}

Palette PaletteOf(const Scheme &scheme)
{
    // Later steps overwrite earlier ones: the shared colours first, then the level's ramps, then
    // the hook, which has the last word. The cathedral and catacombs rows leave the hook null and
    // skip that step.
    Palette palette = CommonPalette();
    const std::pair<Ramp, Rgb> ramps[] = {
        {ramp::Floor, scheme.floor},   {ramp::Wall, scheme.wall},     {ramp::Trim, scheme.trim},
        {ramp::Timber, scheme.timber}, {ramp::Growth, scheme.growth}, {ramp::Accent, scheme.accent},
    };
    for (const auto &[ramp, body] : ramps)
        FillRamp(palette, ramp, Highlight(body), body);
    if (scheme.liquid != nullptr)
        scheme.liquid(palette);
    return palette;
}

// Keeps each colour's place on its ramp, and moves it to another ramp.
Bytes TranslationTo(Ramp target)
{
    // Entry 0 is left out of the loop and keeps this Black.
    Bytes table(PaletteSize, Black);
    for (int colour = 1; colour < PaletteSize; ++colour) {
        // From Green up to Beige the ramps have 8 colours and not 16, so a place on them counts
        // double: the fourth colour, place 3, goes to step 6 of the target. The remainders give
        // the place only as long as each ramp starts at a multiple of its length.
        const bool shortRamp = colour >= ramp::Green.first && colour < ramp::Beige.first;
        table[colour] = target.step(shortRamp ? colour % 8 * 2 : colour % 16);
    }
    return table;
}

} // namespace

void MakePalettes(Files &files)
{
    for (const Scheme &scheme : Schemes)
        files.push_back({std::string("Levels\\") + scheme.file, EncodePalette(PaletteOf(scheme))});
    // One table serves every level because PaletteOf changes the colours of the ramps and not
    // their indices.
    files.push_back({"PlrGFX\\Infra.TRN", TranslationTo(ramp::Red)});
    files.push_back({"PlrGFX\\Stone.TRN", TranslationTo(ramp::Grey)});
}

} // namespace vrk::datagen::world
