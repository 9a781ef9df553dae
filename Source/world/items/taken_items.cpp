/*
 * Keeps an unordered list of recently taken items, each with the time it was taken. Expired
 * records leave when a lookup passes them or the whole list is cleared. While the array is full,
 * RecordTakenItem adds nothing.
 */
#include "world/items/taken_items.h"

#include <array>

#include "port/clock.h"
#include "world/items/floor_items.h"

namespace vrk {

namespace {

constexpr uint32_t TakenItemLifetimeMs = 6000;

struct TakenItemRecord {
    ItemIdentity identity;
    uint32_t takenAt;
};

std::array<TakenItemRecord, MaxFloorItems> takenItemRecords;
int takenItemRecordCount;

void RemoveRecord(int index)
{
    takenItemRecords[index] = takenItemRecords[--takenItemRecordCount];
}

// Drops the expired records that it passes.
int FindLiveRecord(const ItemIdentity &identity)
{
    const uint32_t now = GetTicks();
    for (int i = 0; i < takenItemRecordCount;) {
        // The unsigned subtraction stays right when the tick counter wraps. After a removal i
        // stays put, because the last record has moved into its place.
        if (now - takenItemRecords[i].takenAt > TakenItemLifetimeMs)
            RemoveRecord(i);
        else if (takenItemRecords[i].identity == identity)
            return i;
        else
            i++;
    }
    return -1;
}

} // namespace

void ClearTakenItemRecords()
{
    takenItemRecordCount = 0;
}

void RecordTakenItem(const ItemIdentity &identity)
{
    if (takenItemRecordCount < MaxFloorItems)
        takenItemRecords[takenItemRecordCount++] = {identity, GetTicks()};
}

bool CheckTakenItemRecord(const ItemIdentity &identity)
{
    return FindLiveRecord(identity) < 0;
}

void ForgetTakenItem(const ItemIdentity &identity)
{
    if (const int index = FindLiveRecord(identity); index >= 0)
        RemoveRecord(index);
}

} // namespace vrk
