// How a player stands up to an attack, whether it is a monster's, a missile's or another player's.
#pragma once

namespace vrk {

struct Player;

// A block roll that no chance beats.
constexpr int NoBlockRoll = 100;

// One draw below 100 if his shield is ready, and NoBlockRoll without a draw if not. He blocks on a roll below his
// chance.
int RollToBlock(const Player &player);
int ChanceToBlock(const Player &player, int attackerLevel);

// No armour makes him safe: a hit's chance is never below `usual`, and on the last three levels not even that low.
int LeastChanceToBeHit(int usual);

// Takes the damage, in 1/64 points, on the player's own machine only: the others hear of it from there.
void WoundPlayer(int pnum, int damage);

} // namespace vrk
