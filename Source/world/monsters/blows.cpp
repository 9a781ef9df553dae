// A monster's melee blow, and the blow at the end of its charge.
#include <algorithm>

#include "port/fatal.h"
#include "world/missiles/missile.h"
#include "world/monsters/combat.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/modes.h"
#include "world/monsters/movement.h"
#include "world/players/defence.h"
#include "world/players/player.h"
#include "world/players/player_death.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"

namespace vrk {
namespace {

// Resolves one melee blow at a time, in steps: reach, roll to hit, roll to block, then damage and
// the victim's reaction. M_TryH2HHit handles a player as target and passes the blow to M_TryM2MHit
// when the attacker's enemy is a monster. MissToMonst lands a charger and sends its impact through
// the same two functions, with a far higher to-hit. Damage ranges come in as whole points and are
// multiplied by OnePoint before they touch hit points, which are subtracted before the reaction is
// started.
constexpr int ChargeToHit = 500;

// The result is compared with a roll of 0 to 99. With a to-hit of 60, a level 10 monster, a level
// 15 player and an armour class of 50, it is 60 + 30 - 10 - 50 = 30, so rolls 0 to 29 hit. The
// floor keeps heavy armour from bringing the chance down to nothing.
int HitChance(const Monster &monster, const Player &player, int toHit)
{
    constexpr int LeastChance = 15;
    const int levelAdvantage = 2 * (monster.level - player.charLevel);
    return std::max(toHit + MonsterToHitBonus + levelAdvantage - player.armourClass(), LeastChanceToBeHit(LeastChance));
}

bool IsWithinReach(const Monster &monster, const Player &player)
{
    // Tested when the blow falls and not when the swing starts, so a player who has stepped away
    // in the meantime is missed without a roll.
    return !player.isDead() && !player.invincible && !player.spellFlags.has(SpellEffect::Ethereal)
           && CellDistance(monster.cell(), player.cell()) <= 1;
}

// The Black Death's touch costs a point of life for good.
void DrainMaximumLife(int pnum)
{
    Player &player = players[pnum];
    // A maximum that is already down to one point is left alone, so the drain cannot take it to
    // zero.
    if (player.maxHitPoints <= OnePoint || player.baseMaxHitPoints <= OnePoint)
        return;
    player.maxHitPoints -= OnePoint;
    player.baseMaxHitPoints -= OnePoint;
    // Current life is only capped, after the maximum has dropped: a full 6400 of 6400 becomes 6336
    // of 6336, while 5000 stays 5000.
    player.hitPoints = std::min(player.hitPoints, player.maxHitPoints);
    player.baseHitPoints = std::min(player.baseHitPoints, player.baseMaxHitPoints);

    // A mana shield would take the loss for damage, and pay it back.
    for (const int index : LiveMissiles()) {
        Missile &shield = missiles[index];
        if (shield.kind == MissileId::ManaShield && shield.casterIndex == pnum) {
            shield.shieldHitPoints() = player.hitPoints;
            shield.shieldBaseHitPoints() = player.baseHitPoints;
        }
    }
}

void SufferThorns(Monster &monster, int pnum)
{
    const int damage = RollBetween(1, 3) * OnePoint;
    // The reactions below expect the damage to be off already, and isDead() has to see the new
    // total to choose between them.
    monster.hitPoints -= damage;
    if (monster.isDead())
        M_StartKill(monster.index(), pnum);
    else
        M_TakeHitFromPlr(monster.index(), pnum, damage);
}

void KnockPlayerBack(int pnum, Direction direction)
{
    Player &player = players[pnum];
    // The stagger comes before the test of the cell, so a player with a wall behind is still
    // interrupted, just not moved.
    if (player.mode != PlayerMode::GotHit && player.mode != PlayerMode::Death)
        StartPlrHit(pnum, 0, true);
    const Point cell = player.cell() + direction;
    if (!PlrPosOK(pnum, cell))
        return;
    // The calls that follow get the player's index and no cell, so the new cell has to be stored
    // first.
    player.setCell(cell);
    FixPlayerLocation(pnum, player.direction);
    FixPlrWalkTags(pnum);
    MarkPlayerCell(pnum);
    SetPlayerOld(pnum);
}

bool StealsLife(const Monster &monster)
{
    // The test for death matters because LandBlow lets thorns strike first: a king whom they have
    // just killed must not gain hit points.
    return monster.kind() == MonsterKind::SkeletonKing && !IsSinglePlayer()
           && !monster.flags.has(MonsterFlag::NoLifeSteal) && !monster.isDead();
}

void LandBlow(Monster &monster, int pnum, int minDamage, int maxDamage)
{
    Player &player = players[pnum];
    // Each machine drains only its own player. This precedes the wound, so that the damage comes
    // off life that is already capped.
    if (pnum == myPlayerIndex && monster.kind() == MonsterKind::BlackDeath)
        DrainMaximumLife(pnum);

    // Fractions of a point are rolled too. A range of 4 to 10 gives a roll of 0 to 447 on top of
    // 256, so from 4 points to just under 11. Items that lower damage shift the whole range, but
    // at least one point always gets through.
    const int roll = RandomBelow((maxDamage - minDamage + 1) * OnePoint);
    const int damage = std::max((minDamage + player.itemDamageTaken) * OnePoint + roll, OnePoint);
    WoundPlayer(pnum, damage);
    if (player.itemFlags.has(ItemSpecialFlag::Thorns))
        SufferThorns(monster, pnum);
    if (StealsLife(monster))
        monster.hitPoints += damage;

    // Thorns and life stealing have already had their effect by now, even for a fatal blow. The
    // return keeps a dead player from being staggered or pushed.
    if (player.isDead()) {
        KillPlrUnlessShielded(pnum, DeathLoot::WornItems);
        return;
    }
    StartPlrHit(pnum, damage, false);
    if (monster.flags.has(MonsterFlag::KnocksBack))
        KnockPlayerBack(pnum, monster.direction);
}

// One that is caught in mid-step has marks on other cells, and stays where it is.
void KnockMonsterBack(Monster &victim, Direction direction)
{
    const Point cell = victim.cell() + direction;
    if (victim.oldCell() != victim.futureCell() || !MonstPosOK(victim.index(), cell))
        return;
    // Freed before placeAt, because cell() names the new cell afterwards and the old entry would
    // stay behind.
    monsterMap[victim.cell()] = 0;
    victim.placeAt(cell);
    OccupyCell(victim, cell);
}

void RamPlayerOn(Point cell, Monster &charger, Direction direction)
{
    // Entries are the player's index plus one. Zero is an empty cell or one off the map, and a
    // negative entry does not count as someone to ram.
    const int entry = playerMap.valueOr(cell, 0);
    if (entry <= 0)
        return;
    M_TryH2HHit(charger.index(), entry - 1, ChargeToHit, charger.minDamage2, charger.maxDamage2);
    // The blow itself may have moved the player, through KnocksBack, so the push is given only if
    // the same entry is still on the cell.
    if (playerMap[cell] == entry && charger.family() != MonsterFamily::Viper)
        KnockPlayerBack(entry - 1, direction);
}

void RamMonsterOn(Point cell, Monster &charger, Direction direction)
{
    Monster *victim = MonsterStandingOn(cell);
    if (victim == nullptr || victim == &charger)
        return;
    M_TryM2MHit(charger.index(), victim->index(), ChargeToHit, charger.minDamage2, charger.maxDamage2);
    if (MonsterStandingOn(cell) == victim && charger.family() != MonsterFamily::Viper)
        KnockMonsterBack(*victim, direction);
}

} // namespace

void M_TryH2HHit(int index, int target, int toHit, int minDamage, int maxDamage)
{
    Monster &monster = CheckedTypedMonster(index, "M_TryH2HHit");
    // This flag decides whether target is an index into monsters or into players, so it has to be
    // read before players[target].
    if (monster.flags.has(MonsterFlag::EnemyIsMonster))
        return M_TryM2MHit(index, target, toHit, minDamage, maxDamage);

    const Player &player = players[target];
    if (!IsWithinReach(monster, player))
        return;
    const bool hits = RandomBelow(100) < HitChance(monster, player, toHit);
    // Rolled even when the blow misses; the result then goes unused.
    const bool blocked = RollToBlock(player) < ChanceToBlock(player, monster.level);
    if (hits && blocked)
        StartPlrBlock(target, DirectionTo(player.cell(), monster.cell()));
    else if (hits)
        LandBlow(monster, target, minDamage, maxDamage);
}

void M_TryM2MHit(int attacker, int defender, int toHit, int minDamage, int maxDamage)
{
    Monster &victim = CheckedTypedMonster(defender, "M_TryM2MHit");
    if (victim.isOutOfReach())
        return;

    // Kept because the reactions below may change the mode. It is put back at the end so that the
    // victim stays petrified, and M_DoStone can then remove it if it has died.
    const bool stone = victim.mode == MonsterMode::Stone;
    const int roll = RandomBelow(100);
    // A petrified victim counts as a roll of 0, so any positive to-hit strikes it. A gargoyle that
    // this check rouses is not Hittable, so it takes no damage.
    if (CheckMonsterHit(defender) != MonsterHitCheck::Hittable || (stone ? 0 : roll) >= toHit)
        return;

    // Whole points only, unlike a blow at a player: 4 to 10 gives 256, 320 and so on up to 640.
    const int damage = RollBetween(minDamage, maxDamage) * OnePoint;
    victim.hitPoints -= damage;
    if (victim.isDead())
        M2MStartKill(attacker, defender);
    else
        M_TakeHitFromMonst(defender, attacker, damage);
    if (stone)
        victim.mode = MonsterMode::Stone;
}

void MissToMonst(int missileIndex, Point cell)
{
    if (missileIndex < 0 || missileIndex >= MaxMissiles)
        FatalError("MissToMonst: Invalid missile %d", missileIndex);
    const Missile &missile = missiles[missileIndex];
    const int index = missile.casterIndex;
    Monster &charger = CheckedTypedMonster(index, "MissToMonst");
    // The missile's own cell holds whatever stopped the charge; the charger lands on the cell
    // passed in.
    const Point blocked = missile.cell();
    const Direction direction = Rotate(Direction::South, missile.direction);

    charger.setCell(cell);
    OccupyCell(charger, cell);
    // Needs the new cell in place, since it settles the monster at cell() and measures from there
    // to choose an enemy. That choice can change the EnemyIsMonster flag that is read below.
    M_BeginStand(index, direction);
    if (charger.family() == MonsterFamily::Fireman)
        M_StartFadein(index, direction, false);

    // These land with the same reaction as the others but strike nothing.
    const bool harmless = charger.kind() == MonsterKind::Gloom || charger.family() == MonsterFamily::Fireman;
    if (charger.flags.has(MonsterFlag::EnemyIsMonster)) {
        M_TakeHitFromMonst(index, -1, 0);
        if (!harmless)
            RamMonsterOn(blocked, charger, direction);
    } else {
        M_TakeHitFromPlr(index, -1, 0);
        if (!harmless)
            RamPlayerOn(blocked, charger, direction);
    }
}

} // namespace vrk
