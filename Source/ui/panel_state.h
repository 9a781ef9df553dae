// Which panels are open, and which parts of the screen must be drawn again.
#pragma once

#include <cstdint>

#include "engine/viewport.h"

namespace vrk {

extern bool characterPanelOpen; // the left half of the view: this or the quest log
extern bool questLogOpen;
extern bool inventoryOpen; // the right half: this or the spell book
extern bool spellBookOpen;
extern bool spellListOpen; // the spell selector
extern bool automapOn;
extern bool helpOpen;
extern bool goldSplitOpen;
extern bool chatOpen; // the talk line
extern bool uniqueItemBoxOpen;
extern bool doomMapShown; // the full-screen map

extern bool playerFriendly; // clicks and blows spare the other players

// A single-player game stands still while paused; opening the in-game menu ends the pause.
enum class PauseMode : uint8_t { Running = 0, Paused = 2 };

extern PauseMode pauseMode;

inline bool IsPaused()
{
    return pauseMode != PauseMode::Running;
}

inline bool IsLeftPanelOpen()
{
    return characterPanelOpen || questLogOpen;
}

inline bool IsRightPanelOpen()
{
    return inventoryOpen || spellBookOpen;
}

// A shop or talk page shows in place of the side panels.
enum class ShopPage : uint8_t {
    None,
    Smith,
    SmithBuy,
    SmithSell,
    SmithRepair,
    Witch,
    WitchBuy,
    WitchSell,
    WitchRecharge,
    NoGold,
    NoRoom,
    Confirm,
    Boy,
    BoyOffer,
    Healer,
    Storyteller,
    HealerBuy,
    Identify,
    SmithPremium,
    Gossip,
    IdentifyResult,
    Tavern,
    Drunk,
    Barmaid,
};

extern ShopPage shopPage;

inline bool IsShopOpen()
{
    return shopPage != ShopPage::None;
}

// The view is composed for every frame; the control panel under it only as these, or fullRedraw, ask.
// A presented frame clears them.
extern bool redrawLifeFlask;
extern bool redrawManaFlask; // and the current-spell icon
extern bool redrawBelt;
extern bool panelButtonsChanged;

} // namespace vrk
