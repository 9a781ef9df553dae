// The ten save slots: listing, creating and deleting heroes, and storing the one being played.
#pragma once

#include "port/front_end.h"

namespace vrk {

struct SaveArchive;

constexpr int MaxHeroSlots = 10;
constexpr int HeroSlotNameSize = 32;

// An empty name marks a free slot.
extern char heroSlotNames[MaxHeroSlots][HeroSlotNameSize];

// The slot of the hero being played, as ReadLocalHero found it; `MaxHeroSlots` before that.
int LocalHeroSlot();

// The front end's callbacks. Listing and creating use player 0 as their scratch record. Each summary carries its
// slot, through which deleting acts on the very file that was listed.
void ListSavedHeroes(HeroReport report);
bool CreateHero(HeroSummary &hero); // False also when a listed hero has the name, in any letter case.
void DeleteHero(const HeroSummary &hero);
HeroStats GetClassBaseStats(uint8_t heroClass);

HeroSummary SummariseHero(int player, bool hasSavedGame);

// Reads the hero of the slot into the local player, makes it the local hero's slot, and sets `savedGameExists`.
// Failure is fatal.
void ReadLocalHero(int slot);

void WriteHeroEntry(SaveArchive &archive, int player);

// Rewrites the local player's "hero" entry. False when the file stays as it was.
bool WriteLocalHero();

} // namespace vrk
