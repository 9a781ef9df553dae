/*
 * Works out where a biped's hips, feet and hands are, and how its trunk and weapon are turned, at
 * any moment of an action. PoseAt picks the action's recipe: a base pose, AtEase or OnGuard, is
 * altered by small functions that take a pose and return a changed copy, and Blend moves between
 * the results. Blows and spells are described by a Stroke of two key poses, which Throwing plays
 * out around the moment of the strike. Nothing is kept between calls, so frames can be posed in
 * any order.
 */
#include "figures/pose.h"

namespace vrk::datagen {
namespace {

// An amount of 0 gives the first pose and 1 the other; leans of 5 and -20 blended by 0.4 give -5.
// Both lists together must name every field of Pose, since a field left out would keep the first
// pose's value and never move.
Pose Blend(Pose pose, const Pose &other, double amount)
{
    for (Vec Pose::*part : {&Pose::hips, &Pose::rightFoot, &Pose::leftFoot, &Pose::rightHand, &Pose::leftHand})
        pose.*part = Lerp(pose.*part, other.*part, amount);
    for (double Pose::*part : {&Pose::lean, &Pose::twist, &Pose::nod, &Pose::weaponPitch, &Pose::weaponRoll,
                               &Pose::draw, &Pose::glow, &Pose::spread})
        pose.*part = Lerp(pose.*part, other.*part, amount);
    return pose;
}

// These weapons are carried upright: pitch 0 at ease and 8 on guard.
bool IsPole(Weapon weapon)
{
    return weapon == Weapon::Spear || weapon == Weapon::Staff || weapon == Weapon::Crook || weapon == Weapon::Sceptre;
}

Pose AtEase(const Biped &biped)
{
    // With 0 up and 90 forwards, 125 lets the weapon hang forwards and down, 35 degrees below
    // level. The axes' -40 tips the head back past the vertical instead.
    Pose pose{.weaponPitch = 125};
    if (IsPole(biped.weapon) || biped.weapon == Weapon::Mug) {
        pose.rightHand = {-11, 7, 4};
        pose.weaponPitch = 0;
    } else if (biped.weapon == Weapon::Axe || biped.weapon == Weapon::Greataxe) {
        pose.rightHand = {-9, 8, 9};
        pose.weaponPitch = -40;
    }
    if (biped.weapon == Weapon::Bow)
        pose.weaponPitch = 50;
    return pose;
}

Pose OnGuard(const Biped &biped)
{
    // The values go by position in Pose's order: hips, right foot, left foot, right hand, left
    // hand, lean, twist. Reordering the struct would silently change this stance.
    Pose pose{{0, 0, 29}, {-5.5, -4, 0}, {5.5, 4, 0}, {-12, 8, 7}, {9, 9, 7}, 5, 10};
    pose.weaponPitch = IsPole(biped.weapon) ? 8 : biped.weapon == Weapon::Bow ? 12 : 22;
    pose.weaponRoll = -25;
    if (biped.weapon == Weapon::Bow)
        pose.leftHand = {15, 10, 8};
    // Comes after the bow's case because it replaces both hands, whatever the weapon.
    if (biped.traits.has(Trait::Shambling)) {
        pose.rightHand = {-7, 17, 15};
        pose.leftHand = {8, 14, 9};
    }
    return pose;
}

Pose Breathing(Pose pose, double time)
{
    pose.hips.z += 0.5 * Wave(time);
    // The hands trail the hips by 0.15 and 0.2 of a cycle, so the body does not bob as one block.
    pose.rightHand.z += 0.7 * Wave(time - 0.15);
    pose.leftHand.z += 0.7 * Wave(time - 0.2);
    pose.spread = 0.15 + 0.15 * Wave(time);
    return pose;
}

Pose Walking(Pose pose, double time, double stride)
{
    pose.rightFoot = Vec(-3.8, 0, 0) + Footfall(time, stride);
    // Half a cycle behind the right foot, so one foot is in the air while the other is on the
    // ground.
    pose.leftFoot = Vec(3.8, 0, 0) + Footfall(time + 0.5, stride);
    // Sets the height outright instead of adding to it, so the base pose's own hip height is lost.
    // The doubled time lifts the hips twice in a cycle, once for each step.
    pose.hips.z = 29 + Wave(time * 2 + 0.25);
    // Each hand swings against the foot on its own side.
    pose.rightHand.y -= 0.4 * stride * Wave(time);
    pose.leftHand.y += 0.4 * stride * Wave(time);
    pose.twist = 7 * Wave(time);
    // Added to the lean already there: a charge starts from the thrown pose's 20 and, with a
    // stride of 15, leans 25.
    pose.lean += stride / 3;
    pose.spread = 0.4 + 0.3 * Wave(time);
    return pose;
}

// The two poses between which a blow or a spell is thrown.
struct Stroke {
    Pose gathered;
    Pose thrown;
};

Stroke Lunge(const Pose &guard)
{
    // Both poses start as the guard, so whatever is not set below stays still throughout the
    // stroke.
    Stroke stroke{guard, guard};
    stroke.gathered.hips += {0, -2, 0.5};
    stroke.gathered.lean = -8;
    stroke.gathered.twist = 32;
    stroke.gathered.spread = 1;
    stroke.thrown.hips += {0, 5, -2.5};
    stroke.thrown.leftFoot.y += 7;
    stroke.thrown.lean = 20;
    stroke.thrown.twist = -24;
    return stroke;
}

Stroke Shot(const Pose &guard)
{
    Pose aiming = guard;
    aiming.lean = 0;
    aiming.twist = 55;
    aiming.leftHand = {19, 11, 17};
    aiming.rightHand = {6, 2, 17};
    aiming.weaponPitch = 0;
    aiming.weaponRoll = 0;
    // Both poses keep the aim; they differ only in the drawn string and in the right hand, which
    // jumps back on release.
    Stroke stroke{aiming, aiming};
    stroke.gathered.draw = 1;
    stroke.thrown.rightHand = {-4, 0, 19};
    return stroke;
}

Stroke Blow(const Biped &biped, const Pose &guard)
{
    if (biped.weapon == Weapon::Bow)
        return Shot(guard);
    auto [gathered, thrown] = Lunge(guard);
    // Bare-handed figures thrust only if their face is Bearded or comes before it, so this depends
    // on the order of Face's enumerators. Other blows go up over the head, pitched back to -65,
    // and come down to 82.
    const bool thrusts = biped.weapon == Weapon::Spear || (biped.weapon == Weapon::None && biped.face <= Face::Bearded);
    gathered.rightHand = thrusts ? Vec(-11, -5, 10) : Vec(-10, -1, 31);
    gathered.weaponPitch = thrusts ? 85 : -65;
    gathered.weaponRoll = thrusts ? 25 : -10;
    thrown.rightHand = {-11, 17, thrusts ? 19.0 : 14.0};
    thrown.weaponPitch = thrusts ? 70 : 82;
    thrown.weaponRoll = -20;
    thrown.leftHand = {11, 0, 4};
    // The left hand joins the right on these, overriding the free arm set just above.
    if (biped.weapon == Weapon::Axe || biped.weapon == Weapon::Greataxe || biped.traits.has(Trait::Boulders)) {
        gathered.leftHand = {-4, 4, 29};
        thrown.leftHand = {-6, 12, 12};
    }
    return {gathered, thrown};
}

Stroke Spell(Action action, const Pose &guard)
{
    auto [gathered, thrown] = Lunge(guard);
    // Mirrors the left hand across the body: {4, 18, 20} puts the right at {-4, 18, 20}. It also
    // clears the twist that Lunge gave, so both hands stay level with the target.
    const auto hands = [](Pose &pose, Vec left) {
        pose.leftHand = left;
        pose.rightHand = left * Vec(-1, 1, 1);
        pose.twist = 0;
        pose.weaponPitch = 5;
    };
    if (action == Action::CastFire) {
        hands(gathered, {4, 8, 9});
        hands(thrown, {4, 18, 20});
    } else if (action == Action::CastLightning) {
        gathered.leftHand = {9, 3, 36};
        thrown.leftHand = {9, 19, 23};
        thrown.twist = 20;
    } else {
        // Drops the forward lunge, so the caster stays back on the gathered hips and lean while
        // the hands rise. It must come before the hands are placed, or it would overwrite them.
        thrown = gathered;
        hands(gathered, {3, 9, 13});
        hands(thrown, {15, 4, 33});
        thrown.nod = -20;
    }
    // Set after the branches, since the copy made for magic would otherwise give both poses the
    // same glow.
    gathered.glow = 0.6;
    thrown.glow = 1;
    return {gathered, thrown};
}

Pose Throwing(const Pose &guard, const Stroke &stroke, const Moment &moment)
{
    const double strike = moment.strike;
    // For a strike at 0.5, the figure gathers until 0.325, holds, throws from 0.35 to 0.5, and
    // returns to guard from 0.625 to 1. Each blend starts from the last one's result, which works
    // because these spans do not overlap.
    Pose pose = Blend(guard, stroke.gathered, Ease(moment.time, 0, strike * 0.65));
    pose = Blend(pose, stroke.thrown, Ease(moment.time, strike * 0.7, strike));
    pose = Blend(pose, guard, Ease(moment.time, Lerp(strike, 1.0, 0.25), 1));
    if (stroke.gathered.draw > 0) // The string is held to the last instant, and let go all at once.
        pose.draw = moment.time < strike ? Ease(moment.time, 0, strike * 0.65) : 0;
    return pose;
}

Pose Reeling(Pose pose)
{
    pose.hips += {0, -3, -1.5};
    pose.lean = -20;
    pose.nod = -20;
    pose.rightHand = {-15, 6, 13};
    pose.leftHand = {15, 5, 15};
    pose.spread = 0.8;
    return pose;
}

Pose Blocking(Pose pose)
{
    pose.hips += {0, -1, -2.5};
    pose.twist = 22;
    pose.leftHand = {6, 11, 18};
    return pose;
}

// Upright here: the rig tips the whole figure onto its back.
Pose Sprawled(const Biped &biped)
{
    return {{0, 0, 30}, {-7, 0, 1}, {5, 2, 4}, {-18, -1, 25}, {16, -1, 3}, -biped.stoop, 0, -5, 0, -60, 0, 0, 0.2};
}

Pose Crouched(Pose pose)
{
    // Only the hips sink; the feet stay where the guard put them, so the legs have to fold.
    pose.hips = {0, -4, 14};
    pose.lean = 32;
    pose.rightHand = {-6, 15, 4};
    pose.leftHand = {6, 15, 4};
    return pose;
}

Pose Taunting(Pose pose, double time)
{
    Pose raised = pose;
    raised.rightHand = {-14, 3, 32 + 3 * Wave(time * 3)};
    raised.leftHand = {14, 3, 32 - 3 * Wave(time * 3)};
    raised.weaponPitch = 0;
    raised.lean = raised.nod = -15;
    raised.spread = 1;
    // Up by 0.25, held until 0.75 and back by 1, so the first and last moments are the plain pose.
    return Blend(pose, raised, Ease(time, 0, 0.25) - Ease(time, 0.75, 1));
}

// The town's idle animations are played forwards and backwards, so each swells once and dies away.
Pose Chore(Pose pose, const Moment &moment)
{
    // Copied before the hammer case alters the pose, so the raised blow keeps the original lean
    // while the resting one bends to 10.
    Pose busy = pose;
    if (moment.action == Action::Hammer) {
        pose.rightHand = {-6, 13, 3};
        pose.weaponPitch = 92;
        pose.lean = 10;
        busy.rightHand = {-10, 6, 27};
        busy.weaponPitch = -20;
    } else if (moment.action == Action::Drink) {
        busy.rightHand = {-2, 8, 22};
        busy.weaponPitch = -60;
        busy.lean = busy.nod = -14;
    } else {
        // Reached by beckoning and by lying: the left hand lifts and the head nods.
        busy.leftHand = {11, 13, 13};
        busy.twist = 10;
        busy.nod = 8;
    }
    return Blend(pose, busy, Ease(moment.time, 0.2, 0.55) - Ease(moment.time, 0.7, 1));
}

} // namespace

Pose PoseAt(const Biped &biped, const Moment &moment)
{
    const Pose guard = OnGuard(biped);
    switch (moment.action) {
    case Action::Rest:
        return Breathing(AtEase(biped), moment.time);
    case Action::Stroll:
        return Walking(AtEase(biped), moment.time, 11);
    case Action::Walk:
        return Walking(guard, moment.time, biped.traits.has(Trait::Shambling) ? 7 : 11);
    case Action::Charge:
        return Walking(Blow(biped, guard).thrown, moment.time, 15);
    case Action::Attack:
        return Throwing(guard, Blow(biped, guard), moment);
    case Action::CastFire:
    case Action::CastLightning:
    case Action::CastMagic:
        return Throwing(guard, Spell(moment.action, guard), moment);
    case Action::Block:
        // Starts at the full block and eases at most 0.4 of the way back to guard.
        return Blend(Blocking(guard), guard, moment.time * 0.4);
    case Action::Flinch:
        // The recoil is already about 0.7 on the first frame, peaks a third of the way through and
        // is gone at the end, so the hit shows at once.
        return Blend(guard, Reeling(guard), moment.recoil());
    case Action::Die:
        // The reel's span starts before time 0, so it is already under way on the first frame; the
        // fall then takes over from 0.1 to 0.75.
        return Blend(Blend(guard, Reeling(guard), Ease(moment.time, -0.1, 0.2)), Sprawled(biped), moment.fallen());
    case Action::Rise:
        return Blend(guard, Crouched(guard), moment.fallen());
    case Action::Lie:
        return Chore(Sprawled(biped), moment);
    case Action::Wake:
        // The taunt inside is itself fading back to guard by time 1, so the waking figure ends on
        // guard.
        return Blend(Crouched(guard), Taunting(guard, moment.time), Ease(moment.time, 0, 0.7));
    case Action::Eat:
        return Breathing(Crouched(guard), moment.time * 2);
    case Action::Taunt:
    case Action::Vanish:
        return Taunting(guard, moment.time);
    case Action::Hammer:
    case Action::Drink:
    case Action::Beckon:
        return Chore(Breathing(AtEase(biped), moment.time), moment);
    case Action::Stand:
    case Action::Appear:
        break;
    }
    return Breathing(guard, moment.time);
}

} // namespace vrk::datagen
