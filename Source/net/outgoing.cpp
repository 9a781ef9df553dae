/*
 * Gathers command records into packets and sends them, and bulk data in chunks, through the
 * transport. Queued records wait in an urgent and a normal buffer until FlushCommandPacket moves
 * those that fit into one packet, urgent ones first. Each queued record also goes at once to the
 * local player in a packet of its own. packetSent remembers whether the turn has had its packet:
 * the first urgent command leaves immediately, and later ones wait for the next flush.
 */
#include "net/outgoing.h"

#include <algorithm>

#include "net/monster_sync.h"
#include "net/net_state.h"
#include "net/records.h"
#include "port/fatal.h"
#include "port/transport.h"

namespace vrk {

size_t maxPacketSize;
size_t maxMessageSize;

namespace {

// Records in the order in which they were queued, each behind a byte with its length.
class CommandBuffer {
public:
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    // A record may have at most 255 bytes, as its length is kept in one byte. One that doesn't fit
    // is dropped whole: with 4000 bytes waiting, a record of 94 is taken and one of 95 is not.
    void append(ByteSpan record)
    {
        if (entries_.size() + record.size() + Overhead > Capacity)
            return;
        entries_.push_back(static_cast<uint8_t>(record.size()));
        entries_.insert(entries_.end(), record.begin(), record.end());
    }

    // Stops at the first record that would take the writer past `limit`, so that none overtakes another.
    void moveInto(ByteWriter &records, size_t limit)
    {
        // With records of 10, 30 and 5 bytes and a limit of 35 on an empty writer, only the first
        // is moved: the second would reach 40, and the third stays behind it. taken is then 11, as
        // it counts the length byte.
        size_t taken = 0;
        while (taken < entries_.size() && records.position() + entries_[taken] <= limit) {
            records.bytes(ByteSpan(entries_).subspan(taken + 1, entries_[taken]));
            taken += 1 + entries_[taken];
        }
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<ptrdiff_t>(taken));
    }

private:
    static constexpr size_t Capacity = 4096;
    static constexpr size_t Overhead = 2; // The length byte, and one that is kept for an end mark.

    Bytes entries_;
};

CommandBuffer urgentCommands;
CommandBuffer normalCommands;
bool packetSent;

bool Transmit(int destination, PacketHeader header, ByteSpan records, const char *failureTag)
{
    header.length = static_cast<uint16_t>(PacketHeaderSize + records.size());
    ByteWriter packet(NetOrder);
    Transfer(packet, header);
    packet.bytes(records);
    if (netTransport == nullptr || netTransport->VNetSendMessage(destination, packet.data()))
        return true;
    ReportNetFailure(failureTag);
    return false;
}

void EchoCommandLocally(ByteSpan record)
{
    SendPacket(myPlayerIndex, record, "VNetSendMessage0");
}

} // namespace

void ClearCommandBuffers()
{
    urgentCommands.clear();
    normalCommands.clear();
    packetSent = false;
}

void QueueUrgentCommand(ByteSpan record)
{
    urgentCommands.append(record);
    EchoCommandLocally(record);
    if (!packetSent)
        FlushCommandPacket();
}

void QueueNormalCommand(ByteSpan record)
{
    normalCommands.append(record);
    EchoCommandLocally(record);
}

void FlushCommandPacket()
{
    // Without this, the unsigned subtraction below would wrap round to an enormous room.
    if (maxPacketSize < PacketHeaderSize) // Between games.
        return;
    packetSent = true;
    const size_t room = maxPacketSize - PacketHeaderSize;
    ByteWriter records(NetOrder);
    urgentCommands.moveInto(records, room);
    normalCommands.moveInto(records, room);
    // A packet of 150 bytes has room for 131; after 60 bytes of commands, 71 are left for
    // monsters.
    AppendSyncRecord(records, room - records.position());
    SendPacket(AllOtherPlayers, records.data(), "VNetSendMessage");
}

void FlushAtTurnBoundary()
{
    // Sends even with both buffers empty, because the header still brings the others this hero's
    // position and life.
    if (!packetSent || !urgentCommands.empty())
        FlushCommandPacket();
    packetSent = false;
}

void SendPacket(int destination, ByteSpan records, const char *failureTag)
{
    Transmit(destination, HeaderOf(MyPlayer()), records, failureTag);
}

// A message size of 512 leaves 488 bytes per chunk, so 1000 bytes go out as 488, 488 and 24. The
// header stays empty because this may run on the download thread, away from the hero's changing
// state. The first failure ends the transfer.
void SendLargeBuffer(int destination, CommandId id, ByteSpan data)
{
    const size_t largestChunk = maxMessageSize - PacketHeaderSize - Chunk::HeaderSize;
    for (size_t offset = 0; offset < data.size(); offset += largestChunk) {
        const ByteSpan chunk = data.subspan(offset, std::min(largestChunk, data.size() - offset));
        ByteWriter record = StartCommand(id);
        record.uint16(offset);
        record.uint16(chunk.size());
        record.bytes(chunk);
        if (!Transmit(destination, {}, record.data(), "VNetSendMessage2"))
            return;
    }
}

void ReportNetFailure(const char *tag)
{
    if (lastErrorCode == NetError::GameTerminated || lastErrorCode == NetError::NotInGame)
        gameEnded = true;
    else if (lastErrorCode != NetError::InvalidPlayer)
        FatalError("%s:\n%s", tag, PlatformErrorText());
}

} // namespace vrk
