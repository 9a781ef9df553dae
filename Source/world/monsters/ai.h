// What a monster decides to do next.
#pragma once

#include "world/monsters/monster_kind.h"

namespace vrk {

using MonsterAiRoutine = void (*)(int monster);

extern const EnumArray<MonsterAi, MonsterAiRoutine> monsterAiTable;

// A monster searches a path once its `pathCount` reaches the first, and keeps to it until the second even if the
// straight way has cleared.
constexpr int DetourStart = 5;
constexpr int DetourEnd = 8;

// The detour round obstacles. True when it took this tick's decision.
bool MAI_Path(int monster);

// A snake's `goalVar1` counts through a zig-zag of this many steps.
constexpr int SnakePatternLength = 6;

void MAI_Golum(int monster);

} // namespace vrk
