// Talking to the townsfolk: their quests, greetings and gossip.
#pragma once

#include "base/enum_array.h"
#include "world/levels/quest_id.h"
#include "world/sounds/speech_id.h"
#include "world/town/npc_kind.h"

namespace vrk {

// What each person has to say about each quest; SpeechId::None for nothing.
extern EnumArray<TownNpcKind, EnumArray<QuestId, SpeechId>> townNpcGossip;

void TalkToTownNpc(int pnum, int npcIndex);

// Derives the mushroom quest's gossip from the quest's record, so that it is right after any start or load.
void SyncMushroomQuest();

} // namespace vrk
