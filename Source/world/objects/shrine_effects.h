// What the shrines do. Each takes the player that it acts on.
#pragma once

#include "world/missiles/missile_id.h"
#include "world/missiles/spell_id.h"

namespace vrk {

// Attributes, life and mana.
void FavourOneAttribute(int player, int gain); // the other three lose a point
void FillLifeAndMana(int player);
void FillMana(int player);

// Spells.
void RaiseAllSpellsButOne(int player);
void TeachSpellForMana(int player, SpellId spell);
void CastShrineSpell(int player, MissileId missile);
void TeleportAnywhere(int player);

// Items.
void ToughenAllButOneItem(int player);
void TradeDamageForArmour(int player);
void SharpenWeapons(int player);
void RechargeStaves(int player);
void RepairItems(int player);
void IdentifyItems(int player);
void TurnPotionsToRejuvenation(int player);
void FillPackWithGold(int player);

} // namespace vrk
