// The games that inputs are tried on, and what is done with an input that was accepted.
#pragma once

#include "base/bytes.h"
#include "support/game_driver.h"

namespace vrk::fuzz {

// The town, a level of each kind, and the last one. The scenes also go through the classes.
constexpr int GameSceneCount = 6;
test::GameOptions OptionsOfScene(int scene);

// Starts a game without its network threads, which a forked copy would lack.
void StartForkableGame(const test::GameOptions &options);

// Whether an input that was accepted is played on as well. Loading alone is much quicker, and most of what play reaches
// is reached again and again: so only one whose loading ran new code is, and one in `playedShare` of the others,
// picked by a hash of the input. A finding replays, for alone an input's loading is always new.
extern uint32_t playedShare;
bool PlaysOn(ByteSpan input);

// Plays and draws for a while, with every panel: a value that passes the door and does harm later is the worst kind.
void PlayOn();

// Leaves by a way that the input may have forged, if the level has one: a portal, or a set level's entrance or exit.
void TravelOn();

} // namespace vrk::fuzz
