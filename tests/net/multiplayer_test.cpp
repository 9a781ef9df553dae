/*
 * Runs the real game loop against a network and checks how games are started, joined, kept in step
 * and left. The loopback cases have no scripted peer; the others use a transport that hands in
 * packets, turns and events in the name of other players and records what the local side sends.
 * Commands need ticks or packet processing to take effect, so the checks on global game state come
 * after those. One case plays both ends in turn: it captures what a host sends, stops that game
 * and feeds the packets to a joiner.
 */
#include "net/command_buffering.h"
#include "net/level_data.h"
#include "net/level_deltas.h"
#include "net/net_state.h"
#include "net/net_test.h"
#include "net/outgoing.h"
#include "net/send.h"
#include "net/turns.h"
#include "saves/packed_hero.h"
#include "support/stage.h"
#include "ui/cursor.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/missiles/missile.h"
#include "world/players/player.h"
#include "world/players/player_combat.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"
#include "world/running_game.h"

namespace vrk {
namespace {

// Bit 31 of a turn value. A peer's turn with it makes the host send its level data, and a joiner's
// first turn must carry it.
constexpr uint32_t WantsLevelData = 0x80000000;

// Takes the first neighbouring cell that the hero may stand on, in the order of AllDirections.
// FAIL returns from the function, so it is reached only when all of them are blocked.
void StandBeside(Point cell)
{
    for (const Direction side : AllDirections) {
        if (PlrPosOK(myPlayerIndex, cell + side))
            return PlaceHero(cell + side);
    }
    FAIL() << "walled in";
}

// Looks just at the record directly behind the packet header, so a packet that carried this chunk
// after another command would not match.
bool IsLastChunkOfReply(const Bytes &packet)
{
    const Bytes head = Record(CmdPlayerInfoReply, Word{976}, Word{290});
    return AsText(packet).substr(PacketHeaderSize).starts_with(AsText(head));
}

// Needs a level with at least one active door, since the iterator found is dereferenced directly.
int FirstDoor()
{
    return *std::ranges::find_if(ActiveObjects(), [](int index) { return objects[index].isDoor; });
}

// What a player can change about a level.
struct Deeds {
    // Lies beyond the first slots, which belong to the players' golems.
    int monster = GolemSlots + 3;
    // The identity outlives the item's slot, so it can still be looked up after the level was left
    // or in another player's game.
    ItemIdentity taken;
    int door = 0;

    // Needs a level with this monster, an item on the floor and a door. It ends with the same
    // check that callers repeat later, so a failure there means that a deed was forgotten and not
    // that it never happened.
    void carryOut()
    {
        MyPlayer().invincible = true;
        Monster &victim = monsters[monster];
        victim.hitPoints = OnePoint;
        for (int tick = 0; tick < 500 && !victim.isDead(); tick++) {
            // A blow can miss and the victim can walk away, so the attack is ordered anew, from
            // beside the cell it is heading for, whenever the hero has come to rest.
            if (MyPlayer().mode == PlayerMode::Stand) {
                StandBeside(victim.futureCell());
                SendCommandParam(CmdAttackMonster, monster);
            }
            RunTicks(1);
        }
        // Being dead is not enough for expectDone, which wants the monster gone from the active
        // list; the ticks let the death play out.
        RunTicks(40);

        const int item = floorItemList[0];
        // Read before the take command, after which the slot no longer stands for this item.
        taken = items[item].identity();
        StandBeside(items[item].cell());
        SendCellCommand(CmdGoAutoTake, items[item].cell(), {item});
        RunTicks(10);

        door = FirstDoor();
        StandBeside(objects[door].cell());
        SendCommandParam(CmdTelekinesis, door);
        Hold(PlainItem(ItemBase::Crown));
        SendPutItem(SendPriority::Urgent, CmdPutItem, MyPlayer().cell());
        RunTicks(10);
        MyPlayer().invincible = false;
        expectDone();
    }

    // Reads the current level through global state, so the level of the deeds must be the one that
    // is loaded.
    void expectDone() const
    {
        EXPECT_EQ(std::ranges::count(ActiveMonsters(), monster), 0);
        EXPECT_EQ(FindFloorItem(taken), -1);
        EXPECT_NE(objects[door].doorState(), DoorState::Closed);
        EXPECT_EQ(CountOnFloor(ItemBase::Crown), 1);
    }
};

using LoopbackTest = GameTest;

TEST_F(LoopbackTest, ALevelIsFoundAsItWasLeftAndDeathLeadsBackToTown)
{
    StartGame({.level = 1, .multiplayer = true});
    EXPECT_EQ(ticksPerTurn, 2);
    EXPECT_EQ(maxPacketSize, 512U);
    Deeds deeds;
    deeds.carryOut();
    const int itemCount = floorItemCount;
    GoToLevel(2);
    GoToLevel(1);
    deeds.expectDone();
    // Catches what expectDone cannot see, such as another item that was lost or restored twice.
    EXPECT_EQ(floorItemCount, itemCount);

    SetPlayerHitPoints(0, 0);
    ASSERT_TRUE(RunUntil([] { return myPlayerDead; }, 100));
    SendCommand(CmdRestartInTown);
    EXPECT_TRUE(RunUntil([] { return IsInTown() && hero().mode == PlayerMode::Stand; }, 20));
}

TEST_F(LoopbackTest, AnItemThatFitsNowhereGoesThroughAPortalInTheHand)
{
    StartGame({.level = 1, .multiplayer = true});
    ClearStage();
    // With a full pack the helm has no place to go but the hand or the floor.
    FillPack();
    Hold(PlainItem(ItemBase::Helm));
    townPortals[0] = {true, StageCentre.x, StageCentre.y, 1, LevelType::Cathedral, false};
    SendCommandParam(CmdUsePortal, 0);
    ASSERT_TRUE(RunUntil([] { return IsInTown() && !hero().levelChanging; }, 20));

    EXPECT_TRUE(IsHoldingItem());
    EXPECT_EQ(hero().heldItem.baseIndex, ItemBase::Helm);
    // The count includes the hand, so one means that no second helm was put away on the journey.
    EXPECT_EQ(CountCarried(ItemBase::Helm), 1);
}

TEST_F(LoopbackTest, SinglePlayerPlaysTheHeroWhoWasChosenAndNotTheLastListed)
{
    StartGame({.heroClass = HeroClass::Rogue, .name = "First"});
    StartGame({.heroClass = HeroClass::Sorcerer, .name = "Second"});
    // Names the first hero again after the second was added, so taking the latest entry would give
    // "Second".
    StartGame({.heroClass = HeroClass::Rogue, .name = "First"});
    EXPECT_STREQ(hero().name, "First");
    EXPECT_EQ(hero().cell(), (Point{75, 68}));
}

class MultiplayerTest : public NetTest {
protected:
    // Starts as player 1 in the running game of player 0, who sends these packets.
    void Join(const std::vector<Bytes> &packets, uint32_t seed = 1)
    {
        StopGame();
        port.chooseGame = [&](GameSettings &, int &player) {
            network->localPlayer = 1;
            // The host is already at turn 500, and the joiner has to take up its count from there
            // instead of starting at zero.
            network->setTurn(0, 500);
            network->raise(NetEventId::GameSettings, 1, Bytes{0, 0, 0, static_cast<uint8_t>(seed), 0, 0, 0, 0});
            // The packets are queued before the join starts, in the order in which the joiner is
            // to meet them.
            for (const Bytes &packet : packets)
                network->deliverPacket(0, packet);
            return JoinGameAt("", "", player);
        };
        // Seed 99 differs from the announced one, so a joiner that kept its own would not find the
        // host's level.
        StartGame({.seed = 99, .multiplayer = true, .name = "Joiner"});
    }

    // As if the local player were waiting for it.
    void ReceiveBlocks(const std::vector<std::pair<CommandId, Bytes>> &blocks)
    {
        // Blocks count only after this call, and the end block must come last. Normal mode is
        // restored by hand because no replay follows here.
        ExpectLevelData();
        commandBufferMode = CommandBufferMode::Buffering;
        for (const auto &[id, bytes] : blocks)
            network->deliverChunks(Peer, id, bytes);
        network->deliverChunks(Peer, CmdLevelDataEnd, Bytes{0});
        ProcessIncomingPackets();
        commandBufferMode = CommandBufferMode::Normal;
    }

    // One leading byte and 454 entries without a change, 455 bytes in all. The entries of the
    // objects start at index 1 + 127 = 128.
    static Bytes UnchangedLevel() { return Bytes{0} + Bytes(127 + 127 + 200, NoDelta); }
};

TEST_F(MultiplayerTest, WhatAHostSendsIsAllThatAJoinerNeeds)
{
    StartGame({.level = 1, .multiplayer = true, .name = "Host"});
    Deeds deeds;
    deeds.carryOut();
    GoToLevel(TownLevel);
    // Takes the broadcast off the record, so that the packets collected below are those meant for
    // the newcomer.
    network->awaitDownload(CmdPlayerInfo, PackedHeroSize); // what went out at the start

    network.addPeer(Peer, "Guest", hero().cell());
    EXPECT_EQ(CountMessages("Player 'Guest' (level 1) just joined the game"), 1);
    EXPECT_EQ(playersInGame, 2);
    EXPECT_NE(peer().cell(), hero().cell());
    std::vector<Bytes> packets = network->awaitDownload(CmdPlayerInfoReply, PackedHeroSize);
    SendCommandParam(CmdRaiseStrength, 7); // It reaches the joiner before the level data does.
    network->setTurn(Peer, WantsLevelData);
    RunTicks(8);
    network->setTurn(Peer, 1);
    RunTicks(1);
    std::ranges::move(network->awaitDownload(CmdLevelDataEnd, 1), std::back_inserter(packets));
    // The main thread's packets can get between those of the download thread.
    SendPacket(Peer, Record(CmdRaiseVitality, Word{0}), "");
    // Goes in directly before the final chunk, so the joiner must put the hero together although
    // another command arrives in between.
    packets.insert(std::ranges::find_if(packets, IsLastChunkOfReply), network->takeSent().back());

    Join(packets);
    EXPECT_EQ(network->sentTurns().front(), WantsLevelData);
    EXPECT_GE(turnCounter, 500U);
    EXPECT_EQ(hero().cell(), (Point{77, 70}));
    EXPECT_EQ(CountMessages("Player 'Host' (level 1) is already in the game"), 1);
    // The hero was sent with 30 and the raise by 7 came after it. 37 shows that the joiner kept
    // the early command and applied it exactly once.
    EXPECT_EQ(players[0].baseStrength, 37);
    GoToLevel(1);
    deeds.expectDone();
}

TEST_F(MultiplayerTest, LevelDataCountsOnlyWhileAwaitedAndOnlyWhenWhole)
{
    StartWithPeer();
    // Serves as a marker: a block that is accepted replaces the level's deltas and wipes it out,
    // while a refused one leaves it standing.
    RecordObjectDelta(0, CmdOpenDoor, TownLevel);
    network->deliverChunks(Peer, CmdLevelData, UnchangedLevel());
    network->deliverChunks(Peer, CmdLevelDataEnd, Bytes{0});
    ProcessIncomingPackets();
    EXPECT_TRUE(levelDeltas[TownLevel].objects[0]);

    Bytes badObject = UnchangedLevel();
    badObject[1 + 127] = ToInt(CmdChat);
    // Too short, one byte short (454 of 455), filled with ones, too long, and of the right length
    // but with a chat command where an object command belongs.
    const Bytes damaged[] = {Bytes(100, 0), Bytes{0} + Bytes(453, NoDelta), Bytes(300, 1), Bytes(6000, 0), badObject};
    for (const Bytes &block : damaged) {
        ReceiveBlocks({{CmdLevelData, block}});
        EXPECT_TRUE(levelDeltas[TownLevel].objects[0]) << block.size();
        EXPECT_EQ(levelDataSource, NoLevelDataSource) << block.size();
        EXPECT_LT(levelDataProgress, LevelDataComplete) << block.size();
    }

    // In the portal block, a portal that is not open takes one byte and an open one five: 1 + 1 +
    // 5 + 1 + 1 = 9 bytes, with portal 1 leading to level 5.
    ReceiveBlocks({{CmdLevelData, UnchangedLevel()}, {CmdPortalData, {0, NoDelta, 30, 40, 5, 2, 0, NoDelta, NoDelta}}});
    EXPECT_EQ(levelDataProgress, LevelDataComplete);
    EXPECT_FALSE(levelDeltas[TownLevel].objects[0]);
    EXPECT_TRUE(townPortals[1].open && townPortals[1].level == 5);
}

TEST_F(MultiplayerTest, TheReplayOfBufferedCommandsGivesUpOnABlockThatItCannotRead)
{
    StartWithPeer();
    const int strength = peer().baseStrength;
    const Bytes raise = Record(CmdSetStrength, Word{strength + 1});
    // Where a good raise follows the bad record, unchanged strength proves that the replay stopped
    // there and did not just skip the record.
    const std::vector<std::pair<int, Bytes>> blocks[] = {
        {{MaxPlayers, raise}},                                                  // from nobody
        {{Peer, Record(CmdPlayerLeft, MaxPlayers, 0, 0, 0, 0)}, {Peer, raise}}, // nobody leaves
        {{Peer, Bytes{ToInt(CmdSetStrength), 0}}},                              // cut short
        {{Peer, Bytes{120}}, {Peer, raise}},                                    // unknown
    };
    for (const auto &block : blocks) {
        commandBufferMode = CommandBufferMode::Buffering;
        for (const auto &[sender, record] : block)
            BufferCommand(sender, record);
        ReplayBufferedCommands();
        EXPECT_EQ(commandBufferMode, CommandBufferMode::Normal);
        EXPECT_EQ(peer().baseStrength, strength) << int{block[0].second[0]};
    }

    // The counterpart: the same raise from a known peer does work, so the cases above failed
    // because of their bad records.
    commandBufferMode = CommandBufferMode::Buffering;
    BufferCommand(Peer, raise);
    ReplayBufferedCommands();
    EXPECT_EQ(peer().baseStrength, strength + 1);
}

TEST_F(MultiplayerTest, AHeroThatIsTooLongOrNoHeroNeverJoins)
{
    StartGame({.multiplayer = true});
    // The first block exceeds the size of a packed hero; the second has the right size but no
    // valid content. In this loop the name hero means the bytes and hides the function.
    for (const Bytes &hero : {Bytes(1400, 1), Bytes(PackedHeroSize, 0xEE)}) {
        network->deliverChunks(Peer, CmdPlayerInfoReply, hero);
        Receive(Record(CmdPlayerArrived, 70, 70, Word{0}));
        EXPECT_FALSE(peer().active);
    }
}

TEST_F(MultiplayerTest, AStallStopsTheWorldUntilTheTurnsComeOrThePeerIsDropped)
{
    StartWithPeer();
    Hold(PlainItem(ItemBase::Cap));
    network->stall(Peer);
    ASSERT_TRUE(RunUntil([] { return netStalled; }, 10));
    const uint32_t tick = gameTickCount;
    RunTicks(5);
    // RunTicks still goes round the loop during a stall, but the world's own tick count stands
    // still.
    EXPECT_EQ(gameTickCount, tick);
    EXPECT_EQ(cursorId, CursorId::Waiting);
    network->stall(Peer, false);
    RunTicks(1);
    // The waiting cursor took the place of the cap, which must be back in the hand afterwards.
    EXPECT_TRUE(!netStalled && IsHoldingItem());

    network->stall(Peer);
    ASSERT_TRUE(RunUntil([] { return netStalled; }, 10));
    // After 9 seconds nobody has been dropped; the further second makes 10 and ends the patience
    // with the peer.
    AdvanceClock(9000);
    RunTicks(1);
    EXPECT_TRUE(network->kicked().empty());
    AdvanceClock(1000);
    RunTicks(2);
    EXPECT_EQ(CountMessages("Player 'Guest' dropped due to timeout"), 1);
    EXPECT_TRUE(!netStalled && !peer().active && playersInGame == 1);
    EXPECT_EQ(PlayerAt(peer().cell()), -1);
}

TEST_F(MultiplayerTest, TheSmallerSideOfASplitGameGivesUp)
{
    StartWithPeer();
    network->stall(Peer);
    // Two silent players against one leave the local side in the minority, so after 10 seconds it
    // ends its own game and kicks nobody. One against one, as above, drops the peer instead.
    network->stall(2);
    ASSERT_TRUE(RunUntil([] { return netStalled; }, 10));
    AdvanceClock(10000);
    RunTicks(2);
    EXPECT_FALSE(gameLoopRunning);
    EXPECT_TRUE(network->kicked().empty());
}

TEST_F(MultiplayerTest, NobodyWaitsLongerThanTwentySeconds)
{
    StartWithPeer();
    network->stall(Peer);
    ASSERT_TRUE(RunUntil([] { return netStalled; }, 10));
    // Jumps past the 10 second mark and the 20 second mark in one step; the later one decides, and
    // the game ends.
    AdvanceClock(20001);
    RunTicks(1);
    EXPECT_FALSE(gameLoopRunning);
}

TEST_F(MultiplayerTest, AJoinThatFailsSaysWhyAndLeadsBackToTheSelection)
{
    int attempts = 0;
    port.chooseGame = [&](GameSettings &settings, int &player) {
        // The first call sees 0 and joins a game that has already ended; the second sees 1 and
        // creates one, which leaves the count at 2.
        if (attempts++ > 0)
            return VNetCreateGame("", "", settings, player);
        network->raise(NetEventId::GameSettings, 0, Bytes(8, 0));
        gameEnded = true;
        return JoinGameAt("", "", player);
    };
    StartGame({.multiplayer = true});
    EXPECT_EQ(attempts, 2);
    ASSERT_EQ(port.dialogs.size(), 1U);
    EXPECT_NE(port.dialogs[0].find("The game ended"), std::string::npos);
    EXPECT_EQ(hero().mode, PlayerMode::Stand);
}

TEST_F(MultiplayerTest, APeersGolemRisesAndFallsWithItsCommands)
{
    StartWithPeer();
    Receive(Record(CmdSpawnGolem, StageCentre + Point{4, 0}, 0, 0, Word{0}, Word{6400}, 1));
    RunTicks(2);
    // A golem lives in the monster slot that has its owner's index.
    const Monster &golem = monsters[Peer];
    ASSERT_FALSE(golem.isParked());
    Receive(Record(CmdGolemKilled, golem.cell(), Word{1}));
    EXPECT_TRUE(RunUntil([&] { return golem.isParked(); }, 100));
}

TEST_F(MultiplayerTest, ABlowAtAPeerIsBlockedOrMakesItReelButOnlyItsOwnMachineTakesItsLife)
{
    StartWithPeer();
    const int life = peer().hitPoints;
    // A fixed damage above zero, so that unchanged life cannot come from a harmless blow.
    hero().itemMinDamage = hero().itemMaxDamage = 5;
    peer().baseBlockChance = 100;
    for (const bool canBlock : {true, false}) {
        StartStand(Peer, Direction::South);
        peer().canBlock = canBlock;
        // A blow may miss; it is repeated until one lands or is blocked, at most 100 times.
        for (int blow = 0; blow < 100 && !PlrHitPlr(myPlayerIndex, Peer);)
            blow++;
        EXPECT_EQ(peer().mode, canBlock ? PlayerMode::Block : PlayerMode::GotHit);
        EXPECT_TRUE(RunUntil([] { return peer().mode == PlayerMode::Stand; }, 20));
        EXPECT_EQ(peer().hitPoints, life);
    }
}

TEST_F(MultiplayerTest, APlayerWhoLeavesTakesThePortalAlong)
{
    StartWithPeer();
    Receive(Record(CmdPortalOpened, StageCentre + Point{4, 4}, Word{1}, Word{1}, Word{0}));
    ASSERT_EQ(activeMissileCount, 1);
    network->leave(Peer, LeaveReason::KilledFinalBoss);
    RunTicks(1);
    EXPECT_EQ(CountMessages("Player 'Guest' killed Kavroth and left the game!"), 1);
    // The portal must go from the delta table as well as from the world, or later joiners would
    // still be told of it.
    EXPECT_TRUE(bossKillerLeft && activeMissileCount == 0 && !townPortals[Peer].open && !portalDeltas[Peer].open);
}

TEST_F(MultiplayerTest, ASlowLineGetsFewerAndLargerPacketsAndTurnNumbersWrap)
{
    port.chooseGame = [&](GameSettings &settings, int &player) {
        network->caps = {
            .maxMessageSize = 512, .maxPlayers = 4, .bytesPerSecond = 4000, .turnsPerSecond = 0, .turnsInTransit = 0};
        return VNetCreateGame("", "", settings, player);
    };
    StartGame({.multiplayer = true});
    EXPECT_EQ(ticksPerTurn, 4);
    EXPECT_EQ(maxPacketSize, 148U);

    turnCounter = 0x7FFFFFFE;
    RunTicks(2);
    const std::vector<uint32_t> turns = network->sentTurns();
    // After 0x7FFFFFFE comes 0xFFFF, the low half of 0x7FFFFFFF, so counting on does not run into
    // the bit of WantsLevelData.
    EXPECT_EQ(std::vector(turns.end() - 2, turns.end()), (std::vector<uint32_t>{0x7FFFFFFE, 0xFFFF}));
}

} // namespace
} // namespace vrk
