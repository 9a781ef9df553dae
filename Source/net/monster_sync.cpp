/*
 * Keeps monsters alike on the machines of a level by adding a record about a few of them to
 * outgoing packets. Countdowns, one for each monster, decide which are due, so that monsters far
 * from the player get their turn too. On arrival each entry is weighed against the local player's
 * own distance, and the monster steps or jumps only if the sender is better placed. The level's
 * delta is updated in either case.
 */
#include "net/monster_sync.h"

#include <algorithm>
#include <cstdlib>

#include "engine/direction_to.h"
#include "net/handlers.h"
#include "net/level_deltas.h"
#include "world/levels/map.h"
#include "world/monsters/modes.h"
#include "world/monsters/movement.h"

namespace vrk {
namespace {

// Monster, two coordinates, enemy and distance, a byte each.
constexpr size_t SyncEntrySize = 5;
constexpr uint8_t NoItem = 0xFF;
constexpr int FarthestReported = 255;

// The entries that go to the monsters that have waited longest; the rest go to the nearest.
constexpr int EntriesByAge = 2;
// Added to the distance, so that dormant monsters rank behind alert ones.
constexpr int DormantPenalty = 0x1000;

// A monster's countdown falls with every packet while it is alert. It is due again once below JustSent.
constexpr uint16_t JustSent = 0xFFFE;
// The countdown of a dormant monster stands still, so after one report it is not due again until
// it has woken up and two packets have passed.
constexpr uint16_t JustSentDormant = 0xFFFF;

struct SyncEntry {
    int monster = 0;
    Point cell;
    uint8_t enemy = 0;
    int distance = 0; // From the sender's player.
};

// Indexed by monster, not by list position. The lower the value, the longer the monster has
// waited.
std::array<uint16_t, MaxMonsters> sendCountdowns;
int scanStart;
int nextFloorItem;
int nextBodySlot;

template <class Stream> void Transfer(Stream &stream, SyncEntry &entry)
{
    stream.uint8(entry.monster, 0, MaxMonsters - 1);
    Transfer(stream, entry.cell);
    stream.uint8(entry.enemy);
    stream.uint8(entry.distance);
}

int DistanceFromLocalPlayer(const Monster &monster)
{
    return std::abs(monster.x - MyPlayer().x) + std::abs(monster.y - MyPlayer().y);
}

// No machine applies the two items of the head, but they belong to the record.

void WriteNextFloorItem(ByteWriter &record)
{
    PutItemRecord place;
    int index = NoItem;
    if (floorItemCount > 0) {
        // The list may have become shorter since the last packet.
        nextFloorItem %= floorItemCount;
        index = floorItemList[nextFloorItem++];
        place = {items[index].cell(), DescribeItem(items[index])};
    }
    // The two fields are sent for gold and ears alone.
    if (place.item.baseIndex != ItemBase::Gold && place.item.baseIndex != ItemBase::Ear) {
        place.item.value = 0;
        place.item.earData = 0;
    }
    record.uint8(index);
    Transfer(record, place);
}

void WriteNextBodySlot(ByteWriter &record)
{
    const ItemInstance &worn = MyPlayer().bodyItems[static_cast<BodySlot>(nextBodySlot)];
    ItemDescription item = worn.isEmpty() ? ItemDescription{} : DescribeItem(worn);
    record.uint8(worn.isEmpty() ? NoItem : nextBodySlot);
    TransferIdentity(record, item);
    nextBodySlot = (nextBodySlot + 1) % ToInt(BodySlot::Count);
}

// The list position of the due monster with the lowest rank, the first of equals counting from a list position; -1
// when none is due.
template <class Rank> int PickDueMonster(int firstPosition, Rank rank)
{
    int best = -1;
    for (int i = 0; i < activeMonsterCount; i++) {
        // Wraps around the list: from position 3 of 5 monsters the order is 3, 4, 0, 1, 2. The
        // first position may therefore lie past the end.
        const int position = (firstPosition + i) % activeMonsterCount;
        const int index = activeMonsterList[position];
        if (sendCountdowns[index] < JustSent && (best == -1 || rank(index) < rank(activeMonsterList[best])))
            best = position;
    }
    return best;
}

// The next search starts behind the monster found, so that of those that have waited as long each has its turn.
int PickLongestWaiting()
{
    const int position = PickDueMonster(scanStart, [](int index) { return sendCountdowns[index]; });
    if (position == -1)
        return -1;
    scanStart = position + 1;
    return activeMonsterList[position];
}

int PickNearest()
{
    const int position = PickDueMonster(0, [](int index) {
        return DistanceFromLocalPlayer(monsters[index]) + (monsters[index].activity == 0 ? DormantPenalty : 0);
    });
    return position == -1 ? -1 : activeMonsterList[position];
}

Bytes WriteEntries(size_t room)
{
    for (const int index : ActiveMonsters()) {
        // Stops at 0, since one step further would wrap to 0xFFFF and look like a report just
        // sent.
        if (monsters[index].activity != 0 && sendCountdowns[index] != 0)
            sendCountdowns[index]--;
    }

    ByteWriter entries(NetOrder);
    // With room for 23 bytes, four entries fit: two for the longest waiting and two for the
    // nearest.
    for (int count = 0; entries.position() + SyncEntrySize <= room; count++) {
        const int index = count < EntriesByAge ? PickLongestWaiting() : PickNearest();
        if (index == -1)
            break;
        const Monster &monster = monsters[index];
        const bool alert = monster.activity != 0;
        // A dormant monster is reported at the farthest distance, so a machine whose player is
        // nearer than that keeps its own view of it.
        const int distance = alert ? std::min(DistanceFromLocalPlayer(monster), FarthestReported) : FarthestReported;
        SyncEntry entry{index, monster.cell(), EncodeEnemy(monster), distance};
        Transfer(entries, entry);
        // Neither value is below JustSent, which also keeps the monster from being picked twice
        // for one packet.
        sendCountdowns[index] = alert ? JustSent : JustSentDormant;
    }
    return entries.release();
}

// The machine whose player is nearer to the monster knows better; of two as near, the one with the lower index.
bool SenderKnowsBetter(int sender, const SyncEntry &entry)
{
    // Limited like the distance in the entry. Otherwise 300 here against a reported 255 would make
    // the sender seem nearer when both are just far away.
    const int distance = std::min(DistanceFromLocalPlayer(monsters[entry.monster]), FarthestReported);
    return entry.distance < distance || (entry.distance == distance && sender < myPlayerIndex);
}

void JumpTo(Monster &monster, const SyncEntry &entry)
{
    // Marks are cleared while the monster still has its old cell.
    M_ClearGridMarks(entry.monster);
    monster.placeAt(entry.cell);
    monsterMap[entry.cell] = entry.monster + 1;
    // The enemy comes first, as the direction to stand in is taken from its cell.
    SetEncodedEnemy(monster, entry.enemy);
    M_BeginStand(entry.monster, DirectionTo(entry.cell, monster.enemyCell()));
    monster.activity = FullyAlert;
}

void StepToward(Monster &monster, const SyncEntry &entry)
{
    const Direction direction = DirectionTo(monster.cell(), entry.cell);
    // A step under way is finished first; later reports bring the next one.
    if (IsWalking(monster.mode) || !DirOK(entry.monster, direction))
        return;
    M_WalkDir(entry.monster, direction);
    monster.activity = FullyAlert;
}

void FollowReport(const SyncEntry &entry)
{
    constexpr int WalkingRange = 2;
    Monster &monster = monsters[entry.monster];
    const bool held = monster.mode == MonsterMode::Charge || monster.mode == MonsterMode::Stone;
    // Compared with the cell the monster is walking to, so one already on its way there is left
    // alone. A charging or petrified monster is not moved, but still gets the reported enemy.
    if (entry.cell != monster.futureCell() && !held) {
        if (CellDistance(entry.cell, monster.cell()) <= WalkingRange)
            StepToward(monster, entry);
        else if (monsterMap[entry.cell] == 0)
            JumpTo(monster, entry);
    }
    SetEncodedEnemy(monster, entry.enemy);
}

void NoteReport(const SyncEntry &entry, int level)
{
    MonsterDelta delta = levelDeltas[level].monsters[entry.monster];
    // A report that comes late must not bring a dead monster back. Unharmed is -1 and so counts as
    // alive.
    if (delta.hitPoints != 0) {
        delta.cell = entry.cell;
        delta.enemy = entry.enemy;
        delta.activity = FullyAlert;
    }
    RecordMonsterDelta(entry.monster, delta, level);
}

} // namespace

void ResetMonsterSync()
{
    constexpr int ScanStartSpacing = 16; // So that the players begin with different monsters.
    sendCountdowns.fill(JustSentDormant);
    // Player 2 begins at position 32, which PickDueMonster wraps to the length of the list.
    scanStart = ScanStartSpacing * myPlayerIndex;
    nextFloorItem = 0;
    nextBodySlot = 0;
}

void AppendSyncRecord(ByteWriter &records, size_t room)
{
    if (activeMonsterCount == 0 || room < SyncHeadSize + SyncEntrySize)
        return;
    // Written ahead of the head, which needs their size.
    const Bytes entries = WriteEntries(room - SyncHeadSize);
    records.uint8(CommandId::CmdSync);
    records.uint8(currentLevel);
    records.uint16(entries.size());
    records.skip(sizeof(uint16_t));
    WriteNextFloorItem(records);
    WriteNextBodySlot(records);
    records.bytes(entries);
}

void ApplySyncRecord(Command &command)
{
    const int level = command.byteBelow(LevelCount);
    // Passes over the size and the two items. The id byte has been read already, hence one less
    // than the head.
    command.fields.seek(SyncHeadSize - sizeof(CommandId));
    while (command.ok() && command.fields.remaining() >= SyncEntrySize) {
        ByteReader reader(command.fields.take(SyncEntrySize), NetOrder);
        SyncEntry entry;
        Transfer(reader, entry);
        // Each entry was cut out at its fixed size, so a bad one does not shift those after it.
        if (!reader.ok())
            continue;
        if (level == currentLevel && IsMonsterInUse(entry.monster) && monsters[entry.monster].hitPoints > 0
            && SenderKnowsBetter(command.sender, entry))
            FollowReport(entry);
        NoteReport(entry, level);
    }
}

bool IsMonsterInUse(int index)
{
    // In town no monster counts as in use, whatever the list holds.
    return currentLevel != TownLevel && std::ranges::count(ActiveMonsters(), index) != 0
           && monsters[index].type != nullptr;
}

uint8_t EncodeEnemy(const Monster &monster)
{
    // Players keep their index and monsters follow: monster 7 becomes MaxPlayers + 7.
    return static_cast<uint8_t>(monster.enemy + (monster.flags.has(MonsterFlag::EnemyIsMonster) ? MaxPlayers : 0));
}

void SetEncodedEnemy(Monster &monster, uint8_t enemy)
{
    const bool isMonster = enemy >= MaxPlayers;
    const int index = isMonster ? enemy - MaxPlayers : enemy;
    // The monster may not exist here; the old enemy then stays.
    if (isMonster && !IsMonsterInUse(index))
        return;
    monster.flags.set(MonsterFlag::EnemyIsMonster, isMonster);
    monster.enemy = index;
    monster.setEnemyCell(isMonster ? monsters[index].futureCell() : players[index].futureCell());
}

} // namespace vrk
