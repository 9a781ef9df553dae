// The objects that change the map or tell a story: levers, books, the pedestal of blood and the magic circles.
#pragma once

#include "world/levels/quest_id.h"
#include "world/objects/operation.h"
#include "world/sounds/speech_id.h"

namespace vrk {

constexpr int LoreBookCount = 9;
constexpr int LevelsPerLoreChapter = 4;

// The set piece's part of the plan, grown by `margin` megatiles to the right and below.
Rect SetPieceRange(int margin);

// The side room of the blood vault that the first (0) or second (1) stone opens.
Rect BloodVaultWing(int wing);

// The text of a quest's book in the voice of the local hero. It becomes the quest's text in the log.
SpeechId ChooseQuestBookSpeech(QuestId quest);

// Whether nothing is left to do in the group of a skull lever or a crucified skeleton.
bool IsGroupUsedUp(const DungeonObject &member);

void PullLever(const Operation &use);
void ReadQuestBook(const Operation &use);
void ReadAncientTome(const Operation &use);
void ReadMythicalBook(const Operation &use);
void ReadLoreBook(const Operation &use);
void UsePedestalOfBlood(const Operation &use);

// Once a tick.
void UpdateMagicCircle(DungeonObject &circle);

} // namespace vrk
