// The three hero classes and the numbers that set them apart.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum_array.h"
#include "world/missiles/spell_id.h"

namespace vrk {

enum class HeroClass : int8_t { Warrior, Rogue, Sorcerer, Count };

enum class Attribute : uint8_t { Strength, Magic, Dexterity, Vitality, Count };

using AttributeValues = EnumArray<Attribute, int>;

constexpr int MaxCharLevel = 50;
constexpr int32_t MaxExperience = 2'000'000'000;
// With all that items add.
constexpr int HighestAttribute = 750;

// Life and mana are counted in 64ths of a point; whoever has less than one point of life is dead.
constexpr int OnePoint = 64;

constexpr EnumArray<HeroClass, SpellId> ClassSkills = {SpellId::ItemRepair, SpellId::TrapDisarm,
                                                       SpellId::StaffRecharge};

// What a new hero starts with, besides the attributes. Life and mana are in 64ths.
struct ClassStartValues {
    int baseBlockChance;
    int hitPoints;
    int mana;
};

extern const EnumArray<HeroClass, AttributeValues> classMaxStats;
extern const EnumArray<HeroClass, AttributeValues> classStartStats;
extern const EnumArray<HeroClass, ClassStartValues> classStartValues;

// By character level: the experience needed to leave that level.
extern const std::array<int32_t, MaxCharLevel + 1> experienceTable;

constexpr bool IsHeroClass(int stored)
{
    return stored >= 0 && stored < ToInt(HeroClass::Count);
}

constexpr bool IsCharLevel(int stored)
{
    return stored >= 1 && stored <= MaxCharLevel;
}

} // namespace vrk
