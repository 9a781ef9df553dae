// The ten save slots: listing, creating and deleting heroes, and storing the one being played.
#pragma once

#include "port/hero_summary.h"
#include "saves/packed_hero.h"

namespace vrk {

constexpr int MaxHeroSlots = 10;
constexpr int HeroSlotNameSize = 32;

// An empty name marks a free slot.
extern char heroSlotNames[MaxHeroSlots][HeroSlotNameSize];

// The slot that has the local player's name, or `MaxHeroSlots`.
int LocalHeroSlot();

// The front end's callbacks. Listing and creating use player 0 as their scratch record.
bool ListSavedHeroes(void (*report)(const HeroSummary &hero));
bool CreateHero(HeroSummary &hero);
bool DeleteHero(const HeroSummary &hero);
bool GetClassBaseStats(int heroClass, ClassBaseStats &stats);

HeroSummary SummariseHero(int player, bool hasSavedGame);

// Reads the local player back from the slot of its name, and sets `savedGameExists`. Failure is fatal.
void ReadLocalHero();

// Rewrites the local player's "hero" entry. False when the file stays as it was.
bool WriteLocalHero();

} // namespace vrk
