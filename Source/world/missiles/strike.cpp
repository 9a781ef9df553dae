/*
 * Decides whether a missile hurts the monster or player it meets, and applies the result. Each of
 * the four Strike functions rolls to hit, works out damage in 1/64 points, lowers it for
 * resistance and starts the victim's death, block or reaction. Strikes on players can also be
 * blocked, but only by a victim without resistance to the element. The random draws share one
 * sequence, so adding, dropping or moving one changes the rolls after it.
 */
#include "world/missiles/strike.h"

#include <algorithm>

#include "engine/direction_to.h"
#include "net/send.h"
#include "world/missiles/missile_hits.h"
#include "world/monsters/combat.h"
#include "world/players/defence.h"
#include "world/players/player_modes.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

constexpr int TrapToHitMonster = 90;
// One value per hero class, in the order of the HeroClass enumerators.
constexpr EnumArray<HeroClass, int> ArcheryBonus = {60, 70, 50};
constexpr EnumArray<HeroClass, int> SpellcraftBonus = {50, 50, 70};

int ClampChance(int percent)
{
    // Against a roll of 0 to 99 this leaves at least a 5% chance both to hit and to miss.
    return std::clamp(percent, 5, 95);
}

int PlayerToHit(const Player &player, const Strike &strike, int targetArmour, int targetLevel)
{
    // Spells ignore armour; the target's level counts double against them instead.
    if (!strike.isPhysical())
        return ClampChance(player.magic + SpellcraftBonus[player.heroClass] - 2 * targetLevel - strike.distance);
    // Distance hurts arrows by half its square: skill 140 against armour 50 at distance 6 gives
    // 140 - 50 - 18 = 72, while distance 2 would cost only 2.
    const int skill = player.dexterity + player.itemToHitPercent + player.charLevel + ArcheryBonus[player.heroClass];
    return ClampChance(skill - targetArmour - strike.distance * strike.distance / 2);
}

int RollPlayerDamage(const Player &player, const Strike &strike, int modifier)
{
    const int damage = RollBetween(strike.damage.min, strike.damage.max);
    if (!strike.isPhysical())
        return damage;
    // The percentage applies to the roll alone, before the flat bonuses: a roll of 10 with 50%,
    // bonus 3 and modifier 4 gives 10 + 5 + 3 + 4 = 22.
    return damage + damage * player.itemDamagePercent / 100 + player.itemDamageBonus + modifier;
}

int ToFractions(const Strike &strike, int damage)
{
    return strike.inFractions() ? damage : damage * OnePoint;
}

// Monsters as victims.

bool IsSafeFromMissiles(const Monster &monster)
{
    return monster.isOutOfReach() || monster.hasSomethingToSay() || monster.mode == MonsterMode::Charge;
}

bool IsImmune(const Monster &monster, ResistKind kind)
{
    using enum MonsterResistance;
    // Acid and strikes without an element end up false here; PlayerMissileHitsMonster tests acid
    // immunity itself.
    return (kind == ResistKind::Magic && monster.resistance.has(ImmuneMagic))
           || (kind == ResistKind::Fire && monster.resistance.has(ImmuneFire))
           || (kind == ResistKind::Lightning && monster.resistance.has(ImmuneLightning));
}

bool Resists(const Monster &monster, ResistKind kind)
{
    using enum MonsterResistance;
    return (kind == ResistKind::Magic && monster.resistance.has(ResistMagic))
           || (kind == ResistKind::Fire && monster.resistance.has(ResistFire))
           || (kind == ResistKind::Lightning && monster.resistance.has(ResistLightning));
}

// One that resists takes a quarter.
int DamageToMonster(const Strike &strike, int rolled, bool resisted)
{
    // Converting before the shift keeps the fraction: 10 points become 640, and a quarter is 160,
    // or 2.5 points.
    return resisted ? ToFractions(strike, rolled) >> 2 : ToFractions(strike, rolled);
}

bool ShrugsOffHolyBolts(const Monster &monster)
{
    return monster.templ->monsterClass != MonsterClass::Undead && monster.kind() != MonsterKind::DarkLord;
}

// Absorbed means the monster was roused rather than hurt. The callers report it as a hit but skip
// damage and reaction.
enum class Contact { Missed, Absorbed, Hit };

// Draws even against a statue, which cannot be missed.
Contact RollToHit(Monster &monster, int chance)
{
    const int roll = RandomBelow(100);
    if (const MonsterHitCheck check = CheckMonsterHit(monster.index()); check != MonsterHitCheck::Hittable)
        return check == MonsterHitCheck::Roused ? Contact::Absorbed : Contact::Missed;
    return roll < chance || monster.mode == MonsterMode::Stone ? Contact::Hit : Contact::Missed;
}

// A statue stays one whatever happens to it.
void ReactToHit(Monster &monster, int attacker, int damage, bool resisted, bool knockBack)
{
    // Remembered up front because the calls below may change the mode; the last step puts the
    // statue back.
    const bool stone = monster.mode == MonsterMode::Stone;
    if (monster.isDead()) {
        M_StartKill(monster.index(), attacker);
    } else if (resisted) {
        // A monster that resists only makes a sound: it is neither knocked back nor made to
        // flinch.
        PlayMonsterModeSound(monster.index(), MonsterSound::Hit);
    } else {
        if (knockBack && !stone)
            M_Knockback(monster.index());
        // The first GolemSlots indexes are left out of this reaction.
        if (monster.index() >= GolemSlots)
            M_TakeHitFromPlr(monster.index(), attacker, damage);
    }
    if (stone)
        monster.mode = MonsterMode::Stone;
}

// Players as victims.

int ResistanceOf(const Player &player, ResistKind kind)
{
    switch (kind) {
    case ResistKind::None:
        return 0;
    case ResistKind::Fire:
        return player.fireResist;
    case ResistKind::Lightning:
        return player.lightningResist;
    default:
        // Acid has no resistance of its own and falls back to the magic one.
        return player.magicResist;
    }
}

int Resisted(int damage, int percent)
{
    // The product is taken in 64 bits so that large damage cannot overflow: 640 at 75% loses 480
    // and leaves 160. Callers raise a negative percentage to 0 first.
    return damage - static_cast<int>(int64_t{damage} * percent / 100);
}

int ChanceToBeHit(const Player &player, const Monster *monster, const Strike &strike)
{
    constexpr int MagicChance = 40;
    constexpr int LeastChance = 10;
    // A trap's spell has a flat chance, whatever the victim's armour, level or distance.
    if (monster == nullptr && !strike.isPhysical())
        return MagicChance;
    int chance = 100 - player.armourClass() / 2;
    if (monster != nullptr) {
        // For a monster the level difference replaces the armour formula: level 20 against 15 with
        // a spell at distance 3 gives 10 + 40 - 6 = 44.
        chance = 2 * (monster->level - player.charLevel);
        chance += strike.isPhysical() ? monster->toHit + MonsterToHitBonus - player.armourClass() : MagicChance;
    }
    return std::max(chance - 2 * strike.distance, LeastChanceToBeHit(LeastChance));
}

// Draws even against what cannot be blocked.
int RollBlock(const Player &player, const Strike &strike)
{
    const int roll = RollToBlock(player);
    return strike.inFractions() || strike.kind == MissileId::AcidPuddle ? NoBlockRoll : roll;
}

int RollDamageTaken(const Player &player, const Strike &strike, bool fromTrap)
{
    if (strike.kind == MissileId::BoneSpirit)
        return player.hitPoints / 3;
    const auto [min, max] = std::pair(strike.damage.min, strike.damage.max);
    // Whole points also get a random fraction: 2 to 4 gives 128 + 0 to 191, so up to just under 5
    // points.
    int damage = ToFractions(strike, min) + RandomBelow(ToFractions(strike, max - min + 1));
    if (fromTrap && player.itemFlags.has(ItemSpecialFlag::AbsorbTraps))
        damage >>= 1;
    // However much the items take off, a strike costs at least one point before resistance.
    return std::max(damage + ToFractions(strike, player.itemDamageTaken), OnePoint);
}

void Grunt(const Player &player)
{
    PlaySoundEffectAt(HeroSound(HeroLine::Pain, player.heroClass), player.cell());
}

Strike MakeStrike(MissileId kind, int minDamage, int maxDamage, bool shift, int distance)
{
    // With shift set, the two damage numbers are already in 1/64 units and are not scaled again.
    return {kind, {minDamage, maxDamage, shift ? DamageUnit::Fraction : DamageUnit::WholePoints}, distance};
}

} // namespace

bool PlayerMissileHitsMonster(int player, int monster, const Strike &strike)
{
    const Player &attacker = players[player];
    Monster &victim = monsters[monster];
    const ResistKind element = strike.resistKind();
    const bool acidProof = element == ResistKind::Acid && victim.resistance.has(MonsterResistance::ImmuneAcid);
    // These refusals come before the roll, so they use up no random number.
    if (IsSafeFromMissiles(victim) || IsImmune(victim, element) || acidProof)
        return false;
    if (strike.kind == MissileId::HolyBolt && ShrugsOffHolyBolts(victim))
        return false;

    const int armour = victim.armourClass - attacker.itemTargetArmourReduction;
    if (const Contact contact = RollToHit(victim, PlayerToHit(attacker, strike, armour, victim.level));
        contact != Contact::Hit)
        return contact == Contact::Absorbed;

    // Only a Rogue adds her full damage modifier to missiles; the other classes add half, and only
    // to physical ones.
    const int modifier = attacker.heroClass == HeroClass::Rogue ? attacker.damageModifier : attacker.damageModifier / 2;
    // Cut to whole points because DamageToMonster scales it up again: 1000 units give 333, then 5
    // points, then 320.
    const int rolled = strike.kind == MissileId::BoneSpirit ? victim.hitPoints / 3 / OnePoint
                                                            : RollPlayerDamage(attacker, strike, modifier);
    const bool resisted = Resists(victim, element);
    const int damage = DamageToMonster(strike, rolled, resisted);
    // Only the attacker's own machine takes the hit points off here, while the reaction below runs
    // on each machine that gets this far.
    if (player == myPlayerIndex)
        victim.hitPoints -= damage;
    if (attacker.itemFlags.has(ItemSpecialFlag::FireArrows))
        victim.flags.set(MonsterFlag::NoHealing);
    ReactToHit(victim, player, damage, resisted,
               strike.isPhysical() && attacker.itemFlags.has(ItemSpecialFlag::KnockBack));

    // A hit wakes an inactive monster and gives it the attacker's cell as the place to look.
    if (victim.activity == 0) {
        victim.activity = FullyAlert;
        victim.setLastEnemyCell(attacker.cell());
    }
    return true;
}

bool TrapMissileHitsMonster(int monster, const Strike &strike)
{
    Monster &victim = monsters[monster];
    if (IsSafeFromMissiles(victim) || IsImmune(victim, strike.resistKind()))
        return false;
    // Armour 30 at distance 5 gives 90 - 30 - 5 = 55.
    if (const Contact contact = RollToHit(victim, ClampChance(TrapToHitMonster - victim.armourClass - strike.distance));
        contact != Contact::Hit)
        return contact == Contact::Absorbed;

    const bool resisted = Resists(victim, strike.resistKind());
    const int damage = DamageToMonster(strike, RollBetween(strike.damage.min, strike.damage.max), resisted);
    // There is no owning player to check for, so the loss is applied wherever this runs.
    victim.hitPoints -= damage;
    ReactToHit(victim, TrapCaster, damage, resisted, false);
    return true;
}

bool MissileHitsPlayer(int player, int monster, const Strike &strike, DeathLoot loot)
{
    const Player &victim = players[player];
    const Monster *attacker = monster == TrapCaster ? nullptr : &monsters[monster];
    const int hitRoll = RandomBelow(100);
    // Drawn before the hit is decided, so a miss uses up this roll too.
    const int blockRoll = RollBlock(victim, strike);
    if (hitRoll >= ChanceToBeHit(victim, attacker, strike))
        return false;

    // Whoever resists at all neither blocks nor reels.
    const int resistance = std::max(ResistanceOf(victim, strike.resistKind()), 0);
    const int damage = RollDamageTaken(victim, strike, attacker == nullptr);
    // A trap has no level, so the victim's own stands in for it, and the hero blocks in the
    // direction he already faces.
    if (resistance == 0
        && blockRoll < ChanceToBlock(victim, attacker != nullptr ? attacker->level : victim.charLevel)) {
        StartPlrBlock(player, attacker != nullptr ? DirectionTo(victim.cell(), attacker->cell()) : victim.direction);
        return true;
    }

    // The wound must come before the death test, which reads the reduced hit points through the
    // same reference.
    WoundPlayer(player, Resisted(damage, resistance));
    if (victim.isDead())
        KillPlrUnlessShielded(player, loot);
    else if (resistance > 0)
        Grunt(victim);
    else
        StartPlrHit(player, damage, false);
    return true;
}

bool PlayerMissileHitsPlayer(int attacker, int target, const Strike &strike)
{
    const Player &shooter = players[attacker];
    const Player &victim = players[target];
    if (RandomBelow(100) >= PlayerToHit(shooter, strike, victim.armourClass(), victim.charLevel))
        return false;
    // Unlike in MissileHitsPlayer, this is drawn only once the strike has landed.
    const int blockRoll = RollBlock(victim, strike);

    int damage = victim.hitPoints / 3;
    if (strike.kind != MissileId::BoneSpirit)
        damage = ToFractions(strike, RollPlayerDamage(shooter, strike, shooter.damageModifier));
    // Spells do half damage between players, before resistance: 20 points are 1280, halved to 640,
    // and 50% resistance leaves 320, or 5 points.
    if (!strike.isPhysical())
        damage >>= 1;

    const int resistance = std::max(ResistanceOf(victim, strike.resistKind()), 0);
    if (resistance == 0 && blockRoll < ChanceToBlock(victim, shooter.charLevel)) {
        StartPlrBlock(target, DirectionTo(victim.cell(), shooter.cell()));
        return true;
    }

    // The victim's hit points change when the command arrives.
    if (attacker == myPlayerIndex)
        SendPlayerDamaged(target, Resisted(damage, resistance));
    if (resistance > 0)
        Grunt(shooter);
    else
        StartPlrHit(target, damage, false);
    return true;
}

bool MissileHitsPlayer(int player, int monster, int distance, int minDamage, int maxDamage, MissileId kind, bool shift,
                       DeathLoot loot)
{
    return MissileHitsPlayer(player, monster, MakeStrike(kind, minDamage, maxDamage, shift, distance), loot);
}

bool TrapMissileHitsMonster(int monster, int minDamage, int maxDamage, int distance, MissileId kind, bool shift)
{
    return TrapMissileHitsMonster(monster, MakeStrike(kind, minDamage, maxDamage, shift, distance));
}

} // namespace vrk
