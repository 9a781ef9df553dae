// The records behind deltas.h, for the commands that write them and the transfer to a joining player.
#pragma once

#include <array>
#include <optional>

#include "net/records.h"
#include "world/items/floor_items.h"
#include "world/levels/portals.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"

namespace vrk {

// On the wire, an entry that starts with this byte is unused and has no other.
constexpr uint8_t NoDelta = 0xFF;

enum class ItemDeltaState : uint8_t {
    Created, // It came with the level and still lies there.
    Taken,   // It came with the level and is gone.
    Dropped,
    Free = NoDelta,
};

struct ItemDelta {
    ItemDeltaState state = ItemDeltaState::Free;
    PutItemRecord place;
};

struct MonsterDelta {
    static constexpr int32_t Unharmed = -1;

    std::optional<Point> cell; // Without it nothing is known about the monster.
    uint8_t direction = NoDelta;
    uint8_t enemy = NoDelta; // See EncodeEnemy.
    uint8_t activity = NoDelta;
    int32_t hitPoints = Unharmed; // 0 for a dead monster.
};

struct LevelDelta {
    std::array<ItemDelta, MaxFloorItems> items;
    std::array<std::optional<CommandId>, MaxObjects> objects; // The last command that each has had.
    std::array<MonsterDelta, MaxMonsters> monsters;
};

extern std::array<LevelDelta, LevelCount> levelDeltas;
extern std::array<TownPortal, MaxPlayers> portalDeltas; // Only the open ones count.
// Until something has changed, a joining player needs no level data.
extern bool deltaChanged;

void ResetDeltas();

// False in a multiplayer game for an item that no delta knows of yet.
bool RecordItemTakenDelta(const ItemRequestRecord &request);
void RecordItemDroppedDelta(const PutItemRecord &place, int level);
void RecordObjectDelta(int object, CommandId id, int level);
void RecordMonsterDelta(int monsterIndex, const MonsterDelta &delta, int level);
void RecordPortalDelta(int pnum, const TownPortal &portal);

// Whether a portal that another machine describes could be stepped through.
bool LeadsToALevel(const TownPortal &portal);

// Does to an object what one of the five object commands says that the player, or NoOperator, did.
void ReplayObjectCommand(int pnum, CommandId id, int object);

} // namespace vrk
