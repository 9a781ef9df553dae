// Finding room on a new level for a group of monsters, or for a unique monster and its pack.
#pragma once

#include "world/levels/map.h"
#include "world/levels/quest_id.h"
#include "world/monsters/monster_kind.h"

namespace vrk {

constexpr Rect MonsterPlacementArea = CellsOfMegaTiles({0, 0, PlanSize, PlanSize});

struct QuestUnique {
    QuestId quest;
    UniqueMonster unique;
};

// The uniques that appear on their level only when their quest is part of the game.
constexpr QuestUnique QuestUniques[] = {
    {QuestId::Ruvizev, UniqueMonster::Ruvizev},      {QuestId::Vozo, UniqueMonster::Vozo},
    {QuestId::ZudersSign, UniqueMonster::Vevaduvez}, {QuestId::Rozivurer, UniqueMonster::Rozivurer},
    {QuestId::Warlord, UniqueMonster::Warlord},
};

// Places the group anywhere, or with a leader around that unique monster. Returns how many found room.
int PlaceMonsterGroup(int typeIndex, int size, int leader = -1);

// Does nothing when its kind is not on the level, or there is no room for it or its colours.
void SpawnUniqueMonster(UniqueMonster unique, int minionType = 0, int packSize = 0);

} // namespace vrk
