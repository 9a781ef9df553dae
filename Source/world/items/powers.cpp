/*
 * Applies one power to an item. ApplyItemPower draws a value between the power's two parameters,
 * adds it to the fields named in FieldPowers, sets the flags named in FlagPowers, runs
 * ApplySpecialPower and finally records the price. One power can act in several of these stages:
 * FireHit gets its flag from the table and its damage range in the switch. The random draws must
 * keep their number and order, since stored items count on them. A few powers read the local hero,
 * so their result depends on the hero's state at that moment.
 */
#include "world/items/powers.h"

#include <algorithm>
#include <span>

#include "engine/random.h"
#include "ui/panel_state.h"
#include "world/players/player.h"

namespace vrk {

namespace {

using enum ItemPowerId;
using Flag = ItemSpecialFlag;

// A power that adds its value to one field of the item.
struct FieldPower {
    ItemPowerId power;
    int32_t ItemInstance::*field;
    // Minus one turns a curse's positive value into a loss. Life and mana count in units of
    // OnePoint, so a Life value of 12 adds 12 * OnePoint.
    int scale;
};

// A power may have several rows.
constexpr FieldPower FieldPowers[] = {
    {ToHit, &ItemInstance::toHitPercent, 1},
    {ToHitCurse, &ItemInstance::toHitPercent, -1},
    {Damage, &ItemInstance::damagePercent, 1},
    {DamageCurse, &ItemInstance::damagePercent, -1},
    {ToHitAndDamage, &ItemInstance::damagePercent, 1},
    {ToHitAndDamageCurse, &ItemInstance::damagePercent, -1},
    {Armour, &ItemInstance::armourPercent, 1},
    {ArmourCurse, &ItemInstance::armourPercent, -1},
    {FireResist, &ItemInstance::fireResist, 1},
    {LightningResist, &ItemInstance::lightningResist, 1},
    {MagicResist, &ItemInstance::magicResist, 1},
    {Strength, &ItemInstance::strengthBonus, 1},
    {StrengthCurse, &ItemInstance::strengthBonus, -1},
    {Magic, &ItemInstance::magicBonus, 1},
    {MagicCurse, &ItemInstance::magicBonus, -1},
    {Dexterity, &ItemInstance::dexterityBonus, 1},
    {DexterityCurse, &ItemInstance::dexterityBonus, -1},
    {Vitality, &ItemInstance::vitalityBonus, 1},
    {VitalityCurse, &ItemInstance::vitalityBonus, -1},
    {Attributes, &ItemInstance::strengthBonus, 1},
    {Attributes, &ItemInstance::magicBonus, 1},
    {Attributes, &ItemInstance::dexterityBonus, 1},
    {Attributes, &ItemInstance::vitalityBonus, 1},
    {AttributesCurse, &ItemInstance::strengthBonus, -1},
    {AttributesCurse, &ItemInstance::magicBonus, -1},
    {AttributesCurse, &ItemInstance::dexterityBonus, -1},
    {AttributesCurse, &ItemInstance::vitalityBonus, -1},
    {MoreDamageTaken, &ItemInstance::damageTakenModifier, 1},
    {LessDamageTaken, &ItemInstance::damageTakenModifier, -1},
    {Life, &ItemInstance::lifeBonus, OnePoint},
    {LifeCurse, &ItemInstance::lifeBonus, -OnePoint},
    {Mana, &ItemInstance::manaBonus, OnePoint},
    {ManaCurse, &ItemInstance::manaBonus, -OnePoint},
    {PierceArmour, &ItemInstance::targetArmourReduction, 1},
    {DamageBonus, &ItemInstance::damageBonus, 1},
    {ReduceArmour, &ItemInstance::armour, -1},
};

constexpr int AnyGrade = -1;

// A power that sets a flag; some come in grades, given by their first parameter.
struct FlagPower {
    ItemPowerId power;
    Flag flag;
    // Compared with the first parameter, not with the rolled value. StealLife with 5 sets
    // StealLife5, while StealLife with 4 matches no row and sets nothing.
    int grade = AnyGrade;
};

constexpr FlagPower FlagPowers[] = {
    {FireHit, Flag::FireHit},
    {LightningHit, Flag::LightningHit},
    {FireArrows, Flag::FireArrows},
    {LightningArrows, Flag::LightningArrows},
    {Thorns, Flag::Thorns},
    {NoMana, Flag::NoMana},
    {NoHealing, Flag::NoHealing},
    {AbsorbTraps, Flag::AbsorbTraps},
    {KnockBack, Flag::KnockBack},
    {StopMonsterHealing, Flag::StopMonsterHealing},
    {StealMana, Flag::StealMana3, 3},
    {StealMana, Flag::StealMana5, 5},
    {StealLife, Flag::StealLife3, 3},
    {StealLife, Flag::StealLife5, 5},
    {AttackSpeed, Flag::QuickAttack, 1},
    {AttackSpeed, Flag::FastAttack, 2},
    {AttackSpeed, Flag::FasterAttack, 3},
    {AttackSpeed, Flag::FastestAttack, 4},
    {HitRecovery, Flag::FastRecovery, 1},
    {HitRecovery, Flag::FasterRecovery, 2},
    {HitRecovery, Flag::FastestRecovery, 3},
    {FastBlock, Flag::FastBlock},
    {RandomArrowSpeed, Flag::RandomArrowSpeed},
    {FasterSwing, Flag::FasterAttack},
    {DemonBane, Flag::DemonBane},
    {ZeroResist, Flag::ZeroResist},
    {DrainLife, Flag::DrainLife},
    {RandomStealLife, Flag::RandomStealLife},
    {Infravision, Flag::Infravision},
};

// The chance to hit that goes with a damage bonus, by the low end of the bonus's range.
struct ToHitStep {
    int minDamagePercent;
    ItemRange toHit;
};

constexpr ToHitStep ToHitBonuses[] = {{20, {1, 5}},   {36, {6, 10}},   {51, {11, 15}},  {66, {16, 20}},  {81, {21, 30}},
                                      {96, {31, 40}}, {111, {41, 50}}, {126, {51, 75}}, {151, {76, 100}}};
constexpr ToHitStep ToHitPenalties[] = {{25, {1, 5}}, {50, {6, 10}}};

// The lookup wants the exact low end of a damage range, not the nearest step: 36 rolls between 6
// and 10, but 40 finds nothing, gives 0 and takes no draw. A new damage range therefore needs its
// own step. This draw comes after those of ApplyItemPower.
int RollToHit(std::span<const ToHitStep> steps, int minDamagePercent)
{
    for (const auto &[damage, toHit] : steps) {
        if (damage == minDamagePercent)
            return RollBetween(toHit.min, toHit.max);
    }
    return 0;
}

void SetDurabilityTo(ItemInstance &item, int durability)
{
    item.durability = durability;
    item.maxDurability = durability;
}

// Stops short of the value that means indestructible, which is also the most that a stored item can hold.
void Toughen(ItemInstance &item, int percent)
{
    // A maximum of 40 with 50 percent gains 20 and becomes 60. Both fields get the same gain, so
    // the wear so far is kept.
    const int gain = std::min(item.maxDurability * percent / 100, IndestructibleDurability - 1 - item.maxDurability);
    item.maxDurability += gain;
    item.durability += gain;
}

// The powers that do more than add to a field or set a flag.
void ApplySpecialPower(ItemInstance &item, const ItemPower &effect, int value)
{
    constexpr int FadingResistAtLevel0 = 30;
    const Player &hero = MyPlayer();
    switch (effect.power) {
    case ToHitAndDamage:
        item.toHitPercent += RollToHit(ToHitBonuses, effect.param1);
        break;
    case ToHitAndDamageCurse:
        item.toHitPercent -= RollToHit(ToHitPenalties, effect.param1);
        break;
    // Only the low end is held: a resistance of 10 with a value of -15 becomes 0, not -5.
    case AllResist:
        for (int32_t *resist : {&item.fireResist, &item.lightningResist, &item.magicResist})
            *resist = std::max(*resist + value, 0);
        break;
    case SpellLevels:
        // Assigned, not added, so a second power of this kind would replace the first.
        item.spellLevelBonus = static_cast<int8_t>(value);
        break;
    case ExtraCharges:
        // Multiplies what is there, so the charges must be set before this power is applied: 20
        // charges with a parameter of 3 become 60 of 60.
        item.charges *= effect.param1;
        item.maxCharges = item.charges;
        break;
    case FireHit:
    case FireArrows:
        item.fireHitMin = effect.param1;
        item.fireHitMax = effect.param2;
        break;
    case LightningHit:
    case LightningArrows:
        item.lightningHitMin = effect.param1;
        item.lightningHitMax = effect.param2;
        break;
    // The bonus or the flag is already in place from the tables; only the flask is left to be
    // marked for redrawing.
    case Mana:
    case ManaCurse:
    case NoMana:
    case StealMana:
        redrawManaFlask = true;
        break;
    case StealLife:
        redrawLifeFlask = true;
        break;
    case Durability:
        Toughen(item, value);
        break;
    case DurabilityCurse:
        // At least 1 is left. A maximum of 50 with 40 percent loses 20, and the current durability
        // is set to 30 as well.
        SetDurabilityTo(item, std::max(item.maxDurability - item.maxDurability * value / 100, 1));
        break;
    case Indestructible:
        SetDurabilityTo(item, IndestructibleDurability);
        break;
    case SetDurability:
        SetDurabilityTo(item, effect.param1);
        break;
    case Light:
        item.lightRadiusBonus += effect.param1;
        break;
    case LightCurse:
        item.lightRadiusBonus -= effect.param1;
        break;
    case Graphic:
        item.graphic = static_cast<ItemGraphic>(effect.param1);
        break;
    case SetDamage:
        item.minDamage = effect.param1;
        item.maxDamage = effect.param2;
        break;
    case NoStrengthNeeded:
        item.minStrength = 0;
        break;
    case StaffSpell:
        item.spell = static_cast<SpellId>(effect.param1);
        item.charges = effect.param2;
        item.maxCharges = effect.param2;
        break;
    case OneHanded:
        item.equipSlot = EquipSlotKind::OneHand;
        break;
    case SetArmour:
        item.armour = value;
        break;
    case ArmourToLife:
        // Uses the hero's armour class at this moment and replaces any life bonus given before.
        item.lifeBonus = OnePoint * hero.armourClass();
        break;
    case ManaToArmour:
        // One armour for each ten whole points of base mana: 57 points give 5.
        item.armour += hero.baseMaxMana / OnePoint / 10;
        break;
    case FadingFireResist:
        // Level 12 leaves 18, and from level 30 on it is 0. Fire resistance given before is
        // overwritten.
        item.fireResist = std::max(FadingResistAtLevel0 - hero.charLevel, 0);
        break;
    default:
        break;
    }
}

// The first power of an item fills the prefix's price, even if it is a suffix.
void RecordPrice(ItemInstance &item, const PowerPrice &price, int roll, int span)
{
    // With prices from 100 to 500, a roll of 1 in a span of 3 counts as 33 percent, which adds 132
    // and gives 232. A fixed power has a span of 0 and takes the lowest price, which also avoids a
    // division by zero.
    const int share = price.minPrice + (span == 0 ? 0 : roll * 100 / span * (price.maxPrice - price.minPrice) / 100);
    // A power whose price and multiplier are both 0 leaves the prefix open for the next one. Once
    // the prefix is filled, each further power overwrites the suffix.
    if (item.prefixPrice == 0 && item.prefixPriceMultiplier == 0) {
        item.prefixPrice = share;
        item.prefixPriceMultiplier = price.priceMultiplier;
    } else {
        item.suffixPrice = share;
        item.suffixPriceMultiplier = price.priceMultiplier;
    }
}

} // namespace

void ApplyItemPower(ItemInstance &item, const ItemPower &effect, const PowerPrice &price)
{
    const int span = effect.param2 - effect.param1;
    int roll = RandomBelow(span + 1);
    if (effect.power == ToHitAndDamage)
        roll = RandomBelow(span + 1); // The first roll is wasted, but stored items count on both.
    const int value = effect.param1 + roll;

    // The scan does not stop at the first match, because Attributes has four rows that share one
    // rolled value.
    for (const FieldPower &row : FieldPowers) {
        if (row.power == effect.power)
            item.*row.field += row.scale * value;
    }
    for (const FlagPower &row : FlagPowers) {
        if (row.power == effect.power && (row.grade == AnyGrade || row.grade == effect.param1))
            item.specialFlags.set(row.flag);
    }
    ApplySpecialPower(item, effect, value);
    RecordPrice(item, price, roll, span);
}

} // namespace vrk
