// The dialog that takes part of a gold pile into the hand.
#pragma once

namespace vrk {

extern int goldSplitAmount; // typed so far

// The slot is the pile's carried-item number, as in hoverInventorySlot.
void OpenGoldSplitDialog(int slot, int pile);
void CloseGoldSplitDialog();

// Digits, Backspace, Enter and Esc.
void TypeInGoldSplitDialog(char character);

void DrawGoldSplitDialog();

} // namespace vrk
