#include "net/command_buffering.h"

#include "net/dispatch.h"
#include "net/net_game.h"
#include "net/net_state.h"
#include "net/records.h"
#include "net/roster.h"
#include "net/send.h"

namespace vrk {
namespace {

constexpr size_t BlockSize = 32000;
constexpr int Nobody = -1;

// Records as they came, each sender's behind a CmdSwitchSender. None spans two blocks.
std::vector<Bytes> bufferedPackets;
int bufferedSender = Nobody;

void Append(ByteSpan record)
{
    if (bufferedPackets.empty() || bufferedPackets.back().size() + record.size() > BlockSize)
        bufferedPackets.emplace_back();
    bufferedPackets.back().insert(bufferedPackets.back().end(), record.begin(), record.end());
}

// Returns the record's length, or 0 if the rest of its block cannot be read.
size_t ReplayRecord(ByteSpan records, int &sender)
{
    ByteReader reader(records, NetOrder);
    const auto id = static_cast<CommandId>(reader.read<uint8_t>());
    if (id != CommandId::CmdSwitchSender && id != CommandId::CmdPlayerLeft) {
        // A record that came between two chunks of its sender's hero is refused, but the rest must still run.
        DispatchCommand(sender, records);
        return IsPlayerIndex(sender) ? CommandSize(records) : 0;
    }

    int pnum = 0;
    LeaveReason reason{};
    reader.uint8(pnum, 0, MaxPlayers - 1);
    if (id == CommandId::CmdPlayerLeft)
        reader.uint32(reason);
    if (!reader.ok())
        return 0;
    if (id == CommandId::CmdPlayerLeft)
        RemoveLeaver(pnum, reason);
    else
        sender = pnum;
    return reader.position();
}

} // namespace

void BufferCommand(int sender, ByteSpan record)
{
    if (sender != bufferedSender) {
        bufferedSender = sender;
        Append(Bytes{static_cast<uint8_t>(CommandId::CmdSwitchSender), static_cast<uint8_t>(sender)});
    }
    Append(record);
}

void BufferPlayerLeft(int pnum, LeaveReason reason)
{
    ByteWriter record = StartCommand(CommandId::CmdPlayerLeft);
    record.uint8(pnum);
    record.uint32(reason);
    BufferCommand(pnum, record.data());
}

void FreeBufferedPackets()
{
    bufferedPackets.clear();
    bufferedSender = Nobody;
}

void ReplayBufferedCommands()
{
    commandBufferMode = CommandBufferMode::Replaying;
    int sender = Nobody;
    for (ByteSpan records : bufferedPackets) {
        while (const size_t size = records.empty() ? 0 : ReplayRecord(records, sender))
            records = records.subspan(size);
    }
    commandBufferMode = CommandBufferMode::Normal;
    FreeBufferedPackets();
}

} // namespace vrk
