// Coming into a game that is already running.
#pragma once

namespace vrk {

// Shows the progress dialog until the level data has arrived, keeping the commands that arrive meanwhile.
// False, after saying why, when it does not come, and when the user cancels.
bool WaitForLevelData();

} // namespace vrk
