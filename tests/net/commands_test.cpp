/*
 * Tries the command layer from both sides: records are delivered as if a peer had sent them, and
 * packets that this machine sends are taken back from the test's network and compared. The hero is
 * player 0 here and the guest is Peer. Delivering alone queues a packet until incoming packets are
 * processed, which several tests use to change the world in between. The last test feeds random
 * records in bulk, to show that the game goes on whatever arrives.
 */
#include <random>

#include "engine/panel_font.h"
#include "net/dispatch.h"
#include "net/level_deltas.h"
#include "net/monster_sync.h"
#include "net/net_test.h"
#include "net/outgoing.h"
#include "net/send.h"
#include "ui/cursor.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/player_messages.h"
#include "view/frame.h"
#include "world/levels/quests.h"
#include "world/players/player_grid.h"
#include "world/running_game.h"

namespace vrk {
namespace {

using CommandsTest = NetTest;

// The third field, the floor slot, is 0 whatever the item's real slot is. The item has to be found
// by its description and cell, not by that number.
ItemRequestRecord RequestFor(const ItemInstance &item, int answering, int requesting)
{
    return {answering, requesting, 0, currentLevel, item.cell(), DescribeItem(item)};
}

// It is known to the level's delta, as anything is that a player has dropped.
const ItemInstance &DropBesideHero(ItemBase base)
{
    Hold(PlainItem(base));
    SendPutItem(SendPriority::Urgent, CmdPutItem, MyPlayer().cell() + Direction::North);
    // The hero's own command comes back through the incoming packets, and it is then that the item
    // lands. What is returned refers to the floor's own record, so a caller that needs it after
    // later changes copies it.
    ProcessIncomingPackets();
    return items[floorItemList[floorItemCount - 1]];
}

TEST_F(CommandsTest, APacketIsAHeaderAndBigEndianRecords)
{
    StartGame({.multiplayer = true});
    // With no active monsters, no sync record joins the packet, so its bytes can be foretold.
    activeMonsterCount = 0;
    FlushAtTurnBoundary();
    network->awaitDownload(CmdPlayerInfo, 1266);
    // The cell goes out as its two coordinates, 3 and 4, and 0x0102 as 1 and then 2, high byte
    // first.
    SendCellCommand(CmdOperateObject, {3, 4}, {0x0102});
    const Bytes expected = {75, 68, 75, 68,   0,    0, 0x11, 0x80, 0, 0, 0x11, 0x80,
                            30, 10, 20, 0x69, 0x70, 0, 24,   16,   3, 4, 1,    2};
    EXPECT_EQ(network->takeSent(), std::vector<Bytes>{expected});
}

TEST_F(CommandsTest, RecordsLeaveInOrderUrgentFirstAndAFullBufferDropsTheRest)
{
    StartWithPeer();
    activeMonsterCount = 0;
    FlushCommandPacket(); // Nothing more leaves by itself in this turn.
    network->takeSent();
    // Sent first, but at normal priority, so it has to come out behind the urgent ones that
    // follow.
    SendCommandParam(CmdSetCharLevel, 1, SendPriority::Normal);
    for (int i = 0; i < 1100; i++)
        SendCommandParam(CmdSetMagic, i);

    Bytes sent;
    // The 1024 records that are kept take 3 bytes each, 3072 in all. At one packet of up to 512
    // bytes a turn that is seven turns, so ten leave nothing behind.
    for (int turn = 0; turn < 10; turn++)
        FlushAtTurnBoundary();
    for (const Bytes &packet : network->takeSent()) {
        EXPECT_LE(packet.size(), 512U);
        sent.insert(sent.end(), packet.begin() + PacketHeaderSize, packet.end());
    }
    Bytes expected;
    // Of the 1100, the first 1023 fit and the last 77 are dropped. The record of normal priority
    // is not pushed out by them.
    for (int i = 0; i < 1023; i++)
        expected = expected + Record(CmdSetMagic, Word{i});
    EXPECT_EQ(sent, expected + Record(CmdSetCharLevel, Word{1}));
}

TEST_F(CommandsTest, ARecordWithABadFieldIsSkippedAndACutOneEndsThePacket)
{
    StartWithPeer();
    const Bytes skipped[] = {
        Record(CmdWalkTo, 112, 5),
        Record(CmdAttackMonster, Word{150}),
        Record(CmdAttackPlayer, Word{4}),
        Record(CmdTalkTo, StageCentre, Word{0}),
        Record(CmdOperateObject, StageCentre, Word{5}),
        Record(CmdCastAtCell, StageCentre, Word{37}, Word{1}),
        Record(CmdCastAtCell, StageCentre, Word{1}, Word{60000}),
        Record(CmdCastAtCellEx, StageCentre, Word{6}, Word{8}, Word{1}),
        Record(CmdNewLevel, Word{0x406}, Word{2}),
        Record(CmdNewLevel, Word{0x402}, Word{17}),
        Record(CmdUsePortal, Word{4}),
        Record(CmdSetCharLevel, Word{51}),
        Record(CmdRaiseStrength, Word{257}),
        Record(CmdIgnored2),
    };
    for (const Bytes &record : skipped) {
        peer().manaShieldActive = false;
        // The good record follows the bad one in the same packet. The shield goes up only if the
        // bad one was stepped over by its exact length, and the checks below show that it did
        // nothing itself.
        Receive(record + Record(CmdManaShieldOn));
        EXPECT_TRUE(peer().manaShieldActive) << int{record[0]};
        EXPECT_TRUE(peer().destAction == DestinationAction::None && !peer().hasPath() && !peer().levelChanging
                    && peer().charLevel == 1 && peer().baseStrength == 30)
            << int{record[0]};
    }
    // Each lacks bytes that its layout calls for: a coordinate, the end of a text, or data that
    // its own length field promises. A result of 0 says that nothing was consumed.
    for (const Bytes &cut : {Record(CmdWalkTo, 1), Record(CmdChat, 'h', 'i'),
                             Record(CmdPlayerInfo, Word{0}, Word{2}, 1), Record(CmdSync, 1, Word{5}) + Bytes(34)})
        EXPECT_EQ(DispatchCommand(Peer, cut), 0U) << int{cut[0]};

    EXPECT_TRUE(network->kicked().empty());
    // The first record is obeyed and the shield falls. 120 is no command, so there is no telling
    // where the next record would begin: the rest is dropped and the sender is kicked.
    Receive(Record(CmdManaShieldOff) + Bytes{120} + Record(CmdManaShieldOn));
    EXPECT_FALSE(peer().manaShieldActive);
    EXPECT_EQ(network->kicked(), std::vector{Peer});
}

TEST_F(CommandsTest, APeerWalksFightsAndIsPutWhereItSaysItIs)
{
    StartWithPeer();
    Monster &zombie = AddZombie(StageCentre + Point{6, 0});
    // Turned to stone, it stays in its place while the peer comes to it.
    zombie.mode = MonsterMode::Stone;
    Receive(Record(CmdAttackMonster, Word{zombie.index()}));
    EXPECT_TRUE(RunUntil([] { return peer().mode == PlayerMode::Attack; }, 40));
    RunTicks(20);

    // A report of damage may wound but not kill: however large it is, one point is left. Death
    // takes a record of its own, sent next.
    Receive(Record(CmdMonsterDamaged, Word{zombie.index()}, Word{60000}));
    EXPECT_EQ(zombie.hitPoints, OnePoint);
    Receive(Record(CmdMonsterKilled, zombie.cell(), Word{zombie.index()}));
    EXPECT_TRUE(zombie.isDead());

    const Point from = peer().cell();
    const Point to = StageCentre + Point{-10, 0};
    // The peer is moved just while the packet is made, so that its header carries the new place,
    // and is then put back. An empty packet thus has to be enough to move him.
    peer().setCell(to);
    peer().setTargetCell(to);
    network->deliver(Peer, {});
    peer().setCell(from);
    ProcessIncomingPackets();
    EXPECT_EQ(peer().cell(), to);
    // The cell that he left must be given up in the grid as well; -1 stands for nobody.
    EXPECT_EQ(PlayerAt(from), -1);
}

TEST_F(CommandsTest, APeerCanKillTheHeroAndRaiseHimAgain)
{
    StartWithPeer();
    Receive(Record(CmdPlayerDamaged, 0, Word{2}, Word{0xEE01})); // One more than any blow can be.
    EXPECT_FALSE(hero().isDead());
    // The largest damage that is taken, and enough to kill him.
    Receive(Record(CmdPlayerDamaged, 0, Word{2}, Word{0xEE00}));
    ASSERT_TRUE(RunUntil([] { return myPlayerDead; }, 100));
    EXPECT_EQ(CountOnFloor(ItemBase::Ear), 1);

    Receive(Record(CmdResurrect, Word{0}));
    EXPECT_EQ(hero().hitPoints, 10 * OnePoint);
    EXPECT_TRUE(hero().mode == PlayerMode::Stand && !hero().invincible && !myPlayerDead);
    // Death had taken him out of play, so his place in the grid is checked along with his life; 0
    // is his own index.
    EXPECT_EQ(PlayerAt(hero().cell()), 0);
    Receive(Record(CmdHealOther, Word{0}));
    EXPECT_GT(hero().hitPoints, 10 * OnePoint);
}

TEST_F(CommandsTest, OfTwoRequestsForAnItemOnlyTheFirstIsGranted)
{
    StartWithPeer();
    const ItemInstance cap = DropBesideHero(ItemBase::Cap);
    // The peer's request is queued ahead of the hero's and not yet processed, so both are under
    // way at once.
    network->deliver(Peer, EncodeCommand(CmdRequestAutoTake, RequestFor(cap, Peer, Peer)));
    SendItemCommand(CmdRequestAutoTake, 0, 0, floorItemList[0]);
    // Long enough for a second grant to show, if there were one. The cap has gone to the peer, so
    // it is neither on the floor nor with the hero.
    RunTicks(200);
    EXPECT_EQ(CountOnFloor(ItemBase::Cap) + CountCarried(ItemBase::Cap), 0);
}

TEST_F(CommandsTest, ARequestThatOvertakesItsItemIsGrantedLater)
{
    StartWithPeer();
    ItemInstance cap = PlainItem(ItemBase::Cap);
    // This machine has not heard of the cap yet, so the request cannot be granted now, nor may it
    // be thrown away.
    Receive(EncodeCommand(CmdRequestAutoTake, RequestFor(cap, Peer, Peer)));
    RunTicks(20);
    Receive(EncodeCommand(CmdPutItem, PutItemRecord{peer().cell(), DescribeItem(cap)}));
    // The cap lies there at first, as the waiting request is tried again some ticks later and not
    // at the moment of landing.
    EXPECT_EQ(CountOnFloor(ItemBase::Cap), 1);
    RunTicks(12);
    EXPECT_EQ(CountOnFloor(ItemBase::Cap), 0);
}

TEST_F(CommandsTest, NobodySpeaksForAnotherAndAnAnswerFindsItsItemByIdentity)
{
    StartWithPeer();
    DropBesideHero(ItemBase::Helm); // In the slot that the records name.
    const ItemInstance cap = DropBesideHero(ItemBase::Cap);
    // Three records from the peer in another's name: a request for player 0, an answer from player
    // 2 and an act of player 0. Both items stay on the floor, and object 3 stays unmarked in the
    // delta.
    Receive(EncodeCommand(CmdRequestAutoTake, RequestFor(cap, 0, 0)));
    Receive(EncodeCommand(CmdTakeItemAuto, RequestFor(cap, 2, 0)));
    Receive(Record(CmdPlayerOperate, Word{0}, Word{3}));
    EXPECT_EQ(floorItemCount, 2);
    EXPECT_FALSE(levelDeltas[1].objects[3]);

    // This answer is the peer's own, so it counts. Its copy finds the cap gone and must not give a
    // second one.
    for (int twice = 0; twice < 2; twice++)
        Receive(EncodeCommand(CmdTakeItemAuto, RequestFor(cap, Peer, 0)));
    EXPECT_EQ(CountCarried(ItemBase::Cap), 1);
    EXPECT_EQ(CountOnFloor(ItemBase::Helm), 1);
}

TEST_F(CommandsTest, WhatIsPutDownIsWhatTheHandLetGoOf)
{
    StartWithPeer();
    Hold(PlainItem(ItemBase::Cap));
    SendPutItem(SendPriority::Urgent, CmdPutItem, StageCentre);
    // The hand is filled anew while the first record is still on its way, so what lands must come
    // from the record and not from the hand.
    Hold(PlainItem(ItemBase::Helm));
    RunTicks(1);
    EXPECT_EQ(CountOnFloor(ItemBase::Cap), 1);
    EXPECT_EQ(CountCarried(ItemBase::Helm), 1);

    SendPutItem(SendPriority::Urgent, CmdPutItem, StageCentre);
    SetCursorGraphic(CursorId::Hand);
    // With the floor littered there is no cell for the helm when its record comes back, so it has
    // to return to the hand, although the cursor was already set to the bare hand.
    LitterFloor();
    RunTicks(1);
    EXPECT_TRUE(IsHoldingItem());
    EXPECT_EQ(CountCarried(ItemBase::Helm), 1);
}

TEST_F(CommandsTest, QuestNewsOnlyEverMovesAQuestOn)
{
    StartWithPeer();
    const Quest &quest = questStates[QuestId::Butcher];
    // The second record is older news, so it is passed over whole: var1 stays 4 and does not
    // become 2.
    Receive(Record(CmdQuestState, QuestId::Butcher, QuestStateActive, 1, 4)
            + Record(CmdQuestState, QuestId::Butcher, QuestStateWaiting, 0, 2));
    EXPECT_TRUE(quest.state == QuestStateActive && quest.logged && quest.var1 == 4);
}

TEST_F(CommandsTest, TheNearerMachineSaysWhereAMonsterIs)
{
    StartWithPeer();
    Monster &zombie = AddZombie(StageCentre + Point{10, 0});
    const Point reported = StageCentre + Point{0, 15};
    const auto report = [&](int distance) {
        // A head whose length field announces 5 bytes, then one entry: the monster, its cell, its
        // enemy and the sender's distance from it.
        Receive(Record(CmdSync, 1, Word{5}) + Bytes(34)
                + Bytes{uint8_t(zombie.index()), uint8_t(reported.x), uint8_t(reported.y), Peer, uint8_t(distance)});
    };
    report(10); // A tie goes to the lower index.
    EXPECT_NE(zombie.cell(), reported);
    // The zombie stands 10 cells from the hero, so a peer at 10 ties and loses to player 0, while
    // one at 9 is nearer and is believed.
    report(9);
    EXPECT_EQ(zombie.cell(), reported);
    EXPECT_EQ(zombie.enemy, Peer);

    // What this machine sends has the same layout, and holds only the monster that is awake.
    FlushCommandPacket();
    FlushCommandPacket();
    const Bytes packet = network->takeSent().back();
    ASSERT_EQ(packet.size(), PacketHeaderSize + 38 + 5);
    // The last byte is now the hero's own distance: the reported cell is 15 below the centre.
    EXPECT_EQ(Bytes(packet.end() - 5, packet.end()),
              (Bytes{uint8_t(zombie.index()), uint8_t(reported.x), uint8_t(reported.y), Peer, 15}));
}

TEST_F(CommandsTest, MonstersThatHaveWaitedAsLongAreSentInTurn)
{
    StartWithPeer();
    std::array<Monster *, 3> zombies{};
    for (int i = 0; i < 3; i++) {
        zombies[i] = &AddZombie(StageCentre + Point{4 + 2 * i, 0});
        // Asleep when the sync is reset, so that none has begun to wait.
        zombies[i]->activity = 0;
    }
    ResetMonsterSync();
    const auto sentMonster = [] {
        ByteWriter records(NetOrder);
        AppendSyncRecord(records, SyncHeadSize + 5); // Room for the one that has waited longest.
        const Bytes record = records.release();
        // The index is the first byte of the entry; -1 means that the record was a bare head.
        return record.size() > SyncHeadSize ? record[SyncHeadSize] : -1;
    };

    // Woken one round before the other two, so it has waited longer by the next call and goes
    // first.
    zombies[1]->activity = FullyAlert;
    EXPECT_EQ(sentMonster(), -1); // Nobody is due at first.
    zombies[0]->activity = zombies[2]->activity = FullyAlert;
    EXPECT_EQ(sentMonster(), zombies[1]->index());
    // All three have now waited as long: the search goes on behind the last one found, and round the list.
    EXPECT_EQ(sentMonster(), zombies[2]->index());
    EXPECT_EQ(sentMonster(), zombies[0]->index());
    EXPECT_EQ(sentMonster(), zombies[1]->index());
}

TEST_F(CommandsTest, MessagesAreCutThrottledAndExpire)
{
    StartGame({.multiplayer = true});
    network.addPeer(Peer, "Guest", {77, 70});
    // With the 16 characters of the name and level in front this makes 216, of which 143 are kept:
    // 127 letters of the 200.
    const std::string line(200, 'w');
    SendChatText(0b11, line);
    // The game begins in town, where this spell may not be cast, so each copy of the record calls
    // for the same complaint.
    const Bytes firebolt = Record(CmdCastAtCell, 70, 70, Word{1}, Word{1});
    Receive(firebolt);
    // One short of 5000 since the first complaint, so the second cast adds no line. The step of 1
    // below completes the interval, and the third cast does.
    AdvanceClock(4999);
    Receive(firebolt);
    EXPECT_EQ(CountMessages(("Tester (lvl 1): " + line).substr(0, 143)), 1);
    EXPECT_EQ(CountMessages("Guest has cast an illegal spell."), 1);
    AdvanceClock(1);
    Receive(firebolt);
    EXPECT_EQ(CountMessages("Guest has cast an illegal spell."), 2);
    RunFrames(1);
    // The first complaint is now more than 10000 old and the second just over 5000, so one has
    // expired and one is left.
    AdvanceClock(5001);
    RunTicks(1);
    EXPECT_EQ(CountMessages("Guest has cast an illegal spell."), 1);
}

TEST_F(CommandsTest, AWordLongerThanTheLineIsBrokenAtItsEndAndAMessageKeepsToThreeLines)
{
    StartGame({.multiplayer = true});
    ClearPlayerMessages();
    const int fullLineLetters = 620 / (panelFont.width('W') + 1);
    AddPlayerMessage("%s", std::string(4 * fullLineLetters, 'W').c_str());
    for (const bool inventory : {false, true}) {
        inventoryOpen = inventory;
        // Cleared to 0, so that a pixel of another value belongs to the message.
        ClearViewBuffer();
        DrawPlayerMessages();
        // The box starts inside out and closes around the pixels found. With nothing drawn,
        // first.x would stay at ScreenWidth and fail the check.
        Point first{ScreenWidth, ScreenHeight};
        Point last{-1, -1};
        for (const Point point : PointsIn({0, 0, ScreenWidth, ControlPanelRect.y})) {
            if (backBuffer[BufferOffset(ScreenToBuffer(point))] != 0) {
                first = {std::min(first.x, point.x), std::min(first.y, point.y)};
                last = {std::max(last.x, point.x), std::max(last.y, point.y)};
            }
        }
        EXPECT_EQ(first.x, 10);
        EXPECT_LT(last.x, inventory ? 330 : 630);
        EXPECT_GE(last.x, inventory ? 300 : 600) << "the word goes on to the end of each line";
        // Lines are 10 apart, so a height between 20 and 30 means three of them.
        EXPECT_GT(last.y - first.y, 2 * 10) << "three lines";
        EXPECT_LT(last.y - first.y, 3 * 10) << "and no fourth";
    }
}

// Any id, followed by fields that are plausible for one layout or another, so that many get past the range checks.
Bytes RandomRecord(std::minstd_rand &random)
{
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // Draws a limit first and then a value below it, so that small numbers, which can pass for an
    // index, come up often and large ones still occur.
    const auto anySize = [&] { return below(std::array{2, 4, 8, 17, 37, 200, 65536}[below(7)]); };
    ByteWriter record = StartCommand(static_cast<CommandId>(below(94)));
    // Layouts 0 to 3 hold a cell, the first two of them perhaps an item after it. Layout 4 is
    // words alone, and 5 has a single byte before them.
    const int layout = below(6);
    if (layout == 0) {
        // The same order as in an item request: who answers, who asks, the slot and the level.
        for (const int field : {below(3), below(3), below(256), currentLevel})
            record.uint8(field);
    }
    if (layout <= 3) {
        // Three in four lie within 4 cells of the hero. The others are in row 111, in a column
        // from 0 to 112, the last of which is off the map.
        Point cell = below(4) != 0 ? MyPlayer().cell() + Point{below(9) - 4, below(9) - 4} : Point{below(113), 111};
        Transfer(record, cell);
    }
    if (layout <= 1 && floorItemCount > 0 && below(2) == 0) {
        ItemDescription item = DescribeItem(items[floorItemList[below(floorItemCount)]]);
        Transfer(record, item);
    }
    if (layout == 5)
        record.uint8(below(8));
    // Filled up to at least 60 bytes, so that few records are refused for being short.
    while (record.position() < 60)
        record.uint16(anySize());
    return record.release();
}

// Run it with --gtest_shuffle for other packets each time.
TEST_F(CommandsTest, NoPacketEndsTheGame)
{
    std::minstd_rand random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    // The town and one level from 1 to 14, which leaves a level below it to go to at the end.
    for (const int level : {TownLevel, 1 + static_cast<int>(random() % 14)}) {
        StartGame({.seed = static_cast<uint32_t>(random()), .level = level, .multiplayer = true});
        for (int round = 0; round < 1500; round++) {
            // The random records can send the peer away or to another level, after which many
            // would no longer apply. He is then put back at the hero's side, and also every 50
            // rounds.
            if (!peer().active || peer().levelChanging || !IsOnThisLevel(peer()) || round % 50 == 0)
                network.addPeer(Peer, "Guest", hero().cell());
            for (int i = 0; i < 20; i++) {
                const Bytes record = RandomRecord(random);
                // Each record goes in twice: straight to the dispatcher, as from player 2 or the
                // peer, and as a packet from a sender between 0 and 4, so the hero's own index
                // occurs too.
                DispatchCommand(i == 0 ? 2 : Peer, record);
                network->deliverPacket(i % 5, record);
            }
            // Refilled each round, so that the records do not end the run early by killing him.
            SetPlayerHitPoints(0, hero().maxHitPoints);
            round % 20 == 0 ? RunFrames(1) : RunTicks(1);
        }
        // Leaving and coming back makes the game rebuild the level with whatever the records left
        // in its delta, and the frames then draw it.
        GoToLevel(level + 1);
        GoToLevel(level);
        RunFrames(20);
        EXPECT_TRUE(gameLoopRunning);
    }
}

} // namespace
} // namespace vrk
