// Keeping monsters in the same places on every machine: the room left in each packet reports on some of them.
#pragma once

#include "base/bytes.h"

namespace vrk {

struct Monster;

constexpr size_t SyncHeadSize = 38;
// Where the head says how many bytes of monster entries follow it.
constexpr size_t SyncCountOffset = 2;

void ResetMonsterSync();
// Writes a CmdSync record of at most `room` bytes, or nothing.
void AppendSyncRecord(ByteWriter &records, size_t room);

// Whether the current level has a monster in that slot. The town has none.
bool IsMonsterInUse(int index);

// A monster's enemy in one byte: the players first, then the monsters.
uint8_t EncodeEnemy(const Monster &monster);
// Ignores a byte that names nobody on this level.
void SetEncodedEnemy(Monster &monster, uint8_t enemy);

} // namespace vrk
