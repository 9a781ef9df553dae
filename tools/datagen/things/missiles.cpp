// Arrows, spells and their explosions.
#include "core/formats.h"
#include "core/noise.h"
#include "figures/biped.h"
#include "figures/creatures.h"
#include "groups.h"
#include "scene/props.h"
#include "scene/render.h"
#include "things/glow.h"
#include "world/missiles/missile_sprite_table.h"

namespace vrk::datagen {
namespace {

constexpr double FlightHeight = 34;
constexpr Vec Aloft{0, 0, FlightHeight};

// One frame in the making. An effect adds light to the glow, solids to the model, or both.
struct Shot {
    // Each file is a direction or a phase, depending on the effect.
    int file;
    int fileCount;
    int index;
    int count;
    // Its meaning depends on the effect: a radius, a height or a scale, and it may be negative.
    double size;
    Glow &glow;
    Pen pen;

    // Runs from 0 to just below 1, so a loop closes without a repeated frame. With 8 frames it
    // ends at 0.875, where progress, made for effects that play once, ends at 1.
    double loopTime() const { return index / static_cast<double>(count); }
    double progress() const { return (index + 1.0) / count; }
    // Fewer than 16 files mean eight directions, even if there is a ninth file as for BoneSpirit.
    // File 2 points to 90 degrees among eight and to 45 among sixteen.
    double heading() const { return 360.0 * file / (fileCount < 16 ? 8 : 16); }
    Vec forwards() const { return Placement{}.turned(heading()).y; }
};

// Gives a point on the surface of a sphere, evenly spread because the rise is uniform. The two
// draws are separate statements to fix their order, which function arguments would not.
Vec Jitter(Dice &dice, double reach)
{
    const double turn = dice.between(0, 360);
    const double rise = dice.between(-1, 1);
    return Around(turn, std::sqrt(1 - rise * rise), rise) * reach;
}

void Trail(const Shot &shot, Vec head, double size)
{
    // The same seed in every frame gives each ember a constant direction, so that only its age
    // moves it.
    Dice dice(1);
    for (int ember = 0; ember < 36; ember++) {
        // Embers are spread evenly over the ages and wrap from the tail back to the head, so the
        // trail is equally dense in every frame and the loop closes.
        const double age = Fraction(ember / 36.0 + shot.loopTime());
        shot.glow.spot(head - shot.forwards() * (age * size * 3.4) + Jitter(dice, size * 0.5 * age),
                       size * (0.65 - 0.4 * age), 0.3);
    }
}

void Comet(const Shot &shot)
{
    // The head goes one size ahead of the middle to make room for the trail, which reaches 3.4
    // sizes back.
    const Vec head = Aloft + shot.forwards() * shot.size;
    shot.glow.spot(head, shot.size, 1.1);
    Trail(shot, head, shot.size);
}

void Arrow(const Shot &shot)
{
    // Here the frames of a file are the directions, hence loopTime instead of heading. The last
    // shift moves the arrow back along its shaft so that it turns about its middle.
    SculptArrow(shot.pen.at(Aloft).turned(360 * shot.loopTime()).scaled(1.2).at(0, -12, 0));
}

void BurningArrow(const Shot &shot)
{
    SculptArrow(shot.pen.at(Aloft).turned(shot.heading()).scaled(1.2).at(0, -14, 0));
    Trail(shot, Aloft + shot.forwards() * 13, shot.size);
}

void Star(const Shot &shot)
{
    shot.glow.spot(Aloft, shot.size, 1.5);
    for (int ray = 0; ray < 5; ray++) {
        for (int step = 1; step < 8; step++) {
            // A loop turns the star by 144 degrees, twice the gap between its five rays, so it
            // ends on the same picture. The 7 degrees lost at each step curl the rays.
            const double angle = 72 * (ray + 2 * shot.loopTime()) - step * 7;
            shot.glow.spot(Aloft + Vec(Cos(angle), 0, Sin(angle)) * (shot.size * step / 4), 4.5 - step * 0.4, 0.5);
        }
    }
}

void Blast(const Shot &shot)
{
    const double time = shot.progress();
    // The root makes the blast quick at first: a quarter of the time gives half the radius.
    const double radius = shot.size * std::sqrt(time);
    // Small blasts are kept 26 above the floor; one of size 52 is centred at 39.
    const Vec centre{0, 0, std::max(26.0, shot.size * 0.75)};
    shot.glow.spot(centre, radius, 2.2 * (1 - time) * (1 - time));
    Dice dice(2);
    for (int puff = 0; puff < 70; puff++) {
        const double reach = dice.between(0.45, 1);
        const double puffRadius = shot.size * (puff % 4 == 0 ? 0.07 : 0.3 - 0.1 * time);
        // Every fourth puff is a spark: smaller, hotter and thrown farther. Since 1.15 - time
        // stays above 0, faint embers remain in the last frame, when the core has gone out.
        shot.glow.spot(centre + Jitter(dice, radius * reach * (puff % 4 == 0 ? 1.3 : 0.9)), puffRadius + 1,
                       (puff % 4 == 0 ? 1.5 : 0.5) * (1.15 - time));
    }
}

void Flames(const Shot &shot, double radius, double height, double time)
{
    Dice dice(3);
    for (int tongue = 0; tongue < 90; tongue++) {
        // Time has to advance by a whole number over a loop for the flames to join up; FireWall
        // passes 1 and Eruption 2.
        const double age = Fraction(dice.unit() + time);
        // Tongues draw inwards as they age, to 0.45 of their distance, which gives the fire its
        // point.
        const Vec root = Around(tongue * 137.5, radius * std::sqrt(tongue / 90.0) * (1 - 0.55 * age));
        const Vec at = root + Vec(2 * Wave(age * 1.5 + tongue), 0, age * height);
        // Low fires get thinner tongues: height 9 gives a factor of 0.6, and from 21 up it is 1.
        shot.glow.streak(at, at + Vec(0, 0, 7), (6.5 - 4.5 * age) * std::min(height / 30 + 0.3, 1.0),
                         0.42 * (1.1 - age));
    }
}

// The first of two files is the flaring up, or the opening; the second loops.
double Grown(const Shot &shot)
{
    return shot.file == 0 ? shot.progress() : 1;
}

void FireWall(const Shot &shot)
{
    Flames(shot, 25, shot.size * Grown(shot), shot.loopTime());
}

void Eruption(const Shot &shot)
{
    // The sine stops at 170 degrees and not 180, so the last frame still has a low flame, about a
    // sixth of the size.
    Flames(shot, 15, shot.size * Sin(170 * shot.progress()), 2 * shot.progress());
}

void Sparks(const Shot &shot)
{
    // Seeding by the frame makes the forks jump from frame to frame, yet come out the same on
    // every run.
    Dice dice(static_cast<uint32_t>(shot.index));
    const Vec centre{0, 0, shot.size};
    shot.glow.spot(centre, shot.size * 0.6, 0.45);
    for (int fork = 0; fork < 5; fork++) {
        const Vec reach = Around(fork * 72 + shot.index * 29, shot.size * 0.3);
        Vec at = centre;
        for (int bend = 0; bend < 4; bend++) {
            const Vec next = at + reach + Jitter(dice, shot.size * 0.26);
            // Each bend starts where the last one ended, thinner and cooler towards the tip.
            shot.glow.streak(at, next, 2.2 - bend * 0.2, 1.35 - bend * 0.15);
            at = next;
        }
    }
}

void Portal(const Shot &shot)
{
    const double open = Grown(shot);
    const auto onRim = [&](double angle, double share) {
        // Width grows with open but height with its root, so the portal starts as a tall slit: at
        // 0.25 it has a quarter of its width and half its height.
        return Vec(Cos(angle) * 23 * open * share, 0, 48 + Sin(angle) * 44 * std::sqrt(open) * share);
    };
    for (int angle = 0; angle < 360; angle += 4)
        shot.glow.spot(onRim(angle, 1), 5.5 + Wave(angle / 60.0 + shot.loopTime()), 0.36);
    for (int mote = 0; mote < 150; mote++) {
        // Integer division puts three motes on each of 50 ovals. They are 120 degrees apart and
        // move on by 120 in a loop, so each ends where its neighbour began; the 330 degrees wind
        // them into spiral arms.
        const double share = (mote / 3 + 1) / 50.0;
        shot.glow.spot(onRim(120 * (mote + shot.loopTime()) + 330 * share, share), 8, 0.04 + 0.15 * share);
    }
}

// Half of a ring that bursts outwards: in front of the caster for a positive size, behind for a negative one.
void Shockwave(const Shot &shot)
{
    const double time = shot.progress();
    for (int angle = 0; angle <= 180; angle += 6) {
        // A negative size mirrors the arc to the other side. Squeezing its depth to 0.72 makes the
        // ring an oval.
        const Vec foot = Around(angle, shot.size * std::sqrt(time), 16) * Vec(1, 0.72, 1);
        shot.glow.streak(foot, foot + Vec(0, 0, 6 + 26 * WhiteNoise(angle, shot.index) * (1 - time)), 3.5,
                         0.3 + 0.9 * time * (1 - time));
    }
}

void Bubble(const Shot &shot)
{
    // Every 45 degrees a spot is bright; the faint ones between add up to a thin shell because
    // they overlap. Nothing depends on the frame, so all frames are alike.
    for (int angle = 0; angle < 360; angle += 3)
        shot.glow.spot({Cos(angle) * shot.size, 0, 38 + Sin(angle) * shot.size * 1.65}, 3.5,
                       angle % 45 == 0 ? 0.6 : 0.085);
}

void Beam(const Shot &shot)
{
    const double strength = Sin(170 * shot.progress());
    // The beam swells and fades but is never thinner than 2.
    shot.glow.streak({}, {0, 0, 130}, 2 + shot.size * strength, 0.6 * strength);
    for (int mote = 0; mote < 24; mote++)
        shot.glow.spot(Around(mote * 137.5, 18, 130 * Fraction(mote / 24.0 + shot.progress())), 2.5, 1.2);
}

// The second file is the drying up.
void Puddle(const Shot &shot)
{
    // While drying, the radius falls to a tenth of the size in the last frame; the bubbles are
    // placed by it and draw in too.
    const double radius = shot.size * (shot.file == 0 ? 1 : 1.1 - shot.progress());
    SculptPuddle(shot.pen, radius, material::Venom.toned(0.7));
    for (int bubble = 0; bubble < 5; bubble++)
        shot.pen.ball(Around(bubble * 137.5, radius * bubble / 6), 2.6 * Fraction(shot.loopTime() + bubble * 0.4),
                      material::Venom);
}

// The last frame stays on the floor for good.
void Debris(const Shot &shot, Material stuff)
{
    // The lumps start as a column from 8 to about 50 high, in three sizes, and scatter as the file
    // plays.
    shot.pen.scatter(shot.progress(), [&](Pen loose) {
        for (int lump = 0; lump < 20; lump++)
            loose.at(Around(lump * 137.5, 9, 8 + lump * 2.2))
                .turned(lump * 50)
                .box({}, Vec(1, 0.9, 0.8) * (shot.size * (1 + lump % 3) / 3), stuff);
    });
}

void Rubble(const Shot &shot)
{
    Debris(shot, material::Stone);
}

void Gore(const Shot &shot)
{
    // The pool spreads as the pieces fly, reaching five times the size in the last frame.
    SculptPuddle(shot.pen, 5 * shot.size * shot.progress(), material::Blood);
    Debris(shot, material::Blood.toned(1.4));
}

// Its three files are rising, watching and spitting.
void Guardian(const Shot &shot)
{
    // Spitting covers only the stretch of the attack from 0.5 to just under 0.84.
    const Moment moment =
        shot.file == 2 ? Moment{Action::Attack, 0.5 + shot.loopTime() / 3} : Moment{Action::Stand, shot.loopTime()};
    const Serpent serpent{0.95, 1, true, {ramp::Flame, 0.78, Finish::Polished}, material::Spark};
    // Only the first file scales the serpent, from small to full; the other two draw it at full
    // size.
    Sculpt(shot.pen.turned(30).scaled(Grown(shot)), serpent, moment);
    Flames(shot, 17, 9, shot.loopTime());
}

void Elemental(const Shot &shot)
{
    const Biped runner{.skin = material::Fire, .eyes = material::Spark, .traits = Trait::Ablaze};
    Sculpt(shot.pen.turned(shot.heading()), runner, {Action::Charge, shot.loopTime()});
    Flames(shot, shot.size, 50, shot.loopTime());
}

// Eight headings, and then its explosion.
void BoneSpirit(const Shot &shot)
{
    // The explosion brings its own size of 30, since the table's 8 is meant for the trail. Index
    // and count are passed on because Blast takes its progress from them.
    if (shot.file == shot.fileCount - 1)
        return Blast({0, 1, shot.index, shot.count, 30, shot.glow, shot.pen});
    SculptSkull(shot.pen.at(Aloft).turned(shot.heading()).pitched(-15).scaled(1.4), material::Bone, material::Frost);
    Trail(shot, Aloft - shot.forwards() * 10, shot.size);
}

// Ties a sprite to the function that draws it. The element colours the glow alone, as solids bring
// their own materials, and size is 0 where the effect ignores it.
struct MissileArt {
    MissileSpriteId id;
    void (*effect)(const Shot &);
    Element element;
    double size;
};

using Id = MissileSpriteId;

// clang-format off
constexpr MissileArt Missiles[] = {
    {Id::Arrow,               Arrow,        Element::Spirit,    0},
    {Id::Fireball,            Comet,        Element::Fire,      11},
    {Id::Guardian,            Guardian,     Element::Fire,      0},
    {Id::Lightning,           Sparks,       Element::Lightning, 28},
    {Id::FireWall,            FireWall,     Element::Fire,      62},
    {Id::FireExplosion,       Blast,        Element::Fire,      24},
    {Id::TownPortal,          Portal,       Element::Lightning, 0},
    {Id::FlashFront,          Shockwave,    Element::Lightning, 72},
    {Id::FlashBack,           Shockwave,    Element::Lightning, -72},
    {Id::ManaShield,          Bubble,       Element::Lightning, 27},
    {Id::BloodHit,            Blast,        Element::Blood,     12},
    {Id::BoneHit,             Blast,        Element::Spirit,    12},
    {Id::MetalHit,            Blast,        Element::Holy,      10},
    {Id::FireArrow,           BurningArrow, Element::Fire,      5.5},
    {Id::DoomSerpents,        Comet,        Element::Acid,      9},
    {Id::BloodBurst,          Gore,         Element::Blood,     3.4},
    {Id::ApocalypseBoom,      Blast,        Element::Fire,      36},
    {Id::Shatter,             Rubble,       Element::Spirit,    5},
    {Id::BigExplosion,        Blast,        Element::Fire,      52},
    {Id::Inferno,             Eruption,     Element::Fire,      50},
    {Id::ThinLightning,       Sparks,       Element::Arcane,    24},
    {Id::BloodStar,           Star,         Element::Blood,     8},
    {Id::BloodStarExplosion,  Blast,        Element::Blood,     24},
    {Id::MagmaBall,           Comet,        Element::Fire,      7},
    {Id::MonsterBolt,         Star,         Element::Fire,      7},
    {Id::ChargedBolt,         Sparks,       Element::Lightning, 13},
    {Id::HolyBolt,            Comet,        Element::Holy,      8},
    {Id::HolyExplosion,       Blast,        Element::Holy,      30},
    {Id::LightningArrow,      BurningArrow, Element::Lightning, 5.5},
    {Id::FireArrowExplosion,  Blast,        Element::Fire,      16},
    {Id::AcidBolt,            Comet,        Element::Acid,      6},
    {Id::AcidSplash,          Blast,        Element::Acid,      18},
    {Id::AcidPuddle,          Puddle,       Element::Acid,      20},
    {Id::Etherealize,         Bubble,       Element::Arcane,    25},
    {Id::Elemental,           Elemental,    Element::Fire,      10},
    {Id::ResurrectBeam,       Beam,         Element::Holy,      14},
    {Id::BoneSpirit,          BoneSpirit,   Element::Spirit,    8},
    {Id::RedPortal,           Portal,       Element::Blood,     0},
    {Id::FirePillar,          Eruption,     Element::Fire,      120},
    {Id::SnowWitchStar,       Star,         Element::Lightning, 8},
    {Id::SnowWitchExplosion,  Blast,        Element::Lightning, 24},
    {Id::SoulBurnerStar,      Star,         Element::Holy,      8},
    {Id::SoulBurnerExplosion, Blast,        Element::Holy,      24},
    {Id::HellSpawnStar,       Star,         Element::Fire,      8},
    {Id::HellSpawnExplosion,  Blast,        Element::Fire,      24},
};
// clang-format on

Bytes MakeMissileFile(const MissileArt &art, int file)
{
    const MissileSprite &sprite = missileSprites[art.id];
    const int width = sprite.widths[file];
    Frames frames;
    for (int index = 0; index < sprite.frameCounts[file]; index++) {
        // Both start empty for each frame, as heat and solids would otherwise pile up from one
        // frame to the next.
        Glow glow(width);
        Model model;
        art.effect({file, sprite.fileCount, index, sprite.frameCounts[file], art.size, glow, Pen(model)});
        Image frame = glow.picture(art.element);
        const Image solids = RenderSprite(model, width, 0, Shadow::Without);
        // Solids go over the glow and are lined up at the bottom edge, because the two pictures
        // may differ in height.
        frame.draw(solids, 0, frame.height - solids.height);
        frames.push_back(std::move(frame));
    }
    return EncodeCl2(frames);
}

} // namespace

void AddMissiles(Catalog &catalog)
{
    for (const MissileArt &art : Missiles) {
        // One catalog entry per file. The entry is copied into the builder along with the file
        // number, and the drawing waits until the builder is called.
        for (int file = 0; file < missileSprites[art.id].fileCount; file++)
            catalog.add(MissileSpritePath(missileSprites[art.id], file), [=] { return MakeMissileFile(art, file); });
    }
}

} // namespace vrk::datagen
