/*
 * Keeps, for each level, what a multiplayer game has changed on it, and writes those changes back
 * after the level has been generated again. The Record functions fill levelDeltas and portalDeltas
 * while play goes on. StoreLevelMonsterDelta adds the surviving monsters and the automap, reading
 * currentLevel and the live monsters, so it has to run before either is replaced by the next
 * level's. ApplyLevelDelta then works on top of a freshly generated level, since an entry holds
 * only a difference from the generated state.
 */
#include "net/deltas.h"

#include "engine/random.h"
#include "net/level_deltas.h"
#include "net/monster_sync.h"
#include "world/levels/automap_seen.h"
#include "world/levels/corpses.h"
#include "world/levels/map.h"
#include "world/monsters/ai.h"
#include "world/monsters/modes.h"
#include "world/monsters/movement.h"
#include "world/monsters/pack.h"

namespace vrk {

bool applyingLevelDelta;
// Raised when an item, object, monster or portal entry is written. A stored automap does not raise
// it.
bool deltaChanged;
std::array<LevelDelta, LevelCount> levelDeltas;
std::array<TownPortal, MaxPlayers> portalDeltas;

namespace {

using enum ItemDeltaState;

// Filled when the local player leaves a level and copied back on return. The town's entry is never
// filled.
std::array<decltype(automapSeen), LevelCount> levelAutomaps;

// Both identity and state must match, and the cell plays no part. The pointer leads into the table
// itself, so callers change the entry through it.
ItemDelta *FindItemDelta(int level, const ItemIdentity &identity, ItemDeltaState state)
{
    for (ItemDelta &delta : levelDeltas[level].items) {
        if (delta.state == state && delta.place.item.identity() == identity)
            return &delta;
    }
    return nullptr;
}

// A full table forgets the item.
void AddItemDelta(int level, ItemDeltaState state, const PutItemRecord &place)
{
    // Takes the first free slot, including one that RecordItemTakenDelta has emptied. Duplicates
    // are not looked for here, so callers search first.
    for (ItemDelta &delta : levelDeltas[level].items) {
        if (delta.state == Free) {
            delta = {state, place};
            deltaChanged = true;
            return;
        }
    }
}

// Needs the monster's cell and direction to be set already, as the corpse is laid with both. The
// cell gets no mark in monsterMap.
void RestoreDeadMonster(Monster &monster)
{
    monster.hitPoints = 0;
    monster.deleteFlag = true;
    if (monster.aiSlot != MonsterAi::DarkLordRound)
        AddCorpse(monster.cell(), monster.isUnique() ? monster.uniqueCorpse : monster.type->corpseType,
                  monster.direction);
    DissolvePackTies(monster);
}

void RestoreLivingMonster(Monster &monster, const MonsterDelta &delta)
{
    // Unharmed is a marker, not an amount: the hit points from generation stay.
    if (delta.hitPoints != MonsterDelta::Unharmed)
        monster.hitPoints = delta.hitPoints;
    SetEncodedEnemy(monster, delta.enemy);
    // The index is stored plus one, so monster 0 marks its cell with 1 and not with 0. A parked
    // monster, or one at the zero cell, marks nothing.
    if (!monster.isParked() && monster.cell() != Point{})
        monsterMap[monster.cell()] = monster.index() + 1;
    if (monster.index() < GolemSlots) {
        MAI_Golum(monster.index());
        monster.flags.set({MonsterFlag::EnemyIsMonster, MonsterFlag::Golem});
    } else {
        M_BeginStand(monster.index(), monster.direction);
    }
    // Comes last, so that the stored value stands whatever the calls above did to it.
    monster.activity = delta.activity;
}

void ApplyMonsterDeltas(const LevelDelta &level)
{
    // All leave their generated cells first, or one would wipe the mark of another that has moved there.
    for (const int index : ActiveMonsters()) {
        if (level.monsters[index].cell)
            M_ClearGridMarks(index);
    }
    for (const int index : ActiveMonsters()) {
        // The cell decides whether an entry counts. Without one the monster stays as generated,
        // whatever else the entry holds.
        const MonsterDelta &delta = level.monsters[index];
        if (!delta.cell)
            continue;
        Monster &monster = monsters[index];
        monster.placeAt(*delta.cell);
        if (delta.direction < DirectionCount)
            monster.direction = static_cast<Direction>(delta.direction);
        if (delta.hitPoints == 0)
            RestoreDeadMonster(monster);
        else
            RestoreLivingMonster(monster, delta);
    }
}

void ApplyItemDeltas(const LevelDelta &level)
{
    // Created entries need no work, because generating the level has already put those items on
    // the floor.
    for (const ItemDelta &delta : level.items) {
        if (delta.state == Taken)
            RemoveFloorItemMatch(delta.place.cell, delta.place.item.identity());
        else if (delta.state == Dropped)
            RestoreFloorItem(delta.place.cell, delta.place.item);
    }
}

void ApplyObjectDeltas(const LevelDelta &level)
{
    for (int object = 0; object < MaxObjects; object++) {
        if (level.objects[object])
            ReplayObjectCommand(NoOperator, *level.objects[object], object);
    }
    // A second pass, so that the traps are updated only after every stored command has been
    // replayed.
    for (const int object : ActiveObjects()) {
        if (objects[object].isWallTrap() && objects[object].trapFired() == 0)
            UpdateTrapObject(object);
    }
}

} // namespace

void ResetDeltas()
{
    levelDeltas.fill({});
    levelAutomaps = {};
    portalDeltas = {};
    deltaChanged = false;
    applyingLevelDelta = false;
}

void RecordCreatedItemDelta(int itemIndex)
{
    if (IsSinglePlayer())
        return;
    const PutItemRecord place{items[itemIndex].cell(), DescribeItem(items[itemIndex])};
    const ItemIdentity identity = place.item.identity();
    // Generating a level again brings up the same items. One already noted as Created needs no
    // second entry, and one noted as Taken must not become available again.
    if (!FindItemDelta(currentLevel, identity, Created) && !FindItemDelta(currentLevel, identity, Taken))
        AddItemDelta(currentLevel, Created, place);
}

// Returns false only for an item that has no entry and was not placed by the level. A second
// report of the same taking finds the Taken entry and still returns true.
bool RecordItemTakenDelta(const ItemRequestRecord &request)
{
    if (IsSinglePlayer())
        return true;
    const ItemIdentity identity = request.item.identity();
    // Dropped is looked for first because an item can have a Taken entry as well. Erasing the
    // Dropped one is enough, as generation would not bring that copy back. A Created item has to
    // turn into Taken instead, or it would reappear.
    if (ItemDelta *dropped = FindItemDelta(request.level, identity, Dropped)) {
        *dropped = {};
    } else if (ItemDelta *created = FindItemDelta(request.level, identity, Created)) {
        created->state = Taken;
    } else if (!FindItemDelta(request.level, identity, Taken)) {
        // Of a level that this machine hasn't built yet, it doesn't know the items.
        if (!identity.origin.has(OriginFlag::PlacedByLevel))
            return false;
        AddItemDelta(request.level, Taken, {request.cell, request.item});
    }
    deltaChanged = true;
    return true;
}

// A Taken entry does not prevent a Dropped one. An item placed by the level, picked up and dropped
// elsewhere has both: one removes the generated copy, the other restores the item at its new cell.
void RecordItemDroppedDelta(const PutItemRecord &place, int level)
{
    const ItemIdentity identity = place.item.identity();
    if (!IsSinglePlayer() && !FindItemDelta(level, identity, Dropped) && !FindItemDelta(level, identity, Created))
        AddItemDelta(level, Dropped, place);
}

void RecordObjectDelta(int object, CommandId id, int level)
{
    if (IsSinglePlayer())
        return;
    // Only the latest command is kept for an object: a door opened and then closed replays just
    // the closing.
    levelDeltas[level].objects[object] = id;
    deltaChanged = true;
}

void RecordMonsterDelta(int monsterIndex, const MonsterDelta &delta, int level)
{
    if (IsSinglePlayer())
        return;
    // Replaces the whole entry, so a caller that changes a few fields starts from a copy of the
    // stored one.
    levelDeltas[level].monsters[monsterIndex] = delta;
    deltaChanged = true;
}

void RecordMonsterDamageDelta(int monsterIndex, int hitPoints, int level)
{
    MonsterDelta delta = levelDeltas[level].monsters[monsterIndex];
    // Never raises the stored value: after 40, a report of 60 leaves 40.
    if (hitPoints < delta.hitPoints)
        delta.hitPoints = hitPoints;
    RecordMonsterDelta(monsterIndex, delta, level);
}

void RecordMonsterKilledDelta(int monsterIndex, Point cell, int level)
{
    MonsterDelta delta = levelDeltas[level].monsters[monsterIndex];
    delta.cell = cell;
    delta.direction = static_cast<uint8_t>(monsters[monsterIndex].direction);
    // Zero is what makes ApplyMonsterDeltas treat the monster as dead.
    delta.hitPoints = 0;
    RecordMonsterDelta(monsterIndex, delta, level);
}

void RecordPortalDelta(int pnum, const TownPortal &portal)
{
    // Has no single-player check, unlike the item, object and monster records.
    portalDeltas[pnum] = portal;
    deltaChanged = true;
}

bool HasPortalDelta(int pnum)
{
    return portalDeltas[pnum].open;
}

void ClearPortalDelta(int pnum)
{
    RecordPortalDelta(pnum, {});
}

bool LeadsToALevel(const TownPortal &portal)
{
    // Travellers come out in front of it.
    if (!IsOnMap(portal.cell() + Direction::South))
        return false;
    // Ordinary levels and set levels are numbered separately, so each has its own bounds. An
    // ordinary level must also have the type that belongs to its number. A set level is accepted
    // in single player only, with both ends of its ranges excluded.
    if (!portal.onSetLevel)
        return portal.level < LevelCount && portal.levelType == TypeOfLevel(portal.level);
    return IsSinglePlayer() && portal.level > ToInt(SetLevel::None) && portal.level < ToInt(SetLevel::Count)
           && portal.levelType > LevelType::Town && portal.levelType < LevelType::Count;
}

void ReplayObjectCommand(int pnum, CommandId id, int object)
{
    if (id == CommandId::CmdBreakObject)
        SmashBarrel(pnum, object, 0, true, false);
    else
        OperateObjectFromCommand(pnum, id, object);
}

void StoreLevelMonsterDelta()
{
    if (IsSinglePlayer())
        return;
    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        if (pnum != myPlayerIndex)
            players[pnum].loadedAnims = {};
    }
    MyPlayer().levelsVisited[currentLevel] = true;

    // The town stores no monsters or automap, only a new seed, and ApplyLevelDelta likewise
    // restores just its items.
    if (currentLevel == TownLevel) {
        levelSeeds[TownLevel] = static_cast<uint32_t>(NextSeed());
        return;
    }
    for (const int index : ActiveMonsters()) {
        const Monster &monster = monsters[index];
        // The entry of a dead monster is left as RecordMonsterKilledDelta wrote it, with the cell
        // of the death.
        if (monster.hitPoints == 0)
            continue;
        const auto direction = static_cast<uint8_t>(monster.direction);
        // Stores the current hit points as they are, so unlike a damage report this can raise the
        // noted value, say from 40 to 55.
        RecordMonsterDelta(index,
                           {monster.cell(), direction, EncodeEnemy(monster), monster.activity, monster.hitPoints},
                           currentLevel);
    }
    levelAutomaps[currentLevel] = automapSeen;
}

void ApplyLevelDelta()
{
    if (IsSinglePlayer())
        return;
    const LevelDelta &level = levelDeltas[currentLevel];
    applyingLevelDelta = true;
    if (currentLevel != TownLevel) {
        ApplyMonsterDeltas(level);
        automapSeen = levelAutomaps[currentLevel];
    }
    ApplyItemDeltas(level);
    if (currentLevel != TownLevel)
        ApplyObjectDeltas(level);
    applyingLevelDelta = false;
}

} // namespace vrk
