// Gathering command records and sending them in packets.
#pragma once

#include "base/bytes.h"
#include "net/command_id.h"

namespace vrk {

// From the transport's capabilities: the size of a packet of commands, and of one of bulk data.
extern size_t maxPacketSize;
extern size_t maxMessageSize;

void ClearCommandBuffers();

// Both keep the record for the other players, unless their buffer is full, and send it to the local player in any
// case.
void QueueUrgentCommand(ByteSpan record);
void QueueNormalCommand(ByteSpan record);

// Sends the other players as many waiting records as fit, and fills the packet up with monster positions.
void FlushCommandPacket();
// At the end of a turn: sends a packet unless one has left during it and nothing urgent waits.
void FlushAtTurnBoundary();

// Sends records in a packet of their own, past the buffers.
void SendPacket(int destination, ByteSpan records, const char *failureTag);
// Sends the data in chunks. Safe on the download thread.
void SendLargeBuffer(int destination, CommandId id, ByteSpan data);

// After a transport call failed: notes that the game is gone or, for an error that nobody expects, is fatal.
void ReportNetFailure(const char *tag);

} // namespace vrk
