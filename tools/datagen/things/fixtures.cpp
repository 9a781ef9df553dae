// Doors, lights, levers and traps.
#include "scene/props.h"
#include "things/objects.h"

namespace vrk::datagen {

using namespace material;

namespace {

// Door frames 1 and 2 are the two facings shut, 3 and 4 the same open.
bool IsOpen(ObjectFrame door)
{
    // Odd and even numbers tell the two facings apart, so openness must be read from the half of
    // the range.
    return door.number > 2;
}

// Flush with the front of the wall, hinged on the far jamb.
void SculptDoor(Pen pen, ObjectFrame frame, Material boards)
{
    constexpr double HalfWidth = 17.5;
    constexpr double HalfHeight = 40;
    const Pen hinge = Facing(pen, frame.number % 2 == 1).at(HalfWidth, WallFace - 2.5, 0);
    // Open, it is seen nearly edge on: flat against the jamb it would fill the doorway as if it were shut.
    const Pen leaf = hinge.turned(IsOpen(frame) ? -36 : 0).at(-HalfWidth, 0, HalfHeight);
    leaf.box({}, {HalfWidth, 1.2, HalfHeight}, boards);
    // Two iron bands, 15 and 65 above the floor. They are thicker than the boards and so stand out
    // on both faces.
    for (const double height : {-25, 25}) {
        leaf.box({0, 0, height}, {HalfWidth, 1.7, 2.2}, Iron);
        for (const double x : {-12, -4, 4, 12})
            leaf.rod({x, -1.6, height}, {x, 1.6, height}, 0.9, Steel);
    }
    // A ring on either face, on the side away from the hinge, since the leaf hangs towards
    // negative x.
    for (const double face : Sides)
        leaf.at(-10, face * 2, -4).pitched(90).ring({}, 3, 0.8, Brass);
}

void SculptGate(Pen pen, ObjectFrame frame)
{
    // Odd and even frames face the opposite way from those of the solid doors.
    const Pen hinge = Facing(pen, frame.number % 2 == 0).at(19, 0, 0).turned(IsOpen(frame) ? -80 : 0);
    // The open gate is modelled narrower, 22 instead of 38. Pales, rails and knob are all placed
    // by this width, so they stay together.
    const double width = IsOpen(frame) ? 22 : 38;
    for (int pale = 0; pale <= 5; pale++)
        hinge.limb({-width * pale / 5, 0, 3}, {-width * pale / 5, 0, 45}, 2.1, 1.5, Wood.toned(1.25));
    // One stroke through four points: along the top, slanting back to the hinge, and along the
    // bottom, which gives both rails and the brace.
    hinge.curve({{0, 2, 36}, {-width, 2, 36}, {0, 2, 11}, {-width, 2, 11}}, 1.6, 1.6, Wood.toned(0.9));
    hinge.ball({4 - width, 4, 25}, 2, Brass);
}

void SculptBrazier(Pen pen, double time)
{
    // Three legs, pinched to a radius of 3 halfway up and spread again to carry the bowl.
    for (const double angle : {30, 150, 270})
        pen.curve({Around(angle, 10, 1), Around(angle, 3, 14), Around(angle, 6, 28)}, 1.3, 1.1, Iron);
    pen.cone({0, 0, 26}, 6, 5, 10, Iron);
    pen.disc({0, 0, 32}, 0.5, 8.5, Ember);
    SculptFlame(pen.raised(31), 24, time);
}

// The pen is on the wall, facing away from it.
void SculptTorch(Pen wall, double time)
{
    wall.box({0, 0, 50}, {2.4, 1, 5}, Iron);
    wall.limb({0, 1, 46}, {0, 6, 60}, 1, 1.7, Wood);
    wall.cone({0, 6, 58}, 4, 1.8, 3.4, Iron);
    SculptFlame(wall.at(0, 6, 61), 15, time);
}

void SculptCandlestick(Pen pen, double time)
{
    pen.cone({}, 4, 6, 1.5, Brass.toned(0.8));
    pen.rod({}, {0, 0, 32}, 1.1, Brass.toned(0.8));
    pen.curve({{-7, 0, 29}, {-5, 0, 24}, {5, 0, 24}, {7, 0, 29}}, 0.9, 0.9, Brass.toned(0.8));
    for (const Vec socket : {Vec(-7, 0, 29), Vec(0, 0, 33), Vec(7, 0, 29)}) {
        pen.disc(socket, 7, 1.6, Parchment);
        // The flame sits on top of the candle, 7 above its socket. The sideways place shifts its
        // time by -0.35, 0 or 0.35, so the three do not flicker in step.
        SculptFlame(pen.at(socket).raised(7), 6, time + socket.x / 20);
    }
}

void SculptSkullPile(Pen pen)
{
    for (int skull = 0; skull < 8; skull++) {
        // A spiral by the golden angle spreads the skulls without rows. The first lies on top at
        // height 14; the eighth lies about 11.6 out and 4 up.
        const Vec place = Around(skull * 137.5, 4.4 * std::sqrt(skull), 14 - 3.8 * std::sqrt(skull));
        // The remainder scatters the facings between -45 and 44 degrees: skull 3 gets 111 % 90 -
        // 45 = -24.
        SculptSkull(pen.at(place).turned(skull * 37 % 90 - 45).pitched(-15).scaled(0.9), Bone.toned(0.88));
    }
}

void SculptLever(Pen pen, ObjectFrame frame)
{
    const Pen base = Facing(pen, true);
    base.box({0, 0, 3}, {8, 12, 3}, Stone);
    base.egg({0, 0, 6}, {3.5, 7, 5}, Iron);
    // The arm pivots on top of the base, leaning back in frame 1 and forwards in any other.
    const Pen arm = base.raised(6).pitched(frame.number == 1 ? -35 : 40);
    arm.rod({}, {0, 0, 22}, 1.3, Steel);
    if (frame.graphic == ObjectGraphic::Switch4)
        SculptSkull(arm.raised(25).turned(30), Bone, frame.number == 1 ? Ember : Soot);
    else
        arm.ball({0, 0, 23}, 3.2, RedCloth.with(Finish::Polished));
}

// The flames climb through the first ten frames, and the last ten loop.
void SculptFlameTrap(Pen pen, int frame)
{
    // A double, so that the division below keeps its fraction: frame 4 has time 0.4.
    constexpr double LoopFrames = 10;
    pen.disc({}, 1, 9, Iron);
    for (int angle = 0; angle < 360; angle += 72)
        pen.disc(Around(angle, 5), 1.2, 1.6, Soot);
    // Frame 1 shows the bare grate. Frame 4 reaches a third of the full height of 46, and from
    // frame 10 on the height stays full while the time runs on.
    if (frame > 1)
        SculptFlame(pen, 46 * Progress(frame, 1, LoopFrames), frame / LoopFrames);
}

void SculptBurningCross(Pen pen, double time)
{
    const Pen cross = Facing(pen, false);
    // Two beams tilted 28 degrees either way cross at height 36.
    for (const double side : Sides)
        cross.raised(36).rolled(side * 28).box({}, {3, 2.8, 40}, Wood.toned(0.6));
    // The turn moves only the seats onto the beams, not the flames' own axes: (18, 0, 68) lands at
    // about (12.7, 12.7, 68). Each seat shifts the time differently, so no two flames move alike.
    for (const Vec seat : {Vec(0, 4, 0), Vec(0, 4, 34), Vec(-18, 0, 68), Vec(18, 0, 68)})
        SculptFlame(pen.at(Placement{}.turned(45).point(seat)), seat.z == 0 ? 32 : 19,
                    time + seat.z / 50 + seat.x / 40);
}

} // namespace

// Returns false, with nothing drawn, for a graphic that is not among these, so the caller can tell
// it is still to be made.
bool SculptFixture(Pen pen, ObjectFrame frame)
{
    using enum ObjectGraphic;
    const double time = frame.loopTime();
    switch (frame.graphic) {
    case L1Doors:
    case L2Doors:
        // Both kinds share one shape and differ only in their boards.
        SculptDoor(pen, frame, frame.graphic == L1Doors ? Boards : Material{ramp::Red, 0.42, Finish::Planks});
        break;
    case L3Doors:
        SculptGate(pen, frame);
        break;
    case L1Braz:
        SculptBrazier(pen, time * 2);
        break;
    case WTorch1: // These two belong to the wall's own cell...
    case WTorch2:
        SculptTorch(Facing(pen, frame.graphic == WTorch1).at(0, WallFace, 0), time);
        break;
    case WTorch3: // ...and these to the floor behind it.
    case WTorch4:
        // Turned about so that the torch leans out from the back of the wall, and set 20 higher
        // than those on the front.
        SculptTorch(Facing(pen, frame.graphic == WTorch4).at(0, WallFace, 20).turned(180), time);
        break;
    case Candle2:
        SculptCandlestick(pen, time);
        break;
    case SkulFire:
        // Seated at height 14, level with the topmost skull of the pile that follows.
        SculptFlame(pen.at(0, -2, 14), 26, time);
        [[fallthrough]];
    case SkulPile:
        SculptSkullPile(pen);
        break;
    case Lever:
    case Switch4:
        SculptLever(pen, frame);
        break;
    case Flame1:
        SculptFlameTrap(pen, frame.number);
        break;
    case Prsrplt1:
        pen.turned(45).box({0, 0, 0.5}, {12, 12, 0.5}, Stone);
        break;
    case Traphole:
        Facing(pen, frame.number == 1).box({0, WallFace, 28}, {4.5, 0.5, 4.5}, Iron);
        // Deeper than the iron plate, 1.2 against 0.5, so the dark hole shows in front of it.
        Facing(pen, frame.number == 1).egg({0, WallFace, 28}, {3, 1.2, 3}, Soot.toned(0.2));
        break;
    case Burncros:
        SculptBurningCross(pen, time);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace vrk::datagen
