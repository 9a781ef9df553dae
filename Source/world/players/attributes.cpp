// A player's life, mana and four attributes.
#include <algorithm>

#include "net/send.h"
#include "ui/panel_state.h"
#include "world/items/item_totals.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// Member pointers let one routine serve all four attributes. A row supplies the two Player fields
// to change, the command that announces the change, and the names under which the modify and set
// routines call CheckedPlayer.
struct AttributeFields {
    int32_t Player::*total;
    int32_t Player::*base;
    CommandId announcement;
    const char *modifyName;
    const char *setName;
};

// Looked up by Attribute, so the rows must stay in the enum's order: strength, magic, dexterity,
// vitality.
constexpr EnumArray<Attribute, AttributeFields> attributeFields = {{{
    {&Player::strength, &Player::baseStrength, CommandId::CmdSetStrength, "ModifyPlrStr", "SetPlrStr"},
    {&Player::magic, &Player::baseMagic, CommandId::CmdSetMagic, "ModifyPlrMag", "SetPlrMag"},
    {&Player::dexterity, &Player::baseDexterity, CommandId::CmdSetDexterity, "ModifyPlrDex", "SetPlrDex"},
    {&Player::vitality, &Player::baseVitality, CommandId::CmdSetVitality, "ModifyPlrVit", "SetPlrVit"},
}}};

int ManaPerMagic(const Player &player)
{
    // In 64ths: one point of magic is worth 128 to a Sorcerer and 64 to the others.
    return player.heroClass == HeroClass::Sorcerer ? 2 * OnePoint : OnePoint;
}

int LifePerVitality(const Player &player)
{
    return player.heroClass == HeroClass::Warrior ? 2 * OnePoint : OnePoint;
}

void GrowMana(Player &player, int amount)
{
    player.baseMaxMana += amount;
    player.maxMana += amount;
    // With NoMana set, only the two maxima grow and the current mana stays as it is.
    if (!player.itemFlags.has(ItemSpecialFlag::NoMana)) {
        player.baseMana += amount;
        player.mana += amount;
    }
}

void GrowLife(Player &player, int amount)
{
    player.baseMaxHitPoints += amount;
    player.maxHitPoints += amount;
    player.baseHitPoints += amount;
    player.hitPoints += amount;
}

} // namespace

// Returns a reference into the player, so ModifyPlrAttribute can add to the field through it. The
// const overloads return a copy instead.
int32_t &Player::attribute(Attribute which)
{
    return this->*attributeFields[which].total;
}

int32_t &Player::baseAttribute(Attribute which)
{
    return this->*attributeFields[which].base;
}

int32_t Player::attribute(Attribute which) const
{
    return this->*attributeFields[which].total;
}

int32_t Player::baseAttribute(Attribute which) const
{
    return this->*attributeFields[which].base;
}

void SetPlayerHitPoints(int pnum, int hitPoints)
{
    Player &player = CheckedPlayer(pnum, "SetPlayerHitPoints");
    player.hitPoints = hitPoints;
    // Keeps base life as far below its maximum as life is below its own. With maxima of 6400 and
    // 5120, setting life to 3200 gives a base of 3200 + 5120 - 6400 = 1920.
    player.baseHitPoints = hitPoints + player.baseMaxHitPoints - player.maxHitPoints;
    if (pnum == myPlayerIndex)
        redrawLifeFlask = true;
}

void RestorePlayerLife(int pnum, int amount)
{
    Player &player = players[pnum];
    player.hitPoints = std::min(player.hitPoints + amount, player.maxHitPoints);
    player.baseHitPoints = std::min(player.baseHitPoints + amount, player.baseMaxHitPoints);
    redrawLifeFlask = true;
}

void RestorePlayerMana(int pnum, int amount)
{
    Player &player = players[pnum];
    player.mana = std::min(player.mana + amount, player.maxMana);
    player.baseMana = std::min(player.baseMana + amount, player.baseMaxMana);
    redrawManaFlask = true;
}

int DamageModifierOf(const Player &player)
{
    // The product comes before the division, so the fraction is lost only once. A Rogue of level
    // 10 with 20 strength and 30 dexterity gets 50 * 10 / 200 = 2; another class with 30 strength
    // gets 300 / 100 = 3.
    if (player.heroClass == HeroClass::Rogue)
        return (player.strength + player.dexterity) * player.charLevel / 200;
    return player.strength * player.charLevel / 100;
}

void ModifyPlrAttribute(int pnum, Attribute which, int amount)
{
    Player &player = CheckedPlayer(pnum, attributeFields[which].modifyName);
    // Cut to the room left below the class maximum: a Warrior with 248 base strength who is given
    // 5 gains 2. Mana and life below grow by this reduced amount, so they match the points really
    // gained.
    amount = std::min(amount, classMaxStats[player.heroClass][which] - player.baseAttribute(which));
    player.baseAttribute(which) += amount;
    player.attribute(which) += amount;
    if (which == Attribute::Magic)
        GrowMana(player, amount * ManaPerMagic(player));
    else if (which == Attribute::Vitality)
        GrowLife(player, amount * LifePerVitality(player));

    UpdatePlayerFromItems(pnum, true); // Also works out the damage modifier.
    // Only the player's own machine announces the change. It sends the resulting base value, not
    // the amount added.
    if (pnum == myPlayerIndex)
        SendCommandParam(attributeFields[which].announcement, player.baseAttribute(which), SendPriority::Normal);
}

void ModifyPlrStr(int pnum, int amount)
{
    ModifyPlrAttribute(pnum, Attribute::Strength, amount);
}

void ModifyPlrMag(int pnum, int amount)
{
    ModifyPlrAttribute(pnum, Attribute::Magic, amount);
}

void ModifyPlrDex(int pnum, int amount)
{
    ModifyPlrAttribute(pnum, Attribute::Dexterity, amount);
}

void ModifyPlrVit(int pnum, int amount)
{
    ModifyPlrAttribute(pnum, Attribute::Vitality, amount);
}

// Replaces the base value as given; unlike ModifyPlrAttribute, it neither cuts it to the class
// maximum nor announces it. The mana or life that follows from it is computed afresh: 25 vitality
// gives a Warrior 25 * 128 = 3200. The item update comes last because it has to start from the new
// base.
void SetPlrAttribute(int pnum, Attribute which, int value)
{
    Player &player = CheckedPlayer(pnum, attributeFields[which].setName);
    player.baseAttribute(which) = value;
    if (which == Attribute::Magic)
        player.maxMana = player.baseMaxMana = value * ManaPerMagic(player);
    else if (which == Attribute::Vitality)
        player.baseHitPoints = player.baseMaxHitPoints = value * LifePerVitality(player);
    UpdatePlayerFromItems(pnum, true);
}

void CheckStats(int pnum)
{
    Player &player = CheckedPlayer(pnum, "CheckStats");
    // Only the base values are clamped here; the totals that include items are not recomputed.
    for (const Attribute which : EnumValues<Attribute>())
        player.baseAttribute(which) =
            std::clamp(player.baseAttribute(which), 0, classMaxStats[player.heroClass][which]);
}

} // namespace vrk
