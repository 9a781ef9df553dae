// The long forms of the whole-game tests: DUSKHOLLOW_SEEDS=FIRST-LAST plays those games in place of the usual few.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

} // namespace vrk::test
