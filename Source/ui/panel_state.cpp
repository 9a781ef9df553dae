/*
 * Holds the state the panels share; all of it starts as zero, so closed, Running and None, except
 * playerFriendly.
 */
#include "ui/panel_state.h"

namespace vrk {

bool characterPanelOpen;
bool questLogOpen;
bool inventoryOpen;
bool spellBookOpen;
bool spellListOpen;
bool automapOn;
bool helpOpen;
bool goldSplitOpen;
bool chatOpen;
bool uniqueItemBoxOpen;
bool doomMapShown;

bool playerFriendly = true;

PauseMode pauseMode;

ShopPage shopPage;

bool redrawLifeFlask;
bool redrawManaFlask;
bool redrawBelt;
bool panelButtonsChanged;

} // namespace vrk
