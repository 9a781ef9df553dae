/*
 * Takes a game from its selection to the moment it is left, and runs the network's part of a tick
 * in between. StartNetGame connects, lets the user choose a game, loads the hero, resets the
 * network state and fits turn length and packet size to the transport before it starts the
 * threads. RunTurnStep then sends turns, advances the turn clock and flushes commands at turn
 * boundaries until it sees gameEnded. StopNetThreads goes the other way: threads first, then sizes
 * and buffers, then the game itself.
 */
#include "net/net_game.h"

#include <algorithm>

#include "engine/random.h"
#include "net/command_buffering.h"
#include "net/downloads.h"
#include "net/handlers.h"
#include "net/late_join.h"
#include "net/level_data.h"
#include "net/level_deltas.h"
#include "net/monster_sync.h"
#include "net/net_state.h"
#include "net/net_thread.h"
#include "net/outgoing.h"
#include "net/roster.h"
#include "net/send.h"
#include "net/stall.h"
#include "net/turns.h"
#include "port/clock.h"
#include "port/fatal.h"
#include "port/front_end.h"
#include "saves/hero_slots.h"
#include "ui/hero_choice.h"
#include "ui/player_messages.h"
#include "world/items/taken_items.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {

CommandBufferMode commandBufferMode;
bool bossKillerLeft;
// Atomic because ReportNetFailure may set it on the download thread, by way of SendLargeBuffer,
// while the main thread reads it in RunTurnStep.
std::atomic<bool> gameEnded;
bool netStalled;
char netGameName[128];
char netGamePasswordMask[128];

namespace {

constexpr int LoopbackConnection = 0;
constexpr NetEventId NetEvents[] = {NetEventId::PlayerLeft, NetEventId::GameSettings, NetEventId::Text};
constexpr Point TownStartCells[MaxPlayers] = {{75, 68}, {77, 70}, {75, 70}, {77, 68}};

constexpr uint32_t TicksPerSecond = 1000 / TickMilliseconds;
constexpr size_t LargestMessage = 512;
constexpr size_t SmallestUsefulPacket = 128;

// Lets the last packets leave before the program may end.
constexpr uint32_t FarewellDelay = 2000;

constexpr ProgramRecord ThisProgram{
    .name = "Kavroth Retail",
    .versionText = "internal version unknown",
    .id = "KRTL",
    .version = 42,
    .maxPlayers = MaxPlayers,
    .settings = &gameSettings,
    .options = 15,
    .language = 1033, // English
};

constexpr InterfaceCallbacks FrontEndCallbacks{
    .art = UiArtCallback,
    .auth = UiAuthCallback,
    .createGame = UiCreateGameCallback,
    .drawDesc = UiDrawDescCallback,
    .messageBox = UiMessageBoxCallback,
    .sound = UiSoundCallback,
    .getData = UiGetDataCallback,
    .category = UiCategoryCallback,
    .profile = UiProfileCallback,
    .profileDraw = UiProfileDraw,
    .selectHero = UiSelectHeroCallback,
    .renameHero = UiRenameHeroCallback,
};

// True from StartTurns to StopNetThreads, also in a single-player game, where no thread runs but
// the game must still be left.
bool netThreadsStarted;

bool Connect(int connection)
{
    return CreateNetTransport(connection, ThisProgram, FrontEndCallbacks);
}

void ClearPlayers()
{
    for (Player &player : players)
        player = {};
}

bool ChooseSinglePlayerGame()
{
    maxPlayers = 1;
    if (!Connect(LoopbackConnection))
        return false;
    int player = 0;
    if (!VNetCreateGame("local", "", gameSettings, player))
        FatalError("VNetCreateGame1:\n%s", PlatformErrorText());
    myPlayerIndex = 0;
    return true;
}

void RegisterEventHandlers()
{
    for (const NetEventId id : NetEvents) {
        if (!VNetRegisterEventHandler(id, OnNetEvent))
            FatalError("VNetRegisterEventHandler:\n%s", PlatformErrorText());
    }
}

// A game that follows another keeps its connection and its hero, unless the user backs out of the game selection.
bool ChooseMultiplayerGame(bool askForConnection)
{
    maxPlayers = MaxPlayers;
    // Backing out of the game selection leads to the connection screen, even if the first pass
    // skipped it; backing out there returns false. The upgrade is tried only when the first pass
    // was refused for want of one.
    for (bool firstShowing = true;; firstShowing = false, askForConnection = true) {
        if (askForConnection && !UiRunConnectionScreen(Connect)) {
            if (firstShowing && lastErrorCode == NetError::UpgradeRequired)
                VNetPerformUpgrade();
            return false;
        }
        RegisterEventHandlers();
        int player = 0;
        if (!UiRunGameSelection(gameSettings, player))
            continue;
        if (IsPlayerIndex(player))
            myPlayerIndex = player;
        return IsPlayerIndex(player);
    }
}

void LoadChosenHero()
{
    ClearPlayers(); // The hero list has used the first as its scratch record.
    ReadLocalHero(LocalHeroSlot());
}

// Must run before StartTurns, which starts the threads and sends the first turns; a later reset
// would wipe what they had recorded.
void ResetNetState()
{
    bossKillerLeft = false;
    ResetStall();
    ResetDeltas();
    ResetMonsterSync();
    ResetTurns();
    ClearCommandBuffers();
    ClearPlayerMessages();
    ClearTakenItemRecords();
    ExpectLevelData();
}

// Shares three quarters of the bandwidth among the players, with fewer turns if the packets would get too small.
void FitTimingToTransport(const ProviderCaps &caps)
{
    turnsInTransit = std::max<uint32_t>(caps.turnsInTransit, 1);
    // A rate of 0 would divide by zero, and one above TicksPerSecond would give turns of 0 ticks,
    // so both fall back to a turn per tick.
    const bool sensibleRate = caps.turnsPerSecond >= 1 && caps.turnsPerSecond <= TicksPerSecond;
    const uint32_t ticks = sensibleRate ? TicksPerSecond / caps.turnsPerSecond : 1;
    const uint64_t bytesPerTurn = uint64_t{caps.bytesPerSecond} * ticks / TicksPerSecond;
    // With four players, 800 bytes per turn leave 600 to share and 150 each, which is enough. From
    // 400 bytes each gets 75, so the loop below doubles the packet to 150 and the turn's ticks
    // with it. The lower bound of 1 lets that loop end, since doubling 0 would go on for ever.
    uint64_t packetSize =
        std::max<uint64_t>(bytesPerTurn * 3 / 4 / std::clamp<uint32_t>(caps.maxPlayers, 1, MaxPlayers), 1);

    ticksPerTurn = static_cast<int>(ticks);
    for (; packetSize < SmallestUsefulPacket; packetSize *= 2)
        ticksPerTurn *= 2;
    maxMessageSize = std::min<size_t>(caps.maxMessageSize, LargestMessage);
    maxPacketSize = static_cast<size_t>(std::min<uint64_t>(packetSize, maxMessageSize));
}

void StartTurns()
{
    ProviderCaps caps{};
    // A message needs room for more than the two headers, or SendLargeBuffer would have no bytes
    // left for the data in a chunk.
    if (!netTransport->VNetGetProviderCaps(caps) || caps.maxMessageSize <= PacketHeaderSize + Chunk::HeaderSize)
        FatalError("VNetGetProviderCaps:\n%s", PlatformErrorText());
    FitTimingToTransport(caps);

    netThreadsStarted = true;
    if (!IsSinglePlayer()) {
        StartNetThread();
        StartDownloadThread(caps.bytesPerSecond);
    }
    if (HasJoinedLate(myPlayerIndex))
        RequestLevelData();
    SendPendingTurns();
}

void EnterTown()
{
    currentLevel = TownLevel;
    levelType = LevelType::Town;
    setLevelActive = false;

    Player &player = MyPlayer();
    player.dungeonLevel = TownLevel;
    player.setCell(TownStartCells[myPlayerIndex]);
    player.setFutureCell(player.cell());
    player.setTargetCell(player.cell());
    player.destAction = DestinationAction::None;
    player.levelChanging = true;
    player.mode = PlayerMode::NewLevel;

    SendPlayerInfo(AllOtherPlayers, CommandId::CmdPlayerInfo);
    player.active = true;
    playersInGame = 1;
}

// Draws one seed per level, in order, from the game's seed, so that machines with the same
// settings agree. An extra draw in the loop would shift the seeds after it.
void ApplyGameSettings()
{
    gameDifficulty = static_cast<Difficulty>(gameSettings.difficulty);
    SetSeed(gameSettings.seed);
    for (int level = 0; level < LevelCount; level++) {
        levelSeeds[level] = static_cast<uint32_t>(NextSeed());
        levelTypes[level] = TypeOfLevel(level);
    }
}

// The transport may serve the next game too, which must not hear the last commands of this one.
void LeaveGame()
{
    for (const NetEventId id : NetEvents)
        VNetRemoveEventHandler(id, OnNetEvent);
    VNetQuitGame(LeaveReason::Quit);
    for (NetMessage unheard{}; netTransport->VNetPollMessage(unheard);) {
    }
}

} // namespace

// Goes round again when a late joiner's wait for level data fails, this time without the
// connection screen. The level seeds wait until after the loop, because the game selection is
// handed gameSettings.
bool StartNetGame(bool singlePlayer, bool &exitRequested)
{
    exitRequested = false;
    for (bool askForConnection = firstGameStart;; askForConnection = false) {
        SetSeed(0);
        gameSettings = {CalendarSeconds(), static_cast<uint8_t>(gameDifficulty)};
        LogDummyCall("UiProfileGetString");
        gameEnded = false;
        ResetRoster();
        ClearPlayers();

        if (!(singlePlayer ? ChooseSinglePlayerGame() : ChooseMultiplayerGame(askForConnection)))
            return false;
        LoadChosenHero();
        ResetNetState();
        StartTurns();
        EnterTown();
        if (!HasJoinedLate(myPlayerIndex) || WaitForLevelData())
            break;
        StopNetThreads();
    }
    ApplyGameSettings();
    return true;
}

// The threads stop before the sizes are zeroed, since SendLargeBuffer subtracts the headers from
// maxMessageSize and would wrap below zero. A maxPacketSize of 0 then makes FlushCommandPacket do
// nothing until StartTurns sets it again. Clearing netThreadsStarted first makes a repeated call
// return at once.
void StopNetThreads()
{
    if (!netThreadsStarted)
        return;
    netThreadsStarted = false;
    StopNetThread();
    StopDownloadThread();
    turnsInTransit = 0;
    maxPacketSize = 0;
    maxMessageSize = 0;
    ClearDelayedCommands();
    FreeBufferedPackets();
    LeaveGame();
    if (!IsSinglePlayer())
        Delay(FarewellDelay);
}

// A stalled clock returns before any flush, so queued commands stay in their buffers until the
// turns go on. Any other result ends the stall.
bool RunTurnStep()
{
    if (gameEnded) {
        gameLoopRunning = false;
        ShowStall();
        return false;
    }
    ExportRequestedLevelData();
    SendNumberedTurns();

    const TurnClock clock = AdvanceTurnClock();
    if (clock == TurnClock::Stalled) {
        ContinueStall();
        return false;
    }
    if (clock == TurnClock::TurnBoundary)
        FlushAtTurnBoundary();
    EndStall();
    return true;
}

} // namespace vrk
