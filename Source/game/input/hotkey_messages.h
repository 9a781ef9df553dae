// The four ready-made chat lines of F9 to F12, which the player can reword in the settings file.
#pragma once

namespace vrk {

// Key 0 is F9.
void SendHotkeyMessage(int key);

} // namespace vrk
