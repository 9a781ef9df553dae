// What the connection screen passes on to the game selection.
#pragma once

namespace vrk {

// The only connection on offer. It needs no address or password, so its games start at the difficulty screen.
constexpr int LoopbackProvider = 0;

extern int gameSelectProvider;

// The width of the descriptions in these screens' left column.
constexpr int DescriptionWidth = 205;

} // namespace vrk
