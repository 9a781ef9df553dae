/*
 * Sculpts the monsters that don't walk on two legs: four-legged beasts, fliers and serpents, each
 * from its measurements and one moment of an action. All three turn the moment into the same two
 * signals, how far the creature has fallen and how far it thrusts, and derive lunge, neck and jaws
 * from them. Nothing is kept between calls, so a frame depends on its arguments alone. The jaws,
 * fangs and blood are shared, and the flier borrows its wings from the biped.
 */
#include "figures/creatures.h"

#include "figures/biped.h"
#include "scene/props.h"

namespace vrk::datagen {

using namespace material;

namespace {

using Breed = Quadruped::Breed;

// Casting fire counts as a strike because the acid beast has it as its special action and spits
// with the same lunge and open jaws as a bite. Other spells don't count.
bool Strikes(const Moment &moment)
{
    return moment.action == Action::Attack || moment.action == Action::CastFire;
}

// From -1 (drawn back) to 1 (thrust forwards).
double Thrust(const Moment &moment)
{
    return Strikes(moment) ? moment.followThrough() - 0.6 * moment.windUp() : -0.7 * moment.recoil();
}

void Bleed(Pen ground, const Moment &moment, double radius)
{
    // The puddle begins at 0.6 of the death, once the body is well on its way down.
    if (const double bled = Progress(moment.time, 0.6, 1); moment.action == Action::Die && bled > 0)
        SculptPuddle(ground, radius * bled, Blood);
}

// A head with a radius of 5 and a muzzle that opens by `gape` degrees.
void SculptJaws(Pen head, Material hide, Material eyes, double muzzle, double gape)
{
    head.egg({}, {5, 5.5, 4.6}, hide);
    head.limb({0, 2, 0}, {0, muzzle, -0.6}, 3.5, 2.3, hide);
    // The upper jaw stays with the skull and only the lower one swings. The red inside follows at
    // half the angle, so it stays between them: at a gape of 38 it turns by 19.
    head.pitched(gape).limb({0, 1, -2.6}, {0, muzzle - 0.5, -2.8}, 2.4, 1.4, hide.toned(0.8));
    head.pitched(gape / 2).rod({0, 2, -2}, {0, muzzle - 2, -2}, 1.6, Blood);
    for (const double side : Sides)
        head.ball({side * 3, 3.8, 2}, 1.05, eyes);
}

// Needs the pen and muzzle length that were given to SculptJaws, or the fangs won't sit at the end
// of the snout.
void SculptFangs(Pen head, double muzzle)
{
    for (const double side : Sides)
        head.limb({side * 1.6, muzzle, -1.5}, {side * 1.6, muzzle + 0.5, -5}, 0.8, 0.2, Bone);
}

void SculptBeastHead(Pen head, const Quadruped &beast, double gape)
{
    // Just the toad's skull is widened. Its fangs go through the same pen, so they spread with the
    // jaws.
    const Pen skull = beast.breed == Breed::Toad ? head.stretched({1.6, 1, 1}) : head;
    SculptJaws(skull, beast.hide, beast.eyes, 8, gape);
    if (beast.breed == Breed::Charger)
        head.curve({{0, 7, 1}, {0, 11, 5}, {0, 12, 12}}, 2.6, 0.4, Bone);
    else if (beast.breed == Breed::Cow)
        head.egg({0, 9, -1}, {2.8, 2, 2.4}, Skin);
    else
        SculptFangs(skull, 8);
    for (const double side : Sides) {
        if (beast.breed == Breed::Hound)
            head.mirrored(side).limb({3, -1, 3}, {5.5, -4, 8}, 1.8, 0.3, beast.hide);
        else if (beast.breed != Breed::Toad)
            head.mirrored(side).curve({{3, 0, 3}, {7, 0, 4}, {8, 2, 8}}, 1.3, 0.3, Bone);
    }
}

void SculptMarkings(Pen body, const Quadruped &beast)
{
    // Must match the body's radius in Sculpt, as the markings are set on its surface by this
    // number.
    const double girth = 7 * beast.girth;
    for (int i = 0; i < 6; i++) {
        // Slices run from 10 at the shoulders to -11 at the rump. Patches on a breed not named
        // below get their angle from i * 137 % 200 - 100, which gives -100, 37, -26, -89, 48, -15:
        // scattered, yet the same in each frame, so they don't jump about.
        const Pen slice = body.at(0, 10 - i * 4.2, 0);
        if (beast.breed == Breed::Hound)
            slice.limb({0, 0, girth - 2}, {0, -3, girth + 6 - i}, 1.7, 0.3, beast.markings);
        else if (beast.breed == Breed::Charger)
            slice.pitched(12).egg({0, 0, 2.4 - i * 0.4}, {girth, 2.6, girth}, beast.markings);
        else if (beast.breed == Breed::Toad)
            slice.rolled(i % 2 == 0 ? 32 : -32).ball({0, 0, girth - 0.5}, 2.8, beast.markings);
        else
            slice.rolled(i * 137 % 200 - 100).egg({0, 0, girth - 2.2}, {5, 4.4, 2.6}, beast.markings);
    }
}

// Takes the body as a Placement because hips and feet live in different frames: the hips move with
// the trunk, the feet stay on the ground while it lunges.
void SculptBeastLegs(Pen pen, const Quadruped &beast, const Placement &body, const Moment &moment)
{
    const double stride = moment.action == Action::Charge ? 10 : moment.moving() ? 7 : 0;
    const double sprawl = beast.breed == Breed::Toad ? 1.9 : 1;
    for (const double end : Sides) {
        for (const double side : Sides) {
            const Vec hip = body.point({side * 4.5 * beast.girth, end * 9, -2});
            // Legs on the same diagonal have the same end * side and step together, half a cycle
            // apart from the other pair, which makes a trot. With a stride of 0 the feet stay
            // planted.
            const Vec foot =
                Vec(side * 5 * beast.girth * sprawl, end * 10, 1.5) + Footfall(moment.time + end * side / 4, stride);
            // Slightly longer than needed, so the knee keeps a bend: with legs of 14, two bones of
            // 6.72 span the 12.5 or so from hip to foot. A toad's longer bones bend outwards as
            // well as back.
            const Vec knee = Joint(hip, foot, beast.legLength * 0.48 * sprawl, {side * (sprawl - 1), -1, 0});
            pen.curve({hip, knee, foot}, 3.3 * beast.girth, 1.3 * beast.girth, beast.hide.toned(0.9));
            pen.limb(foot, foot + Vec(0, 2, 0), 1.6 * beast.girth, 1.2 * beast.girth, beast.hide.toned(0.6));
        }
    }
}

} // namespace

void Sculpt(Pen pen, const Quadruped &beast, const Moment &moment)
{
    const double fallen = moment.fallen();
    const double thrust = Thrust(moment);
    const double girth = 7 * beast.girth;
    // Bleeds through the upright pen, before the roll below, or the puddle would tip over with the
    // beast.
    Bleed(pen.scaled(beast.size), moment, 17);
    // Rolls onto its side, shifted and raised on the way so that the body comes to rest near the
    // cell rather than in the ground.
    const Pen ground =
        pen.scaled(beast.size).at(-beast.legLength * 0.8 * fallen, 0, girth * 0.6 * fallen).rolled(85 * fallen);

    // The body rises twice per cycle of the legs, once for each diagonal pair. At rest a faint,
    // slower wave passes for breathing.
    const double bob = moment.moving() ? Wave(moment.time * 2) : 0.4 * Wave(moment.time);
    const Placement trunk = Placement{{0, 6 * thrust, beast.legLength + 2 + bob}}.pitched(8 * thrust);
    const Pen body = ground.placed(trunk);
    body.limb({0, 6, 0}, {0, -8, 0}, girth, beast.breed == Breed::Hound ? girth * 0.7 : girth, beast.hide);
    const double wag = 3 * Wave(moment.time);
    body.at(0, -7 - girth * 0.7, 2).curve({{}, {wag / 2, -5, -2}, {wag, -7, -9}}, 1.5, 0.6, beast.hide);
    SculptMarkings(body, beast);
    SculptBeastLegs(ground, beast, trunk, moment);

    const bool eats = moment.action == Action::Eat;
    // Positive angles lower the head: deep down to eat, with a nod, and level with the horns for a
    // charge. Otherwise it is held 12 up and dips as the beast thrusts.
    const double droop = eats ? 48 + 10 * Wave(moment.time) : moment.action == Action::Charge ? 22 : -12 + 14 * thrust;
    const Pen neck = body.at(0, 7, 1).pitched(droop);
    neck.limb({}, {0, girth + 2, 0}, girth * 0.75, 4, beast.hide);
    // The size of the thrust counts, not its sign, so the jaws open in the wind-up, shut as the
    // thrust passes 0 and open again for the bite.
    const double gape = Strikes(moment) ? 38 * std::abs(thrust) : eats ? 10 + 10 * Wave(moment.time * 3) : 6;
    SculptBeastHead(neck.at(0, girth + 4, 0).pitched(12), beast, gape);
}

void Sculpt(Pen pen, const Flier &flier, const Moment &moment)
{
    const double fallen = moment.fallen();
    const double thrust = Thrust(moment);
    const double beat = Wave(moment.moving() ? moment.time * 2 : moment.time) * (1 - fallen);
    Bleed(pen, moment, 9);
    // The height falls with the square of fallen, so the drop gathers speed: from 40 to 3, it is
    // still at 30.75 halfway. Scaling comes after the move, so a larger flier doesn't fly higher.
    const Pen body = pen.at(0, 10 * thrust, Lerp(40 - 3 * beat - 7 * thrust, 3.0, fallen * fallen))
                         .scaled(flier.size)
                         .pitched(Lerp(12 - 20 * thrust, 88.0, fallen));
    body.egg({}, {5, 4.5, 8}, flier.hide);
    body.curve({{0, 0, -7}, {0, -2, -14}, {2 * beat, 0, -20}}, 1.5, 0.4, flier.hide);
    // Pitched back against the body's forward tilt, which keeps the face towards the foe.
    const Pen head = body.at(0, 2, 10).pitched(-28);
    SculptJaws(head, flier.hide, Spark, 4.5, 15 + 25 * std::abs(thrust));
    SculptFangs(head, 4.5);
    for (const double side : Sides) {
        head.mirrored(side).limb({3, 0, 3}, {6, -1, 11}, 2.1, 0.3, flier.hide);
        body.mirrored(side).limb({2.5, 1, -6}, {4, 5, -11}, 1.4, 0.6, flier.hide.toned(0.7));
        SculptWing(body.mirrored(side).at(3, -1, 3).turned(28 * beat).rolled(30 * beat), flier.hide,
                   flier.hide.toned(0.8));
    }
}

void Sculpt(Pen pen, const Serpent &serpent, const Moment &moment)
{
    constexpr int Segments = 22;
    const double upright = 1 - moment.fallen();
    const double thrust = Thrust(moment);
    // Held at 0 when not moving, which freezes the coils while the reared part goes on swaying.
    const double slither = moment.moving() ? moment.time : 0;
    const Pen ground = pen.scaled(serpent.size);
    Bleed(ground, moment, 16);

    // From the tail's tip along the ground, then rearing up to the head.
    const auto spine = [&](double along) {
        const double rearing = Ease(along, 0.5, 1.05);
        // Alive, the reared part leans out with the thrust; as it falls, this turns into a fixed
        // 24 that lays the neck out forwards. The height below loses its rearing at the same time,
        // so a dead serpent lies at 4 all along.
        const double reach = Lerp(24.0, 17 * thrust, upright) * rearing * rearing;
        return Vec(9 * Wave(along * 1.7 + slither) * (1 - rearing) + 1.5 * Wave(moment.time) * rearing * upright,
                   -28 + 34 * Progress(along, 0, 0.65) + reach, 4 + rearing * upright * (42 - 10 * thrust));
    };
    const auto radius = [&](double along) {
        // In units of girth: 0.8 at the tail's tip, 5.4 through the middle and 4.4 at the head.
        return serpent.girth * (0.8 + 4.6 * Ease(along, 0, 0.45) - Ease(along, 0.7, 1));
    };
    for (int segment = 0; segment < Segments; segment++) {
        const double from = segment / double{Segments};
        const double to = (segment + 1) / double{Segments};
        // Each segment starts where the last one ended, in place and in radius, so the body has no
        // gaps. Every third is darker, for bands.
        ground.limb(spine(from), spine(to), radius(from), radius(to), serpent.hide.toned(segment % 3 == 0 ? 0.72 : 1));
        // Belly plates belong to the reared front, and go once the body is half fallen and its
        // front faces the ground.
        if (from > 0.55 && upright > 0.5)
            ground.egg(spine(from) + Vec(0, radius(from) * 0.55, 0), Vec(0.7, 0.6, 0.42) * radius(from), serpent.belly);
    }

    const Pen head = ground.at(spine(1) + Vec(0, 2, 1)).scaled(serpent.girth);
    if (serpent.hooded) {
        // The hood tips over as the serpent falls, to lie along the neck instead of standing up
        // from the ground.
        head.pitched(80 * (1 - upright)).egg({0, -3.5, -6}, {10, 2, 11}, serpent.hide.toned(0.85));
        SculptJaws(head, serpent.hide, Spark, 7, 10 + 40 * std::abs(thrust));
        return SculptFangs(head, 7);
    }
    const Pen maw = head.pitched(75);
    maw.cone({0, 0, -2}, 6, 4.4, 5.4, serpent.hide);
    maw.disc({0, 0, 4}, 0.4, 4.2, Blood);
    // Eight teeth around the rim, whose tips close in to a radius of 3 at rest and spread to 7 at
    // full thrust, from roots at 4.6.
    for (int angle = 0; angle < 360; angle += 45)
        maw.limb(Around(angle, 4.6, 4), Around(angle, 3 + 4 * std::abs(thrust), 8), 0.9, 0.2, Bone);
}

} // namespace vrk::datagen
