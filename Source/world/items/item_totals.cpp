/*
 * Turns what a player wears and carries into the player's totals: armour, damage, attributes,
 * resistances, life, mana, light, looks and castable spells. UpdatePlayerFromItems runs the whole
 * chain. It first settles which worn items the hero can hold up, since the sums skip unusable
 * ones, then adds up their bonuses, and then judges the carried items by the new attributes.
 * Books, scrolls, staff charges and shop stock follow for the local player alone. Totals are
 * rebuilt from the base values rather than adjusted, so a second call with nothing changed adds
 * nothing twice.
 */
#include "world/items/item_totals.h"

#include <algorithm>

#include "engine/viewport.h"
#include "ui/panel_state.h"
#include "world/items/inventory.h"
#include "world/items/town_stock.h"
#include "world/levels/level.h"
#include "world/levels/lighting.h"
#include "world/missiles/missile.h"
#include "world/missiles/spells.h"
#include "world/players/player.h"
#include "world/players/player_graphics.h"

namespace vrk {

namespace {

constexpr int NormalLightRadius = 10;
constexpr int DimmestLightRadius = 2;
constexpr int BrightestLightRadius = 15;
constexpr int ShieldBashDamage = 3;

bool MeetsRequirements(const ItemInstance &item, int strength, int magic, int dexterity)
{
    return strength >= item.minStrength && magic >= item.minMagic && dexterity >= item.minDexterity;
}

// A fifth more for each level known; a value within a fifth of the limit jumps to it.
uint8_t BookRequirement(SpellId spell, int knownLevels)
{
    // With 20 in the spell's definition and two levels known, this goes 20, 24, 28: each fifth is
    // cut to a whole number.
    int magic = static_cast<uint8_t>(spellDefs[spell].minMagic);
    for (int level = 0; level < knownLevels; level++) {
        magic += magic / 5;
        // Looks one step ahead, which keeps the result within a uint8_t: 180 becomes 216 at the
        // first level, and as 216 + 43 is over 255, the answer is 255.
        if (magic + magic / 5 > UINT8_MAX)
            return UINT8_MAX;
    }
    return static_cast<uint8_t>(magic);
}

void UpdateCarriedItemRequirements(int player)
{
    for (int number = FirstInventoryNumber; number < CarriedItemNumbers; number++) {
        if (ItemInstance *item = CarriedItem(player, number))
            UpdateItemRequirements(*item, player);
    }
}

// Starts from everything worn and gives up items until the rest, with its own bonuses, holds itself up.
void UpdateWornItemRequirements(Player &player)
{
    // Without this reset, an item refused by an earlier call would stay out of the sums even after
    // the hero had grown strong enough for it.
    for (ItemInstance &item : player.bodyItems)
        item.requirementsMet = true;
    // Built on the base attributes, because player.strength and its like still hold the totals of
    // the previous update. An item's own bonus counts towards its own requirement.
    const auto total = [&](int base, int32_t ItemInstance::*bonus) {
        for (const ItemInstance &item : player.bodyItems) {
            if (item.isUsable() && item.identified)
                base += item.*bonus;
        }
        return base;
    };
    // One refusal can bring down another. With base strength 20, a ring of +10 holds up armour
    // that needs 30; if the ring is then refused for want of magic, the armour, checked earlier in
    // the pass, falls in the next one. Passes only ever take items away, and a refused item must
    // stop being usable, or this would not end.
    for (bool changed = true; changed;) {
        changed = false;
        for (ItemInstance &item : player.bodyItems) {
            if (item.isUsable()
                && !MeetsRequirements(item, total(player.baseStrength, &ItemInstance::strengthBonus),
                                      total(player.baseMagic, &ItemInstance::magicBonus),
                                      total(player.baseDexterity, &ItemInstance::dexterityBonus))) {
                item.requirementsMet = false;
                changed = true;
            }
        }
    }
}

// Plain items have no magic to reveal, so they count unidentified; others keep their bonuses back
// until identified.
bool IsMagicInEffect(const ItemInstance &item)
{
    return item.isUsable() && (item.quality == ItemQuality::Normal || item.identified);
}

// A template because the bonus fields differ in type; the sum is an int, so narrowing to a smaller
// field is left to the caller.
template <class Field> int SumBonus(const Player &player, Field ItemInstance::*bonus)
{
    int sum = 0;
    for (const ItemInstance &item : player.bodyItems) {
        if (IsMagicInEffect(item))
            sum += item.*bonus;
    }
    return sum;
}

// A percentage too small to show still gives a point, even a negative one.
int ArmourBonusOf(const ItemInstance &item)
{
    // Division cuts towards zero: 50 armour at 30 percent gives 15, while 8 at -10 percent gives 0
    // and so ends up as 1.
    const int bonus = item.armour * item.armourPercent / 100;
    return bonus == 0 && item.armourPercent != 0 ? 1 : bonus;
}

bool HasShield(const Player &player)
{
    const auto isShield = [](const ItemInstance &item) { return item.isUsable() && item.kind == ItemKind::Shield; };
    return isShield(player.bodyItems[BodySlot::LeftHand]) || isShield(player.bodyItems[BodySlot::RightHand]);
}

// Has to run before the other sums: SumCombatBonuses and SumResistances read the itemFlags
// gathered here. An unidentified magic item still gives its plain armour and damage, but neither
// its percentage nor its flags.
void SumBaseValues(Player &player)
{
    player.itemArmour = 0;
    player.itemArmourBonus = 0;
    player.itemMinDamage = 0;
    player.itemMaxDamage = 0;
    player.itemFlags = {};
    player.staffSpells = 0;
    for (const ItemInstance &item : player.bodyItems) {
        if (!item.isUsable())
            continue;
        player.itemArmour += item.armour;
        player.itemMinDamage += item.minDamage;
        player.itemMaxDamage += item.maxDamage;
        player.staffSpells |= SpellBit(item.spell);
        if (IsMagicInEffect(item)) {
            player.itemArmourBonus += ArmourBonusOf(item);
            player.itemFlags.set(item.specialFlags);
        }
    }
    // Nothing worn does damage, so the hero fights with bare hands for 1 to 1, or with a shield
    // for 1 to 3.
    if (player.itemMinDamage == 0 && player.itemMaxDamage == 0) {
        player.itemMinDamage = 1;
        player.itemMaxDamage = HasShield(player) ? ShieldBashDamage : 1;
    }
}

void SumCombatBonuses(Player &player)
{
    player.itemDamagePercent = SumBonus(player, &ItemInstance::damagePercent);
    player.itemToHitPercent = SumBonus(player, &ItemInstance::toHitPercent);
    player.itemDamageBonus = SumBonus(player, &ItemInstance::damageBonus);
    player.itemDamageTaken = SumBonus(player, &ItemInstance::damageTakenModifier);
    player.itemTargetArmourReduction = SumBonus(player, &ItemInstance::targetArmourReduction);
    player.itemFireHitMin = SumBonus(player, &ItemInstance::fireHitMin);
    player.itemFireHitMax = SumBonus(player, &ItemInstance::fireHitMax);
    player.itemLightningHitMin = SumBonus(player, &ItemInstance::lightningHitMin);
    player.itemLightningHitMax = SumBonus(player, &ItemInstance::lightningHitMax);
    player.itemSpellLevelBonus = static_cast<int8_t>(SumBonus(player, &ItemInstance::spellLevelBonus));
    player.infravision = player.itemFlags.has(ItemSpecialFlag::Infravision);
}

void SumAttributes(Player &player)
{
    // Penalties may outweigh the base value, hence the floor: base 15 with -20 gives 0, not -5.
    player.strength = std::max(player.baseStrength + SumBonus(player, &ItemInstance::strengthBonus), 0);
    player.magic = std::max(player.baseMagic + SumBonus(player, &ItemInstance::magicBonus), 0);
    player.dexterity = std::max(player.baseDexterity + SumBonus(player, &ItemInstance::dexterityBonus), 0);
    player.vitality = std::max(player.baseVitality + SumBonus(player, &ItemInstance::vitalityBonus), 0);
    player.damageModifier = DamageModifierOf(player);
}

void SumResistances(Player &player)
{
    // The cap works upwards only: 90 becomes 75, but -20 stays -20. It is applied before the cast,
    // so a large sum cannot wrap in the int8_t. ZeroResist drops penalties along with bonuses.
    const auto resistance = [&](int32_t ItemInstance::*bonus) {
        const int sum = player.itemFlags.has(ItemSpecialFlag::ZeroResist) ? 0 : SumBonus(player, bonus);
        return static_cast<int8_t>(std::min(sum, MaxResistance));
    };
    player.magicResist = resistance(&ItemInstance::magicResist);
    player.fireResist = resistance(&ItemInstance::fireResist);
    player.lightningResist = resistance(&ItemInstance::lightningResist);
}

// Clears the fraction bits, which needs OnePoint to be a power of two. It rounds towards minus
// infinity: at one and a half points each, +3 vitality gives 4.5 and so 4, but -3 gives -5.
int RoundDownToPoints(int amount)
{
    return amount & -OnePoint;
}

// Adds the same amount to the current value and the maximum, so the wounds stay the same size: 50
// of 70 with +10 becomes 60 of 80. Taking items off can therefore bring life to zero or below,
// which ApplyWornItemBonuses deals with afterwards.
void SumLifeAndMana(Player &player)
{
    const int life =
        SumBonus(player, &ItemInstance::lifeBonus)
        + RoundDownToPoints(SumBonus(player, &ItemInstance::vitalityBonus) * LifePerPoint[player.heroClass]);
    player.maxHitPoints = player.baseMaxHitPoints + life;
    player.hitPoints = player.baseHitPoints + life;
    const int mana = SumBonus(player, &ItemInstance::manaBonus)
                     + RoundDownToPoints(SumBonus(player, &ItemInstance::magicBonus) * ManaPerPoint[player.heroClass]);
    player.maxMana = player.baseMaxMana + mana;
    player.mana = player.baseMana + mana;
}

// A cursed light leaves the hero's sight as it was.
void UpdateLight(Player &player)
{
    // A bonus of -4 gives light 6 but leaves vision at 10; a bonus of +8 is cut from 18 to 15, for
    // both.
    const int radius = std::clamp(NormalLightRadius + SumBonus(player, &ItemInstance::lightRadiusBonus),
                                  DimmestLightRadius, BrightestLightRadius);
    if (radius == player.lightRadius)
        return;
    SetLightRadius(player.lightId, radius);
    SetVisionRadius(player.visionId, std::max(radius, NormalLightRadius));
    player.lightRadius = static_cast<int8_t>(radius);
}

WeaponLook WeaponLookOf(const Player &player)
{
    // The right hand is looked at last, so it decides if both hold weapons. A weapon that the hero
    // cannot use is not shown.
    ItemKind weapon = ItemKind::None;
    for (const BodySlot hand : {BodySlot::LeftHand, BodySlot::RightHand}) {
        const ItemInstance &item = player.bodyItems[hand];
        if (item.isUsable() && item.category == ItemCategory::Weapon)
            weapon = item.kind;
    }
    const bool shield = HasShield(player);
    switch (weapon) {
    case ItemKind::Sword:
        return shield ? WeaponLook::SwordShield : WeaponLook::Sword;
    case ItemKind::Mace:
        return shield ? WeaponLook::MaceShield : WeaponLook::Mace;
    case ItemKind::Axe:
        return WeaponLook::Axe;
    case ItemKind::Bow:
        return WeaponLook::Bow;
    case ItemKind::Staff:
        return WeaponLook::Staff;
    default:
        return shield ? WeaponLook::Shield : WeaponLook::Unarmed;
    }
}

// Whatever is neither mail nor plate counts as light, and so does an empty slot or armour that the
// hero cannot use.
ArmourLook ArmourLookOf(const ItemInstance &armour)
{
    if (armour.isUsable() && armour.kind == ItemKind::Mail)
        return ArmourLook::Mail;
    return armour.isUsable() && armour.kind == ItemKind::Plate ? ArmourLook::Plate : ArmourLook::Light;
}

void UpdateLook(int pnum, bool reload)
{
    Player &player = players[pnum];
    const WeaponLook weapon = WeaponLookOf(player);
    player.usesBow = weapon == WeaponLook::Bow;
    // Follows the look, not HasShield: axe, bow and staff have no look with a shield, so there is
    // no blocking with them.
    player.canBlock =
        weapon == WeaponLook::Shield || weapon == WeaponLook::SwordShield || weapon == WeaponLook::MaceShield;
    const int32_t code = GraphicCode(ArmourLookOf(player.bodyItems[BodySlot::Chest]), weapon);
    // Without a reload the new code is merely stored. A later call then sees no difference and
    // loads nothing, so a caller that passes false has to see to the animations itself.
    if (reload && code != player.graphicCode)
        ChangePlayerLook(pnum, code);
    else
        player.graphicCode = code;
}

// Or the shield would take the change in life for a blow.
void UpdateManaShield(int pnum)
{
    // Must come after life has been settled, including the reset to 0 for a dead hero, since it
    // copies the final figures.
    for (const int index : LiveMissiles()) {
        Missile &shield = missiles[index];
        if (shield.kind == MissileId::ManaShield && shield.casterIndex == pnum) {
            shield.shieldHitPoints() = players[pnum].hitPoints;
            shield.shieldBaseHitPoints() = players[pnum].baseHitPoints;
        }
    }
}

// Takes the readied spell away once its source no longer offers it. A spell readied from another
// source is left alone, so the staff and scroll masks can be checked separately.
void UnreadyLostSpell(Player &player, SpellSourceType source, uint64_t available)
{
    if (player.readySpellType != source || HasSpell(available, player.readySpell))
        return;
    player.readySpell = SpellId::None;
    player.readySpellType = SpellSourceType::None;
    fullRedraw = true;
}

} // namespace

void UpdatePlayerFromItems(int pnum, bool reloadLook)
{
    Player &player = players[pnum];
    UpdateWornItemRequirements(player);
    ApplyWornItemBonuses(pnum, reloadLook);
    UpdateCarriedItemRequirements(pnum);
    if (pnum != myPlayerIndex)
        return;
    // Follows the carried items' update because UpdateItemSpells counts just the scrolls whose
    // requirements are met.
    CheckBookRequirements(pnum);
    UpdateItemSpells(pnum);
    const ItemInstance &staff = player.bodyItems[BodySlot::LeftHand];
    // Replaces the wider mask from SumBaseValues, which took the spell of each usable worn item
    // without asking for charges.
    player.staffSpells = staff.isUsable() && staff.charges > 0 ? SpellBit(staff.spell) : 0;
    UpdateShopItemUsability();
}

// Relies on requirementsMet being right for the worn items already; it does not work that out
// itself.
void ApplyWornItemBonuses(int pnum, bool reloadLook)
{
    Player &player = CheckedPlayer(pnum, "SetPlayerHitPoints");
    SumBaseValues(player);
    SumCombatBonuses(player);
    SumAttributes(player);
    SumResistances(player);
    SumLifeAndMana(player);
    UnreadyLostSpell(player, SpellSourceType::Staff, player.staffSpells);
    if (pnum == myPlayerIndex) {
        UpdateLight(player);
        // Losing a life bonus can kill; life is then set to exactly 0 instead of staying at
        // whatever the sum gave.
        if (player.isDead())
            SetPlayerHitPoints(pnum, 0);
    }
    UpdateLook(pnum, reloadLook);
    UpdateManaShield(pnum);
    redrawLifeFlask = true;
    redrawManaFlask = true;
}

// Rebuilds the mask from the inventory onwards, leaving out the body slots. When the last usable
// scroll of the readied spell is gone, the spell is unreadied too.
void UpdateItemSpells(int pnum)
{
    Player &player = players[pnum];
    player.scrollSpells = 0;
    for (int number = FirstInventoryNumber; number < CarriedItemNumbers; number++) {
        const ItemInstance *item = CarriedItem(pnum, number);
        if (item != nullptr && item->isScroll() && item->requirementsMet)
            player.scrollSpells |= SpellBit(item->spell);
    }
    UnreadyLostSpell(player, SpellSourceType::Scroll, player.scrollSpells);
}

void CheckBookRequirements(int player)
{
    if (currentLevel == TownLevel) {
        // The witch's stock is judged by the local player, whichever player was passed in.
        for (ItemInstance &item : witchStock)
            UpdateBookAndRequirements(item, myPlayerIndex);
    }
    for (ItemInstance &item : PackItems(player)) {
        if (item.useId == ItemUseId::Book)
            UpdateBookAndRequirements(item, player);
    }
}

void UpdateItemRequirements(ItemInstance &item, int pnum)
{
    const Player &player = players[pnum];
    item.requirementsMet = MeetsRequirements(item, player.strength, player.magic, player.dexterity);
}

void UpdateBookAndRequirements(ItemInstance &item, int player)
{
    // Starts from the spell's definition each time, not from the item's present minMagic, so
    // repeated calls do not pile up. The new figure has to be in place before requirementsMet is
    // worked out.
    if (!item.isEmpty() && item.useId == ItemUseId::Book)
        item.minMagic = BookRequirement(item.spell, players[player].spellLevels[item.spell]);
    UpdateItemRequirements(item, player);
}

} // namespace vrk
