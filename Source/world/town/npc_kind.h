// Who lives in town.
#pragma once

#include <cstdint>

namespace vrk {

enum class TownNpcKind : int32_t {
    Smith,
    Healer,
    DeadGuy,
    Tavern,
    Storyteller,
    Drunk,
    Witch,
    Barmaid,
    Boy,
    Cow,
    Count
};

} // namespace vrk
