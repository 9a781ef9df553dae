// The list of quests under way, from which their speeches can be heard again.
#pragma once

#include "base/point.h"

namespace vrk {

extern int questLogSelected; // the focused line

void BuildQuestLogList(); // and open the log
void DrawQuestLog();

void QuestLogUp();
void QuestLogDown();
void QuestLogActivateEntry();
void ClickQuestLog(Point pointer);

} // namespace vrk
