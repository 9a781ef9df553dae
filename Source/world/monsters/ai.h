// What a monster decides to do next.
#pragma once

#include "world/monsters/monster_kind.h"

namespace vrk {

using MonsterAiRoutine = void (*)(int monster);

extern const EnumArray<MonsterAi, MonsterAiRoutine> monsterAiTable;

// The detour round obstacles. True when it took this tick's decision.
bool MAI_Path(int monster);

void MAI_Golum(int monster);

} // namespace vrk
