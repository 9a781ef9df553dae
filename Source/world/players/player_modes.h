// Starting what a player does: standing, attacking, blocking, casting, reeling from a blow.
#pragma once

#include "base/direction.h"
#include "base/point.h"

namespace vrk {

void StartStand(int pnum, Direction facing);
// Stands for the moment between two steps, leaving the animation running.
void StartWalkStand(int pnum);
void StartAttack(int pnum, Direction facing);
void StartRangeAttack(int pnum, Direction facing, Point target);
void StartPlrBlock(int pnum, Direction facing);
// Casts the player's castSpell.
void StartSpell(int pnum, Direction facing, Point target);
// The reaction to damage (in 64ths) that the caller has already taken off. A light blow interrupts nothing.
void StartPlrHit(int pnum, int damage, bool forceHit);

// Kills the local player if its life ran out while it could not be hurt. Every starter asks this first.
bool DieIfOverdue(int pnum);

} // namespace vrk
