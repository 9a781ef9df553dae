// The fixture of tests in which the other players are scripted.
#pragma once

#include <algorithm>

#include "net/net_game.h"
#include "saves/packed_hero.h"
#include "support/game_test.h"
#include "support/scripted_transport.h"
#include "support/stage.h"
#include "ui/player_messages.h"

namespace vrk {

using enum CommandId;

class NetTest : public GameTest {
protected:
    static constexpr int Peer = 1;

    static Player &peer() { return players[Peer]; }

    // On a bare level 1, with the peer two cells from the hero.
    void StartWithPeer()
    {
        StartGame({.level = 1, .multiplayer = true});
        ClearStage();
        network.addPeer(Peer, "Guest", StageCentre + Point{2, 0});
        // The hero goes out to everybody at the start and then to the newcomer, in chunks, from the download thread.
        // Once its last chunk has left, nothing more is on its way that a test does not send itself.
        network->awaitDownload(CmdPlayerInfoReply, PackedHeroSize);
    }

    void Receive(ByteSpan records, int sender = Peer)
    {
        network->deliver(sender, records);
        ProcessIncomingPackets();
    }

    static int CountMessages(std::string_view text)
    {
        return static_cast<int>(
            std::ranges::count_if(playerMessages, [&](const PlayerMessage &each) { return each.text == text; }));
    }

    ScriptedNetwork network;
};

inline Bytes operator+(Bytes first, const Bytes &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace vrk
