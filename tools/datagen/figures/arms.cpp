/*
 * Builds weapons, shields and headgear out of simple solids. The public functions pick the parts
 * by kind, and the helpers place them around the origin of the pen they are given. Derived pens
 * (raised, turned, scaled, mirrored) let one set of coordinates serve several places. A weapon's
 * shaft or blade runs along z with the hand at the origin, while an arrow points along y. Colours
 * come mostly from the livery, so one shape suits many wearers.
 */
#include "figures/arms.h"

#include "scene/props.h"

namespace vrk::datagen {

using namespace material;

namespace {

// The grip reaches from -grip to 2, so the origin lies inside it. The ends of the guard bend one
// unit towards the blade.
void Hilt(Pen pen, double grip, double guard, const Livery &livery)
{
    pen.rod({0, 0, -grip}, {0, 0, 2}, 0.9, DarkLeather);
    pen.ball({0, 0, -grip - 0.6}, 1.4, livery.trim);
    pen.curve({{0, -guard, 3.6}, {0, 0, 2.6}, {0, guard, 3.6}}, 0.9, 0.9, livery.trim);
}

void StraightSword(Pen pen, double length, double width, const Livery &livery)
{
    // Grip and guard grow with the blade: a length of 24 and a width of 1.8 give a grip of 3.9 and
    // a guard of 4.14.
    Hilt(pen, 1.5 + length / 10, width * 2.3, livery);
    // Squeezing x turns the round cones into a flat blade. The hilt uses the plain pen and stays
    // round.
    const Pen blade = pen.stretched({0.45, 1, 1});
    blade.cone({0, 0, 3}, length - 4, width, width * 0.85, livery.metal.toned(1.12));
    // The point starts where the blade body ends: for a length of 24 the body spans 3 to 23 and
    // the tip is at 27.5.
    blade.cone({0, 0, length - 1}, 4.5, width * 0.85, 0.1, livery.metal.toned(1.12));
}

void Sabre(Pen pen, const Livery &livery)
{
    Hilt(pen, 3.5, 3, livery);
    // The curve gives the back its thickness, and the flat fan in the plane x = 0 fills out the
    // blade.
    pen.curve({{0, 0, 3}, {0, 0.8, 13}, {0, 0, 21}, {0, -3, 28}}, 1, 0.5, livery.metal);
    pen.fan({{0, 0, 13}, {0, 0, 3}, {0, 2, 3}, {0, 3.6, 14}, {0, 3.2, 22}, {0, -3, 28.5}}, livery.metal.toned(1.25));
}

void AxeHead(Pen pen, double size, const Livery &livery)
{
    // The coordinates below are for size 1; at 1.25 the cutting edge at y = 8 ends up at 10.
    const Pen head = pen.scaled(size);
    head.egg({0, 1.5, 0}, {1.2, 3.4, 2}, livery.metal.toned(0.75));
    head.fan({{0, 1, 0}, {0, 3, 2}, {0, 6.5, 5}, {0, 8, 0}, {0, 6.5, -5}, {0, 3, -2}}, livery.metal);
    head.curve({{0, 6.5, 5}, {0, 7.8, 2}, {0, 7.8, -2}, {0, 6.5, -5}}, 0.6, 0.6, livery.metal.toned(1.3));
}

void SpikedBall(Pen pen, const Livery &livery)
{
    pen.ball({}, 3.2, livery.metal.toned(0.75));
    // Each step adds one spike to an upright round and one to a level round, twelve in all.
    for (int spike = 0; spike < 6; spike++) {
        pen.limb({}, Placement{}.pitched(spike * 60).z * 5.6, 1.7, 0.2, livery.metal);
        pen.limb({}, Around(spike * 60, 5.2), 1.7, 0.2, livery.metal);
    }
}

// Both lengths are distances from the hand. The trim caps the lowest unit: 22 below gives a cap
// from -22 to -21.
void Haft(Pen pen, double below, double above, const Livery &livery)
{
    pen.rod({0, 0, -below}, {0, 0, above}, 1, livery.wood);
    pen.rod({0, 0, -below}, {0, 0, 1 - below}, 1.3, livery.trim);
}

void BluntWeapon(Pen pen, Weapon weapon, const Livery &livery)
{
    Haft(pen, 4, 19, livery);
    const Pen head = pen.raised(19);
    switch (weapon) {
    case Weapon::Club:
        // Drawn from the hand and not from the head, because the thick wood swallows most of the
        // haft.
        pen.limb({0, 0, 3}, {0, 0, 20}, 1.2, 3.1, Wood);
        // Steps of 130 degrees wind the studs upwards at 0, 130, 260, 30, 160 and 290 degrees, so
        // no two share a column.
        for (int stud = 0; stud < 6; stud++)
            pen.ball(Around(stud * 130, 2.7, 13 + stud * 1.5), 0.9, livery.metal);
        break;
    case Weapon::Mace:
        // Each flat egg sticks out on both sides, so three of them make six flanges.
        for (int flange = 0; flange < 3; flange++)
            head.turned(flange * 60 + 30).egg({}, {3.9, 1.2, 4.6}, livery.metal);
        head.rod({0, 0, -5}, {0, 0, 5}, 1.3, livery.trim);
        break;
    case Weapon::Star:
        SpikedBall(head, livery);
        break;
    case Weapon::Flail:
        head.curve({{}, {0, 4, 3}, {0, 8, 1}, {0, 9, -5}}, 0.7, 0.7, Chain);
        // The chain ends at z = -5 and the ball, of radius 3.2 around -8, reaches up to -4.8, so
        // they touch.
        SpikedBall(head.at(0, 9, -8), livery);
        break;
    // SculptWeapon sends only the hammer here; a new blunt weapon without its own case would look
    // like one.
    default:
        head.box({}, {2.4, 5.2, 2.8}, livery.metal.toned(0.85));
        head.box({}, {2.7, 1.2, 3.1}, livery.trim);
        break;
    }
}

void PoleWeapon(Pen pen, Weapon weapon, const Livery &livery)
{
    // The hand is near the middle of the pole, and the heads below are placed from its upper end.
    Haft(pen, 22, 24, livery);
    const Pen head = pen.raised(24);
    switch (weapon) {
    case Weapon::Spear:
        head.egg({0, 0, 4}, {0.9, 2, 6}, livery.metal);
        head.ball({0, 0, -2}, 1.7, livery.accent);
        break;
    case Weapon::Crook:
        head.curve({{}, {0, -2, 4}, {0, 0, 8}, {0, 4, 8}, {0, 5, 4}}, 1.3, 0.8, Wood);
        break;
    case Weapon::Sceptre:
        for (const double side : Sides)
            head.curve({{}, {0, side * 4, 4}, {0, side * 2.5, 10}}, 1.1, 0.5, livery.trim);
        head.ball({0, 0, 5}, 2.3, {livery.accent.ramp, 0.95, Finish::Glowing});
        break;
    // The staff is the one pole weapon from SculptWeapon that has no case of its own.
    default:
        head.limb({0, 0, -3}, {0, 0, 1}, 1.2, 1.9, livery.trim);
        SculptGem(head.raised(4.5).turned(25), 2.6, {livery.accent.ramp, 0.95, Finish::Polished});
        break;
    }
}

void Helmet(Pen pen, const Livery &livery)
{
    pen.egg({0, -0.3, 2.4}, {5.5, 5.6, 4.4}, livery.metal);
    pen.cone({0, -0.3, 4.6}, 4.6, 4.6, 0.3, livery.metal);
    pen.disc({0, -0.2, 1.3}, 1.3, 5.7, livery.trim);
    // The chain reaches up to 1.4, just past the lower side of the trim at 1.3, so no gap shows
    // between them.
    pen.cone({0, -2, -4.6}, 6, 5.4, 4.6, Chain);
    pen.rod({0, 5.3, 2}, {0, 5.4, -0.8}, 0.6, livery.metal);
}

void ClosedHelmet(Pen pen, const Livery &livery)
{
    pen.cone({0, 0.2, -5}, 8, 5.8, 5.4, livery.metal);
    pen.egg({0, 0.2, 3}, {5.4, 5.4, 3.6}, livery.metal);
    // The dark eye slit must stand proud of the metal to be seen: it reaches y = 6.2, while the
    // shell ends near 5.7 at that height.
    pen.egg({0, 2.4, 0.8}, {4.9, 3.8, 1.3}, Soot.toned(0.4));
    pen.rod({0, 5.8, 3}, {0, 6, -4.4}, 0.6, livery.trim);
}

void Hood(Pen pen, Material cloth)
{
    // Set back so that its front ends at y = 4.2, which leaves the face uncovered.
    pen.egg({0, -1.5, 0.9}, {6, 5.7, 6.3}, cloth);
    pen.limb({0, -3, 3}, {0, -8, 1}, 3.4, 0.8, cloth);
    pen.cone({0, -0.8, -9.5}, 6, 8, 4, cloth.toned(0.9));
}

} // namespace

void SculptWeapon(Pen pen, Weapon weapon, const Livery &livery)
{
    switch (weapon) {
    case Weapon::None:
        break;
    case Weapon::Dagger:
        return StraightSword(pen, 12, 1.5, livery);
    case Weapon::Sword:
        return StraightSword(pen, 24, 1.8, livery);
    case Weapon::Greatsword:
        return StraightSword(pen, 33, 2.4, livery);
    case Weapon::Sabre:
        return Sabre(pen, livery);
    case Weapon::Cleaver:
        Haft(pen, 4, 8, livery);
        pen.box({0, 3.2, 14}, {0.6, 4.2, 8}, livery.metal);
        // Thicker than the blade, 0.75 against 0.6, so the blood shows on both faces.
        return pen.box({0, 6.3, 15}, {0.75, 1.3, 5}, Blood);
    case Weapon::Hatchet:
        Haft(pen, 4, 19, livery);
        return AxeHead(pen.raised(15.5), 0.9, livery);
    case Weapon::Greataxe:
        // This is the second head, facing backwards; falling through adds the haft and the front
        // head of an ordinary axe.
        AxeHead(pen.raised(20).turned(180), 1.25, livery);
        [[fallthrough]];
    case Weapon::Axe:
        Haft(pen, 9, 26, livery);
        return AxeHead(pen.raised(20), 1.25, livery);
    case Weapon::Club:
    case Weapon::Mace:
    case Weapon::Star:
    case Weapon::Flail:
    case Weapon::Hammer:
        return BluntWeapon(pen, weapon, livery);
    case Weapon::Spear:
    case Weapon::Staff:
    case Weapon::Crook:
    case Weapon::Sceptre:
        return PoleWeapon(pen, weapon, livery);
    case Weapon::Bow:
        // A bow that is merely carried is undrawn, so it has no arrow.
        return SculptBow(pen, livery, 0);
    case Weapon::Mug:
        pen.disc({0, 2, -2}, 5.5, 2.5, livery.metal);
        return pen.egg({0, 2, 3.6}, {2.5, 2.5, 1.3}, Parchment);
    }
}

void SculptBow(Pen pen, const Livery &livery, double draw)
{
    // `draw` goes from 0 at rest to 1 at full draw, which pulls the nock from y = -6 to -16 and
    // bends the tips inwards from 19 to 17.
    const Vec nock(0, -6 - 10 * draw, 0);
    for (const double end : Sides) {
        const Vec tip(0, -6 - 2 * draw, end * (19 - 2 * draw));
        pen.curve({{}, {0, 0.4, end * 6}, {0, -2, end * 13}, tip}, 1.3, 0.8, livery.wood.toned(1.4));
        pen.limb(tip, tip + Vec(0, 1.5, end * 2), 0.9, 0.5, livery.trim);
        pen.rod(tip, nock, 0.1, Linen.toned(0.8));
    }
    pen.rod({0, 0, -2}, {0, 0, 2}, 1.5, livery.accent);
    // The arrow's tail is at its origin, so it sits on the string; at full draw its point is at y
    // = 7.
    if (draw > 0.1)
        SculptArrow(pen.at(nock));
}

void SculptArrow(Pen pen)
{
    pen.rod({}, {0, 20, 0}, 0.5, Bone.toned(0.85));
    pen.limb({0, 19, 0}, {0, 23, 0}, 1.4, 0.2, Steel);
    pen.limb({0, 0.5, 0}, {0, 4, 0}, 1.4, 0.7, RedCloth);
}

void SculptShield(Pen pen, Shield shield, const Livery &livery)
{
    // Leaves early because the boss at the end is added to each of the other shapes.
    if (shield == Shield::None)
        return;
    if (shield == Shield::Buckler || shield == Shield::Round) {
        const double radius = shield == Shield::Round ? 8.6 : 6;
        pen.egg({}, {radius, 2.2, radius}, livery.accent);
        // A ring lies level by default; pitching by 90 degrees stands it up to face along y.
        pen.pitched(90).ring({}, radius, 0.9, livery.metal);
        for (int angle = 30; angle < 360; angle += 60)
            pen.pitched(90).ball(Around(angle, radius * 0.68, 1.5), 0.6, livery.trim);
    } else {
        // Two halves that meet in a ridge, so that one catches the light.
        const Vec top{0, 2, 11};
        const Vec shoulder{7, -0.5, 9.5};
        // The kite starts to narrow at z = -2, while the other shape stays wide down to -10.
        const Vec hip = shield == Shield::Kite ? Vec(6, -0.3, -2) : Vec(7, -0.5, -10);
        const Vec foot{0, 2, -12.5};
        for (const double side : Sides) {
            pen.mirrored(side).fan({top, shoulder, hip, foot}, livery.accent);
            pen.mirrored(side).curve({top, shoulder, hip, foot}, 0.85, 0.85, livery.metal);
            pen.mirrored(side).curve({{0, 2.1, 5}, {6.2, 0, -1}}, 0.8, 0.8, livery.trim);
        }
    }
    pen.egg({0, 1.8, 0}, {2.4, 1.7, 2.4}, livery.trim);
}

void SculptHeadgear(Pen pen, Headgear headgear, const Livery &livery)
{
    switch (headgear) {
    case Headgear::None:
        break;
    case Headgear::Braid:
        // The braid hangs behind the head and needs the hair as well, so this case falls through.
        pen.curve({{0, -4.5, 2}, {0, -7, -2}, {0, -6.5, -11}}, 2.4, 1.1, livery.accent);
        [[fallthrough]];
    case Headgear::Hair:
        return pen.egg({0, -1.1, 1.4}, {5.3, 5.1, 4.9}, livery.accent);
    case Headgear::Cap:
        pen.egg({0, -0.5, 2.8}, {5.4, 5.5, 3.8}, livery.accent);
        // The brim is a flattened egg moved forwards: it reaches 7.4 in front but only 5.4 behind.
        return pen.egg({0, 1, 2}, {5.8, 6.4, 0.9}, livery.accent.toned(0.75));
    case Headgear::Cowl:
        // The dark filling reaches y = 5.2, past the hood's front at 4.2, so it covers the face in
        // shadow.
        pen.egg({0, 1.6, 0}, {4, 3.6, 4.6}, Soot.toned(0.3));
        [[fallthrough]];
    case Headgear::Hood:
        return Hood(pen, livery.accent);
    case Headgear::Hat:
        // Brim and band are tilted by the same angle, so they stay parallel; the crown's curve
        // already leans back by itself.
        pen.pitched(-16).cone({0, 0, 2.6}, 1.6, 8.6, 4.6, livery.accent);
        pen.pitched(-16).disc({0, 0, 3.8}, 1.6, 4.7, livery.trim);
        return pen.curve({{0, -1.4, 4.6}, {0, -3, 10}, {1, -6.5, 14}}, 4, 0.6, livery.accent);
    case Headgear::Helm:
        return Helmet(pen, livery);
    case Headgear::GreatHelm:
        ClosedHelmet(pen, livery);
        return pen.curve({{0, 1, 7.5}, {0, -3, 9}, {0, -7, 6}, {0, -8, 1}}, 2, 1, livery.accent);
    case Headgear::HornedHelm:
        ClosedHelmet(pen, livery);
        for (const double side : Sides)
            pen.mirrored(side).curve({{4, 0, 3}, {8, 0, 5}, {8.5, 1, 11}}, 1.9, 0.4, Bone);
        break;
    case Headgear::Crown:
        pen.ring({0, 0, 3.6}, 4.6, 1, livery.trim);
        // The points lean outwards, from radius 4.6 at the ring to 5.6 at their tips.
        for (int angle = 30; angle < 360; angle += 60)
            pen.limb(Around(angle, 4.6, 4), Around(angle, 5.6, 9), 1.3, 0.3, livery.trim);
        return pen.ball({0, 5.2, 4}, 1.2, livery.accent.with(Finish::Glowing));
    }
}

} // namespace vrk::datagen
