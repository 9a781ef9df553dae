// The townsfolk and the cows. They stand in monsterMap, where the town has no monsters.
#pragma once

#include <array>
#include <cstdint>

#include "base/point.h"
#include "engine/sprite.h"
#include "world/town/npc_kind.h"

namespace vrk {

constexpr int MaxTownNpcs = 16;

struct TownNpc {
    TownNpcKind kind;
    int32_t x, y;
    Sprite animFrames;
    int32_t animDelay; // Ticks that each frame is shown.
    int32_t animCounter;
    int32_t frameCount;
    int32_t frame; // Counted from 1.
    int32_t orderPosition;
    int8_t animOrder;
    int32_t width;
    int32_t drawOffset; // How far left of its cell the sprite is drawn.
    int32_t talkTimer;  // Not 0 during a conversation; it never counts down.
    bool selectable;
    bool messageSaid; // This talk has had its quest speech.
    int32_t seed;     // Chooses the gossip.
    int32_t talkingPlayer;
    char name[32];

    Point cell() const { return {x, y}; }
};

extern std::array<TownNpc, MaxTownNpcs> townNpcs;
extern int townNpcCount;

// Draws from the random stream, which must hold the town's seed.
void InitTownNpcs();
void UpdateTownNpcs();
void FreeTownNpcs();

} // namespace vrk
