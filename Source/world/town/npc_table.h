// Where the townsfolk stand and how they are animated.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/direction.h"
#include "base/point.h"
#include "world/town/npc_kind.h"

namespace vrk {

constexpr int NpcWidth = 96;
constexpr int8_t PlainLoop = -1;

// A person's file is one CEL frame table, NpcWidth wide.
struct TownNpcDef {
    TownNpcKind kind;
    const char *name;
    Point cell;
    const char *file;
    int frameCount;
    int animDelay;
    int8_t animOrder; // A row of townNpcAnimOrders, or PlainLoop.
};

struct CowPlace {
    Point cell;
    Direction facing;
};

// The cows share one CEL file with a frame group for each of the eight directions.
constexpr const char *CowFile = "Towners\\Animals\\Cow.CEL";
constexpr int CowWidth = 128;
constexpr int CowFrameCount = 12;

// In the order in which they take their slots.
extern const std::array<TownNpcDef, 9> townNpcDefs;
extern const std::array<CowPlace, 3> cowPlaces;

// Frame numbers, shown in turn for ever.
extern const std::array<std::span<const int8_t>, 6> townNpcAnimOrders;

} // namespace vrk
