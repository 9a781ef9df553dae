// Opening and closing panels, as the keys and the control panel's buttons do it. None moves the pointer.
#pragma once

namespace vrk {

// Each closes the other panel of its side.
void ToggleCharacterPanel();
void ToggleQuestLog();
void ToggleInventory();
void ToggleSpellBook();

// Clears the view: help, side panels, spell selector, automap, a townsman's speech, the on-screen message, the
// in-game menu and the full-screen map. Also ends a pause.
void CloseAllPanels();

} // namespace vrk
