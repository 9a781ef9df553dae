// The quest monsters that talk before they fight.
#pragma once

namespace vrk {

struct Monster;

bool CanTalkToMonst(int monster);

// Starts the talk with the player who is the monster's enemy, taking the quest item that it waits for.
void TalktoMonster(int monster);

// Says the monster's current speech, and does to its quest what the speech promises.
void M_DoTalk(int monster);

// Whether the sound of its current speech is playing.
bool IsSpeaking(const Monster &monster);

void StopTalkingAndFight(Monster &monster);

// Whether the quests stand where the monster's talk has brought them, as a stored level must: one who has spoken has
// moved his quest on.
bool IsTalkInStepWithQuests(const Monster &monster);

} // namespace vrk
