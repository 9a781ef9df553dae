/*
 * Paints a hall as a backdrop of light with sculpted models laid over it. Each scene starts from a
 * row of Settings, which gives the stone, the light beyond the arch, the hero and the keeper.
 * Models are built with a Pen, rendered through the one camera Eye and averaged down onto the
 * canvas. Separate models share no depth, so whatever is drawn later covers what is there, and
 * Interior works from the far light to the hero in front.
 */
#include "core/noise.h"
#include "figures/bestiary.h"
#include "figures/heroes.h"
#include "paint/vistas.h"
#include "scene/props.h"
#include "things/objects.h"

namespace vrk::datagen {

using namespace material;

namespace {

struct Setting {
    Material walls;
    Colour beyond; // the light that comes through the arch
    HeroLook hero;
    MonsterFamily keeper; // waits under the arch; Count for nobody
    double keeperSize;
};

using enum HeroClass;

// Rows stand in the order of Hall and end with Portal, so a hall after it would have no setting.
constexpr EnumArray<Hall, Setting, ToInt(Hall::Portal) + 1> Settings = {{{
    {Wall, {70, 110, 190}, {Warrior, ArmourLook::Light, WeaponLook::SwordShield}, MonsterFamily::Zombie, 0.95},
    {{ramp::Beige, 0.52, Finish::Masonry},
     {90, 170, 100},
     {Rogue, ArmourLook::Light, WeaponLook::Bow},
     MonsterFamily::MaceGoat,
     0.95},
    {{ramp::Orange, 0.45, Finish::Rough},
     {255, 130, 40},
     {Sorcerer, ArmourLook::Light, WeaponLook::Staff},
     MonsterFamily::MagmaDemon,
     1},
    {{ramp::Red, 0.36, Finish::Masonry},
     {240, 80, 36},
     {Warrior, ArmourLook::Plate, WeaponLook::Axe},
     MonsterFamily::Slayer,
     0.95},
    {Wall.toned(0.7),
     {220, 60, 110},
     {Warrior, ArmourLook::Plate, WeaponLook::SwordShield},
     MonsterFamily::DarkLord,
     1},
    {Wall.toned(0.85), {210, 50, 50}, {Rogue, ArmourLook::Mail, WeaponLook::Bow}, MonsterFamily::Mage, 1.05},
    {Wall, {110, 170, 255}, {Sorcerer, ArmourLook::Light, WeaponLook::Staff}, MonsterFamily::Count, 0},
}}};

constexpr Camera Eye{0, 11, 2.3};
constexpr Point FloorMiddle{320, 352}; // under the arch
constexpr double ArchRadius = 42;
constexpr double ArchSpring = 66;
constexpr Vec BrazierPlace{82, 40, 0};
constexpr Vec HeroPlace{-34, 120, 0};

// Projects a place in the scene to a canvas pixel, from the same origin that DrawModel gives to
// Render, so that painted light lands on the models.
Point OnScreen(Vec position)
{
    const Vec seen = Eye.view().point(position);
    return FloorMiddle + Point{static_cast<int>(seen.x), static_cast<int>(seen.y)};
}

void SculptFlagstones(Pen pen, Material stone)
{
    pen.box({0, 160, -4}, {200, 200, 1}, Soot);
    for (const Point slab : PointsIn({-6, -1, 13, 13})) {
        // One value sets both height and shade, so raised slabs are also lighter. Odd rows shift
        // by 15, half the spacing of 30.
        const double tone = 0.75 + 0.3 * WhiteNoise(slab.x, slab.y);
        pen.box({slab.x * 30 + slab.y % 2 * 15, slab.y * 30, -3 + tone}, {14.4, 13.4, 2},
                stone.with(Finish::Rough).toned(tone));
    }
}

void SculptMasonry(Pen pen, Material wall)
{
    const Material dressed = wall.with(Finish::Rough).toned(1.2);
    pen.box({0, -8, 150}, {ArchRadius + 4, 6, 42}, wall);
    // Thirteen stones fan out around the point where the arch springs, 15 degrees apart. The one
    // at angle 0 is the taller keystone, and the tones alternate.
    for (int angle = -90; angle <= 90; angle += 15)
        pen.raised(ArchSpring)
            .rolled(angle)
            .box({0, 0, ArchRadius + 9}, {6.1, 6, angle == 0 ? 12 : 9}, dressed.toned(angle % 30 == 0 ? 1 : 0.88));
    for (const double side : Sides) {
        const Pen half = pen.mirrored(side);
        half.box({ArchRadius + 64, -8, 96}, {60, 6, 96}, wall);
        half.box({ArchRadius - 4, -8, 106}, {11, 5, 6}, wall);
        for (int course = 0; course < 5; course++)
            half.box({ArchRadius + 9, 0, 6 + course * 12}, {9 + course % 2 * 2, 6, 5.6},
                     dressed.toned(1 - course % 2 * 0.12));
        half.box({122, 56, 5}, {16, 16, 5}, dressed);
        for (int drum = 0; drum < 8; drum++)
            half.disc({122, 56, 10 + drum * 22}, 21.4, 12, dressed.toned(1 - drum % 2 * 0.1));
    }
}

void SculptCavern(Pen pen, Material rock)
{
    Dice dice(4);
    for (const Point cell : PointsIn({-7, 0, 15, 9})) {
        const Vec place(cell.x * 22, -dice.between(0, 14), cell.y * 21);
        const double tilt = dice.between(0, 90);
        // Leaves an oval opening that reaches about 62 to each side and is centred at height 30.
        // The dice are thrown before this test, so a rock left out does not change the others.
        if (Vec(place.x * 1.25, 0, place.z - 30).length() > 78)
            pen.at(place).rolled(tilt).turned(tilt * 3).box({}, {17, 15, 16}, rock.toned(0.8 + tilt / 250));
    }
    for (int spike = 0; spike < 16; spike++) {
        const double x = dice.between(-140, 140);
        const double length = dice.between(25, 60);
        pen.cone({x, 40 + spike, 175 - length}, length, 0.5, 9, rock);
    }
}

// The light beyond the arch: a haze, or the whirl of a portal.
void PaintBeyond(Canvas &canvas, const Setting &setting, bool whirls)
{
    // The loop below sets every pixel, so this has to run before anything else is painted.
    const Point centre = OnScreen({0, 0, 50});
    for (const Point pixel : PointsIn(Canvas::Area)) {
        const Vec offset(pixel.x - centre.x, (pixel.y - centre.y) * 0.8, 0);
        const double turns = std::atan2(offset.y, offset.x) / (2 * std::numbers::pi);
        const double haze = FractalNoise(static_cast<float>(pixel.x) / 60, static_cast<float>(pixel.y) / 40, 3);
        // Three whole waves fit in a turn, so the arms meet where atan2 jumps from half a turn to
        // minus half.
        const double swirl = whirls ? 0.3 * Wave(3 * turns + offset.length() / 45) : 0;
        // Fades to black at 190 pixels sideways but about 237 up or down, because the vertical
        // offset is scaled by 0.8.
        canvas[pixel] = setting.beyond * ((0.55 + 0.8 * haze + swirl) * Progress(offset.length(), 190, 0));
    }
}

// With smooth edges, and its colours scaled by `light`.
void DrawModel(Canvas &canvas, const Model &model, Colour light)
{
    constexpr int Fineness = 2;
    Camera camera = Eye;
    // The scale, the picture's size and the origin must grow by the same factor, or the model
    // would no longer fit its place on the canvas.
    camera.scale *= Fineness;
    const Image fine =
        Render(model, camera, Canvas::Area.width * Fineness, Canvas::Area.height * Fineness, FloorMiddle * Fineness);
    const Palette palette = CommonPalette();
    for (const Point pixel : PointsIn(Canvas::Area)) {
        Colour sum;
        for (const Point sample : PointsIn({pixel.x * Fineness, pixel.y * Fineness, Fineness, Fineness})) {
            const uint8_t index = fine.get(sample.x, sample.y);
            // An uncovered sample counts as the colour already on the canvas: with one of four
            // samples covered, the pixel keeps three quarters of its old colour. It must therefore
            // not be written before all four are summed.
            sum += index == Transparent ? canvas[pixel]
                                        : Colour(palette[index].red, palette[index].green, palette[index].blue) * light;
        }
        canvas[pixel] = sum * (1.0 / (Fineness * Fineness));
    }
}

// Against the light only what glows keeps its brightness.
Material Dimmed(Material material, double light)
{
    return material.finish == Finish::Glowing ? material : material.toned(light).with(Finish::Matte);
}

// Takes the model by value, because it changes the materials. Blocks, limbs and sheets all need
// dimming, as a kind left out would stand there in full light.
void DrawSilhouette(Canvas &canvas, Model model, double light)
{
    for (Block &block : model.blocks)
        block.material = Dimmed(block.material, light);
    for (Limb &limb : model.limbs)
        limb.material = Dimmed(limb.material, light);
    for (Sheet &sheet : model.sheets)
        sheet.material = Dimmed(sheet.material, light);
    DrawModel(canvas, model, {1, 0.92, 0.88});
}

// Needs a keeper other than Count, which Interior checks. The visit picks the Sculpt that fits the
// figure's type.
void DrawKeeper(Canvas &canvas, const Setting &setting)
{
    const Model keeper = Sculpted([&](Pen pen) {
        const Pen place = pen.at(8, 6, 0).turned(8).scaled(setting.keeperSize);
        std::visit([&](const auto &figure) { Sculpt(place, figure, {Action::Stand}); },
                   bestiary[setting.keeper].figure);
    });
    DrawSilhouette(canvas, keeper, 0.13);
}

} // namespace

Canvas Interior(Hall hall)
{
    const Setting &setting = Settings[hall];
    Canvas canvas;
    PaintBeyond(canvas, setting, hall == Hall::Portal);
    const Model room = Sculpted([&](Pen pen) {
        SculptFlagstones(pen, setting.walls);
        hall == Hall::Caves ? SculptCavern(pen, setting.walls) : SculptMasonry(pen, setting.walls);
    });
    DrawModel(canvas, room, {0.56, 0.53, 0.62});

    if (setting.keeper != MonsterFamily::Count)
        DrawKeeper(canvas, setting);
    const Model braziers = Sculpted([&](Pen pen) {
        for (const double side : Sides)
            SculptFixture(pen.at(BrazierPlace * Vec(side, 1, 1)).scaled(1.2),
                          {ObjectGraphic::L1Braz, side < 0 ? 1 : 4, 26});
    });
    DrawSilhouette(canvas, braziers, 0.4);

    // The glow sits 50 above the foot of each brazier. It comes before the hero is drawn, so his
    // dark shape stays unlit against it.
    for (const double side : Sides)
        canvas.shine(OnScreen(BrazierPlace * Vec(side, 1, 1) + Vec(0, 0, 50)), 90, {96, 50, 14});
    canvas.shine(OnScreen({0, 0, 20}), 140, setting.beyond * 0.16);
    const Biped hero = HeroFigure(setting.hero);
    DrawSilhouette(
        canvas, Sculpted([&](Pen pen) { Sculpt(pen.at(HeroPlace).turned(200).scaled(1.12), hero, {Action::Stand}); }),
        0.3);
    canvas.vignette();
    return canvas;
}

} // namespace vrk::datagen
