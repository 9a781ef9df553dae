// Shrines and fountains. Their effects draw from the object's seed, so that every machine comes to the same result.
#pragma once

#include "world/objects/operation.h"

#include <cstdint>

namespace vrk {

enum class ShrineKind : int32_t {
    Mysterious,
    Hidden,
    Gloomy,
    Weird,
    Magical,
    Stone,
    Religious,
    Enchanted,
    Thaumaturgic,
    Fascinating,
    Cryptic,
    Magical2,
    Eldritch,
    Eerie,
    Divine,
    Holy,
    Sacred,
    Spiritual,
    Spooky,
    Abandoned,
    Creepy,
    Quiet,
    Secluded,
    Ornate,
    Glimmering,
    Tainted,
    Count,
};

const char *ShrineName(ShrineKind kind);

// One of the kinds that this level and this sort of game can have. `byChance`: for a goat shrine or a cauldron.
ShrineKind RandomShrineKind(bool byChance);

void UseShrine(const Operation &use);

// The goat shrine and the cauldron, which do not show what they will do.
void UseChanceShrine(const Operation &use);

void UseFountain(const Operation &use);

} // namespace vrk
