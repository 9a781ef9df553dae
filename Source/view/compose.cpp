/*
 * Paints one frame of the game screen from back to front. ComposeFrame starts with the level, lays
 * the automap, shop, side panels and dialogs over it, then tints the view for death or pause, and
 * ends with messages, menu, hover text and flasks. The order of its calls therefore decides what
 * covers what, and the open flags read in each frame decide which layers appear.
 */
#include "view/compose.h"

#include "engine/draw_state.h"
#include "engine/light_table.h"
#include "engine/palette.h"
#include "ui/automap.h"
#include "ui/character_panel.h"
#include "ui/control_panel.h"
#include "ui/full_screen_map.h"
#include "ui/game_menu.h"
#include "ui/gold_split.h"
#include "ui/help.h"
#include "ui/hover_info.h"
#include "ui/inventory_panel.h"
#include "ui/item_overlays.h"
#include "ui/panel_state.h"
#include "ui/player_messages.h"
#include "ui/quest_log.h"
#include "ui/screen_messages.h"
#include "ui/shops/shop_page.h"
#include "ui/shops/shops.h"
#include "ui/speech.h"
#include "ui/spell_book.h"
#include "ui/spell_selector.h"
#include "world/players/player.h"

namespace vrk {
namespace {

void TintViewDiz()
{
    // A copy, because in Hell the first colours are made to map to themselves, which must not
    // reach lightTable.
    ColourTable tint = lightTable[RedTintRow];
    // Hell's blood is red enough.
    for (int colour = 0; levelType == LevelType::Hell && colour < CyclingColoursEnd; ++colour)
        tint[colour] = static_cast<uint8_t>(colour);
    for (int y = 0; y < ViewHeight; ++y) {
        for (uint8_t &pixel : std::span(backBuffer + BufferOffset(ScreenToBuffer({0, y})), ScreenWidth))
            pixel = tint[pixel];
    }
}

bool IsViewCovered()
{
    return IsLeftPanelOpen() && IsRightPanelOpen();
}

void DrawSidePanels()
{
    // If both are open, only the inventory is drawn.
    if (inventoryOpen)
        DrawInventoryPanel();
    else if (spellBookOpen)
        DrawSpellBook();
    if (!IsViewCovered())
        DrawDurabilityIcons();

    if (characterPanelOpen) {
        DrawCharacterPanel();
    } else if (questLogOpen) {
        DrawQuestLog();
    } else {
        // The button waits until the spell list and the shop are closed.
        if (MyPlayer().statPoints != 0 && !spellListOpen && shopPage == ShopPage::None)
            DrawLevelUpButton();
        if (uniqueItemBoxOpen)
            DrawUniqueItemBox();
    }
}

void DrawDialogs()
{
    if (speechActive)
        DrawSpeechText();
    if (spellListOpen)
        DrawSpellSelector();
    if (goldSplitOpen)
        DrawGoldSplitDialog();
    if (helpOpen)
        DrawHelpScreen();
    if (shownScreenMessage != ScreenMessage::None)
        DrawScreenMessage();
}

void DrawDeathOrPause()
{
    // Death tints the view anywhere, a pause only outside town. The pause text gives way to an
    // open menu.
    if (myPlayerDead || (IsPaused() && !IsInTown()))
        TintViewDiz();
    if (!myPlayerDead && IsPaused() && gameMenuEntries.empty())
        DrawPauseText();
}

} // namespace

void ComposeFrame(Point viewCell)
{
    DrawLevelView(viewCell);
    lightIndex = 0; // The interface is not lit by the level.
    if (automapOn)
        DrawAutomapView();
    // The shop page steps aside while a speech is running.
    if (shopPage != ShopPage::None && !speechActive)
        DrawShopPanel();
    DrawSidePanels();
    DrawDialogs();
    // Panels and dialogs within the view are tinted too; what is drawn after this keeps its
    // colours.
    DrawDeathOrPause();
    if (!IsViewCovered())
        DrawPlayerMessages();
    if (!gameMenuEntries.empty())
        DrawGameMenu();
    if (doomMapShown)
        DrawMapPicture();
    DrawHoverInfo();
    DrawFlasks();
}

} // namespace vrk
