/*
 * Stands in for a network with one player on it. Messages to that player or to everyone are copied
 * into a queue, and each poll takes out the oldest. Creating a game always gives player 0, while
 * joining one ends the program.
 */
#include "vrknet/loopback.h"

#include <cstdio>
#include <cstdlib>

#include "port/fatal.h"

namespace vrk::net {

int loopback::create_game(std::string_view, std::string_view, std::string_view)
{
    return LocalPlayer;
}

int loopback::join(std::string_view, std::string_view)
{
    std::fprintf(stderr, "ABORT: %s @ %s:%d\n", "join", RepositoryPath(__FILE__), __LINE__);
    std::abort();
}

bool loopback::VNetPollMessage(NetMessage &message)
{
    if (queue_.empty())
        return false;
    // The bytes are moved out before the pop destroys their element, and received_ holds them
    // until the next message is taken.
    received_ = std::move(queue_.front());
    queue_.pop_front();
    message = {LocalPlayer, received_};
    return true;
}

bool loopback::VNetSendMessage(int destination, std::span<const uint8_t> data)
{
    if (destination == LocalPlayer || destination == AllPlayers)
        queue_.emplace_back(data.begin(), data.end());
    return true;
}

bool loopback::VNetGetProviderCaps(ProviderCaps &caps)
{
    caps = {
        .maxMessageSize = 512,
        .maxPlayers = MaxNetPlayers,
        .bytesPerSecond = 1000000,
        .turnsPerSecond = 10,
        .turnsInTransit = 1,
    };
    return true;
}

bool loopback::VNetGetQueuedOwnTurns(uint32_t &count)
{
    count = 0;
    return true;
}

bool loopback::VNetGetTurnsInTransit(uint32_t &count)
{
    count = 0;
    return true;
}

} // namespace vrk::net
