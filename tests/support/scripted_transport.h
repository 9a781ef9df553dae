// A transport whose other players are played by the test.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "net/records.h"
#include "port/transport.h"

namespace vrk::test {

// Echoes to the local player like the loopback. The test delivers the others' packets and turns, and reads what
// the game has sent them. Any thread may call it.
class ScriptedTransport final : public net::abstract_net {
public:
    // Set before the game starts.
    int localPlayer = 0;
    ProviderCaps caps{512, MaxNetPlayers, 1000000, 10, 1};

    // Any bytes at all, as a packet.
    void deliverPacket(int sender, ByteSpan packet);
    // Records, behind a header that reports the sender as this machine knows it.
    void deliver(int sender, ByteSpan records);
    // Data in chunks, as a download thread sends it.
    void deliverChunks(int sender, CommandId id, ByteSpan data);
    void raise(NetEventId id, int player, ByteSpan data);

    // A player is in the game from its first turn, and sends that turn until it is given another.
    void setTurn(int player, uint32_t turn);
    void stall(int player, bool stalled = true);
    void leave(int player, LeaveReason reason);

    // The packets sent to other players since the last call.
    std::vector<Bytes> takeSent();
    // The same, once a download that ends with this id and is this long has gone out completely.
    std::vector<Bytes> awaitDownload(CommandId id, size_t size);
    std::vector<uint32_t> sentTurns();
    std::vector<int> kicked();

    int create_game(std::string_view, std::string_view, std::string_view) override { return localPlayer; }
    int join(std::string_view, std::string_view) override { return localPlayer; }
    void store_game_info(const GameSettings &) override {}
    bool VNetQuitGame(LeaveReason) override { return true; }

    bool VNetPollMessage(NetMessage &message) override;
    bool VNetSendMessage(int destination, ByteSpan data) override;
    bool VNetPollTurns(CollectedTurns &turns) override;
    bool VNetSendTurn(ByteSpan data) override;
    bool VNetGetProviderCaps(ProviderCaps &result) override;
    bool VNetRegisterEventHandler(NetEventId id, NetEventHandler handler) override;
    bool VNetRemoveEventHandler(NetEventId id, NetEventHandler handler) override;
    bool VNetKickPlayer(int player, LeaveReason reason) override;
    bool VNetGetQueuedOwnTurns(uint32_t &count) override;
    bool VNetGetTurnsInTransit(uint32_t &count) override;

private:
    struct Packet {
        int sender;
        Bytes bytes;
    };
    struct Peer {
        Bytes turn;
        bool stalled = false;
    };

    std::recursive_mutex mutex_;
    std::deque<Packet> inbox_;
    Packet received_;
    std::vector<Bytes> sent_;
    std::vector<uint32_t> sentTurns_;
    std::vector<int> kicked_;
    std::map<int, Peer> peers_;
    std::map<NetEventId, NetEventHandler> handlers_;
};

// While one of these lives, games start on a scripted transport.
class ScriptedNetwork {
public:
    ScriptedNetwork();
    ~ScriptedNetwork();

    // From the hero dialog on.
    ScriptedTransport *operator->() const { return static_cast<ScriptedTransport *>(netTransport.get()); }

    // Brings a copy of the local hero into the game as that player, on the local hero's level.
    void addPeer(int pnum, const char *name, Point cell) const;

private:
    decltype(netTransportFactory) previous_;
};

// A record from its bytes; Word splits a 16-bit field.
struct Word {
    int value;
};

template <class... Fields> Bytes Record(CommandId id, Fields... fields)
{
    ByteWriter record = StartCommand(id);
    [[maybe_unused]] const auto write = [&](auto field) {
        if constexpr (std::is_same_v<decltype(field), Word>)
            record.uint16(field.value);
        else if constexpr (std::is_same_v<decltype(field), Point>)
            Transfer(record, field);
        else
            record.uint8(field);
    };
    (write(fields), ...);
    return record.release();
}

} // namespace vrk::test
