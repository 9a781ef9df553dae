// The spell table, what a cast costs and the missiles it makes.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum_array.h"
#include "world/missiles/missile_id.h"
#include "world/missiles/spell_id.h"
#include "world/sounds/sfx.h"

namespace vrk {

// Picks the hero's casting animation.
enum class MagicType : uint8_t { Fire, Lightning, Magic };

constexpr int NeverFound = -1; // a bookLevel or staffLevel

struct SpellDef {
    SpellId id;
    const char *name;
    const char *skillName; // empty for most spells
    int mana;              // whole points
    MagicType type;
    int bookLevel;  // lowest item level of a book; also divides the hero's level when he recharges a staff
    int staffLevel; // lowest item level of a staff
    bool targeted;  // a scroll of it must be aimed
    bool townCast;
    int minMagic; // needed to read its book
    Sfx castSound;
    std::array<MissileId, 3> spellMissiles; // ends at the first Arrow, which no spell makes
    int manaPerLevel;                       // saved for each spell level above 1
    int minMana;
    int staffChargesMin;
    int staffChargesMax;
    int bookPrice;
    int staffChargePrice;
};

extern const EnumArray<SpellId, SpellDef> spellDefs;

// Raises a damage or a duration by an eighth for each spell level.
int ScaleBySpellLevel(int value, int spellLevel);

// In 1/64 units.
int SpellManaCost(int player, SpellId spell);

// Takes the mana, scroll or charge for the cast under way. Only the local player pays on this machine.
void PaySpellCost(int player, SpellId spell);

// The cast frame of the spell mode: creates the missiles, and unreadies a spell whose scrolls or charges ran out.
void CastSpellMissiles(int player);

} // namespace vrk
