// Building a level's map without a running game, and a catalogue that pins what the generators make.
#pragma once

#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "world/levels/level.h"
#include "world/levels/quest_id.h"

namespace vrk::test {

// Starts the quests of a single-player game afresh, with all of them or none.
void SetAllQuests(QuestState state);

// Builds map and triggers, with this seed for every level. The tile set is loaded if it is not the current one.
void BuildLevelMap(int level, uint32_t seed, LevelEntry entry = EntryMain);

// FNV-1a.
uint32_t DigestOf(ByteSpan bytes);

// Of the plan and the regions. The same on every platform, and independent of the tile set.
uint32_t LevelDigest();

struct CatalogueEntry {
    uint32_t seed;
    int level;
    QuestId quest; // the only one in the game; none of these reads a set piece
    uint32_t digest;
    int draws;

    bool operator==(const CatalogueEntry &) const = default;
};

// Saved games hold seeds, not levels: a change to any of these breaks them.
std::span<const CatalogueEntry> LevelCatalogue();

// The entry with the digest and the number of draws that the generators give now.
CatalogueEntry Rebuilt(CatalogueEntry entry);

} // namespace vrk::test
