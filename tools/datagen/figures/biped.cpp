/*
 * Builds a two-legged figure out of simple solids, in a pose worked out for one moment of an
 * action. Sculpt scales the figure and decides whether it stands, falls over or flies to pieces;
 * SculptUpright then gets a single Pose and hands it to the parts, so that they agree. Legs and
 * skirts are drawn from the ground's pen, while trunk, arms and head hang from a pen that leans
 * and twists at the hips. The figure faces along positive y, with its right side at negative x.
 */
#include "figures/biped.h"

#include "figures/pose.h"
#include "scene/props.h"

namespace vrk::datagen {

using namespace material;

namespace {

constexpr double ShoulderHeight = 17; // above the hips
constexpr double ArmBone = 10;
// Joint gets this one length for the whole leg, so thigh and shin share it, as both halves of the
// arm share ArmBone.
constexpr double LegBone = 14.8;

void SculptFace(Pen pen, const Biped &biped)
{
    const Material skin = biped.skin;
    pen.egg({}, {4.6, 4.8, 5.3}, skin);
    for (const double side : Sides) {
        const Pen half = pen.mirrored(side);
        // Glowing eyes are drawn larger, with a radius of 1 instead of 0.65.
        half.ball({1.9, 4.1, 0.7}, biped.eyes.finish == Finish::Glowing ? 1 : 0.65, biped.eyes);
        if (biped.face == Face::Imp)
            half.limb({4, 0, 0.5}, {10, -2, 4}, 1.9, 0.3, skin);
        if (biped.face == Face::Goat)
            half.curve({{2.5, 0, 4}, {5, -2, 7.5}, {8, -4, 4}, {8, -1, -1}, {7, 2, 0}}, 2.1, 0.6, Bone.toned(0.8));
        if (biped.face == Face::Brute || biped.face == Face::Demon)
            half.limb({2.6, 5, -3}, {3.3, 6.4, 0}, 1, 0.3, Bone);
    }
    // Bearded falls through to the nose of Human, and Imp to the mouth of Ghoul, so the order of
    // these cases matters. Skull and Shade don't get here, as SculptHead draws them itself.
    switch (biped.face) {
    case Face::Bearded:
        pen.limb({0, 2.2, -3.4}, {0, 4, -7.5}, 3.1, 1.2, biped.hair);
        [[fallthrough]];
    case Face::Human:
        return pen.limb({0, 4.3, 0.2}, {0, 4.9, -1}, 0.5, 0.8, skin);
    case Face::Imp:
        pen.limb({0, 4, -0.4}, {0, 8, -1.6}, 1.4, 0.4, skin);
        [[fallthrough]];
    case Face::Ghoul:
        return pen.egg({0, 3.4, -2.9}, {2, 1.4, 1.4}, Blood.toned(0.5));
    case Face::Goat:
        pen.limb({0, 2, -1}, {0, 7.5, -3}, 3.1, 1.9, skin);
        return pen.limb({0, 6, -4}, {0, 6, -9}, 1.3, 0.3, biped.hair);
    case Face::Brute:
    case Face::Demon:
        return pen.egg({0, 2.4, -3}, {4.4, 3.8, 2.8}, skin.toned(0.9));
    default:
        break;
    }
}

void SculptLegs(Pen pen, const Biped &biped, const Pose &pose)
{
    const double brawn = biped.brawn;
    for (const double side : Sides) {
        const Vec hip = pose.hips + Vec(side * 3.4 * biped.girth, 0, -1);
        // A robe keeps the feet closer together and nearly on the ground, so that they don't kick
        // through its hem: a foot raised by 4 rises by just 1. Otherwise the feet spread with the
        // girth, as the hips do.
        const Vec stride = biped.traits.has(Trait::Robe) ? Vec(0.8, 0.8, 0.25) : Vec(biped.girth, 1, 1);
        const Vec ankle = (side < 0 ? pose.rightFoot : pose.leftFoot) * stride + Vec(0, 0, 2);
        // The last argument makes the knee bend forwards and slightly outwards.
        const Vec knee = Joint(hip, ankle, LegBone, {side * 0.25, 1, 0});
        if (!biped.traits.has(Trait::Robe))
            pen.limb(hip, knee, 3.7 * brawn, 2.8 * brawn, biped.legs);
        // The peg replaces the left shin and foot. It comes after the thigh, which is still drawn,
        // and the continue skips the boot.
        if (side > 0 && biped.traits.has(Trait::PegLeg)) {
            pen.limb(knee, ankle - Vec(0, 0, 1.5), 1.6, 0.9, Wood.toned(1.3));
            continue;
        }
        if (!biped.traits.has(Trait::Robe))
            pen.limb(knee, ankle, 2.9 * brawn, 2.1 * brawn, biped.boots);
        // Drawn even under a robe, where the toes show below the hem.
        pen.limb(ankle, ankle + Vec(side * 0.6, 4, -0.5), 2.2 * brawn, 1.7 * brawn, biped.boots);
    }
}

void SculptSkirts(Pen pen, const Biped &biped, const Pose &pose)
{
    const Pen waist = pen.at(pose.hips).stretched({biped.girth, 0.85 * biped.girth, 1});
    // How far the left foot is ahead of the right, about -1 to 1 in a full stride: feet at 11 and
    // -11 give 1. Robe and tail both swing by it.
    const double swing = (pose.leftFoot.y - pose.rightFoot.y) / 22;
    if (biped.traits.has(Trait::Robe)) {
        const Pen robe = waist.turned(swing * -20).stretched({1, 1 + 0.3 * std::abs(swing), 1});
        // The height is measured back from the hips so that the hem stays 4 above the ground
        // however the hips move. With hips at 30 the cone starts at -26 and is 29 high, ending 3
        // above them.
        robe.cone({0, 0, 4 - pose.hips.z}, pose.hips.z - 1, 10, 5.6, biped.cloth);
        // Slightly wider than the robe, 10.4 against 10, or the trim would be buried in it.
        robe.cone({0, 0, 3.5 - pose.hips.z}, 1.8, 10.4, 10.1, biped.livery.trim.with(Finish::Matte));
    }
    if (biped.traits.has(Trait::Kilt))
        waist.at(0, 1, 0).cone({0, 0, -9}, 11, 9.4, 6.2, biped.cloth);
    if (biped.traits.has(Trait::Tail)) {
        const double sway = 5 * swing;
        waist.curve({{0, -3, -1}, {sway / 2, -11, -8}, {sway, -19, -10}, {2 * sway + 3, -25, -4}}, 2.6, 0.5,
                    biped.skin);
    }
}

void SculptRibs(Pen trunk, const Biped &biped)
{
    trunk.rod({0, -1.5, 0}, {0, -1.5, 19}, 1.2, biped.skin);
    trunk.egg({0, 0, 0}, {4.8, 2.8, 2.4}, biped.skin);
    // A dark core behind the ribs, which makes the gaps between them look hollow. It has to stay
    // narrower than the lowest rib, 4.2 against 4.4.
    trunk.egg({0, 0, 12.5}, {4.2, 2.8, 5.5}, Soot);
    for (int rib = 0; rib < 4; rib++)
        trunk.egg({0, 0.3, 8 + rib * 2.9}, {4.4 + rib * 0.8, 3.8, 0.85}, biped.skin);
}

void SculptTrunk(Pen trunk, const Biped &biped)
{
    const Pen body = trunk.stretched({biped.girth, biped.girth, 1});
    // Bare bones replace everything below, so a figure with Ribs gets no neck, belly or belt.
    if (biped.traits.has(Trait::Ribs))
        return SculptRibs(body, biped);
    body.egg({0, 0, 3}, {5.8, 4.3, 6.5}, biped.chest.toned(0.92));
    body.egg({0, 0.2, 12.5}, {7.4, 5, 7.3}, biped.chest);
    trunk.rod({0, 0, 17}, {0, 0.8, 22}, 2.2 * biped.brawn, biped.skin.toned(0.85));
    if (biped.traits.has(Trait::Belly)) {
        body.egg({0, 1.6, 5}, {7.4, 6.4, 7.5}, biped.chest);
    } else if (biped.chest.ramp != biped.skin.ramp) {
        // A chest on another ramp than the skin counts as clothing and gets a belt and buckle. A
        // mere change of tone doesn't, and a belly takes the belt's place.
        body.stretched({1, 0.78, 1}).disc({0, 0, 2}, 2.2, 6.2, DarkLeather);
        body.ball({0, 4.5, 3}, 1.2, biped.livery.trim);
    }
}

void SculptOutgrowths(Pen trunk, const Biped &biped, const Pose &pose, double time)
{
    // The surface of the back. It is negative, so -back below is the front of the trunk.
    const double back = -4.6 * biped.girth;
    if (biped.traits.has(Trait::Cape)) {
        const double hem = back - 3.5 - pose.lean * 0.1 + Wave(time);
        trunk.fan({{0, back - 0.8, 19},
                   {-7, back + 2, 18},
                   {-10, hem + 2, -15},
                   {-4, hem - 1.5, -17},
                   {0, hem, -16},
                   {4, hem - 1.5, -17},
                   {10, hem + 2, -15},
                   {7, back + 2, 18}},
                  biped.cloth);
    }
    // Pushed further out over a belly. At girth 1.5 the apron's front reaches 6.9 * 1.35 + 3 =
    // 12.3, just past the belly's 12.
    if (biped.traits.has(Trait::Apron))
        trunk.egg({0, -back * (biped.traits.has(Trait::Belly) ? 1.35 : 0.9), -1}, {5.6 * biped.girth, 3, 14},
                  biped.cloth);
    if (biped.traits.has(Trait::Spines)) {
        for (int spine = 0; spine < 4; spine++)
            trunk.limb({0, back + 1, 5 + spine * 4}, {0, back - 4 - spine, 8 + spine * 5}, 1.8, 0.3, Bone.toned(0.8));
    }
    if (biped.traits.has(Trait::Boulders)) {
        // Steps of 105 degrees wind the seven rocks up around the trunk without putting one
        // straight above another: 0, 105, 210, 315, 60, 165, 270.
        for (int rock = 0; rock < 7; rock++)
            trunk.at(Around(rock * 105, -back, 4 + rock * 2.2))
                .turned(rock * 40)
                .pitched(rock * 25)
                .box({}, {3.4, 3, 2.8}, biped.legs);
    }
    for (const double side : Sides) {
        if (biped.traits.has(Trait::Wings))
            SculptWing(
                trunk.mirrored(side).at(2, back, 15).turned(-28 + 22 * pose.spread).rolled(-12 - 18 * pose.spread),
                biped.skin, biped.cloth);
        // The two flames run half a cycle apart, a quarter ahead and a quarter behind.
        if (biped.traits.has(Trait::Ablaze))
            SculptFlame(trunk.at(side * 6 * biped.girth, -2, 17), 13, time * 2 + side / 4);
    }
}

Material SpellLight(Action action)
{
    return action == Action::CastFire ? Fire : action == Action::CastLightning ? Frost : Arcane;
}

void SculptArm(Pen trunk, const Biped &biped, double side, Vec hand)
{
    const double brawn = biped.brawn;
    const Vec shoulder(side * 7.2 * biped.girth, 0, ShoulderHeight - 0.5);
    const Vec elbow = Joint(shoulder, hand, ArmBone, {side * 0.6, -0.7, -0.6});
    trunk.limb(shoulder, elbow, 3 * brawn, 2.2 * brawn, biped.sleeves);
    // The wide sleeve ends 65% of the way to the hand and flares out instead of narrowing. Without
    // a robe the forearm is bare, unless pauldrons mark the arm as armoured.
    if (biped.traits.has(Trait::Robe))
        trunk.limb(elbow, Lerp(elbow, hand, 0.65), 2.2 * brawn, 2.8 * brawn, biped.sleeves);
    else
        trunk.limb(elbow, hand, 2.3 * brawn, 1.7 * brawn,
                   biped.traits.has(Trait::Pauldrons) ? biped.sleeves : biped.skin);
    trunk.ball(hand, 0.7 + 1.3 * brawn, biped.skin);
    // The plates follow the brawn only down to 0.8, so the skeleton king, at 0.6, still gets broad
    // shoulders.
    if (biped.traits.has(Trait::Pauldrons))
        trunk.egg(shoulder + Vec(side, 0, 1.4), Vec(4.4, 4.2, 3) * std::max(brawn, 0.8), biped.livery.metal);
    if (biped.traits.has(Trait::Boulders))
        trunk.at(hand).turned(30).pitched(30).box({}, {3.6, 3.6, 3.6}, biped.legs);
    if (biped.traits.has(Trait::Claws)) {
        for (const double finger : {-2.4, 0.0, 2.4})
            trunk.limb(hand, hand + (hand - elbow).unit() * 7 + Vec(finger, 0, -1.5), 1, 0.3, Bone);
    }
}

void SculptArms(Pen trunk, const Biped &biped, const Pose &pose, const Moment &moment)
{
    // Moves the hands out with a broad trunk so they don't sink into it, but in by no more than a
    // tenth for a thin one.
    const Vec wider(std::max(biped.girth, 0.9), 1, 1);
    const Vec right = pose.rightHand * wider;
    const Vec left = pose.leftHand * wider;
    SculptArm(trunk, biped, -1, right);
    SculptArm(trunk, biped, 1, left);
    // A bow goes in the left hand and has the trunk's twist taken out, so that it keeps its aim
    // while the body turns. Other weapons go in the right hand and have the stoop taken out, so
    // that a bent figure doesn't tip them forwards.
    if (biped.weapon == Weapon::Bow)
        SculptBow(trunk.at(left).turned(1.6 * pose.weaponRoll - pose.twist).pitched(pose.weaponPitch), biped.livery,
                  pose.draw);
    else
        SculptWeapon(trunk.at(right).turned(-pose.weaponRoll).pitched(pose.weaponPitch - biped.stoop), biped.weapon,
                     biped.livery);
    const bool atEase = moment.action == Action::Rest || moment.action == Action::Stroll;
    SculptShield(trunk.at(left).turned(atEase ? -75 : -25).at(0, 2.6, 1), biped.shield, biped.livery);

    if (pose.glow > 0.15) {
        // Fire gathers in front of the middle of the body, as -left.x cancels the hand's offset;
        // other spells stay at the left hand.
        const Pen spell = trunk.at(left + Vec(moment.action == Action::CastFire ? -left.x : 0, 2, 2));
        spell.ball({}, 4.2 * pose.glow, SpellLight(moment.action));
        for (int mote = 0; mote < 5; mote++)
            spell.pitched(mote * 50).ball(Around(mote * 72 + moment.time * 700, 8 * pose.glow), 0.8,
                                          SpellLight(moment.action));
    }
}

void SculptUpright(Pen pen, const Biped &biped, const Moment &moment)
{
    const Pose pose = PoseAt(biped, moment);
    const double lean = pose.lean + biped.stoop;
    const Pen trunk = pen.at(pose.hips).pitched(lean).turned(pose.twist);
    SculptLegs(pen, biped, pose);
    SculptSkirts(pen, biped, pose);
    SculptTrunk(trunk, biped);
    SculptOutgrowths(trunk, biped, pose, moment.time);
    SculptArms(trunk, biped, pose, moment);
    // The head stays on the foe, and a little raised so that the face shows from above.
    const Pen neck = trunk.at(0, 1, 20).turned(-pose.twist * 0.8).pitched(pose.nod - lean * 0.8 - 8);
    // Raised after scaling, so the lift grows with the head: at 1.55 it is 7.75, and the chin
    // stays at the neck.
    SculptHead(neck.scaled(biped.headSize).raised(5), biped);
}

} // namespace

void SculptHead(Pen pen, const Biped &biped)
{
    if (biped.face == Face::Skull) {
        SculptSkull(pen, biped.skin, biped.eyes);
    } else if (biped.face == Face::Shade) {
        for (const double side : Sides)
            pen.ball({side * 1.8, 4.9, 0.6}, 1, biped.eyes);
    } else {
        SculptFace(pen, biped);
    }
    if (biped.traits.has(Trait::Horns)) {
        const double length = biped.face == Face::Demon ? 1.35 : 0.8;
        for (const double side : Sides)
            pen.mirrored(side).at(3, 1, 3).scaled(length).curve({{}, {4, 0, 2}, {5, 1, 7}, {3, 3, 10}}, 1.8, 0.3,
                                                                Bone.toned(0.85));
    }
    // A copy, so that hair can take the figure's own hair colour while the weapon and shield keep
    // the livery's accent.
    Livery livery = biped.livery;
    if (biped.headgear == Headgear::Hair || biped.headgear == Headgear::Braid)
        livery.accent = biped.hair;
    SculptHeadgear(pen, biped.headgear, livery);
}

void SculptWing(Pen pen, Material bone, Material web)
{
    const Vec wrist(13, 0, 9);
    const Vec tips[] = {{31, -2, 6}, {25, -3, -7}, {14, -2, -12}};
    pen.limb({}, wrist, 1.6, 1.1, bone);
    for (const Vec tip : tips)
        pen.limb(wrist, tip, 0.8, 0.3, bone);
    // The outline goes from tip to tip with a point drawn in between each pair, which scallops the
    // edge, and then back to the root. The points have to stay in this order.
    pen.fan({wrist, tips[0], {24, -1, 1}, tips[1], {18, -1, -5}, tips[2], {7, 0, -6}, {0, 0, -7}, {}}, web);
}

void Sculpt(Pen pen, const Biped &biped, const Moment &moment)
{
    const Pen ground = pen.scaled(biped.size);
    const double fallen = moment.fallen();
    // Bones and rocks fly apart rather than topple, and by returning here they leave no blood.
    if (fallen > 0 && (biped.traits.has(Trait::Ribs) || biped.traits.has(Trait::Boulders))) {
        Biped cold = biped;
        cold.traits.clear(Trait::Ablaze);
        // The pieces are cut from one frozen pose, so that scattering is their only movement.
        // Ablaze is cleared on a copy first, or the flames would be scattered too.
        return ground.scatter(fallen, [&](Pen loose) { SculptUpright(loose, cold, {Action::Flinch, 0.9}); });
    }
    if (fallen == 0)
        return SculptUpright(ground, biped, moment);

    // Falls onto its back and askew, with its middle on the cell.
    if (const double bled = Progress(moment.time, 0.6, 1); moment.action == Action::Die && bled > 0)
        SculptPuddle(ground.at(2, -6, 0), 15 * bled, Blood);
    // The shift forwards makes up for the body tipping back from its feet. The pitch grows with
    // the square, so it starts slowly: halfway through, the body has tipped 22 degrees of 88.
    // Flattening comes before the pitch and so acts on the height above the ground, not on the
    // length of the body.
    const Pen body = ground.turned(25 * fallen).at(0, 26 * fallen, 4 * fallen).stretched({1, 1, 1 - 0.3 * fallen});
    SculptUpright(body.pitched(-88 * fallen * fallen).scaled(1 - 0.12 * fallen), biped, moment);
}

} // namespace vrk::datagen
