// Keeping the commands that arrive before the level data does. ReplayBufferedCommands runs them.
#pragma once

#include "base/bytes.h"
#include "port/transport.h"

namespace vrk {

void BufferCommand(int sender, ByteSpan record);
void BufferPlayerLeft(int pnum, LeaveReason reason);
void FreeBufferedPackets();

} // namespace vrk
