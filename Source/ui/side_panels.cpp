/*
 * Flips the flags that say which panels are open, clearing the flag of the panel sharing that side
 * first so that the two never show together.
 */
#include "ui/side_panels.h"

#include "ui/full_screen_map.h"
#include "ui/game_menu.h"
#include "ui/panel_state.h"
#include "ui/quest_log.h"
#include "ui/screen_messages.h"
#include "ui/speech.h"
#include "world/levels/level.h"

namespace vrk {

void ToggleCharacterPanel()
{
    questLogOpen = false;
    characterPanelOpen = !characterPanelOpen;
}

void ToggleQuestLog()
{
    characterPanelOpen = false;
    // Opening is left to BuildQuestLogList, so the list is built afresh each time.
    if (questLogOpen)
        questLogOpen = false;
    else
        BuildQuestLogList();
}

void ToggleInventory()
{
    spellBookOpen = false;
    inventoryOpen = !inventoryOpen;
}

void ToggleSpellBook()
{
    inventoryOpen = false;
    spellBookOpen = !spellBookOpen;
}

void CloseAllPanels()
{
    helpOpen = false;
    inventoryOpen = false;
    characterPanelOpen = false;
    spellBookOpen = false;
    spellListOpen = false;
    questLogOpen = false;
    automapOn = false;
    // Outside town a running speech goes on, voice and text.
    if (speechActive && IsInTown())
        StopSpeech();
    DismissScreenMessage();
    CloseGameMenu();
    CloseFullScreenMap();
}

} // namespace vrk
