/*
 * Turns key presses and typed characters into actions for whichever part of the interface has the
 * keyboard. Named keys come in through OnKeyDown and letters, digits and signs through
 * OnCharacter. Both offer their input to the game menu and the talk line first, then weigh a dead
 * hero, a stalled net and a pause before normal play sees it. Escape takes its own path:
 * HandleEscapeKey closes what is open, and the game menu opens only if there was nothing to close.
 */
#include "game/input/keyboard.h"

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "engine/palette.h"
#include "engine/viewport.h"
#include "game/input/hotkey_messages.h"
#include "game/screenshot.h"
#include "game/session.h"
#include "net/net_state.h"
#include "net/send.h"
#include "port/audio.h"
#include "ui/automap.h"
#include "ui/full_screen_map.h"
#include "ui/game_menu.h"
#include "ui/gold_split.h"
#include "ui/help.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/quest_log.h"
#include "ui/screen_messages.h"
#include "ui/shops/shop_page.h"
#include "ui/shops/shops.h"
#include "ui/side_panels.h"
#include "ui/speech.h"
#include "ui/spell_selector.h"
#include "ui/talk_line.h"
#include "world/items/item_use.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {
namespace {

bool IsInRun(VirtualKey key, VirtualKey first, VirtualKey last)
{
    return key >= first && key <= last;
}

void TogglePause()
{
    if (!IsSinglePlayer())
        return;
    // The mode flips first, so the IsPaused() below reads the new state, and sound and walking
    // stop on entering a pause but not on leaving it.
    pauseMode = IsPaused() ? PauseMode::Running : PauseMode::Paused;
    if (IsPaused()) {
        HaltAllChannels();
        SetRepeatWalk(false);
    }
    fullRedraw = true;
}

// Opening or closing a side panel shifts the view. This keeps the pointer over the same spot of the world.
void ShiftPointer(int distance)
{
    const int x = pointerX + distance;
    // The pointer stays where it is if the shift would take it off the screen, or if it is on the
    // control panel.
    if (x > 0 && x < ScreenWidth && pointerY < ControlPanelRect.y)
        WarpMouse({x, pointerY});
}

void CloseEverything()
{
    // Only one of the two panels open alone calls for a correction; with both or neither the
    // pointer stays. This must come before CloseAllPanels, while the flags still tell which panel
    // was open.
    if (inventoryOpen != characterPanelOpen)
        ShiftPointer(inventoryOpen ? SidePanelViewShift : -SidePanelViewShift);
    CloseAllPanels();
}

void OnEscape()
{
    if (HandleEscapeKey())
        return;
    SetRepeatWalk(false);
    OpenGameMenu();
}

void OnReturn()
{
    // The shop comes before the quest log, here and for the vertical arrows, so with both open the
    // shop gets the key.
    if (IsShopOpen())
        ShopActivateLine();
    else if (questLogOpen)
        QuestLogActivateEntry();
    else
        OpenTalkLine();
}

void OnVerticalArrow(bool up)
{
    if (IsShopOpen())
        up ? ShopCursorUp() : ShopCursorDown();
    else if (questLogOpen)
        up ? QuestLogUp() : QuestLogDown();
    else if (helpOpen)
        up ? ScrollHelpUp() : ScrollHelpDown();
    else
        ScrollAutomap(Step(up ? Direction::North : Direction::South));
}

// The key is 0 for F5 up to 3 for F8.
void OnSpellHotKey(int key)
{
    if (spellListOpen)
        AssignSpellHotKey(key);
    else
        SelectHotKeySpell(key);
}

void OnMessageHotKey(VirtualKey key)
{
    // The range check keeps the index within the message table: F9 gives 0 and F12 gives 3. Any
    // other key ends here without effect.
    if (!IsSinglePlayer() && IsInRun(key, VirtualKey::F9, VirtualKey::F12))
        SendHotkeyMessage(ToInt(key) - ToInt(VirtualKey::F9));
}

void OnKeyWhileDead(VirtualKey key)
{
    if (key == VirtualKey::Escape)
        OnEscape();
    else if (key == VirtualKey::Return)
        OpenTalkLine();
    else
        OnMessageHotKey(key);
}

void OnPlayKey(VirtualKey key)
{
    switch (key) {
    case VirtualKey::Return:
        OnReturn();
        break;
    case VirtualKey::F1:
        ToggleHelp();
        break;
    case VirtualKey::Up:
    case VirtualKey::Down:
        OnVerticalArrow(key == VirtualKey::Up);
        break;
    case VirtualKey::PageUp:
    case VirtualKey::PageDown:
        if (IsShopOpen())
            key == VirtualKey::PageUp ? ShopPageUp() : ShopPageDown();
        break;
    case VirtualKey::Left:
    case VirtualKey::Right:
        if (!chatOpen)
            ScrollAutomap(Step(key == VirtualKey::Left ? Direction::West : Direction::East));
        break;
    case VirtualKey::Tab:
        ToggleAutomap();
        break;
    case VirtualKey::Space:
        CloseEverything();
        break;
    default:
        if (IsInRun(key, VirtualKey::F5, VirtualKey::F8))
            OnSpellHotKey(ToInt(key) - ToInt(VirtualKey::F5));
        else
            OnMessageHotKey(key);
        break;
    }
}

// The digits, with or without Shift.
void UseBeltKey(char character)
{
    // The shifted signs follow the digits in the same order, eight places on. With eight belt
    // slots, '3' at position 2 and '#' at position 10 both come out as slot 2.
    constexpr std::string_view Keys = "12345678!@#$%^&*";
    const size_t position = Keys.find(character);
    if (position == std::string_view::npos)
        return;
    const int slot = static_cast<int>(position) % BeltSlots;
    const ItemInstance &item = MyPlayer().beltItems[slot];
    // Belt slots are numbered after the other carried items, hence the offset.
    if (!item.isEmpty() && !item.isGold())
        UseCarriedItem(myPlayerIndex, FirstBeltNumber + slot);
}

void ToggleSpellSelector()
{
    inventoryOpen = false;
    if (spellListOpen)
        spellListOpen = false;
    else
        OpenSpellSelector();
    SetRepeatWalk(false);
}

void OnPanelLetter(char letter)
{
    switch (letter) {
    case 'b':
        ToggleSpellBook();
        break;
    case 'c':
        ToggleCharacterPanel();
        // The flag is read after the toggle. Opened alone, the panel moves the pointer right;
        // closed, or opened beside the inventory, it moves it left. Opening this panel and then
        // the inventory thus shifts the pointer right and back again, for no net change.
        ShiftPointer(characterPanelOpen && !inventoryOpen ? SidePanelViewShift : -SidePanelViewShift);
        break;
    case 'i':
        ToggleInventory();
        // The mirror image of the character panel: opened alone, the inventory moves the pointer
        // left.
        ShiftPointer(inventoryOpen && !characterPanelOpen ? -SidePanelViewShift : SidePanelViewShift);
        break;
    case 'q':
        ToggleQuestLog();
        break;
    case 's':
        ToggleSpellSelector();
        break;
    default:
        break;
    }
}

void ChangeGamma(int step)
{
    // BrightestGamma is the lower bound, so a smaller percentage means a brighter picture. At
    // either end the value stays the same and the palette is left alone.
    const int gamma = std::clamp(gammaPercent + step, BrightestGamma, NeutralGamma);
    if (gamma == gammaPercent)
        return;
    gammaPercent = gamma;
    ApplyGamma();
}

void OnPlayCharacter(char character)
{
    switch (ToLower(character)) {
    case '+':
    case '=':
        ZoomAutomapIn();
        break;
    case '-':
    case '_':
        ZoomAutomapOut();
        break;
    case 'f':
        ChangeGamma(GammaStep);
        break;
    case 'g':
        ChangeGamma(-GammaStep);
        break;
    case 'z':
        unzoomedView = !unzoomedView;
        break;
    case 'v':
        // The mask has just this player's bit set, so nobody else gets the line. A small v shows
        // the title, a capital V the version.
        SendChatText(1U << myPlayerIndex, character == 'v' ? programTitleText : versionText);
        break;
    default:
        // Belt keys work even in a shop, while the panel letters are held back there.
        UseBeltKey(character);
        if (!IsShopOpen())
            OnPanelLetter(ToLower(character));
        break;
    }
}

} // namespace

void OnKeyDown(VirtualKey key)
{
    if (HandleGameMenuKey(key) || HandleTalkLineKey(key))
        return;
    if (myPlayerDead) {
        // A stalled net blocks even Escape for a dead hero, whereas a living one can still use it
        // below.
        if (!netStalled)
            OnKeyWhileDead(key);
    } else if (key == VirtualKey::Escape) {
        OnEscape();
    } else if (!netStalled && !goldSplitOpen) {
        // Tested ahead of IsPaused(), or the Pause key could start a pause but not end it.
        if (key == VirtualKey::Pause)
            TogglePause();
        else if (!IsPaused())
            OnPlayKey(key);
    }
}

void OnKeyUp(VirtualKey key)
{
    if (key == VirtualKey::PrintScreen)
        SaveScreenshot();
}

void OnSystemKeyDown(VirtualKey key)
{
    // Windows reports F10 as a system key, so it does not come through OnKeyDown like its
    // neighbours.
    if (key == VirtualKey::F10 && !IsGameMenuOpen())
        OnMessageHotKey(key);
}

void OnCharacter(char character)
{
    // The talk line is tried before the last two tests, so typing goes on while the net is stalled
    // or the hero is dead.
    if (IsGameMenuOpen() || TypeInTalkLine(character) || netStalled || myPlayerDead)
        return;
    if (ToLower(character) == 'p')
        TogglePause();
    else if (IsPaused())
        return;
    else if (doomMapShown)
        CloseFullScreenMap();
    else if (goldSplitOpen)
        TypeInGoldSplitDialog(character);
    else
        OnPlayCharacter(character);
}

bool HandleEscapeKey()
{
    // Noted before anything is closed, because the calls below clear these flags.
    const bool anyOpen =
        doomMapShown || helpOpen || speechActive || IsShopOpen() || chatOpen || goldSplitOpen || spellListOpen;
    if (doomMapShown)
        CloseFullScreenMap();
    helpOpen = false;
    // With speech playing over a shop, the first Escape stops the speech and the shop stays until
    // the next.
    if (speechActive)
        StopSpeech();
    else if (IsShopOpen())
        CloseShopPage();
    // Called on its own line, not inside the final ||, where an open panel would short-circuit it
    // and leave the message up.
    const bool messageDismissed = DismissScreenMessage();
    if (chatOpen)
        CloseTalkLine();
    CloseGoldSplitDialog();
    spellListOpen = false;
    return anyOpen || messageDismissed;
}

bool IsInterfaceModal()
{
    return IsShopOpen() || questLogOpen || helpOpen || chatOpen || speechActive || IsGameMenuOpen() || IsPaused()
           || MyPlayer().invincible;
}

} // namespace vrk
