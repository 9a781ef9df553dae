/*
 * Lets the player type how much of a gold pile to pick up, then moves that amount to the cursor.
 * Opening stores the pile's slot and size, typing builds the number digit by digit, and Enter
 * passes slot and amount to TakeGoldIntoHand before the dialog closes. The stored size limits the
 * typing and fills the prompt, but the real pile is looked up again on Enter.
 */
#include "ui/gold_split.h"

#include "base/text.h"
#include "engine/draw_sprite.h"
#include "ui/cursor.h"
#include "ui/interface_art.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/players/player.h"

namespace vrk {

int goldSplitAmount;

namespace {

constexpr char Backspace = '\b';
constexpr char Enter = '\r';
constexpr char Escape = '\x1B';

// In the back buffer.
constexpr Point DialogOrigin = {415, 338};
constexpr int DialogWidth = 261;
constexpr Point AmountOrigin = {452, 300};
constexpr Point EmptyCaret = {450, 300};

int goldSplitSlot;
int goldSplitPile;

// The world goes on under the dialog, so the pile may no longer be what it was.
void TakeGoldIntoHand(int slot, int amount)
{
    ItemInstance *pile = CarriedItem(myPlayerIndex, slot);
    if (pile == nullptr || !pile->isGold() || pile->value < amount || IsHoldingItem())
        return;
    // Taking all of it removes the item, so no pile of 0 gold stays behind.
    if (pile->value == amount)
        RemoveCarriedItem(myPlayerIndex, slot);
    else
        SetGoldAmount(*pile, pile->value - amount);

    Player &player = MyPlayer();
    // Counted after the pile has shrunk; any earlier, the amount taken would still be included.
    player.gold = CountCarriedGold(myPlayerIndex);
    player.heldItem = MakeGoldPile(amount, NewGoldSeed(myPlayerIndex));
    SetCursorGraphic(CursorOfItem(player.heldItem.graphic));
    redrawBelt = true;
}

void DrawPromptLine(int row, std::string_view text)
{
    DrawPanelTextCentred(366, row, 600, text, PanelTextColour::Gold);
}

} // namespace

void OpenGoldSplitDialog(int slot, int pile)
{
    goldSplitOpen = true;
    goldSplitSlot = slot;
    goldSplitPile = pile;
    goldSplitAmount = 0;
}

void CloseGoldSplitDialog()
{
    goldSplitOpen = false;
    goldSplitAmount = 0;
}

void TypeInGoldSplitDialog(char character)
{
    if (MyPlayer().isDead() || character == Escape) {
        CloseGoldSplitDialog();
    } else if (character == Enter) {
        if (goldSplitAmount > 0)
            TakeGoldIntoHand(goldSplitSlot, goldSplitAmount);
        CloseGoldSplitDialog();
    } else if (character == Backspace) {
        // Integer division drops the last digit: 125 becomes 12, and 5 becomes 0.
        goldSplitAmount /= 10;
    } else if (character >= '0' && character <= '9') {
        // Widened so that the multiplication cannot overflow before the check. A digit that would
        // exceed the pile is ignored: with a pile of 250, typing 9 after 25 leaves 25.
        const int64_t amount = int64_t{goldSplitAmount} * 10 + (character - '0');
        if (amount <= goldSplitPile)
            goldSplitAmount = static_cast<int>(amount);
    }
}

void DrawGoldSplitDialog()
{
    DrawCel(DialogOrigin, goldSplitCel, 1, DialogWidth);
    DrawPromptLine(87, Format("You have %u gold", static_cast<unsigned>(goldSplitPile)));
    DrawPromptLine(103, Format("%s.  How many do", goldSplitPile == 1 ? "piece" : "pieces"));
    DrawPromptLine(121, "you want to remove?");

    Point caret = EmptyCaret;
    // An amount of 0 counts as nothing typed, and the caret then waits at its fixed place.
    if (goldSplitAmount > 0)
        caret.x = DrawPanelGlyphs(AmountOrigin, Format("%i", goldSplitAmount), PanelTextColour::White);
    DrawSpinner(caret);
    AdvanceSpinner();
}

} // namespace vrk
