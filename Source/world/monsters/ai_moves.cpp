/*
 * Carries out what the AI routines decide: steps, pauses, charges and circling. Steps go through
 * M_TryStep, which asks DirOK before it starts a walk, and the wider moves try one direction after
 * another until a step succeeds. Circling lives in goal, goalVar1 and goalVar2, which KeepCircling
 * sets up and CircleNowAndThen carries through from the first step to closing in.
 */
#include "world/monsters/ai_moves.h"

#include "world/missiles/missile.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

constexpr int RestTicks = 20;
constexpr int StrideBonus = 50;

bool IsInStride(const Monster &monster)
{
    return IsWalking(monster.previousMode()) && monster.ticksStood() == 0;
}

bool StepToEitherSide(Monster &monster, Direction direction, int firstTurn)
{
    return M_TryStep(monster, Rotate(direction, firstTurn)) || M_TryStep(monster, Rotate(direction, -firstTurn));
}

} // namespace

bool IsInEnemysRoom(const Monster &monster)
{
    return transMap[monster.cell()] == transMap[monster.enemyCell()];
}

bool FeelsLikeWalking(const Monster &monster, int roll, int chance)
{
    // With a chance of 28, a monster that has stood for more than 20 ticks walks on a roll below
    // 28, and one just off a step on a roll below 78. In between it stays put.
    return (monster.ticksStood() > RestTicks && roll < chance) || (IsInStride(monster) && roll < chance + StrideBonus);
}

bool PressesOn(const Monster &monster, int chance, int chanceInStride)
{
    return RollPercent() < (IsInStride(monster) ? chanceInStride : chance);
}

void RefreshStand(Monster &monster, Direction direction)
{
    if (IsStanding(monster))
        ShowFrames(monster, MonsterAnimId::Stand, direction);
}

void OpenDoorsIfUnseen(const Monster &monster)
{
    if (monster.activity != FullyAlert)
        OpenDoorsNearMonster(monster.index());
}

bool M_TryStep(Monster &monster, Direction direction)
{
    if (!DirOK(monster.index(), direction))
        return false;
    M_WalkDir(monster.index(), direction);
    return true;
}

bool M_WalkOrSidestep(Monster &monster, Direction direction)
{
    // The coin is tossed before the straight step is tried, so the draw is made even if the side
    // is not needed. The wide turn in M_WalkToward is drawn the same way.
    const int turn = FlipCoin() ? -1 : 1;
    return M_TryStep(monster, direction) || StepToEitherSide(monster, direction, turn);
}

bool M_WalkToward(Monster &monster, Direction direction)
{
    const bool stepped = M_WalkOrSidestep(monster, direction);
    const int wideTurn = FlipCoin() ? 2 : -2;
    return stepped || StepToEitherSide(monster, direction, wideTurn);
}

void M_BeginDelay(Monster &monster, int ticks)
{
    // Clever monsters can ask for a negative pause: a least of -6 becomes -6 to 3 ticks, and at 0
    // or below the monster simply goes on standing.
    if (ticks <= 0 || monster.aiSlot == MonsterAi::Rodivur)
        return;
    monster.delayTicks() = ticks;
    monster.mode = MonsterMode::Delay;
}

void Pause(Monster &monster, int leastTicks)
{
    M_BeginDelay(monster, leastTicks + RandomBelow(10));
}

bool BeginCharge(Monster &monster, Direction direction, MissileId carrier)
{
    // Saved charges hold the enemy's number where other missiles hold their kind of caster.
    const auto enemy = static_cast<CasterKind>(static_cast<int8_t>(monster.enemy));
    // A negative index means that no missile was made, and the monster's mode is then left alone.
    if (CreateMissile(monster.cell(), monster.enemyCell(), direction, carrier, enemy, monster.index(), 0, 0) < 0)
        return false;
    monster.mode = MonsterMode::Charge;
    if (carrier == MissileId::Charge) // A dash takes the monster off the map.
        ClaimCell(monster, monster.cell());
    return true;
}

bool HasRoomToCircle(const Monster &monster)
{
    return !IsNextToEnemy(monster) && monster.activity == FullyAlert && IsInEnemysRoom(monster);
}

void KeepCircling(Monster &monster)
{
    // A circle under way keeps its count and its side; starting over would put off the closing in
    // for good.
    if (monster.goal == MonsterGoal::Circling)
        return;
    monster.goal = MonsterGoal::Circling;
    monster.goalVar1 = 0;
    monster.goalVar2 = RandomBelow(2);
}

bool HasCircledLongEnough(Monster &monster)
{
    // The count is compared before it is raised, so with the enemy 4 cells away the ninth call is
    // the first to return true.
    return monster.goalVar1++ >= 2 * EnemyDistance(monster);
}

bool CanCloseIn(Monster &monster, Direction toEnemy)
{
    // The step has to be counted first, so that it counts even while the way to the enemy is
    // blocked.
    return HasCircledLongEnough(monster) && DirOK(monster.index(), toEnemy);
}

bool M_CircleWalk(Monster &monster, Direction toEnemy)
{
    const int side = monster.goalVar2 != 0 ? -1 : 1;
    // A quarter turn aside comes first, then an eighth, then straight at the enemy. If all three
    // are blocked, the monster changes sides for this step and for those that follow.
    for (int eighths = 2; eighths >= 0; eighths--) {
        if (M_TryStep(monster, Rotate(toEnemy, side * eighths)))
            return true;
    }
    monster.goalVar2 = monster.goalVar2 == 0 ? 1 : 0;
    return M_WalkToward(monster, Rotate(toEnemy, -2 * side));
}

void CircleNowAndThen(Monster &monster, Direction toEnemy, int fromDistance)
{
    // Losing sight of the room or coming next to the enemy ends the circling. The one-in-four draw
    // is made only by a monster that is not circling yet and is far enough away.
    if (!HasRoomToCircle(monster)) {
        monster.goal = MonsterGoal::Normal;
    } else if (monster.goal == MonsterGoal::Circling
               || (EnemyDistance(monster) >= fromDistance && RandomBelow(4) == 0)) {
        KeepCircling(monster);
        if (CanCloseIn(monster, toEnemy))
            monster.goal = MonsterGoal::Normal;
        else if (!M_CircleWalk(monster, toEnemy))
            Pause(monster, 10);
    }
}

} // namespace vrk
