// The monster kinds present on the current level, with their graphics and sounds.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/direction.h"
#include "engine/sprite.h"
#include "world/monsters/monster_kind.h"
#include "world/sounds/sounds.h"

namespace vrk {

constexpr int MaxMonsterTypes = 16;

// What a kind is on the level for.
enum class PlacementFlags : uint8_t {
    Scatter = 0x01, // random groups
    Special = 0x02, // set pieces and quests
    Unique = 0x04,
};

struct MonsterAnim {
    SpriteFile fileData;
    EnumArray<Direction, Sprite> dirFrames; // null where the kind lacks the animation
    int frameCount;
    int frameDelay;
};

struct MonsterType {
    MonsterKind kindId;
    Flags<PlacementFlags> placement;
    EnumArray<MonsterAnimId, MonsterAnim> anims;
    MonsterSounds sounds;
    int width;
    int drawOffsetX;
    uint8_t hitPointsLow;
    uint8_t hitPointsHigh;
    uint8_t corpseType;
    const MonsterTemplate *templ;
};

extern std::array<MonsterType, MaxMonsterTypes> monsterTypes;
extern int monsterTypeCount;

// Chooses and loads the kinds of the current level.
void ChooseLevelMonsterTypes();

// The kind's index in `monsterTypes`, loading it if it is new; -1 when the list is full.
int AddLevelMonsterType(MonsterKind kind, PlacementFlags placement);

// The kind's index in `monsterTypes`, or -1.
int FindLevelMonsterType(MonsterKind kind);

// How many kinds the set-up of the current level brings, as ChooseLevelMonsterTypes chooses them and its population and
// map then add `placed`, without loading any. The running level's kinds are kept; the draws are made from the random
// state as it stands. Where the kinds are added in another order, as on a set level, only the count is the same.
int CountLevelMonsterKinds(std::span<const MonsterKind> placed);

// One of the level's skeleton kinds, at random; -1, without a draw, when there is none.
int PickSkeletonType();

// Frees the graphics and sounds of the level's kinds and empties the list.
void FreeMonsterTypes();

// From now on the graphics of a freed kind are set aside rather than freed, and loading the kind again takes them back
// instead of reading and recolouring its files: the same bytes, for a program that loads the same levels over and
// over. The game itself does not keep them.
void KeepFreedMonsterGraphics();

} // namespace vrk
