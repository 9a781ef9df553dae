// The melee fighters that have a trick: eating, hiding, rallying, flitting and charging.
#include <algorithm>

#include "engine/light_table.h"
#include "world/missiles/missile.h"
#include "world/monsters/ai_routines.h"
#include "world/monsters/pack.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// A hungry scavenger keeps the cell of its meal, plus (1, 1), in `goalVar1` and `goalVar2`, and its patience in
// `goalVar3`.
constexpr int ScavengerPatience = 10;
constexpr int ScentRadius = 4;

void M_BeginEat(Monster &scavenger)
{
    BeginModeInPlace(scavenger, MonsterMode::SpecialAttack, MonsterAnimId::Special, scavenger.direction);
    if (!scavenger.flags.has(MonsterFlag::NoHealing))
        scavenger.hitPoints += OnePoint;
    // Three quarters full is enough. Each part is rounded down by itself, so a maximum of 10 gives
    // 5 + 2 = 7. The zero in `goalVar1` says that no meal is remembered.
    if (scavenger.hitPoints >= scavenger.maxHitPoints / 2 + scavenger.maxHitPoints / 4) {
        scavenger.goal = MonsterGoal::Normal;
        scavenger.goalVar1 = scavenger.goalVar2 = 0;
    }
}

void SniffOutCorpse(Monster &scavenger)
{
    const int order = FlipCoin() ? 1 : -1;
    for (const Point offset : PointsAround({0, 0}, ScentRadius)) {
        // Mirroring the offsets at random lets the search start from either side, so that the same
        // one of two corpses on opposite sides is not always chosen.
        const Point cell = scavenger.cell() + offset * order;
        if (corpseMap.valueOr(cell, 0) != 0 && WalkingLineFree(scavenger.cell(), cell)) {
            // The added 1 keeps 0 free to mean no meal: cell (0, 7) is kept as 1 and 8, and
            // `SeekMeal` takes the 1 off again.
            scavenger.goalVar1 = cell.x + 1;
            scavenger.goalVar2 = cell.y + 1;
            return;
        }
    }
}

void SeekMeal(Monster &scavenger)
{
    if (corpseMap[scavenger.cell()] != 0)
        return M_BeginEat(scavenger);
    if (scavenger.goalVar1 == 0)
        SniffOutCorpse(scavenger);
    if (scavenger.goalVar1 != 0) {
        scavenger.direction = DirectionTo(scavenger.cell(), {scavenger.goalVar1 - 1, scavenger.goalVar2 - 1});
        M_WalkToward(scavenger, scavenger.direction);
    }
}

Direction FlightDirection(const Monster &sneak)
{
    // Hit by a golem, it flees from the golem's owner.
    const bool fromOwner = sneak.flags.has(MonsterFlag::EnemyIsMonster) && IsPlayerIndex(sneak.enemy);
    // One number names both the golem and its owner, which is why `sneak.enemy` can index
    // `players` here.
    const Point threat = fromOwner ? players[sneak.enemy].reportedCell() : sneak.enemyCell();
    const Direction away = Opposite(DirectionTo(sneak.cell(), threat));
    if (sneak.kind() != MonsterKind::Unseen)
        return away;
    return Rotate(away, FlipCoin() ? -1 : 1);
}

// Sends every imp nearby, the crier too, into a frenzy whose ticks `goalVar1` counts down.
void WarCry(Monster &imp)
{
    if (!imp.flags.has(MonsterFlag::NoHealing)) {
        M_BeginSpStand(imp.index(), imp.direction);
        // Heals by twice the intelligence plus 2, which is 8 at intelligence 3, and never past the
        // maximum. An imp with NoHealing skips this but still rallies the others.
        imp.hitPoints = std::min(imp.hitPoints + 2 * imp.intelligence + 2, imp.maxHitPoints);
    }
    for (const Point cell : PointsAround(imp.cell(), 2 * imp.intelligence + 4)) {
        Monster *kin = MonsterStandingOn(cell);
        if (kin != nullptr && kin->aiSlot == MonsterAi::Fallen) {
            // Overrides whatever the kin was doing, flight included. The crier's intelligence sets
            // both reach and length: radius 4 and 105 ticks at 0, radius 10 and 195 ticks at 3.
            kin->goal = MonsterGoal::Frenzy;
            kin->goalVar1 = 30 * imp.intelligence + 105;
        }
    }
}

// One step straight back, and one aside.
void FlitAway(Monster &bat, Direction toEnemy)
{
    // The flight moves on even if a step is blocked, so it is over after two turns.
    if (bat.goalVar1 == 0) {
        M_WalkToward(bat, Opposite(toEnemy));
        bat.goalVar1++;
    } else {
        M_WalkToward(bat, Rotate(toEnemy, FlipCoin() ? -1 : 1));
        bat.goal = MonsterGoal::Normal;
    }
}

void Bite(Monster &bat)
{
    M_BeginAttack(bat.index());
    // Hands the bat's next turns to `FlitAway`, where the zero selects the step straight back.
    bat.goal = MonsterGoal::Retreat;
    bat.goalVar1 = 0;
    if (bat.kind() == MonsterKind::Familiar) {
        const int damage = RollBetween(1, 10);
        CreateMissile(bat.enemyCell(), {bat.enemyX + 1, 0}, -1, MissileId::LightningSegment, CasterKind::Monster,
                      bat.index(), damage, 0);
    }
}

void CircleForRunUp(Monster &rhino, Direction toEnemy)
{
    if (IsNextToEnemy(rhino)) {
        rhino.goal = MonsterGoal::Normal;
    } else if (rhino.goal == MonsterGoal::Circling || (EnemyDistance(rhino) >= 5 && RandomBelow(4) != 0)) {
        // From 5 cells out a rhino starts to circle three times in four. Once circling, it comes
        // here without a draw.
        KeepCircling(rhino);
        // Going back to Normal here lets `MAI_Rhino` charge, strike or walk in the same turn.
        if (HasCircledLongEnough(rhino) || !IsInEnemysRoom(rhino))
            rhino.goal = MonsterGoal::Normal;
        else if (!M_CircleWalk(rhino, toEnemy))
            Pause(rhino, 10);
    }
}

// `goalVar1` is the place in the pattern; `goalVar2` the heading, which follows the pattern an eighth at a time.
void Slither(Monster &snake, Direction toEnemy)
{
    constexpr int Pattern[SnakePatternLength] = {1, 1, 0, -1, -1, 0};
    const Direction wanted = Rotate(toEnemy, Pattern[snake.goalVar1]);
    snake.goalVar1 = (snake.goalVar1 + 1) % SnakePatternLength;

    Direction heading = Rotate(Direction::South, snake.goalVar2);
    // The number of eighths clockwise from the heading to the wanted direction. Heading 6 and
    // wanted 1 give 3, which is less than 4, so it turns clockwise to 7; 5 or more turns it the
    // other way.
    const int clockwise = ToInt(Rotate(wanted, -ToInt(heading)));
    // Straight behind, neither way round is shorter, so it turns about at once.
    if (wanted == Opposite(heading))
        heading = wanted;
    else if (wanted != heading)
        heading = Rotate(heading, clockwise < DirectionCount / 2 ? 1 : -1);
    snake.goalVar2 = ToInt(heading);

    // The new heading is kept even when this step fails; for this turn any way toward the enemy
    // will then do.
    if (!M_TryStep(snake, heading))
        M_WalkOrSidestep(snake, toEnemy);
}

} // namespace

// Fights until it is hurt, then leaves its pack to feed on the dead.
void MAI_Scav(int index)
{
    Monster &scavenger = CheckedMonster(index, "MAI_Scav");
    if (!IsStanding(scavenger))
        return;

    // The test of the goal keeps patience from being refilled while it is Healing. After ten turns
    // of seeking it runs out, and the scavenger fights on though its goal is still Healing.
    if (IsBadlyHurt(scavenger) && scavenger.goal != MonsterGoal::Healing) {
        LeavePack(scavenger);
        scavenger.goal = MonsterGoal::Healing;
        scavenger.goalVar3 = ScavengerPatience;
    }
    if (scavenger.goal == MonsterGoal::Healing && scavenger.goalVar3 != 0) {
        scavenger.goalVar3--;
        SeekMeal(scavenger);
    }
    MAI_SkelSd(index);
}

// Creeps up unseen and shows itself at the last moment. A blow sends it running; `goalVar1` counts its steps.
void MAI_Sneak(int index)
{
    constexpr int LongestFlight = 8;
    Monster &sneak = CheckedMonster(index, "MAI_Sneak");
    if (!IsStanding(sneak) || lightMap[sneak.cell()] == darkestLight)
        return;
    const int distance = EnemyDistance(sneak);
    const int fadeDistance = 5 - sneak.intelligence;
    const int wit = 4 * sneak.intelligence;

    const bool struck = sneak.previousMode() == MonsterMode::GotHit;
    // A blow starts the flight afresh with the count at zero. Otherwise a distance of 3 beyond the
    // fading distance, or a count of 9, ends it. Steps taken while creeping up count too.
    if (struck || distance >= fadeDistance + 3 || sneak.goalVar1 > LongestFlight) {
        sneak.goal = struck ? MonsterGoal::Retreat : MonsterGoal::Normal;
        sneak.goalVar1 = 0;
    }
    const bool fleeing = sneak.goal == MonsterGoal::Retreat;
    const Direction heading = sneak.direction = fleeing ? FlightDirection(sneak) : TowardEnemy(sneak);
    const int roll = RollPercent();

    const bool hidden = sneak.flags.has(MonsterFlag::Hidden);
    // Exactly at the fading distance neither branch applies, which keeps it from flickering.
    // Intelligence 1 gives 4: it appears at 3 cells and hides at 5.
    if (hidden && distance < fadeDistance) {
        M_StartFadein(index, heading, false);
    } else if (!hidden && distance > fadeDistance) {
        M_StartFadeout(index, heading, true);
    } else if (fleeing || (distance > 1 && FeelsLikeWalking(sneak, roll, wit + 14))) {
        sneak.goalVar1++;
        M_WalkToward(sneak, heading);
    }
    // Reuses the roll for walking. The two do not clash, because that roll only matters beyond one
    // cell and this one only within it.
    if (IsStanding(sneak) && distance <= 1 && roll < wit + 10)
        M_BeginAttack(index);
    RefreshStand(sneak, heading);
}

// A coward that runs when anything dies near it, and a fury when one of its kin cries out.
void MAI_Fallen(int index)
{
    Monster &imp = CheckedMonster(index, "MAI_Fallen");
    // Counted before the test of readiness, so the frenzy also runs down while the imp is in the
    // middle of a blow or a step.
    if (imp.goal == MonsterGoal::Frenzy) {
        if (imp.goalVar1 != 0)
            imp.goalVar1--;
        else
            imp.goal = MonsterGoal::Normal;
    }
    if (!IsReadyToAct(imp))
        return;
    // The count drops after the comparison, so a retreat set to 2 gives two turns of flight, and
    // the third turns the imp to face where it ran from.
    if (imp.goal == MonsterGoal::Retreat && imp.goalVar1-- == 0) {
        imp.goal = MonsterGoal::Normal;
        M_BeginStand(index, Opposite(imp.direction));
    }

    // It can cry out only on the last frame of its animation, one time in four. The other three
    // times it does nothing that turn.
    if (imp.animFrame == imp.animLength) {
        if (RandomBelow(4) == 0)
            WarCry(imp);
    } else if (imp.goal == MonsterGoal::Retreat) {
        M_WalkToward(imp, imp.direction);
    } else if (imp.goal != MonsterGoal::Frenzy) {
        MAI_SkelSd(index);
    } else if (IsNextToEnemy(imp)) {
        // In a frenzy there is no roll: it strikes or advances on every other turn it is ready.
        M_BeginAttack(index);
    } else {
        M_WalkToward(imp, TowardEnemy(imp));
    }
}

// Bites and flits off. A gloom swoops in from afar.
void MAI_Bat(int index)
{
    Monster &bat = CheckedMonster(index, "MAI_Bat");
    if (!IsReadyToAct(bat))
        return;
    const Direction toEnemy = bat.direction = TowardLastSighting(bat);
    const int roll = RollPercent();
    const int wit = bat.intelligence;
    if (bat.goal == MonsterGoal::Retreat)
        return FlitAway(bat, toEnemy);

    // At intelligence 2 a gloom charges on 41 in 100 from 5 cells out. Beside the enemy it bites
    // on 4 * 2 + 8 = 16, like the other bats.
    if (bat.kind() == MonsterKind::Gloom && EnemyDistance(bat) >= 5 && roll < 4 * wit + 33 && HasClearRun(bat)) {
        BeginCharge(bat, toEnemy, MissileId::Charge);
    } else if (!IsNextToEnemy(bat)) {
        if (FeelsLikeWalking(bat, roll, wit + 13))
            M_WalkToward(bat, toEnemy);
    } else if (roll < 4 * wit + 8) {
        Bite(bat);
    }
    RefreshStand(bat, toEnemy);
}

// Circles at a distance until it has a clear run, then charges.
void MAI_Rhino(int index)
{
    Monster &rhino = CheckedMonster(index, "MAI_Rhino");
    if (!IsReadyToAct(rhino))
        return;
    const Direction toEnemy = TowardLastSighting(rhino);
    OpenDoorsIfUnseen(rhino);
    const int roll = RollPercent();
    // Doubled, so intelligence 2 counts as 4: the limit is 47 in 100 for a charge and 32 for a
    // blow.
    const int wit = 2 * rhino.intelligence;

    CircleForRunUp(rhino, toEnemy);
    if (rhino.goal == MonsterGoal::Normal) {
        if (EnemyDistance(rhino) >= 5 && roll < wit + 43 && HasClearRun(rhino)) {
            // The sound goes with a charge that has really begun. If it could not begin, the rhino
            // does not walk this turn instead.
            if (BeginCharge(rhino, toEnemy, MissileId::Charge) && rhino.templ->hasSpecialSound)
                PlayMonsterModeSound(index, MonsterSound::Special);
        } else if (IsNextToEnemy(rhino)) {
            if (roll < wit + 28)
                M_BeginAttack(index);
        } else if (PressesOn(rhino, wit + 33, wit + 83)) {
            M_WalkToward(rhino, toEnemy);
        } else {
            Pause(rhino, 10);
        }
    }
    RefreshStand(rhino, rhino.direction);
}

// Winds its way closer, and lunges over the last cell.
void MAI_Snake(int index)
{
    Monster &snake = CheckedMonster(index, "MAI_Snake");
    if (!IsReadyToAct(snake))
        return;
    const Direction toEnemy = snake.direction = TowardLastSighting(snake);
    // Makes a blow certain if the lunge ended beside the enemy, and forbids a second lunge
    // straight after the first.
    const bool justLunged = snake.previousMode() == MonsterMode::Charge;
    const int wit = snake.intelligence;

    if (IsNextToEnemy(snake)) {
        if (HasJustPaused(snake) || justLunged || RollPercent() < wit + 20)
            M_BeginAttack(index);
        else
            Pause(snake, 10 - wit);
    } else if (EnemyDistance(snake) < 3 && !justLunged && HasClearRun(snake)) {
        if (BeginCharge(snake, toEnemy, MissileId::Charge))
            PlayMonsterModeSound(index, MonsterSound::Attack);
    } else if (HasJustPaused(snake) || RollPercent() >= 35 - 2 * wit) {
        // Reached on 65 rolls in 100 at intelligence 0 and 71 at 3. After a pause it is certain,
        // so that the snake does not wait twice in a row.
        Slither(snake, toEnemy);
    } else {
        Pause(snake, 15 - wit);
    }
    RefreshStand(snake, snake.direction);
}

} // namespace vrk
