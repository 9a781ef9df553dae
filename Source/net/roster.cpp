/*
 * Keeps one record per player slot for heroes in transfer and for departures not yet acted on.
 * Chunks of a hero gather in the record until PackedHeroSize bytes are in, and then the hero is
 * unpacked into players. CmdPlayerInfo is answered with the local hero; a hero from a reply
 * becomes active at once, while a newcomer's waits for OnPlayerArrived. Departures take two steps
 * as well: the transport event notes them, and ProcessLeftPlayers later buffers them or calls
 * RemoveLeaver. Activate and Deactivate change a player's active flag and playersInGame together.
 */
#include "net/roster.h"

#include <algorithm>
#include <optional>

#include "net/command_buffering.h"
#include "net/deltas.h"
#include "net/downloads.h"
#include "net/handlers.h"
#include "net/level_data.h"
#include "net/net_state.h"
#include "net/send.h"
#include "net/turns.h"
#include "saves/packed_hero.h"
#include "ui/player_messages.h"
#include "world/levels/lighting.h"
#include "world/levels/portals.h"
#include "world/missiles/missile.h"
#include "world/players/level_change.h"
#include "world/players/player.h"
#include "world/players/player_death.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"

namespace vrk {

GameSettings gameSettings;

namespace {

struct Peer {
    bool joinedLate = false;
    std::optional<LeaveReason> departure; // Reported, and not yet acted on.
    PackedHero hero{};
    // Also the offset that the next chunk must have.
    size_t heroBytes = 0; // Of a transfer that is under way.
};

std::array<Peer, MaxPlayers> peers;

void Activate(Player &player, bool isNewcomer)
{
    player.active = true;
    playersInGame++;
    if (isNewcomer)
        AddPlayerMessage("Player '%s' (level %d) just joined the game", player.name, player.charLevel);
    else
        AddPlayerMessage("Player '%s' (level %d) is already in the game", player.name, player.charLevel);
}

void Deactivate(int pnum)
{
    ClearPlrFromGrid(pnum);
    ClearPlayerPortal(pnum);
    townPortals[pnum].open = false;
    ClearPortalDelta(pnum);
    DropPlrGolemAndMissiles(pnum);
    players[pnum].active = false;
    // An empty name tells OnPlayerArrived that the slot holds no hero, so a late arrival command
    // can't activate it again.
    players[pnum].name[0] = '\0';
    playersInGame--;
}

void ShowOnThisLevel(int pnum)
{
    ClearPlrFromGrid(pnum);
    SyncInitPlr(pnum);
    if (players[pnum].isDead())
        LayPlayerDead(pnum);
    else
        StartStand(pnum, Direction::South);
}

// A newcomer's hero stays inactive until its CmdPlayerArrived; the heroes that answer are in the game already.
void TakeOverHero(int pnum, bool isReply)
{
    Player &player = players[pnum];
    // A hero can be sent again for a slot in use. Taking the old one out first keeps playersInGame
    // from counting the slot twice.
    if (player.active)
        Deactivate(pnum);
    player.loadedAnims = {};
    if (!UnpackHero(peers[pnum].hero, pnum, true) || !isReply)
        return;
    Activate(player, peers[pnum].joinedLate);
    if (IsOnThisLevel(player))
        ShowOnThisLevel(pnum);
}

void OnPlayerLeft(int pnum, ByteSpan data)
{
    const auto reason = static_cast<LeaveReason>(ByteReader(data, NetOrder).read<uint32_t>());
    // Only noted here: the player stays active until ProcessLeftPlayers runs.
    peers[pnum].departure = reason;
    peers[pnum].joinedLate = false;
    if (reason == LeaveReason::KilledFinalBoss)
        bossKillerLeft = true;
    CancelLevelDataExport(pnum);
    CancelDownloadsTo(pnum);
    if (levelDataSource == pnum)
        levelDataSource = NoLevelDataSource;
}

void OnGameSettings(int pnum, ByteSpan data)
{
    ByteReader reader(data, NetOrder);
    // Read into a copy, so that a record that fails its checks leaves gameSettings as it was.
    GameSettings settings{};
    reader.uint32(settings.seed);
    reader.uint8(settings.difficulty, 0, ToInt(Difficulty::Hell));
    if (!reader.ok())
        return;
    gameSettings = settings;
    peers[pnum].joinedLate = true;
}

} // namespace

void ResetRoster()
{
    peers = {};
}

void OnNetEvent(const NetEvent &event)
{
    // The text goes through "%s", so percent signs in it are not taken as a format. Player events
    // with an index outside the slots are ignored.
    if (event.id == NetEventId::Text)
        AddPlayerMessage("%s", std::string(AsText(event.data)).c_str());
    else if (event.id == NetEventId::PlayerLeft && IsPlayerIndex(event.player))
        OnPlayerLeft(event.player, event.data);
    else if (event.id == NetEventId::GameSettings && IsPlayerIndex(event.player))
        OnGameSettings(event.player, event.data);
}

bool HasJoinedLate(int pnum)
{
    return peers[pnum].joinedLate;
}

bool IsSendingHero(int pnum)
{
    return peers[pnum].heroBytes != 0;
}

void SendPlayerInfo(int destination, CommandId id)
{
    PackedHero hero;
    PackHero(hero, myPlayerIndex, true);
    QueueDownload(destination, id, hero);
}

void ReceivePlayerInfo(Command &command)
{
    const Chunk chunk = command.chunk();
    Peer &peer = peers[command.sender];
    if (chunk.offset == 0) // The sender may start again at any time.
        peer.heroBytes = 0;
    // Chunks must follow each other without a gap: after 400 bytes only offset 400 will do. A
    // chunk that doesn't fit discards the transfer, and later ones are refused until one starts
    // again at offset 0.
    if (chunk.offset != peer.heroBytes || chunk.offset + chunk.bytes.size() > PackedHeroSize) {
        peer.heroBytes = 0;
        return;
    }
    // One answer per transfer, at its first chunk. A reply gets none, or two machines would answer
    // each other without end.
    if (chunk.id == CommandId::CmdPlayerInfo && chunk.offset == 0)
        SendPlayerInfo(command.sender, CommandId::CmdPlayerInfoReply);

    std::ranges::copy(chunk.bytes, peer.hero.begin() + chunk.offset);
    peer.heroBytes += chunk.bytes.size();
    if (peer.heroBytes == PackedHeroSize) {
        peer.heroBytes = 0;
        TakeOverHero(command.sender, chunk.id == CommandId::CmdPlayerInfoReply);
    }
}

void OnPlayerArrived(Command &command)
{
    const Point cell = command.cell();
    const int level = command.wordBelow(LevelCount);
    if (!command.ok())
        return;
    Player &player = command.player();
    player.levelChanging = false;
    // Inactive but named: the hero has been unpacked and was waiting for this command.
    if (!player.active && player.name[0] != '\0')
        Activate(player, true);
    // For the local player only levelChanging matters; cell and level are not taken from its own
    // command.
    if (!player.active || command.isLocal())
        return;

    // Cell and level go in before the hero is shown, because the level test and the vision source
    // depend on them.
    player.setCell(cell);
    player.dungeonLevel = level;
    player.loadedAnims = {};
    if (IsOnThisLevel(player)) {
        ShowOnThisLevel(command.sender);
        player.visionId = AddVisionSource(player.cell(), player.lightRadius, false);
    }
}

void ProcessLeftPlayers()
{
    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        if (!peers[pnum].departure)
            continue;
        const LeaveReason reason = *peers[pnum].departure;
        // Cleared before acting, so that each report is handled once.
        peers[pnum].departure.reset();
        if (commandBufferMode == CommandBufferMode::Buffering)
            BufferPlayerLeft(pnum, reason);
        else
            RemoveLeaver(pnum, reason);
    }
}

void RemoveLeaver(int pnum, LeaveReason reason)
{
    const Player &player = players[pnum];
    // A half-received hero is dropped even if the player never became active. Such a player gets
    // no message and was never counted in playersInGame.
    peers[pnum].heroBytes = 0;
    if (!player.active || pnum == myPlayerIndex)
        return;
    if (reason == LeaveReason::KilledFinalBoss) {
        bossKillerLeft = true;
        AddPlayerMessage("Player '%s' killed Kavroth and left the game!", player.name);
    } else if (reason == LeaveReason::Dropped) {
        AddPlayerMessage("Player '%s' dropped due to timeout", player.name);
    } else {
        AddPlayerMessage("Player '%s' just left the game", player.name);
    }
    // Comes last because it empties the name that the messages print.
    Deactivate(pnum);
}

} // namespace vrk
