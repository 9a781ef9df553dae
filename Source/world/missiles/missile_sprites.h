// The missile animations loaded for the current level.
#pragma once

#include "engine/sprite.h"
#include "world/missiles/missile_sprite_table.h"

namespace vrk {

void LoadMissileSprite(MissileSpriteId id);
void LoadAllMissileSprites(); // all but those that monsters load on demand
void FreeMissileSprites();    // the monsters' too

// The frames of one of a sprite's files; empty while it is not loaded.
Sprite MissileFrames(MissileSpriteId id, int file = 0);

} // namespace vrk
