// Monsters in a rush: the missile carries the monster, and wears its animation.
#include "world/levels/map.h"
#include "world/missiles/procedures.h"
#include "world/monsters/combat.h"
#include "world/monsters/movement.h"

namespace vrk {
namespace {

// Flies a monster over the map as a missile. Launching goes through StartRide, which gives the
// missile the rider's frames and size; each tick then moves the missile, tests the cells it
// reaches, and either goes on or hands the monster back through Land. A charge takes its rider
// along each tick and enters it in monsterMap as a negative number, while a dash empties the
// rider's cell at launch and flies until it is spent. The cell a missile is drawn from may be one
// ahead of the cell it has flown to, so ticks begin with StepMissile.
constexpr int ChargeSpeed = 18;
constexpr int ViperStrikeFrame = 7;
constexpr int DashRetreatDistance = 3;

// A dash counts its bounces in var2, and notes in var1 that one was off its enemy.
int32_t &HasStruckEnemy(Missile &dash)
{
    return dash.var1;
}

int32_t &Bounces(Missile &dash)
{
    return dash.var2;
}

const MonsterAnim &RiderAnimation(const Missile &missile)
{
    // The family matters only to a charge; a dash shows the walk whoever rides it.
    const Monster &rider = CasterMonster(missile);
    MonsterAnimId anim = MonsterAnimId::Walk;
    if (missile.kind == MissileId::Charge && rider.family() == MonsterFamily::HornedDemon)
        anim = MonsterAnimId::Special;
    else if (missile.kind == MissileId::Charge && rider.family() == MonsterFamily::Viper)
        anim = MonsterAnimId::Attack;
    return rider.type->anims[anim];
}

void StartRide(Missile &missile, const Launch &launch, int speed)
{
    const Monster &rider = CasterMonster(missile);
    SetMissileVelocity(missile, launch.start, launch.target, speed);
    missile.direction = ToInt(launch.heading());
    // The direction must be set first, as RiderFrames looks the frames up by it.
    missile.animData = RiderFrames(missile);
    missile.animFrames = RiderAnimation(missile).frameCount;
    missile.animDelay = RiderAnimation(missile).frameDelay;
    missile.animWidth = rider.type->width;
    missile.animXOffset = rider.type->drawOffsetX;
    missile.drawLit = true;
    if (rider.isUnique())
        missile.drawTranslation = rider.uniqueTrans + 1;
    missile.range = FlightTicks;
    MarkMissileCell(missile);
}

// Draws the rider with the cell that it is heading into, where it could stand there, so that it passes in front.
void PushMissileIfFree(Missile &missile)
{
    constexpr std::array<int, DirectionCount> missileDrawStepX = {1, 1, 0, 0, 0, 0, 1, 1};
    constexpr std::array<int, DirectionCount> missileDrawStepY = {1, 1, 1, 0, 0, 0, 0, 1};
    // Three of the eight headings have a step of (0, 0), and for them the push changes nothing.
    const Point step = {missileDrawStepX[missile.direction], missileDrawStepY[missile.direction]};
    const Point cell = missile.cell() + step;
    if (!IsOnMap(cell) || !MonstPosOK(missile.casterIndex, cell))
        return;
    missile.setCell(cell);
    // Takes back in pixels what the new cell adds, so the picture stays put. A step of (1, 0)
    // shifts the offsets by half a cell left and half a cell up.
    missile.xOffset += CellPixelWidth / 2 * (step.y - step.x);
    missile.yOffset -= CellPixelHeight / 2 * (step.x + step.y);
}

bool IsClearFor(const Missile &missile, Point cell)
{
    return IsInMissileBounds(cell) && MonstPosOK(missile.casterIndex, cell);
}

void Land(Missile &missile, Point cell)
{
    MissToMonst(IndexOf(missile), cell);
    EndMissile(missile);
}

bool HuntsMonsters(const Monster &monster)
{
    return monster.flags.has(MonsterFlag::EnemyIsMonster);
}

bool IsDashSpent(Missile &dash, Point cell)
{
    const Monster &rider = CasterMonster(dash);
    const Point enemy = HuntsMonsters(rider) ? monsters[rider.enemy].cell() : players[rider.enemy].cell();
    // With the enemy struck, a distance of 3 lets the dash go on and 4 ends it. A second bounce
    // ends it wherever the enemy is.
    return Bounces(dash) > 1 || (HasStruckEnemy(dash) != 0 && CellDistance(cell, enemy) > DashRetreatDistance);
}

void Bounce(Missile &dash)
{
    // The distance travelled is kept and only the velocity turns, so the dash flies back along its
    // own line. The frames are fetched again for the new direction.
    dash.direction = ToInt(Opposite(static_cast<Direction>(dash.direction)));
    dash.xVelocity = -dash.xVelocity;
    dash.yVelocity = -dash.yVelocity;
    dash.animData = RiderFrames(dash);
    Bounces(dash)++;
}

} // namespace

Sprite RiderFrames(const Missile &missile)
{
    return RiderAnimation(missile).dirFrames[static_cast<Direction>(missile.direction)];
}

void AddCharge(Missile &charge, const Launch &launch)
{
    const Monster &rider = CasterMonster(charge);
    StartRide(charge, launch, ChargeSpeed);
    if (rider.family() == MonsterFamily::Viper)
        charge.animFrame = ViperStrikeFrame;
    // The charge borrows the rider's own light, which TickCharge then moves along with it.
    if (rider.isUnique())
        charge.lightId = rider.lightId;
}

void TickCharge(Missile &charge)
{
    Monster &rider = CasterMonster(charge);
    if (rider.mode != MonsterMode::Charge)
        return EndMissile(charge);

    // Works the cell out again from the distance travelled, which undoes the push of the last
    // tick. Without it, from could be the cell in front of the rider.
    StepMissile(charge);
    const Point from = charge.cell();
    // There is no grid entry to clear out here, so the rider goes back to where the last tick
    // placed it.
    if (!IsOnMap(from))
        return Land(charge, rider.cell());
    monsterMap[from] = 0;

    // A snake looks a tick further ahead, and so stops short.
    const bool snake = rider.aiSlot == MonsterAi::Snake;
    // The snake flies two ticks, notes that cell, and flies one back, so it too gains one tick.
    // For the others ahead is simply their new cell.
    Fly(charge, snake ? 2 : 1);
    const Point ahead = charge.cell();
    if (snake)
        Fly(charge, -1);
    if (!IsClearFor(charge, charge.cell()) || !IsClearFor(charge, ahead))
        return Land(charge, from);

    // The rider and the grid must be set before the push, which may change charge.cell() for
    // drawing.
    rider.placeAt(charge.cell());
    // Rider 4 is entered as -5. The added one keeps rider 0 apart from an empty cell.
    monsterMap[charge.cell()] = -(charge.casterIndex + 1);
    MoveLightSource(charge.lightId, charge.cell());
    PushMissileIfFree(charge);
    MarkMissileCell(charge);
}

void AddMonsterDash(Missile &dash, const Launch &launch)
{
    StartRide(dash, launch, NormalSpeed);
    monsterMap[CasterMonster(dash).cell()] = 0;
}

void TickMonsterDash(Missile &dash)
{
    StepMissile(dash);
    const Point from = dash.cell();
    Fly(dash);
    const Point to = dash.cell();
    // A spent dash lands only as it leaves a cell, and on the cell it leaves. If that one is
    // taken, it flies on and tries again at the next.
    if (to != from && IsDashSpent(dash, from) && IsClearFor(dash, from))
        return Land(dash, from);

    const bool metEnemy =
        (HuntsMonsters(CasterMonster(dash)) ? monsterMap.valueOr(to, 0) : playerMap.valueOr(to, 0)) > 0;
    // Tested before the strike is noted below; the other way round, meeting the enemy would never
    // turn the dash. Later meetings do not turn it again.
    if (!IsInMissileBounds(to) || !CellAllowsMissile(to) || (metEnemy && HasStruckEnemy(dash) == 0))
        Bounce(dash);
    if (metEnemy)
        HasStruckEnemy(dash) = 1;
    PushMissileIfFree(dash);
    // Beyond the edge it is only turning round; marking it there would end it with its rider off the map.
    if (IsInMissileBounds(dash.cell()))
        MarkMissileCell(dash);
}

} // namespace vrk
