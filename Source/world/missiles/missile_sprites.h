// The missile animations loaded for the current level.
#pragma once

#include "engine/sprite.h"
#include "world/missiles/missile_sprite_table.h"

namespace vrk {

void LoadMissileSprite(MissileSpriteId id);
void LoadAllMissileSprites(); // all but those that monsters load on demand
void FreeMissileSprites();    // the monsters' too

// From now on a freed sprite is set aside rather than freed, and loading it again takes it back instead of reading its
// files: the same bytes, for a program that loads the same levels over and over. The game itself does not keep them.
void KeepFreedMissileSprites();

// The frames of one of a sprite's files; empty while it is not loaded.
Sprite MissileFrames(MissileSpriteId id, int file = 0);

} // namespace vrk
