// Taking packets from the transport.
#include "net/handlers.h"
#include "net/net_game.h"
#include "net/net_state.h"
#include "net/roster.h"
#include "net/send.h"
#include "world/levels/map.h"
#include "world/players/player_grid.h"
#include "world/players/player_walk.h"

namespace vrk {
namespace {

// A player who is further than this from where it says it is doesn't walk there, but is put there.
constexpr int LargestDrift = 3;

// Takes the player's marks off the grid while its cell is still the old one, and sets them again
// after both cells have changed.
void JumpTo(int pnum, Point cell)
{
    ClearPlrFromGrid(pnum);
    SetPlayerOld(pnum);
    players[pnum].setCell(cell);
    players[pnum].setFutureCell(cell);
    MarkPlayerCell(pnum);
}

void FollowReportedPosition(int pnum, const PacketHeader &header)
{
    Player &player = players[pnum];
    // Away from this level there is no grid to keep in step, so the cells are simply taken over.
    if (!IsOnThisLevel(player) || player.levelChanging) {
        player.setCell(header.cell);
        player.setFutureCell(header.cell);
        player.setTargetCell(header.target);
        return;
    }
    // An occupied cell is not jumped to; the player then walks from where it stands.
    if (CellDistance(player.cell(), header.cell) > LargestDrift && playerMap[header.cell] == 0)
        JumpTo(pnum, header.cell);
    if (CellDistance(player.cell(), player.futureCell()) > 1)
        player.setFutureCell(player.cell());
    MakePlrPath(pnum, header.target, PathEnd::OnTarget);
}

void TakeOverHeader(int sender, const PacketHeader &header)
{
    Player &player = players[sender];
    player.setReportedCell(header.cell);
    // The local player's own values are newer than those in a packet that comes back to it.
    if (sender == myPlayerIndex)
        return;
    player.hitPoints = header.hitPoints;
    player.maxHitPoints = header.maxHitPoints;
    player.baseStrength = header.baseStrength;
    player.baseMagic = header.baseMagic;
    player.baseDexterity = header.baseDexterity;
    // While commands are being buffered, nobody is moved, and neither is a player without hit
    // points.
    if (commandBufferMode != CommandBufferMode::Buffering && player.active && header.hitPoints != 0)
        FollowReportedPosition(sender, header);
}

void ProcessPacket(const NetMessage &packet)
{
    ByteReader reader(packet.data, NetOrder);
    PacketHeader header;
    Transfer(reader, header);
    // The length in the header must match what arrived, so a packet cut short changes nothing, not
    // even hit points.
    if (!reader.ok() || !IsPlayerIndex(packet.sender) || header.length != packet.data.size())
        return;
    TakeOverHeader(packet.sender, header);
    // The dispatcher returns the length of each record, which leads to the next; 0 ends the
    // packet.
    while (const size_t size = DispatchCommand(packet.sender, reader.rest()))
        reader.skip(size);
}

} // namespace

void ProcessIncomingPackets()
{
    ProcessLeftPlayers();
    RunDueDelayedCommands();
    for (NetMessage packet{}; netTransport->VNetPollMessage(packet);) {
        ProcessLeftPlayers();
        ProcessPacket(packet);
    }
    lastErrorCode = NetError::NothingWaiting;
}

} // namespace vrk
