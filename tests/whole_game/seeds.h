// Which games the scripted heroes play. DUSKHOLLOW_SEEDS=FIRST-LAST asks for those in place of the usual few.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "world/players/hero_class.h"

namespace vrk::test {

struct SeedRange {
    uint32_t first;
    uint32_t last;
};

inline SeedRange SeedsToPlay(SeedRange usual)
{
    const char *text = std::getenv("DUSKHOLLOW_SEEDS");
    SeedRange asked{};
    return text != nullptr && std::sscanf(text, "%u-%u", &asked.first, &asked.last) == 2 ? asked : usual;
}

inline auto EachHeroClass()
{
    return testing::Values(HeroClass::Warrior, HeroClass::Rogue, HeroClass::Sorcerer);
}

inline std::string HeroClassName(const testing::TestParamInfo<HeroClass> &test)
{
    constexpr EnumArray<HeroClass, const char *> Names = {"Warrior", "Rogue", "Sorcerer"};
    return Names[test.param];
}

} // namespace vrk::test
