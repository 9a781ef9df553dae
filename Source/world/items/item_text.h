// How items are described to the player.
#pragma once

#include <string>

#include "world/items/item.h"

namespace vrk {

// The item whose powers are listed while uniqueItemBoxOpen is set.
extern ItemInstance uniqueInfoItem;

// One line on a power, with the item's total for whatever the power changes.
std::string FormatItemPower(ItemPowerId power, const ItemInstance &item);
// "Required: ..." or, for an item that anyone can use, nothing.
std::string FormatItemRequirements(const ItemInstance &item);
// Nothing for an item that is no charged staff.
std::string FormatStaffCharges(const ItemInstance &item);

// Makes the item's name the info box's title, in the colour of its quality.
void NameItemInInfoBox(const ItemInstance &item);
// Fills the info box for the local player's item under the pointer; returns its carried-item number, or -1.
int BuildItemInfoText();

} // namespace vrk
