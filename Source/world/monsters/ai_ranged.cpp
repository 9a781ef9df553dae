// The monsters that shoot, spit, breathe and cast.
#include "world/missiles/missile.h"
#include "world/monsters/ai_routines.h"
#include "world/monsters/combat.h"

namespace vrk {
namespace {

constexpr int ShotDamage = 4;
constexpr int FirePillarDamage = 40;
constexpr int TooCloseForComfort = 4;

// Indexed by intelligence in `CastFromAfar`, with one entry for each value from 0 to the maximum.
// A higher intelligence would read past the end, and raising the maximum without adding entries
// here would leave the new ones zero.
constexpr MissileId mageMissileKinds[MaxMonsterIntelligence + 1] = {MissileId::Firebolt, MissileId::ChargedBolt,
                                                                    MissileId::LightningHead, MissileId::Fireball};

using BeginShot = void (*)(int monster, MissileId missile, int damage);

// Keeps its distance, and shoots whenever it can.
void MAI_Ranged(int index, MissileId missile, BeginShot shoot)
{
    Monster &monster = CheckedMonster(index, "MAI_Ranged");
    if (!IsStanding(monster))
        return;
    // Less than fully alert, it walks to where it last saw its enemy and does not shoot; with
    // activity 0 it does nothing. One that is fighting another monster skips this and acts at
    // once.
    if (monster.activity != FullyAlert && !monster.flags.has(MonsterFlag::EnemyIsMonster)) {
        if (monster.activity != 0)
            M_WalkToward(monster, TowardLastSighting(monster));
        return;
    }

    const Direction toEnemy = monster.direction = TowardEnemy(monster);
    OpenDoorsIfUnseen(monster);
    // After a shot it waits a random 0 to 19. Otherwise, when too close, it steps back with a
    // chance of 10 * (intelligence + 7): 70 in 100 at intelligence 0, certain at 3.
    if (monster.previousMode() == MonsterMode::RangedAttack)
        M_BeginDelay(monster, RandomBelow(20));
    else if (EnemyDistance(monster) < TooCloseForComfort && RollPercent() < 10 * (monster.intelligence + 7))
        M_WalkToward(monster, Opposite(toEnemy));
    // A delay or a step begun above ends the turn, but a step that was blocked leaves it standing
    // and free to shoot.
    if (IsStanding(monster) && HasClearShot(monster))
        shoot(index, missile, ShotDamage);
    RefreshStand(monster, toEnemy);
}

void PauseIfUndecided(Monster &monster)
{
    // Catches a turn in which no branch began anything, so that it is spent waiting rather than
    // decided anew on the next tick.
    if (IsStanding(monster))
        Pause(monster, 5);
}

struct Caster {
    MissileId missile;
    int damage;
    bool opensDoors;
    int chanceShift; // halves the chances of circling and of casting this many times
};

// Circles its enemy and casts as it goes, but will fight hand to hand. Its chances are out of 10000.
void MAI_RoundRanged(int index, const Caster &caster)
{
    Monster &monster = CheckedMonster(index, "MAI_RoundRanged");
    if (!IsReadyToAct(monster))
        return;
    const Direction toEnemy = TowardLastSighting(monster);
    if (caster.opensDoors)
        OpenDoorsIfUnseen(monster);
    const int roll = RandomBelow(10000);
    const bool far = EnemyDistance(monster) >= 3;
    // With intelligence 1 and eagerness 2 the limit is 500 * 3 = 1500, or 15 in 100; a shift of 1
    // makes it 750. The shift is applied before the comparison, and the same roll is compared each
    // time.
    const auto casts = [&](int eagerness) {
        return roll < (500 * (monster.intelligence + eagerness)) >> caster.chanceShift && HasClearShot(monster);
    };

    if (!HasRoomToCircle(monster)) {
        monster.goal = MonsterGoal::Normal;
    } else if (monster.goal == MonsterGoal::Circling || (far && RandomBelow(4 << caster.chanceShift) == 0)) {
        // One already circling comes here without a draw. The others start from afar, one time in
        // 4, or one in 8 with a shift of 1.
        KeepCircling(monster);
        // Setting Normal here carries on into the block below in the same turn. A cast or a
        // circling step leaves the goal at Circling, which skips that block, so there are never
        // two actions.
        if (CanCloseIn(monster, toEnemy))
            monster.goal = MonsterGoal::Normal;
        else if (casts(1))
            M_BeginRSpAttack(index, caster.missile, caster.damage);
        else
            M_CircleWalk(monster, toEnemy);
    }

    if (monster.goal == MonsterGoal::Normal) {
        if (casts(far ? 2 : 1)) {
            M_BeginRSpAttack(index, caster.missile, caster.damage);
        } else if (!IsNextToEnemy(monster)) {
            RollPercent(); // Unused, but peers make this draw.
            M_WalkToward(monster, toEnemy);
        } else if (roll < 1000 * (monster.intelligence + 6)) {
            // The roll that failed to cast is used again. At intelligence 0 with a clear shot, 0
            // to 499 casts and 500 to 5999 strikes.
            M_BeginAttack(index);
        }
    }
    PauseIfUndecided(monster);
}

// A slayer's `goalVar3` remembers the goal of its last decision: it comes out of a circle breathing fire.
void BreatheOrStrike(Monster &slayer, Direction toEnemy, int roll)
{
    const int wit = slayer.intelligence;
    const int breathChance = 5 * (wit + (EnemyDistance(slayer) >= 3 ? 2 : 1));
    // Must be read before the next line overwrites it. `MAI_RR2` leaves this mark while circling,
    // and it makes the breath certain, given a clear shot.
    const bool wasCircling = slayer.goalVar3 == ToInt(MonsterGoal::Circling);
    slayer.goalVar3 = ToInt(MonsterGoal::Normal);

    if ((roll < breathChance || wasCircling) && HasClearShot(slayer)) {
        M_BeginRSpAttack(slayer.index(), MissileId::Inferno, 0);
    } else if (!IsNextToEnemy(slayer)) {
        if (PressesOn(slayer, 10 * wit + 50, 10 * wit + 80))
            M_WalkToward(slayer, toEnemy);
    } else if (RollPercent() < 10 * (wit + 4)) {
        // At intelligence 1 the chance to act is 10 * 5 = 50 in 100, split evenly between a blow
        // and a breath.
        if (FlipCoin())
            M_BeginAttack(slayer.index());
        else
            M_BeginRSpAttack(slayer.index(), MissileId::Inferno, 0);
    }
}

void VanishToward(Monster &mage, MonsterGoal goal, Direction toEnemy)
{
    mage.goal = goal;
    // `MAI_Counselor` counts the steps of a retreat in this field, so it has to start from zero.
    mage.goalVar1 = 0;
    M_StartFadeout(mage.index(), toEnemy, false);
}

void Reappear(Monster &mage, Direction toEnemy)
{
    mage.goal = MonsterGoal::Normal;
    M_StartFadein(mage.index(), toEnemy, true);
}

void CastFromAfar(Monster &mage, Direction toEnemy, int roll)
{
    // Intelligence 2 gives 5 * 12 = 60 in 100. A turn that does not cast vanishes 30 times in 100
    // and otherwise pauses, for 6 at intelligence 2 and 10 at 0.
    if (roll < 5 * (mage.intelligence + 10) && HasClearShot(mage)) {
        const int damage = RollBetween(mage.minDamage, mage.maxDamage);
        M_BeginRAttack(mage.index(), mageMissileKinds[mage.intelligence], damage);
    } else if (RollPercent() < 30) {
        VanishToward(mage, MonsterGoal::Circling, toEnemy);
    } else {
        Pause(mage, 10 - 2 * mage.intelligence);
    }
}

void CastAtArmsLength(Monster &mage, Direction toEnemy)
{
    // Comes first because both halves of the flash below are created with this direction.
    mage.direction = toEnemy;
    if (IsBadlyHurt(mage)) {
        VanishToward(mage, MonsterGoal::Retreat, toEnemy);
    } else if (HasJustPaused(mage) || RollPercent() < 2 * mage.intelligence + 20) {
        // The attack itself carries no missile; the two halves of the flash are created here
        // instead, both from the mage's own cell. A mage that has just paused gets here without a
        // roll.
        M_BeginRAttack(mage.index(), NoMissile, 0);
        for (const MissileId half : {MissileId::Flash, MissileId::FlashBack})
            CreateMissile(mage.cell(), {0, 0}, mage.direction, half, CasterKind::Monster, mage.index(), ShotDamage, 0);
    } else {
        Pause(mage, 10 - 2 * mage.intelligence);
    }
}

// `goalVar1` counts the volley.
void FireVolley(Monster &fireman, Direction toEnemy)
{
    constexpr int VolleyLength = 3;
    // Tested before shooting, so counts 0, 1 and 2 each take a turn and 3 dissolves it. The goal
    // goes back to Normal, from which the next dash starts.
    if (fireman.goalVar1 == VolleyLength) {
        fireman.goal = MonsterGoal::Normal;
        M_StartFadeout(fireman.index(), toEnemy, true);
        return;
    }
    if (HasClearShot(fireman))
        M_BeginRAttack(fireman.index(), MissileId::MonsterBolt, ShotDamage);
    else
        Pause(fireman, 5);
    // Turns without a clear shot count too, so the volley ends even if the enemy stays out of its
    // line.
    fireman.goalVar1++;
}

void TakeShape(Monster &fireman, Direction toEnemy)
{
    M_StartFadein(fireman.index(), toEnemy, false);
    fireman.goal = MonsterGoal::Frenzy;
}

} // namespace

void MAI_Archer(int index)
{
    MAI_Ranged(index, MissileId::Arrow, M_BeginRAttack);
}

void MAI_Succubus(int index)
{
    MAI_Ranged(index, MissileId::BloodStar, M_BeginRAttack);
}

void MAI_AcidRanged(int index)
{
    MAI_Ranged(index, MissileId::AcidBolt, M_BeginRSpAttack);
}

// A poor archer: slow to shoot, and it only ever backs straight away.
void MAI_SkelBow(int index)
{
    Monster &archer = CheckedMonster(index, "MAI_SkelBow");
    if (!IsReadyToAct(archer))
        return;
    const Direction toEnemy = archer.direction = TowardEnemy(archer);
    const int roll = RollPercent();
    // Doubled, so intelligence 3 counts as 6: the limit for backing off is 6 + 13 = 19, and for
    // shooting 6 + 3 = 9.
    const int wit = 2 * archer.intelligence;

    if (EnemyDistance(archer) < TooCloseForComfort && FeelsLikeWalking(archer, roll, wit + 13))
        M_TryStep(archer, Opposite(toEnemy));
    if (IsStanding(archer) && RollPercent() < wit + 3 && HasClearShot(archer))
        M_BeginRAttack(index, MissileId::Arrow, ShotDamage);
    RefreshStand(archer, toEnemy);
}

void MAI_FireballRound(int index)
{
    MAI_RoundRanged(index,
                    {.missile = MissileId::MagmaBall, .damage = ShotDamage, .opensDoors = true, .chanceShift = 0});
}

void MAI_LightningRound(int index)
{
    MAI_RoundRanged(
        index, {.missile = MissileId::ThinLightningHead, .damage = ShotDamage, .opensDoors = true, .chanceShift = 0});
}

void MAI_AcidRound(int index)
{
    MAI_RoundRanged(index,
                    {.missile = MissileId::AcidBolt, .damage = ShotDamage, .opensDoors = false, .chanceShift = 1});
}

void MAI_DarkLordRound(int index)
{
    MAI_RoundRanged(
        index, {.missile = MissileId::FirePillars, .damage = FirePillarDamage, .opensDoors = false, .chanceShift = 0});
}

// Marches up like any swordsman, then circles just out of reach and breathes fire.
void MAI_RR2(int index)
{
    Monster &slayer = CheckedMonster(index, "MAI_RR2");
    // From 5 cells out `MAI_SkelSd` takes the whole turn, before anything is rolled here. Circling
    // begins at 3 or 4 cells, and a slayer already circling keeps on when it is nearer.
    if (EnemyDistance(slayer) >= 5)
        return MAI_SkelSd(index);
    if (!IsReadyToAct(slayer))
        return;
    const Direction toEnemy = TowardLastSighting(slayer);
    OpenDoorsIfUnseen(slayer);
    const int roll = RollPercent();

    if (!HasRoomToCircle(slayer)) {
        slayer.goal = MonsterGoal::Normal;
    } else if (slayer.goal == MonsterGoal::Circling || EnemyDistance(slayer) >= 3) {
        KeepCircling(slayer);
        slayer.goalVar3 = ToInt(MonsterGoal::Circling);
        // Closing in sets Normal, so `BreatheOrStrike` runs in this same turn and finds the mark
        // made just above.
        if (CanCloseIn(slayer, toEnemy))
            slayer.goal = MonsterGoal::Normal;
        else if (roll < 5 * (slayer.intelligence + 16))
            M_CircleWalk(slayer, toEnemy);
    }
    if (slayer.goal == MonsterGoal::Normal)
        BreatheOrStrike(slayer, toEnemy, roll);
    PauseIfUndecided(slayer);
}

// Casts from where it stands, and only ever moves unseen.
void MAI_Counselor(int index)
{
    constexpr int EscapeSteps = 4;
    Monster &mage = CheckedMonster(index, "MAI_Counselor");
    if (!IsReadyToAct(mage))
        return;
    const Direction toEnemy = TowardLastSighting(mage);
    OpenDoorsIfUnseen(mage);
    const int roll = RollPercent();

    if (mage.goal == MonsterGoal::Retreat) {
        // The count is compared before it grows, so 0 to 3 give four steps away, and the turn
        // after them brings it back into view. A blocked step counts as well.
        if (mage.goalVar1++ < EscapeSteps)
            M_WalkToward(mage, Opposite(toEnemy));
        else
            Reappear(mage, toEnemy);
    } else if (mage.goal == MonsterGoal::Circling) {
        // It stays faded while it circles, and shows itself as soon as it lacks the room or can
        // close in.
        if (HasRoomToCircle(mage) && !CanCloseIn(mage, toEnemy))
            M_CircleWalk(mage, toEnemy);
        else
            Reappear(mage, toEnemy);
    } else if (mage.goal == MonsterGoal::Normal) {
        if (IsNextToEnemy(mage))
            CastAtArmsLength(mage, toEnemy);
        else
            CastFromAfar(mage, toEnemy, roll);
    }
    PauseIfUndecided(mage);
}

// Dashes in as a ball of fire, takes shape for a volley, and dissolves again.
void MAI_Fireman(int index)
{
    Monster &fireman = CheckedMonster(index, "MAI_Fireman");
    if (!IsReadyToAct(fireman))
        return;
    const Direction toEnemy = TowardEnemy(fireman);

    if (fireman.goal == MonsterGoal::Frenzy) {
        // The goals form a loop: Normal dashes and becomes Frenzy, Frenzy fires its volley and
        // returns to Normal, and Retreat takes shape and becomes Frenzy.
        FireVolley(fireman, toEnemy);
    } else if (fireman.goal == MonsterGoal::Retreat) {
        TakeShape(fireman, toEnemy);
    } else if (HasClearShot(fireman) && BeginCharge(fireman, toEnemy, MissileId::MonsterDash)) {
        // Changed only once the charge has begun. If it could not begin, the goal stays Normal and
        // the fireman walks instead.
        fireman.goal = MonsterGoal::Frenzy;
        fireman.goalVar1 = 0;
    }
    fireman.direction = toEnemy;
    RollPercent(); // Unused, but peers make this draw.
    if (!IsStanding(fireman))
        return;

    const bool scorches = IsNextToEnemy(fireman);
    if (scorches) {
        M_TryH2HHit(index, fireman.enemy, fireman.toHit, fireman.minDamage, fireman.maxDamage);
        // Makes it take shape next turn. If it cannot step back now, `TakeShape` runs at once and
        // replaces Retreat with Frenzy.
        fireman.goal = MonsterGoal::Retreat;
    }
    // Thorns may have stopped it.
    if (IsStanding(fireman) && !M_WalkToward(fireman, scorches ? Opposite(toEnemy) : toEnemy))
        TakeShape(fireman, toEnemy);
}

} // namespace vrk
