// The transport that a game is played through, and the calls that set it up, join it and leave it.

#include "port/transport.h"
#include "port/fatal.h"
#include "port/settings.h"
#include "vrknet/loopback.h"

namespace vrk {
namespace {

std::unique_ptr<net::abstract_net> MakeLoopback(int, const ProgramRecord &, const InterfaceCallbacks &)
{
    return std::make_unique<net::loopback>();
}

} // namespace

// Each thread has its own copy, so an error set on one is not seen on another.
thread_local NetError lastErrorCode = NetError::None;
std::unique_ptr<net::abstract_net> netTransport;
// Another factory must be put here before CreateNetTransport runs to have any effect on that game.
decltype(netTransportFactory) netTransportFactory = MakeLoopback;

bool CreateNetTransport(int connection, const ProgramRecord &program, const InterfaceCallbacks &callbacks)
{
    // This destroys any earlier transport. The new one is in place before selectHero runs, whose
    // answer is the result.
    netTransport = netTransportFactory(connection, program, callbacks);
    return callbacks.selectHero();
}

bool VNetCreateGame(std::string_view name, std::string_view password, const GameSettings &settings, int &player)
{
    char bindAddress[128] = "0.0.0.0";
    ReadIniValue("vrknet", "bindaddr", bindAddress);
    // The settings go first, so that the transport has them when it creates the game.
    netTransport->store_game_info(settings);
    player = netTransport->create_game(bindAddress, name, password);
    // The player number is written even on failure, when it is -1.
    return player != -1;
}

bool JoinGameAt(std::string_view address, std::string_view password, int &player)
{
    player = netTransport->join(address, password);
    return player != -1;
}

bool VNetRegisterEventHandler(NetEventId id, NetEventHandler handler)
{
    return netTransport->VNetRegisterEventHandler(id, handler);
}

bool VNetRemoveEventHandler(NetEventId id, NetEventHandler handler)
{
    return netTransport->VNetRemoveEventHandler(id, handler);
}

bool VNetQuitGame(LeaveReason reason)
{
    // Leaving without a transport counts as success. The other calls here use the pointer
    // unchecked and need CreateNetTransport first.
    return netTransport == nullptr || netTransport->VNetQuitGame(reason);
}

void VNetPerformUpgrade()
{
    AbortUnimplemented("VNetPerformUpgrade");
}

} // namespace vrk
