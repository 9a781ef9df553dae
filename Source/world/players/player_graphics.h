// Loading a hero's sprites and starting its animations.
#pragma once

#include "world/players/player.h"

namespace vrk {

constexpr int StandAnimDelay = 3;
constexpr int DeathAnimDelay = 1;

// How long the death animation takes.
inline int FallTicks(const Player &player)
{
    return (DeathAnimDelay + 1) * player.deathFrameCount;
}

// Once a game, for every slot that may be used. Any look that the data lacks is fatal now, not in mid-fight.
void InitPlrGFXMem(int pnum);
// Frees the sprites of all four players.
void FreePlayerGraphics();

// Loads all that a living player needs on this level, or a dead one's corpse.
void InitPlayerGFX(int pnum);
// Loads those of the animations that the player's look has on this level.
void LoadPlrGFX(int pnum, Flags<PlayerAnim> anims);
// Sets the frame counts, widths and action frames for the player's class and look on this level.
void SetPlrAnims(int pnum);

void NewPlrAnim(int pnum, Sprite frames, int frameCount, int delay, int width);
// Starts an animation from its first frame, loading it if need be.
void StartPlayerAnim(int pnum, PlayerAnim anim, Direction facing);

// Corpses have the plain look, whatever they wear.
void UseCorpseLook(int pnum);
// Gives the player a new look and has it stand. An action whose animation this cuts short ends.
void ChangePlayerLook(int pnum, int32_t graphicCode);

// Links a loaded game's player to the animation of its mode.
void SyncPlrAnim(int pnum);

// The casting animation that goes with the spell's kind of magic.
PlayerAnim CastAnimOf(SpellId spell);

} // namespace vrk
