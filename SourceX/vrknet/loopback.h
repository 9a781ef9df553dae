// The transport of a game that nobody else can reach.
#pragma once

#include <deque>
#include <vector>

#include "port/transport.h"

namespace vrk::net {

// Hands the local player's messages back to it, and accepts and drops everything else.
// It needs no lock: the download thread only sends to other players, which never touches the queue.
class loopback : public abstract_net {
public:
    int create_game(std::string_view bindAddress, std::string_view name, std::string_view password) override;
    int join(std::string_view address, std::string_view password) override;

    bool VNetPollMessage(NetMessage &message) override;
    bool VNetSendMessage(int destination, std::span<const uint8_t> data) override;
    bool VNetGetProviderCaps(ProviderCaps &caps) override;
    bool VNetGetQueuedOwnTurns(uint32_t &count) override;
    bool VNetGetTurnsInTransit(uint32_t &count) override;

    bool VNetPollTurns(CollectedTurns &) override { return true; }
    bool VNetSendTurn(std::span<const uint8_t>) override { return true; }
    bool VNetRegisterEventHandler(NetEventId, NetEventHandler) override { return true; }
    bool VNetRemoveEventHandler(NetEventId, NetEventHandler) override { return true; }
    bool VNetQuitGame(LeaveReason) override { return true; }
    bool VNetKickPlayer(int, LeaveReason) override { return true; }
    void store_game_info(const GameSettings &) override {}

private:
    static constexpr int LocalPlayer = 0;

    std::deque<std::vector<uint8_t>> queue_;
    std::vector<uint8_t> received_;
};

} // namespace vrk::net
