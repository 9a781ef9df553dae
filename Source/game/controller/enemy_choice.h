// Choosing the monster or player that a controller's attacks and spells go to.
#pragma once

#include "base/point.h"
#include "ui/cursor.h"

namespace vrk {

// These set hoverMonster and hoverPlayer, which must be NoHover.
void ChooseMonster();
void ChooseOtherPlayer();

// Eighths of a turn that the hero needs to face the cell; -1 for his own.
int GetTurnDistance(Point cell);

// The length of the hero's path to the cell; 0 when it is his own, or there is no path of at most `limit` steps.
int StepsTo(Point cell, int limit);

// Keeps the nearest of the targets offered. Among equals the one faced most directly wins, and then the last.
struct NearestTarget {
    int index = NoHover;
    int distance = 0;
    int turns = 0;

    bool found() const { return index != NoHover; }
    void offer(int candidate, Point cell, int candidateDistance);
};

} // namespace vrk
