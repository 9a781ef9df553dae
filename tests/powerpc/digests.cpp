// Prints a digest of each thing that must come out the same on every processor: `digests FOLDER/`.
// The folder, which must be empty, receives the save files.
#include <cstdio>
#include <cstdlib>

#include "base/text.h"
#include "net/outgoing.h"
#include "net/send.h"
#include "port/fatal.h"
#include "saves/codec.h"
#include "saves/packed_hero.h"
#include "saves/records.h"
#include "saves/saved_game.h"
#include "saves/streams.h"
#include "support/brawl.h"
#include "support/game_driver.h"
#include "support/level_digest.h"
#include "support/scripted_transport.h"
#include "support/test_port.h"
#include "world/items/generation.h"
#include "world/items/item_table.h"
#include "world/items/town_stock.h"
#include "world/monsters/monster.h"

namespace vrk::test {
namespace {

void Print(const std::string &what, ByteSpan bytes)
{
    // A digest of nothing would agree on every processor and hide that a part had produced no
    // data.
    if (bytes.empty())
        FatalError("Nothing to digest for %s", what.c_str());
    std::printf("%s: %zu bytes, %08X\n", what.c_str(), bytes.size(), static_cast<unsigned>(DigestOf(bytes)));
}

void PrintLevelCatalogue()
{
    for (const CatalogueEntry &entry : LevelCatalogue()) {
        const CatalogueEntry built = Rebuilt(entry);
        std::printf("level %d from seed %u: %d draws, %08X\n", built.level, static_cast<unsigned>(built.seed),
                    built.draws, static_cast<unsigned>(built.digest));
    }
}

void PrintGeneratedItems()
{
    // The seed runs on through all levels, so adding or skipping an item changes the digests of
    // those that follow.
    uint32_t seed = 1;
    for (const int level : {1, 10, 20, 30}) {
        // The byte order is fixed, so that the records do not depend on that of the processor.
        ByteWriter records(ByteOrder::Big);
        for (const ItemBase base : EnumValues<ItemBase>()) {
            if (baseItemTable[base].dropWeight == 0)
                continue;
            for (const ItemSource source : {ItemSource::Monster, ItemSource::UniqueMonster}) {
                ItemInstance item;
                // Unsigned arithmetic wraps at 2^32 the same way everywhere; the first item gets 1
                // * 69069 + 1 = 69070.
                seed = seed * 69069 + 1;
                GenerateItemFromSeed(item, base, seed, {.level = level, .source = source});
                Transfer(records, item);
            }
        }
        Print(Format("items of level %d", level), records.data());
    }
}

void PrintTown()
{
    ByteWriter records(ByteOrder::Big);
    for (ShopStock *stock : {&smithStock, &witchStock, &healerStock}) {
        for (ItemInstance &item : *stock)
            Transfer(records, item);
    }
    Print("the shops' wares", records.data());
    PressKey(static_cast<VirtualKey>('C'));
    PressKey(static_cast<VirtualKey>('I'));
    RunFrames(1);
    Print("a frame of the town, with panels", port.screen);
    PressKey(VirtualKey::Space);
}

// The game stream holds every creature, missile, item, light and grid.
void PrintFight(const std::string &place)
{
    // Together 300 ticks, with a new target every 20.
    constexpr int Rounds = 15, TicksInRound = 20;
    StartBrawl();
    RunFrames(5);
    Print("a frame on " + place, port.screen);
    for (int round = 0; round < Rounds; round++) {
        // The first GolemSlots entries of the list are passed over, and each round takes the next
        // monster, so the list must reach 15 entries beyond them.
        SendCommandParam(CommandId::CmdAttackMonster, activeMonsterList[GolemSlots + round]);
        RunTicks(TicksInRound);
    }
    Print("the fight on " + place, WriteGameStream());
}

void PrintPacket(const ScriptedNetwork &network)
{
    // Throws away what the fight has sent, so that the first packet taken below is the one built
    // here.
    network->takeSent();
    SendCellCommand(CommandId::CmdWalkTo, MyPlayer().cell());
    SendPutItem(SendPriority::Urgent, CommandId::CmdDropItem, MyPlayer().cell(), MyPlayer().beltItems[0]);
    // The commands are gathered until this call; without it there might be no packet to take.
    FlushCommandPacket();
    const std::vector<Bytes> packets = network->takeSent();
    Print("a packet", packets.empty() ? Bytes() : packets.front());
}

void PrintSaves(const std::string &place)
{
    PackedHero hero;
    PackHero(hero, myPlayerIndex, true);
    Print("the packed hero on " + place, hero);

    Bytes stream = WriteGameStream();
    // The last byte is above 127, where a plain char is negative on some processors and positive
    // on others. The stream is encoded in place.
    EncodeSaveData(stream, "pass\xE9");
    Print("the encoded save on " + place, stream);

    SaveCurrentGame();
    // The game goes on from its own save for 20 ticks, so a field that was stored or read wrongly
    // can also show in what happens next.
    ContinueSavedGame();
    RunTicks(20);
    Print("the reloaded game on " + place, WriteGameStream());
}

void PrintGames()
{
    // Made before the first game starts and kept to the end, since PrintPacket takes its packets
    // from it.
    const ScriptedNetwork network;
    StartGame();
    PrintGeneratedItems();
    PrintTown();
    for (const int level : {3, 7, 11, FinalLevel}) {
        const std::string place = Format("level %d", level);
        // Levels 3, 7 and 11 give the classes 0, 1 and 2, so each remainder occurs.
        StartGame({.heroClass = static_cast<HeroClass>(level % 3), .level = level});
        PrintFight(place);
        PrintPacket(network);
        PrintSaves(place);
    }
    StopGame();
}

} // namespace
} // namespace vrk::test

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("Usage: digests FOLDER/\n", stderr);
        return EXIT_FAILURE;
    }
    // The folder is passed on as it was given, and the usage text asks for a slash at its end.
    vrk::test::ResetTestPort(argv[1]);
    vrk::test::PrintGames();
    vrk::test::PrintLevelCatalogue();
}
