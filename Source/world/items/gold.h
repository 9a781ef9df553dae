// Gold lies in the pack as piles of up to MaxGoldPerPile; a player's `gold` is kept equal to their sum.
#pragma once

#include <cstdint>

#include "world/items/item.h"

namespace vrk {

// Sets a pile's amount and the picture that goes with it.
void SetGoldAmount(ItemInstance &pile, int amount);
// Adds as much as the pile can hold and returns the rest.
int AddToGoldPile(ItemInstance &pile, int amount);
ItemInstance MakeGoldPile(int amount, uint32_t seed);
// A seed that no floor item has, nor, for the local player, anything in the pack or the belt.
uint32_t NewGoldSeed(int player);

int CountCarriedGold(int player);

// Adds a new pile in the first free cell; false without one.
bool PutGoldPileInInventory(int player, int amount);
// How much more gold the pack could take if `freedCells` more cells were empty.
int RoomForGold(int player, int freedCells);
// Tops up the piles, then starts new ones. The caller has checked RoomForGold.
void GiveGold(int player, int amount);
// The caller has checked that the player has that much.
void PayFromPlayerGold(int player, int price);

} // namespace vrk
