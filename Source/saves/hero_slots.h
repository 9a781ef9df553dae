// The ten save slots: listing, creating and deleting heroes, and storing the one being played.
#pragma once

#include <string_view>

#include "port/front_end.h"

namespace vrk {

struct SaveArchive;

constexpr int MaxHeroSlots = 10;
constexpr int HeroSlotNameSize = 32;

// An empty name marks a free slot.
extern char heroSlotNames[MaxHeroSlots][HeroSlotNameSize];

// The slot that has the local player's name, or `MaxHeroSlots`.
int LocalHeroSlot();

// The front end's callbacks. Listing and creating use player 0 as their scratch record.
void ListSavedHeroes(HeroReport report);
bool CreateHero(HeroSummary &hero);
void DeleteHero(const HeroSummary &hero);
HeroStats GetClassBaseStats(uint8_t heroClass);

HeroSummary SummariseHero(int player, bool hasSavedGame);

// Reads the chosen hero into the local player, and sets `savedGameExists`. Failure is fatal.
void ReadLocalHero(std::string_view name);

void WriteHeroEntry(SaveArchive &archive, int player);

// Rewrites the local player's "hero" entry. False when the file stays as it was.
bool WriteLocalHero();

} // namespace vrk
