// How the game reaches other players: packets, turns and events through one transport object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vrk {

constexpr int MaxNetPlayers = 4;

// Destinations besides a player index.
constexpr int AllPlayers = -1;
constexpr int AllOtherPlayers = -2;

// What a failed call leaves in lastErrorCode.
enum class NetError : uint32_t {
    None = 0,
    Cancelled = 1223, // the player backed out of the hero selection
    GameTerminated = 0x85100069,
    InvalidPlayer = 0x8510006A,
    NothingWaiting = 0x8510006B,
    NotInGame = 0x85100070,
    UpgradeRequired = 0x85100077,
};

// Each thread has its own.
extern thread_local NetError lastErrorCode;

enum class LeaveReason : uint32_t {
    Unknown = 0,
    Quit = 3,
    KilledFinalBoss = 0x40000004,
    Dropped = 0x40000006,
};

enum class TurnStatus : uint32_t {
    InGame = 0x10000,
    TurnArrived = 0x20000, // This collection holds a turn of the player.
    Responsive = 0x40000,
};

enum class NetEventId : int32_t {
    GameSettings = 1, // The local player has joined a running game; the data is a stored GameSettings.
    PlayerLeft = 3,   // The data is the 32-bit LeaveReason.
    Text = 4,
};

struct NetEvent {
    NetEventId id;
    int32_t player;
    std::span<const uint8_t> data;
};

using NetEventHandler = void (*)(const NetEvent &event);

// What all machines of a game must agree on. Stored, it is the seed, the difficulty and three spare bytes.
struct GameSettings {
    uint32_t seed;
    uint8_t difficulty;
};

// How the game introduces itself to a transport, so that it meets only its own kind.
struct ProgramRecord {
    const char *name;
    const char *versionText;
    const char *id;
    uint32_t version;
    uint32_t maxPlayers;
    const GameSettings *settings;
    uint32_t options;
    uint32_t language;
};

// The parts of the front end that a transport may call on.
struct InterfaceCallbacks {
    void (*art)();
    void (*auth)();
    void (*createGame)();
    void (*drawDesc)();
    void (*messageBox)();
    void (*sound)();
    void (*getData)();
    void (*category)();
    void (*profile)();
    void (*profileDraw)();
    bool (*selectHero)();
    void (*renameHero)(std::string_view oldName, std::string_view newName);
};

struct ProviderCaps {
    uint32_t maxMessageSize;
    uint32_t maxPlayers;
    uint32_t bytesPerSecond;
    uint32_t turnsPerSecond;
    uint32_t turnsInTransit;
};

struct NetMessage {
    int sender;
    std::span<const uint8_t> data; // Valid until the next poll.
};

struct CollectedTurns {
    std::array<std::span<const uint8_t>, MaxNetPlayers> turnData;
    std::array<uint32_t, MaxNetPlayers> turnStatus; // TurnStatus bits.
};

namespace net {

// Messages are sent by the main and the download thread; turns pass on the main and the network thread.
class abstract_net {
public:
    virtual ~abstract_net() = default;

    // Both return the local player's index, or -1.
    virtual int create_game(std::string_view bindAddress, std::string_view name, std::string_view password) = 0;
    virtual int join(std::string_view address, std::string_view password) = 0;

    virtual bool VNetPollMessage(NetMessage &message) = 0;
    virtual bool VNetSendMessage(int destination, std::span<const uint8_t> data) = 0;
    // False until a turn of every player is there; the status words tell who is late.
    virtual bool VNetPollTurns(CollectedTurns &turns) = 0;
    virtual bool VNetSendTurn(std::span<const uint8_t> data) = 0;
    virtual bool VNetGetProviderCaps(ProviderCaps &caps) = 0;
    virtual bool VNetRegisterEventHandler(NetEventId id, NetEventHandler handler) = 0;
    virtual bool VNetRemoveEventHandler(NetEventId id, NetEventHandler handler) = 0;
    virtual bool VNetQuitGame(LeaveReason reason) = 0;
    virtual bool VNetKickPlayer(int player, LeaveReason reason) = 0;
    virtual bool VNetGetQueuedOwnTurns(uint32_t &count) = 0;
    virtual bool VNetGetTurnsInTransit(uint32_t &count) = 0;
    virtual void store_game_info(const GameSettings &settings) = 0;
};

} // namespace net

// Null until the first game is set up.
extern std::unique_ptr<net::abstract_net> netTransport;

// Makes the transport for a connection of the connection screen: a loopback, whichever was chosen, which has no
// use for the two records.
extern std::unique_ptr<net::abstract_net> (*netTransportFactory)(int connection, const ProgramRecord &program,
                                                                 const InterfaceCallbacks &callbacks);

// Replaces the transport, then has the user choose a hero. False when the user backed out.
bool CreateNetTransport(int connection, const ProgramRecord &program, const InterfaceCallbacks &callbacks);

bool VNetCreateGame(std::string_view name, std::string_view password, const GameSettings &settings, int &player);
bool JoinGameAt(std::string_view address, std::string_view password, int &player);
bool VNetRegisterEventHandler(NetEventId id, NetEventHandler handler);
bool VNetRemoveEventHandler(NetEventId id, NetEventHandler handler);
// Safe without a transport.
bool VNetQuitGame(LeaveReason reason);
[[noreturn]] void VNetPerformUpgrade();

} // namespace vrk
