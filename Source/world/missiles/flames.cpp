// Fire that burns on the floor: the wall, the wave and the inferno.
#include "engine/direction_to.h"
#include "world/levels/map.h"
#include "world/missiles/procedures.h"
#include "world/monsters/movement.h"

namespace vrk {
namespace {

// The two files of a wall's or wave's flame.
constexpr int Flaring = 0;
constexpr int Burning = 1;

constexpr int fireLightRadii[] = {2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12};

constexpr int FixedFlameTicks = 50;

constexpr int InfernoSpeed = 32;
constexpr int InfernoFlames = 3;
constexpr int InfernoFlameGap = 5; // ticks
constexpr int InfernoFlameTicks = 20;

void StartBurning(Missile &flame)
{
    SetMissileDirection(flame, Burning);
    StartOnRandomFrame(flame);
}

// var1: the range at which it has flared up; var2: the step of its light.
void BurnFor(Missile &flame, int ticks)
{
    flame.range = ticks;
    // The range counts down, so it meets var1 after animFrames ticks. With 50 ticks and 13 frames,
    // var1 is 37.
    flame.var1 = ticks - flame.animFrames;
}

// One of the two ends from which a wall grows, as the builder keeps it.
struct WallArm {
    // These are references into the missile, so writing through even a const WallArm changes the
    // wall itself and lasts until its next tick.
    int32_t &x;
    int32_t &y;
    int32_t &direction;
    int32_t &stopped;
};

std::array<WallArm, 2> ArmsOf(Missile &wall)
{
    // The second arm does not use its vars in the same order as the first. AddFireWall and
    // TickFireWall both go through here, and so agree on the layout.
    return {{{wall.var1, wall.var2, wall.var3, wall.var8}, {wall.var5, wall.var6, wall.var4, wall.var7}}};
}

void GrowArm(const Missile &wall, const WallArm &arm)
{
    const Point end = {arm.x, arm.y};
    const Point next = end + Rotate(Direction::South, arm.direction);
    // The flame is laid on end, but only if the cell after it is within bounds too. Once stopped,
    // an arm stays stopped.
    if (arm.stopped != 0 || CellBlocksMissile(end) || !IsInMissileBounds(next)) {
        arm.stopped = 1;
        return;
    }
    // Start and target are the same cell, which gives the segment no velocity: it burns where it
    // is laid.
    CreateOffspring(wall, end, end, 0, MissileId::FireWallSegment, 0);
    arm.x = next.x;
    arm.y = next.y;
}

bool LayWaveSegment(const Missile &wave, Point cell, Direction heading)
{
    // False tells TickFlameWave to lay nothing further on that side.
    if (!IsInMissileBounds(cell) || CellBlocksMissile(cell))
        return false;
    CreateOffspring(wave, cell, cell + heading, 0, MissileId::FlameWaveSegment, 0);
    return true;
}

// In 1/64 points.
int RollInfernoDamage(const Missile &flame)
{
    if (!IsFromPlayer(flame))
        return RollMonsterDamage(flame);
    const int heat = RollDice(1, CasterPlayer(flame).charLevel);
    // At level 10 the sum runs from 2 to 12, which gives 24 to 144, or 3/8 to 2 1/4 points.
    return 12 * (heat + RollDice(1, 2));
}

} // namespace

void AddFireWall(Missile &wall, const Launch &launch)
{
    // The tick counts down before it builds, so 7 gives six rounds of growth, and at most six
    // flames to an arm.
    constexpr int BuildTicks = 7;
    const std::optional<Point> centre = FindCellNear(launch.target, [&](Point cell) {
        return cell != launch.start && MissileLineFree(launch.start, cell) && !IsCellSolid(cell)
               && objectMap[cell] == 0;
    });
    // Ends before PayForCast, so a wall that finds no place is not paid for.
    if (!centre)
        return EndMissile(wall);

    // Two of the eight directions make a quarter turn: one arm goes to each side of the line of
    // the cast. Both start from the centre.
    int turn = -2;
    for (const WallArm &arm : ArmsOf(wall)) {
        arm.x = centre->x;
        arm.y = centre->y;
        arm.direction = ToInt(Rotate(launch.heading(), turn));
        turn = -turn;
    }
    wall.range = BuildTicks;
    PayForCast(wall, SpellId::FireWall);
}

void TickFireWall(Missile &wall)
{
    if (--wall.range <= 0)
        return EndMissile(wall);
    for (const WallArm &arm : ArmsOf(wall))
        GrowArm(wall, arm);
}

void AddFireWallSegment(Missile &flame, const Launch &launch)
{
    // In 1/64 points, as the tick reads it. At level 10 this is 96 to 240, or 1 1/2 to 3 3/4
    // points.
    flame.damage = 8 * (RollDice(2, 10) + CasterPlayer(flame).charLevel);
    SetMissileVelocity(flame, launch.start, launch.target, NormalSpeed);
    // Spell level 2 asks for 30 units, before ExtendDuration and the change to ticks.
    BurnFor(flame, TicksPerDurationUnit * ExtendDuration(flame, 10 * (flame.spellLevel + 1)));
}

void AddFixedFireSegment(Missile &flame, const Launch &)
{
    BurnFor(flame, FixedFlameTicks);
}

void TickFireWallSegment(Missile &flame)
{
    if (--flame.range == flame.var1)
        StartBurning(flame);
    // Near the end the flaring file is shown again, run backwards, so that the flame sinks as it
    // once rose.
    if (flame.range == flame.animFrames - 1) {
        SetMissileDirection(flame, Flaring);
        PlayBackwards(flame);
    }
    // Runs each tick, and the Keep form leaves the range alone, so a victim does not put the flame
    // out.
    MissileHitCellKeep(flame, OwnDamage(flame, DamageUnit::Fraction), flame.cell());
    if (flame.direction == Burning)
        StepLight(flame, flame.var2, fireLightRadii);
    MarkOrEnd(flame);
}

void AddFlameWave(Missile &wave, const Launch &launch)
{
    NoteCell(wave, launch.target);
    wave.range = 1;
    PayForCast(wave, SpellId::FlameWave);
}

void TickFlameWave(Missile &wave)
{
    // The wave lives for one tick. Its cell, noted target and spell level are still read below, so
    // EndMissile must leave them in place.
    EndMissile(wave);
    const Direction heading = DirectionTo(wave.cell(), NotedCell(wave));
    const Point centre = wave.cell() + heading;
    if (!LayWaveSegment(wave, centre, heading))
        return;

    const Point sideways = Step(Rotate(heading, 2));
    bool leftOpen = true;
    bool rightOpen = true;
    // Spell level 4 reaches four cells to each side, nine flames with the centre. The first cell
    // that refuses a flame closes its side for good, so the wave does not go on behind a wall.
    for (int reach = 1; reach <= wave.spellLevel / 2 + 2; reach++) {
        leftOpen = leftOpen && LayWaveSegment(wave, centre - sideways * reach, heading);
        rightOpen = rightOpen && LayWaveSegment(wave, centre + sideways * reach, heading);
    }
}

// var1: its age; var2: the step of its light; var3, var4: where the light was last put.
void AddFlameWaveSegment(Missile &flame, const Launch &launch)
{
    flame.damage = RollDice(1, 10) + CasterPlayer(flame).charLevel;
    SetMissileVelocity(flame, launch.start, launch.target, NormalSpeed);
    flame.range = FlightTicks - 1; // never counted down: a wave runs until it meets a wall
    DrawFromCellInFront(flame);
}

void TickFlameWaveSegment(Missile &flame)
{
    if (++flame.var1 == flame.animFrames)
        StartBurning(flame);
    // Flying also works out the true cell again, undoing DrawFromCellInFront from the last tick.
    // The hit and the light below need that cell, so the shift for drawing comes after them.
    Fly(flame);
    MissileHitCellThrough(flame, OwnDamage(flame), flame.cell());
    if (flame.direction == Flaring) {
        // The light grows with the flare. After that it is only moved when the flame enters
        // another cell.
        StepLight(flame, flame.var2, fireLightRadii);
    } else if (flame.cell() != Point{flame.var3, flame.var4}) {
        flame.var3 = flame.x;
        flame.var4 = flame.y;
        ShineAt(flame, BoltLightRadius);
    }
    DrawFromCellInFront(flame);
    MarkOrEnd(flame);
}

// var3: the cells entered so far.
void AddInferno(Missile &runner, const Launch &launch)
{
    SetMissileVelocity(runner, launch.start, launch.aim(), InfernoSpeed);
    PayForCast(runner, SpellId::Inferno);
    NoteCell(runner, launch.start);
    runner.range = FlightTicks;
}

// The runner is never seen: it lights a flame in each cell that it enters, telling it which in the row it is.
void TickInferno(Missile &runner)
{
    runner.range--;
    Fly(runner);
    if (const Point cell = runner.cell(); cell != NotedCell(runner)) {
        // A blocked cell ends the runner; otherwise it ends after the third flame, or when its
        // range runs out.
        if (CellBlocksMissile(cell))
            runner.range = 0;
        else
            CreateOffspring(runner, cell, runner.startCell(), IndexOf(runner), MissileId::InfernoFlame, runner.var3);
        NoteCell(runner, cell);
        runner.var3++;
    }
    if (runner.range <= 0 || runner.var3 >= InfernoFlames)
        EndMissile(runner);
}

// var2: ticks until it shows.
void AddInfernoFlame(Missile &flame, const Launch &launch)
{
    // At this point damage still holds the flame's place in the row, 0 to 2, so the delays are 0,
    // 5 and 10 ticks. It must be read before the real damage is rolled below.
    flame.var2 = InfernoFlameGap * flame.damage;
    flame.range = flame.var2 + InfernoFlameTicks;
    // The direction of the launch carries the runner's index, not a heading.
    InheritFlight(flame, missiles[launch.direction]);
    flame.lightId = AddLightSource(flame.cell(), 1);
    flame.damage = RollInfernoDamage(flame);
}

void TickInfernoFlame(Missile &flame)
{
    constexpr int BrightestFrame = 12;
    flame.var2--;
    flame.range--;
    // Comes before the test of the delay, so the flame already burns its cell while it is unseen.
    MissileHitCellThrough(flame, OwnDamage(flame, DamageUnit::Fraction), flame.cell());
    if (flame.range <= 0)
        return EndMissile(flame);
    if (flame.var2 > 0)
        return;
    // The first flame starts at 0 and is at -1 by now, so this is for the later ones.
    if (flame.var2 == 0)
        flame.animFrame = flame.animFrames; // the next step wraps it to the first
    // The radius follows the frame up to 12 and then falls: frame 5 gives 5, frame 14 gives 10.
    ShineAt(flame, flame.animFrame < BrightestFrame ? flame.animFrame : 2 * BrightestFrame - flame.animFrame);
    MarkMissileCell(flame);
}

} // namespace vrk
