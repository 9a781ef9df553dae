// Shrines, fountains, statues and the dead.
#include "figures/biped.h"
#include "figures/heroes.h"
#include "scene/props.h"
#include "things/objects.h"

namespace vrk::datagen {

using namespace material;

namespace {

// Shared by the two clear fountains and the statue's basin, so a change of tone here shows in all
// three.
constexpr Material Water{ramp::Blue, 0.72, Finish::Glowing};
constexpr Material Marble = Stone.toned(1.4);
constexpr Biped Bones{.size = 1.05, .brawn = 0.5, .face = Face::Skull, .skin = Bone, .traits = Trait::Ribs};
constexpr Biped Statue{.skin = Marble,
                       .eyes = Stone,
                       .cloth = Marble,
                       .headgear = Headgear::Hood,
                       .traits = Trait::Robe,
                       .livery = {Marble, Marble, Marble}};
constexpr Moment ArmsRaised{Action::Taunt, 0.5};

// Stands against the wall behind its cell; its stone goes out as it is used.
void SculptShrine(Pen pen, ObjectFrame frame)
{
    // The frames hold two animations end to end, the first in Frost and the second in Arcane, and
    // used runs from 0 to 1 in each. With 22 frames half is 11: frame 11 is at 10 of 10, and frame
    // 12 starts again at 0 in the other light. Half is a divisor, so the count must be at least 2.
    const int half = frame.count / 2;
    const double used = Progress((frame.number - 1) % half, 0, half - 1);
    const Material light = frame.number > half ? Arcane : Frost;
    const Pen shrine = Facing(pen, frame.graphic == ObjectGraphic::LShrineG).at(0, 10 - WallFace, 0);
    shrine.box({0, 0, 3}, {18, 11, 3}, Stone);
    shrine.box({0, 0, 13}, {14, 8, 8}, Marble.toned(0.85));
    // Reaches 0.5 further forward and 0.4 higher than the marble block around it; otherwise it
    // would be buried inside.
    shrine.box({0, 0.5, 15}, {5, 8, 6.4}, {light.ramp, 0.5});
    shrine.box({0, -7, 40}, {14, 1.5, 22}, Stone.toned(0.6));
    for (const double side : Sides) {
        shrine.disc({side * 13, -3, 21}, 36, 2.6, Marble);
        shrine.mirrored(side).at(8, -4, 63).rolled(36).box({}, {11.5, 5, 2.2}, Marble);
    }
    SculptGem(shrine.at(0, 3, 38 - 8 * used).turned(20 + 180 * used), 6, used < 0.9 ? light : Stone.toned(0.8));
    // Seven steps of 51 degrees make 357, an almost even ring. It widens from 10 towards 26 and is
    // left out once used reaches 1.
    for (int mote = 0; mote < 7 && used < 1; mote++)
        shrine.at(0, 4, 38).pitched(90).ball(Around(mote * 51 + used * 200, 10 + used * 16), 1.1, light);
}

void SculptBasin(Pen pen, double radius, double height, Material liquid, double time)
{
    pen.cone({}, height, radius * 0.9, radius, Stone);
    pen.ring({0, 0, height}, radius, 2.2, Stone.toned(1.2));
    pen.disc({0, 0, height}, 0.5, radius - 1, liquid.toned(0.8));
    // The ripple grows from 2 to radius - 3 and then starts over, so with a radius of 13 it runs
    // from 2 to 10 and stays inside the rim. It lies 0.3 above the liquid so as to show on it.
    pen.ring({0, 0, height + 0.3}, 2 + (radius - 5) * Fraction(time), 0.5, liquid);
}

void SculptJet(Pen pen, double reach, double drop, Material liquid, double time)
{
    for (int droplet = 0; droplet < 24; droplet++) {
        // The whole-number division gives a droplet's place in its stream, 0 to 3. In one loop a
        // droplet covers a quarter of its flight and ends where the next one began: droplet 0 at
        // time 1 and droplet 6 at time 0 are both at 0.25. So the animation repeats without a
        // jump.
        const double flight = Fraction((time + droplet / 6) / 4 + droplet % 6 * 0.07);
        pen.ball(Around(droplet % 6 * 60 + 15, reach * flight, 34 * flight * (1 - flight) - drop * flight), 1.1,
                 liquid.toned(1.25));
    }
}

void SculptFountain(Pen pen, double radius, Material liquid, double time)
{
    SculptBasin(pen, radius, 9, liquid, time);
    pen.cone({0, 0, 9}, 17, radius * 0.25, 2, Marble);
    pen.cone({0, 0, 24}, 4, 2, radius * 0.32, Marble);
    // The jet leaves the bowl at 28 and falls by 18 to land at 10, just above the liquid at 9.
    // Change the basin's height and the drop together.
    SculptJet(pen.raised(28), radius * 0.8, 18, liquid, time);
}

void SculptCauldron(Pen pen, bool full)
{
    for (const double angle : {30, 150, 270})
        pen.rod(Around(angle, 11, 1), Around(angle, 8, 10), 1.6, Iron);
    pen.egg({0, 0, 15}, {14, 14, 10}, Iron.toned(0.8));
    pen.ring({0, 0, 24}, 11, 1.8, Iron);
    pen.disc({0, 0, 20}, 5.2, 10, full ? Venom.toned(0.85) : Soot.toned(0.4));
    if (full)
        SculptFlame(pen.at(0, 11, 0), 11, 0);
}

void SculptGoatShrine(Pen pen, double time)
{
    SculptPedestal(pen, 26, 10);
    SculptHead(pen.raised(36).scaled(1.7), {.face = Face::Goat, .skin = Bone, .eyes = Ember});
    // One flame runs a quarter loop ahead and the other a quarter behind, so they do not flicker
    // in step.
    for (const double side : Sides)
        SculptFlame(pen.at(side * 13, 5, 4), 11, time + side / 4);
}

void SculptBanner(Pen pen, int number)
{
    const Pen pole = pen.turned(number == 1 ? 0 : number == 2 ? -40 : 40);
    pole.cone({}, 4, 6, 2, Iron);
    pole.rod({}, {0, 0, 66}, 1.2, Wood);
    pole.rod({-11, 1, 60}, {11, 1, 60}, 1, Brass);
    // The tails hang to 22 on either side of a notch at 30. The outline starts in the middle of
    // the top edge, from where straight lines to the other points stay within the cloth, as a
    // triangle fan needs.
    pole.fan({{0, 3, 60}, {-10, 2, 60}, {-10, 2, 22}, {0, 4, 30}, {10, 2, 22}, {10, 2, 60}}, VioletCloth);
    SculptSkull(pole.at(0, 2, 47).scaled(0.9));
}

void SculptCrucified(Pen pen, ObjectFrame frame)
{
    // Gives -40, 0 and 40 degrees, provided that the three graphics follow one another in the enum
    // with CruxSk2 in the middle.
    const Pen cross = pen.turned(40 * (ToInt(frame.graphic) - ToInt(ObjectGraphic::CruxSk2)));
    for (const double side : Sides)
        cross.at(0, -5, 40).rolled(side * 24).box({}, {2.4, 2, 43}, Wood);
    // Only the bones go through the scattering, so the cross stays whole while they fall.
    cross.scatter(frame.progress(), [](Pen loose) { Sculpt(loose.raised(8), Bones, ArmsRaised); });
}

Biped Prisoner(int number)
{
    constexpr Material Rags[] = {Leather, Soot.toned(2), Blood, {ramp::Beige, 0.5}};
    // The remainder picks one of four rags and odd or even picks the hair, so number 5 looks like
    // number 1. The number must not be negative.
    const Material rags = Rags[number % std::size(Rags)];
    return {.size = 1.05,
            .girth = 0.88,
            .brawn = 0.75,
            .stoop = 6,
            .face = Face::Ghoul,
            .skin = Skin.toned(0.78),
            .chest = rags,
            .cloth = rags,
            .headgear = number % 2 == 0 ? Headgear::Hair : Headgear::Braid,
            .traits = Trait::Kilt};
}

void SculptGibbet(Pen pen, const Biped &prisoner, double turn)
{
    const Pen gibbet = pen.turned(turn);
    SculptPuddle(gibbet, 12, Blood);
    gibbet.box({0, -8, 40}, {2.4, 2.4, 40}, Wood.toned(0.8));
    gibbet.box({0, -5, 76}, {18, 2, 2}, Wood.toned(0.8));
    for (const double side : Sides)
        gibbet.rod({side * 14, -4, 76}, {side * 13, -4, 68}, 0.8, Chain);
    Sculpt(gibbet.raised(5), prisoner, ArmsRaised);
}

void SculptCage(Pen pen, int number)
{
    for (int angle = 0; angle < 360; angle += 36)
        pen.curve({Around(angle, 15, 1), Around(angle, 15, 44), {0, 0, 56}}, 0.8, 0.8, Iron);
    for (const double height : {1, 44})
        pen.ring({0, 0, height}, 15, 1.1, Iron);
    Sculpt(pen.turned(number * 50 - 100).scaled(0.85), Bones, {Action::Eat});
}

void SculptMagicCircle(Pen pen, int number)
{
    const bool lit = number % 2 == 0;
    // Frames 1 to 4 are ember dark, ember lit, arcane dark and arcane lit.
    const Material line = (number > 2 ? Arcane : Ember).toned(lit ? 1.15 : 0.7);
    pen.ring({}, 26, 0.9, line);
    pen.ring({}, 12, 0.6, line);
    for (int angle = 0; angle < 360; angle += 45) {
        pen.curve({Around(angle - 22, 12), Around(angle, 25), Around(angle + 22, 12)}, 0.6, 0.6, line);
        if (lit)
            pen.limb(Around(angle, 26), Around(angle, 26, 14), 1.3, 0.2, line);
    }
}

void SculptAltar(Pen pen)
{
    const Pen altar = Facing(pen, false);
    SculptPuddle(pen, 22, Blood);
    altar.box({0, 0, 9}, {22, 11, 9}, Wall);
    altar.box({0, 0, 20}, {25, 13, 2}, Marble.toned(0.85));
    // Stands 0.4 proud of the slab's top and front, so the blood seems to lie on it and run over
    // the edge.
    altar.box({0, 0, 16}, {9, 13.4, 6.4}, Blood.toned(1.3));
    SculptSkull(altar.raised(27), Bone, Ember);
    for (const double side : Sides) {
        altar.disc({side * 18, 0, 22}, 8, 1.8, Parchment);
        SculptFlame(altar.at(side * 18, 0, 30), 7, side / 4);
    }
}

} // namespace

bool SculptMonument(Pen pen, ObjectFrame frame)
{
    using enum ObjectGraphic;
    const double time = frame.loopTime();
    const Pen amidFourCells = pen.at(0, -32, 0);
    switch (frame.graphic) {
    case LShrineG:
    case RShrineG:
        SculptShrine(pen, frame);
        break;
    case MiniWatr:
        SculptFountain(pen, 13, Water, time);
        break;
    case Bloodfnt:
        SculptFountain(pen, 18, Ember.toned(0.8), time);
        break;
    case PFountn:
        SculptFountain(amidFourCells, 36, Water, time);
        break;
    case MFountn:
        SculptBasin(amidFourCells, 36, 6, Venom.toned(0.55), time);
        // Steps of 137.5 degrees with a radius that grows by the square root spread the bubbles
        // evenly; the eighth lies at about 28, inside the rim of 36. The 0.3 per bubble makes them
        // swell and burst at different times.
        for (int bubble = 1; bubble < 9; bubble++)
            amidFourCells.ball(Around(bubble * 137.5, 10 * std::sqrt(bubble), 6), 3 * Fraction(time + bubble * 0.3),
                               Venom.toned(0.8));
        break;
    case TFountn:
        SculptBasin(pen, 20, 7, Water, time);
        Sculpt(pen.raised(5).scaled(0.85), Statue, {Action::Beckon, 0.6});
        // Falls from 40 to 8, just above this basin's liquid at 7.
        SculptJet(pen.at(0, 4, 40), 14, 32, Water, time);
        break;
    case Goatshrn:
        SculptGoatShrine(pen, time);
        break;
    case Cauldren:
        // The last frame is the empty cauldron, with the fire out.
        SculptCauldron(pen, frame.number < frame.count);
        break;
    case Angel:
        SculptPedestal(pen, 12, 13);
        Sculpt(pen.raised(9).turned(30), Statue, ArmsRaised);
        break;
    case Banner:
    case SkulStik:
        SculptBanner(pen, frame.number);
        break;
    case CruxSk1:
    case CruxSk2:
    case CruxSk3:
        SculptCrucified(pen, frame);
        break;
    case Nude2:
        SculptGibbet(pen, Prisoner(0), 5 * Wave(time));
        break;
    case TNudeM:
    case TSoul:
        SculptGibbet(pen, Prisoner(frame.number), frame.number == 3 || frame.number == 4 ? 45 : -45);
        break;
    case TNudeW:
        SculptCage(pen, frame.number);
        break;
    case Decap:
        Sculpt(pen.turned(45 * frame.number),
               frame.number == 2 ? HeroFigure({HeroClass::Warrior, ArmourLook::Plate, WeaponLook::Sword})
                                 : Prisoner(frame.number),
               {Action::Die, 1});
        break;
    case Mcirl:
        SculptMagicCircle(pen, frame.number);
        break;
    case Altboy:
        SculptAltar(pen);
        break;
    default:
        // ObjectModel asks this sculptor last, so a graphic that is unknown here too ends in its
        // failure message.
        return false;
    }
    return true;
}

} // namespace vrk::datagen
