// The spells by name, the ways a hero can cast one, and the bit masks that hold sets of them.
#pragma once

#include <cstdint>

namespace vrk {

enum class SpellId : int32_t {
    None = -1, // nothing is readied or bound
    Empty = 0, // the table's blank row; what an item without a spell carries
    Firebolt = 1,
    Healing = 2,
    Lightning = 3,
    Flash = 4,
    Identify = 5,
    FireWall = 6,
    TownPortal = 7,
    StoneCurse = 8,
    Infravision = 9,
    Phasing = 10,
    ManaShield = 11,
    Fireball = 12,
    Guardian = 13,
    ChainLightning = 14,
    FlameWave = 15,
    DoomSerpents = 16,
    BloodRitual = 17,
    Nova = 18,
    Invisibility = 19,
    Inferno = 20,
    Golem = 21,
    BloodBoil = 22,
    Teleport = 23,
    Apocalypse = 24,
    Etherealize = 25,
    ItemRepair = 26,
    StaffRecharge = 27,
    TrapDisarm = 28,
    Elemental = 29,
    ChargedBolt = 30,
    HolyBolt = 31,
    Resurrect = 32,
    Telekinesis = 33,
    HealOther = 34,
    BloodStar = 35,
    BoneSpirit = 36,
    Count
};

constexpr int SpellCount = static_cast<int>(SpellId::Count);
constexpr int MaxSpellLevel = 15; // that a hero can learn; items may add to it

// What a spell is cast from, which decides what it costs.
enum class SpellSourceType : int8_t {
    Skill = 0,
    Spell = 1, // memorised, paid in mana
    Scroll = 2,
    Staff = 3,
    None = 4,
};

// False for None, Empty and any number outside the table.
constexpr bool IsSpell(SpellId spell)
{
    return spell > SpellId::Empty && spell < SpellId::Count;
}

// The spell's bit in a hero's spell masks; no bit for what is not a spell.
constexpr uint64_t SpellBit(SpellId spell)
{
    return IsSpell(spell) ? uint64_t{1} << (static_cast<int>(spell) - 1) : 0;
}

constexpr bool HasSpell(uint64_t mask, SpellId spell)
{
    return (mask & SpellBit(spell)) != 0;
}

} // namespace vrk
