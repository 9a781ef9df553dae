/*
 * Prices a cast, collects the price and creates the missiles, with spellDefs supplying the
 * numbers. CastSpellMissiles creates the table's missiles first, pays for two of the spells
 * itself, and last clears a readied spell that has run out. PaySpellCost chooses between mana,
 * scroll and charge by the hero's castSpellType. The clearing step reads the hero's scroll and
 * staff masks, so it has to come after the payment.
 */
#include "world/missiles/spells.h"

#include <algorithm>

#include "ui/panel_state.h"
#include "world/items/inventory.h"
#include "world/items/item_totals.h"
#include "world/missiles/missile.h"
#include "world/players/player.h"

namespace vrk {
namespace {

int LevelDiscount(const Player &player, SpellId spell)
{
    // Level 0 counts as level 1, so a low level never raises the cost.
    const int levelsAboveFirst = std::max(player.spellLevel(spell) - 1, 0);
    switch (spell) {
    case SpellId::Firebolt:
        return 0;
    case SpellId::Resurrect:
        return 2 * levelsAboveFirst;
    default:
        return levelsAboveFirst * spellDefs[spell].manaPerLevel;
    }
}

void PayMana(int player, SpellId spell)
{
    const int cost = SpellManaCost(player, spell);
    // Both pools drop by the same amount, which keeps the gap between them unchanged.
    players[player].mana -= cost;
    players[player].baseMana -= cost;
    redrawManaFlask = true;
}

// From the pack before the belt.
void PayScroll(int player, SpellId spell)
{
    // Stops at the first match, so one cast uses up one scroll.
    for (int number = FirstInventoryNumber; number < CarriedItemNumbers; number++) {
        const ItemInstance *item = CarriedItem(player, number);
        if (item != nullptr && item->isScroll() && item->spell == spell)
            return RemoveCarriedItem(player, number);
    }
}

void PayCharge(Player &player, SpellId spell)
{
    ItemInstance &staff = player.bodyItems[BodySlot::LeftHand];
    if (staff.isEmpty() || staff.useId != ItemUseId::Staff || staff.spell != spell || staff.charges <= 0)
        return;
    staff.charges--;
    // UnreadySpentSpell reads this mask, so the last charge must leave it 0.
    player.staffSpells = staff.requirementsMet && staff.charges > 0 ? SpellBit(spell) : 0;
}

void UnreadySpentSpell(Player &player)
{
    const bool outOfScrolls =
        player.readySpellType == SpellSourceType::Scroll && !HasSpell(player.scrollSpells, player.readySpell);
    const bool outOfCharges =
        player.readySpellType == SpellSourceType::Staff && !HasSpell(player.staffSpells, player.readySpell);
    if (!outOfScrolls && !outOfCharges)
        return;
    player.readySpell = SpellId::None;
    player.readySpellType = SpellSourceType::None;
    fullRedraw = true;
}

} // namespace

int ScaleBySpellLevel(int value, int spellLevel)
{
    // Far beyond any honest level; it keeps a forged one from overflowing.
    constexpr int Limit = 1 << 22;
    // The eighth is rounded down at each step: 100 at level 2 becomes 112, then 126, while a value
    // from 0 to 7 never grows.
    for (int level = 0; level < spellLevel && value < Limit; level++)
        value += value >> 3;
    return value;
}

int SpellManaCost(int player, SpellId spell)
{
    const Player &caster = players[player];
    const SpellDef &def = spellDefs[spell];
    const bool heals = spell == SpellId::Healing || spell == SpellId::HealOther;
    const int base = def.mana + (heals ? 2 * caster.charLevel : 0);

    int cost = std::max(base - LevelDiscount(caster, spell), 0) * OnePoint;
    if (caster.heroClass == HeroClass::Rogue)
        cost -= cost / 4;
    // The floor comes after the Rogue's quarter off: Mana Shield at 33 * 64 = 2112 falls to 1584
    // and is raised back to 2112. The item reduction follows the floor, so it can bring the cost
    // below minMana.
    cost = std::max(cost, def.minMana * OnePoint);
    return cost * (100 - caster.itemSpellCostReduction) / 100;
}

void PaySpellCost(int player, SpellId spell)
{
    if (player != myPlayerIndex)
        return;
    switch (players[player].castSpellType) {
    case SpellSourceType::Spell:
        return PayMana(player, spell);
    case SpellSourceType::Scroll:
        return PayScroll(player, spell);
    case SpellSourceType::Staff:
        return PayCharge(players[player], spell);
    default:
        return;
    }
}

void CastSpellMissiles(int player)
{
    Player &caster = players[player];
    const SpellId spell = caster.castSpell;
    if (!IsSpell(spell))
        return;
    const Direction direction = spell == SpellId::FireWall ? caster.modeDirection() : caster.direction;
    const auto create = [&](MissileId kind) {
        CreateMissile(caster.cell(), caster.modeCell(), direction, kind, CasterKind::Player, player, 0,
                      caster.castLevel());
    };

    for (const MissileId kind : spellDefs[spell].spellMissiles) {
        if (kind != MissileId::Arrow)
            create(kind);
    }
    // The other spells are paid as their missile is set up, but these two kinds are also made for free.
    if (spell == SpellId::TownPortal || spell == SpellId::ChargedBolt)
        PaySpellCost(player, spell);
    if (spell == SpellId::ChargedBolt) {
        // The table already gave one bolt: cast level 5 adds 5 / 2 + 3 = 5, six in all, for a
        // single payment.
        for (int extra = caster.castLevel() / 2 + 3; extra > 0; extra--)
            create(MissileId::ChargedBolt);
    }
    // A cast from another source leaves the readied spell alone.
    if (caster.castSpellSource == CastSource::ReadySpell)
        UnreadySpentSpell(caster);
}

} // namespace vrk
