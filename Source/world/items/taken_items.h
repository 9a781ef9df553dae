// The floor items handed out in the last few seconds, so that two requests for one item do not both succeed.
#pragma once

#include "world/items/item.h"

namespace vrk {

void ClearTakenItemRecords();
void RecordTakenItem(const ItemIdentity &identity);
// True if the item may be taken: nobody has just had it.
bool CheckTakenItemRecord(const ItemIdentity &identity);
void ForgetTakenItem(const ItemIdentity &identity);

} // namespace vrk
