// The routines behind `monsterAiTable`. Their chances are out of 100, and rise with the monster's intelligence.
#pragma once

#include "world/monsters/ai.h"
#include "world/monsters/ai_moves.h"

namespace vrk {

// Hand to hand.
void MAI_Zombie(int monster);
void MAI_Fat(int monster);
void MAI_SkelSd(int monster);
void MAI_Cleaver(int monster);
void MAI_RoundSpecial(int monster);
void MAI_Garg(int monster);

// Hand to hand, with a trick.
void MAI_Scav(int monster);
void MAI_Sneak(int monster);
void MAI_Fallen(int monster);
void MAI_Bat(int monster);
void MAI_Rhino(int monster);
void MAI_Snake(int monster);

// From a distance.
void MAI_Archer(int monster);
void MAI_Succubus(int monster);
void MAI_AcidRanged(int monster);
void MAI_SkelBow(int monster);
void MAI_FireballRound(int monster);
void MAI_LightningRound(int monster);
void MAI_AcidRound(int monster);
void MAI_DarkLordRound(int monster);
void MAI_RR2(int monster);
void MAI_Counselor(int monster);
void MAI_Fireman(int monster);

// The quests' monsters.
void MAI_SkelKing(int monster);
void MAI_Ruvizev(int monster);
void MAI_Vozo(int monster);
void MAI_Vevaduvez(int monster);
void MAI_Rozivurer(int monster);
void MAI_Warlord(int monster);
void MAI_Rodivur(int monster);
void MAI_RodivurHelp(int monster);

} // namespace vrk
