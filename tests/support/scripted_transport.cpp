/*
 * Takes the place of the network, so that a test can play the other players within its own
 * process. Packets delivered by the test wait in an inbox until the game polls for them, while
 * packets, turns and kicks that the game sends are recorded for the test to read. A mutex guards
 * these records and the state of the peers, but event handlers are called without the transport
 * taking it for them. ScriptedNetwork puts the transport in place for as long as it lives, and its
 * addPeer takes a peer through joining in the order that the game expects.
 */
#include "support/scripted_transport.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "base/text.h"
#include "net/net_game.h"
#include "saves/packed_hero.h"

namespace vrk::test {
namespace {

// The length covers header and records together and is filled in here, so callers may pass a blank
// header. It is stored in 16 bits.
Bytes MakePacket(PacketHeader header, ByteSpan records)
{
    header.length = static_cast<uint16_t>(PacketHeaderSize + records.size());
    ByteWriter packet(NetOrder);
    Transfer(packet, header);
    packet.bytes(records);
    return packet.release();
}

Bytes BigEndian(uint32_t value)
{
    ByteWriter writer(NetOrder);
    writer.uint32(value);
    return writer.release();
}

// Reads what deliverChunks writes: the command's byte, a 16-bit offset and a 16-bit length. With a
// size of 1000, the chunk at 900 with a length of 100 is the last one. Only the first record of a
// packet is looked at.
bool EndsDownload(ByteSpan packet, CommandId id, size_t size)
{
    ByteReader reader(packet, NetOrder);
    reader.skip(PacketHeaderSize);
    if (reader.read<uint8_t>() != ToInt(id))
        return false;
    const size_t offset = reader.read<uint16_t>();
    return offset + reader.read<uint16_t>() == size;
}

} // namespace

void ScriptedTransport::deliverPacket(int sender, ByteSpan packet)
{
    const std::lock_guard lock(mutex_);
    // The bytes are copied, as the caller's buffer may be gone by the time the game polls.
    inbox_.push_back({sender, Bytes(packet.begin(), packet.end())});
}

void ScriptedTransport::deliver(int sender, ByteSpan records)
{
    deliverPacket(sender, MakePacket(HeaderOf(players[sender]), records));
}

void ScriptedTransport::deliverChunks(int sender, CommandId id, ByteSpan data)
{
    // The message limit must exceed both headers together, as the subtraction is unsigned. With
    // room for 400 bytes, 1000 bytes go out as 400, 400 and 200, at offsets 0, 400 and 800; empty
    // data sends nothing.
    const size_t largest = caps.maxMessageSize - PacketHeaderSize - Chunk::HeaderSize;
    for (size_t offset = 0; offset < data.size(); offset += largest) {
        const ByteSpan chunk = data.subspan(offset, std::min(largest, data.size() - offset));
        Bytes record = Record(id, Word{static_cast<int>(offset)}, Word{static_cast<int>(chunk.size())});
        record.insert(record.end(), chunk.begin(), chunk.end());
        deliverPacket(sender, MakePacket({}, record));
    }
}

void ScriptedTransport::raise(NetEventId id, int player, ByteSpan data)
{
    if (handlers_.contains(id))
        handlers_[id]({id, player, data});
}

void ScriptedTransport::setTurn(int player, uint32_t turn)
{
    const std::lock_guard lock(mutex_);
    peers_[player].turn = BigEndian(turn);
}

void ScriptedTransport::stall(int player, bool stalled)
{
    const std::lock_guard lock(mutex_);
    peers_[player].stalled = stalled;
}

void ScriptedTransport::leave(int player, LeaveReason reason)
{
    {
        // The lock ends before the event is raised, so that a handler can call back into the
        // transport or wait for another thread that does.
        const std::lock_guard lock(mutex_);
        peers_.erase(player);
    }
    raise(NetEventId::PlayerLeft, player, BigEndian(static_cast<uint32_t>(reason)));
}

std::vector<Bytes> ScriptedTransport::takeSent()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(sent_, {});
}

// Returns all that was sent so far, not only the download, and empties the record. After about
// twenty seconds it gives up with an empty list and leaves the record as it was.
std::vector<Bytes> ScriptedTransport::awaitDownload(CommandId id, size_t size)
{
    constexpr int PatienceInMilliseconds = 20000;
    for (int waited = 0; waited < PatienceInMilliseconds; waited++) {
        // The sleep comes before the lock, so that the sending thread can get in.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::lock_guard lock(mutex_);
        // takeSent locks again while this lock is held, so mutex_ must be of a kind that its owner
        // can lock twice.
        if (std::ranges::any_of(sent_, [&](const Bytes &packet) { return EndsDownload(packet, id, size); }))
            return takeSent();
    }
    return {};
}

std::vector<uint32_t> ScriptedTransport::sentTurns()
{
    const std::lock_guard lock(mutex_);
    return sentTurns_;
}

std::vector<int> ScriptedTransport::kicked()
{
    const std::lock_guard lock(mutex_);
    return kicked_;
}

bool ScriptedTransport::VNetPollMessage(NetMessage &message)
{
    const std::lock_guard lock(mutex_);
    if (inbox_.empty())
        return false;
    // Kept in a member so that the bytes outlive this call; the next successful poll replaces
    // them.
    received_ = std::move(inbox_.front());
    inbox_.pop_front();
    message = {received_.sender, received_.bytes};
    return true;
}

bool ScriptedTransport::VNetSendMessage(int destination, ByteSpan data)
{
    const std::lock_guard lock(mutex_);
    // A message to all goes both to the inbox and to the record, one to himself only to the inbox,
    // and one to another player only to the record, without its destination.
    if (destination == localPlayer || destination == AllPlayers)
        deliverPacket(localPlayer, data);
    if (destination != localPlayer)
        sent_.emplace_back(data.begin(), data.end());
    return true;
}

bool ScriptedTransport::VNetPollTurns(CollectedTurns &turns)
{
    constexpr auto InGame = static_cast<uint32_t>(TurnStatus::InGame);
    constexpr auto OnTime =
        static_cast<uint32_t>(TurnStatus::TurnArrived) | static_cast<uint32_t>(TurnStatus::Responsive);

    const std::lock_guard lock(mutex_);
    turns.turnStatus[localPlayer] = InGame | OnTime;
    for (const auto &[player, peer] : peers_) {
        // A stalled peer is still in the game but not on time, and one such peer makes the whole
        // poll return false. Each peer's turn is repeated at every poll until setTurn changes it.
        turns.turnStatus[player] = peer.stalled ? InGame : InGame | OnTime;
        turns.turnData[player] = peer.turn;
    }
    return std::ranges::none_of(peers_, [](const auto &entry) { return entry.second.stalled; });
}

bool ScriptedTransport::VNetSendTurn(ByteSpan data)
{
    const std::lock_guard lock(mutex_);
    sentTurns_.push_back(ByteReader(data, NetOrder).read<uint32_t>());
    return true;
}

bool ScriptedTransport::VNetGetProviderCaps(ProviderCaps &result)
{
    result = caps;
    return true;
}

bool ScriptedTransport::VNetRegisterEventHandler(NetEventId id, NetEventHandler handler)
{
    handlers_[id] = handler;
    return true;
}

bool ScriptedTransport::VNetRemoveEventHandler(NetEventId id, NetEventHandler)
{
    handlers_.erase(id);
    return true;
}

bool ScriptedTransport::VNetKickPlayer(int player, LeaveReason reason)
{
    {
        const std::lock_guard lock(mutex_);
        // Recorded under its own short lock, which is released before leave raises the event.
        kicked_.push_back(player);
    }
    leave(player, reason);
    return true;
}

bool ScriptedTransport::VNetGetQueuedOwnTurns(uint32_t &count)
{
    count = caps.turnsInTransit;
    return true;
}

bool ScriptedTransport::VNetGetTurnsInTransit(uint32_t &count)
{
    count = 0;
    return true;
}

// The old factory is saved before the body replaces it, and the destructor puts it back. Nested
// instances must therefore end in reverse order.
ScriptedNetwork::ScriptedNetwork() : previous_(netTransportFactory)
{
    netTransportFactory = [](int, const ProgramRecord &,
                             const InterfaceCallbacks &) -> std::unique_ptr<net::abstract_net> {
        return std::make_unique<ScriptedTransport>();
    };
}

ScriptedNetwork::~ScriptedNetwork()
{
    netTransportFactory = previous_;
}

void ScriptedNetwork::addPeer(int pnum, const char *name, Point cell) const
{
    // The peer's hero is a copy of the local one under another name. PackHero reads the name from
    // the player, so it is swapped in for the packing and restored from this copy before any
    // packet is processed.
    const std::string ownName = MyPlayer().name;
    PackedHero hero;
    CopyText(MyPlayer().name, name);
    PackHero(hero, myPlayerIndex, true);
    CopyText(MyPlayer().name, ownName);

    (*this)->setTurn(pnum, 0);
    (*this)->deliverChunks(pnum, CommandId::CmdPlayerInfo, hero);
    // The hero's data is processed before his arrival is announced, so that the game already knows
    // who arrives.
    ProcessIncomingPackets();
    (*this)->deliver(pnum, Record(CommandId::CmdPlayerArrived, cell, Word{currentLevel}));
    ProcessIncomingPackets();
}

} // namespace vrk::test
