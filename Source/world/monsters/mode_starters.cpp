// Entering a mode: its animation, the variables that its handler reads, and the cells that a step needs.
#include "world/levels/lighting.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/modes.h"
#include "world/monsters/movement.h"
#include "world/players/player_grid.h"

namespace vrk {
namespace {

// In 1/16 pixel a frame: what covers 16, 32 and 64 pixels in one walk animation.
struct WalkVelocities {
    // With 8 frames the row is 32, 64 and 128: 8 * 64 / 16 = 32 pixels. Some rows are rounded and
    // end a little short, as 12 * 85 / 16 = 63.75 does, but arrival sets the offset to zero and
    // the remainder disappears.
    int slow, mid, fast;
};

// By the number of frames, from 1.
// clang-format off
constexpr WalkVelocities walkVelocities[] = {
    {256, 512, 1024}, {128, 256, 512}, {85, 170, 341}, {64, 128, 256}, {51, 102, 204}, {42, 85, 170},
    { 36,  73,  146}, { 32,  64, 128}, {28,  56, 113}, {26,  51, 102}, {23,  46,  93}, {21, 42,  85},
    { 19,  39,   78}, { 18,  36,  73}, {17,  34,  68}, {16,  32,  64}, {15,  30,  60}, {14, 28,  57},
    { 13,  26,   54}, { 12,  25,  51}, {12,  24,  48}, {11,  23,  46}, {11,  22,  44}, {10, 21,  42},
};
// clang-format on

// A step that is drawn with a cell further down the screen starts this many pixels off it.
constexpr Point FromUpperLeft{-CellPixelWidth / 2, -CellPixelHeight / 2};
constexpr Point FromUpperRight{CellPixelWidth / 2, -CellPixelHeight / 2};

void UpdateOverlap(Monster &monster)
{
    // The map's edge is checked first, so that the tiles are not looked up for a cell outside it.
    const Point inFront = monster.cell() + Direction::West;
    monster.overlapFlag = IsOnMap(inFront) && HasUpperTiles(inFront);
}

void BeginStep(Monster &monster, MonsterMode mode, Direction direction, Point velocity, Point offset)
{
    M_SetAnim(monster, MonsterAnimId::Walk, direction);
    monster.mode = mode;
    // Both cells are taken from where the monster stands now, so this has to run before
    // M_BeginWalk2 moves it.
    monster.setOldCell(monster.cell());
    monster.setFutureCell(monster.cell() + direction);
    monster.velocityX = velocity.x;
    monster.velocityY = velocity.y;
    monster.setOffset(offset);
    monster.modeVar3 = ToInt(direction);
    // The walk handler adds the velocity to this finer copy and derives the drawn offset from it,
    // so the two must start out equal.
    monster.setFineOffset(offset * FineStepsPerPixel);
    monster.framesWalked() = 0;
}

void MoveOwnLight(const Monster &monster, Point cell)
{
    if (monster.isUnique())
        MoveLightSource(monster.lightId, cell);
}

void M_BeginWalk(Monster &monster, Direction direction, Point velocity)
{
    BeginStep(monster, MonsterMode::Walk, direction, velocity, {0, 0});
    monster.setWalkCell(Step(direction));
    // The monster keeps its own cell, and its entry there, until Arrive; the cell ahead is only
    // claimed. Blows aimed at the old cell still find it during the step.
    ClaimCell(monster, monster.futureCell());
    UpdateOverlap(monster);
}

void M_BeginWalk2(Monster &monster, Direction direction, Point velocity, Point offset)
{
    BeginStep(monster, MonsterMode::Walk2, direction, velocity, offset);
    monster.setWalkCell(monster.cell());
    // The reverse of M_BeginWalk: the monster belongs to the new cell at once and leaves a claim
    // on the old one. The starting offset draws it back where it came from. The claim has to be
    // made before setCell, while cell() is still the old cell.
    ClaimCell(monster, monster.cell());
    monster.setCell(monster.futureCell());
    OccupyCell(monster, monster.cell());
    MoveOwnLight(monster, monster.cell());
    UpdateOverlap(monster);
}

void M_BeginWalk3(Monster &monster, Direction direction, Point velocity, Point offset, Direction side)
{
    BeginStep(monster, MonsterMode::Walk3, direction, velocity, offset);
    monster.setWalkCell(monster.futureCell());
    monster.setSideCell(monster.cell() + side);
    // Both cells hold only a claim, so MonsterStandingOn finds nobody on either during the step.
    // Drawing goes through a third cell, whose flag Arrive clears.
    ClaimCell(monster, monster.cell());
    ClaimCell(monster, monster.futureCell());
    cellFlags[monster.sideCell()].set(CellFlag::MonsterDrawnHere);
    MoveOwnLight(monster, monster.sideCell());
    UpdateOverlap(monster);
}

void BeginFade(Monster &monster, MonsterMode mode, Direction direction, bool backwards)
{
    BeginModeInPlace(monster, mode, MonsterAnimId::Special, direction);
    // Has to follow BeginModeInPlace, which clears AnimBackwards and sets the frame to 1.
    if (backwards) {
        monster.flags.set(MonsterFlag::AnimBackwards);
        monster.animFrame = monster.animLength;
    }
}

} // namespace

void M_SetAnim(Monster &monster, MonsterAnimId anim, Direction direction)
{
    ShowFrames(monster, anim, direction);
    monster.animLength = monster.type->anims[anim].frameCount;
    monster.animDelay = monster.type->anims[anim].frameDelay;
    monster.animCounter = 0;
    monster.animFrame = 1;
    // A flag left over from a fade, a held breath or a healing gargoyle would otherwise carry over
    // into the new animation.
    monster.flags.clear({MonsterFlag::AnimBackwards, MonsterFlag::AnimHeld});
    monster.direction = direction;
}

void BeginModeInPlace(Monster &monster, MonsterMode mode, MonsterAnimId anim, Direction direction)
{
    M_SetAnim(monster, anim, direction);
    monster.mode = mode;
    // The monster is settled wherever cell() says, so a caller that moves it must set the cell
    // first. monsterMap is not written here; that too is left to the caller.
    monster.placeAt(monster.cell());
    monster.setOffset({0, 0});
    UpdateOverlap(monster);
}

void InterruptWithMode(Monster &monster, MonsterMode mode, MonsterAnimId anim, Direction direction)
{
    // Done first, because M_BeginWalk2 may already have moved the monster to the new cell, and
    // BeginModeInPlace settles it at cell().
    monster.setCell(monster.oldCell());
    BeginModeInPlace(monster, mode, anim, direction);
    M_ClearGridMarks(monster.index());
    // Comes last, so that the monster's entry stands after the marks of the broken step are
    // cleared.
    OccupyCell(monster, monster.cell());
}

void WakeGargoyle(Monster &gargoyle)
{
    // The animation is not started again: it goes on from the frame where it was held, and
    // M_DoSAttack lets the gargoyle stand at its end.
    gargoyle.flags.clear(MonsterFlag::AnimHeld);
    gargoyle.mode = MonsterMode::SpecialAttack;
}

void M_BeginStand(int index, Direction direction)
{
    Monster &monster = monsters[index];
    // Remembers the mode that is ending, so it has to be read before BeginModeInPlace overwrites
    // it. The other variables start from zero, among them the count of ticks that M_DoStand keeps.
    monster.modeVar1 = ToInt(monster.mode);
    monster.modeVar2 = monster.modeVar3 = monster.modeVar4 = monster.modeVar5 = 0;
    monster.modeVar6 = monster.modeVar7 = monster.modeVar8 = 0;
    BeginModeInPlace(monster, MonsterMode::Stand, StandAnimationOf(monster), direction);
    M_ChooseEnemy(index);
}

void M_WalkDir(int index, Direction direction)
{
    Monster &monster = CheckedMonster(index, "M_WalkDir");
    // The table has 24 rows, so the walk animation must have from 1 to 24 frames.
    const auto [slow, mid, fast] = walkVelocities[monster.type->anims[MonsterAnimId::Walk].frameCount - 1];
    // Steps up the screen keep the monster on its old cell, steps down it move the monster over at
    // once, and level steps use a side cell. Each starting offset is opposed by its velocity, so
    // that the drawing ends on the new cell.
    switch (direction) {
    case Direction::South:
        return M_BeginWalk2(monster, direction, {0, mid}, {0, -CellPixelHeight});
    case Direction::SouthWest:
        return M_BeginWalk2(monster, direction, {-mid, slow}, FromUpperRight);
    case Direction::West:
        return M_BeginWalk3(monster, direction, {-fast, 0}, FromUpperRight, Direction::SouthWest);
    case Direction::NorthWest:
        return M_BeginWalk(monster, direction, {-mid, -slow});
    case Direction::North:
        return M_BeginWalk(monster, direction, {0, -mid});
    case Direction::NorthEast:
        return M_BeginWalk(monster, direction, {mid, -slow});
    case Direction::East:
        return M_BeginWalk3(monster, direction, {fast, 0}, FromUpperLeft, Direction::SouthEast);
    case Direction::SouthEast:
        return M_BeginWalk2(monster, direction, {mid, slow}, FromUpperLeft);
    default:
        return;
    }
}

void M_BeginAttack(int index)
{
    Monster &monster = monsters[index];
    // The facing is fixed here for the whole swing, while reach is tested only when the blow
    // falls.
    BeginModeInPlace(monster, MonsterMode::Attack, MonsterAnimId::Attack, TowardEnemy(monster));
}

void M_BeginSAttack(int index)
{
    Monster &monster = monsters[index];
    BeginModeInPlace(monster, MonsterMode::SpecialAttack, MonsterAnimId::Special, TowardEnemy(monster));
}

void M_BeginRAttack(int index, MissileId missile, int damage)
{
    Monster &monster = monsters[index];
    BeginModeInPlace(monster, MonsterMode::RangedAttack, MonsterAnimId::Attack, TowardEnemy(monster));
    // Stored until the animation reaches the frame that fires, when M_DoRAttack reads both.
    monster.setMissile(missile);
    monster.shotDamage() = damage;
}

void M_BeginRSpAttack(int index, MissileId missile, int damage)
{
    Monster &monster = monsters[index];
    BeginModeInPlace(monster, MonsterMode::RangedSpecialAttack, MonsterAnimId::Special, TowardEnemy(monster));
    monster.setMissile(missile);
    // A count left by an earlier use of the variable would cut the held breath short.
    monster.breathTicks() = 0;
    monster.specialShotDamage() = damage;
}

void M_BeginSpStand(int index, Direction direction)
{
    BeginModeInPlace(monsters[index], MonsterMode::SpecialStand, MonsterAnimId::Special, direction);
}

void M_StartFadein(int index, Direction direction, bool backwards)
{
    Monster &monster = CheckedTypedMonster(index, "M_StartFadein");
    BeginFade(monster, MonsterMode::FadeIn, direction, backwards);
    // Cleared as the fade begins, while M_DoFadeout sets it when its fade ends, so the monster is
    // not flagged as hidden during either.
    monster.flags.clear(MonsterFlag::Hidden);
}

void M_StartFadeout(int index, Direction direction, bool backwards)
{
    BeginFade(CheckedTypedMonster(index, "M_StartFadeout"), MonsterMode::FadeOut, direction, backwards);
}

void M_ChangeLightOffset(int index)
{
    const Monster &monster = CheckedMonster(index, "M_ChangeLightOffset");
    // From screen pixels to eighths of a cell along the map's axes.
    const Point alongAxes{2 * monster.offsetY + monster.offsetX, 2 * monster.offsetY - monster.offsetX};
    // An offset of (32, 16) becomes (64, 0) and one of (-32, 16) becomes (0, 64): a diagonal on
    // the screen is a straight line along one axis of the map.
    SetLightOffset(monster.lightId, {alongAxes.x / LightStepsPerCell, alongAxes.y / LightStepsPerCell});
}

} // namespace vrk
