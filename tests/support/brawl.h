// A fight with as much going on as possible, on a level as its seed made it.
#pragma once

namespace vrk::test {

// At most so many monsters take part. They follow the golems in the list of active monsters.
constexpr int Brawlers = 24;

// Makes the hero all but immortal. In a dungeon it also surrounds him and has him cast most spells at once.
void StartBrawl();

} // namespace vrk::test
