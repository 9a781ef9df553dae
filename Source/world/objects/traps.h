// The objects that do harm.
#pragma once

#include "world/missiles/missile_id.h"
#include "world/objects/operation.h"

namespace vrk {

void FireTrapMissile(Point from, Point target, MissileId kind);

// Once a tick.
void UpdateFlameTrap(DungeonObject &flame);
void BurnPlayerBehindCross(const DungeonObject &cross);

void PullFlameLever(const Operation &use);

} // namespace vrk
