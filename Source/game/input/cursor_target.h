// Deciding, once a pass, what the player is pointing at.
#pragma once

namespace vrk {

// Rebuilds the hover state. False while the world must stand still: in a pause, or under a single player's menu.
bool UpdateCursorTarget();

// A tap on a touch screen, or a quick hand, moves the pointer and clicks within one pass. This lets the click act on
// what is under the pointer now.
void CatchUpWithPointer();

// Names in the info box the stairs or portal at the hover cell, if there is one, and moves the hover cell onto it.
void DescribeGateUnderCursor();

} // namespace vrk
