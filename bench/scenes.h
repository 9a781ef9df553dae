// The situations in which the game is timed. Each checks that it holds what it promises.
#pragma once

namespace vrk::bench {

// Plays on to the next tick in which the hero is in mid-step, pacing up and down the town.
void WalkOnInTown();

// Stands the hero in the level's best room for it: 20 monsters, 10 missiles and see-through walls, lit and in view.
void StageBusyRoom();

// Brings the level to 150 monsters, and 30 of them to the hero. Nobody dies in this battle.
void StageBattle();
// Makes up for the missiles that have hit, so that there are 40.
void KeepBattleGoing();

} // namespace vrk::bench
