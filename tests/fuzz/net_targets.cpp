// What another player's machine may send: packets of commands, and the level data for a player who joins.
#include "fuzz/edits.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/play.h"
#include "net/deltas.h"
#include "net/dispatch.h"
#include "net/level_data.h"
#include "net/level_deltas.h"
#include "net/net_game.h"
#include "net/net_state.h"
#include "net/send.h"
#include "port/compression.h"
#include "saves/packed_hero.h"
#include "support/scripted_transport.h"
#include "world/players/player_graphics.h"
#include "world/running_game.h"

namespace vrk::fuzz {
namespace {

using namespace test;
using enum CommandId;

// The slot of the one guest that StartWithPeer adds. FromStranger sends as Peer + 1, a slot that
// nothing here has added.
constexpr int Peer = 1;

// The network is built on the first call and shared by all later ones. StartWithPeer calls this
// before it starts the game for that reason alone: the network must already stand when a
// multiplayer game begins.
const ScriptedNetwork &Network()
{
    static const ScriptedNetwork network;
    return network;
}

// As a game that has run for a while has them: else each input reads the same files again, and the copy is put back
// over them. The records stay as they were, so each animation is still taken up as it is needed.
void LoadEveryAnimation()
{
    for (const int pnum : {myPlayerIndex, Peer}) {
        const Player record = players[pnum];
        InitPlayerGFX(pnum);
        UseCorpseLook(pnum); // whatever a player wears, it dies in this one
        LoadPlrGFX(pnum, PlayerAnim::Death);
        players[pnum] = record;
    }
}

void StartWithPeer(int scene)
{
    GameOptions options = OptionsOfScene(scene);
    options.multiplayer = true;
    Network();
    StartForkableGame(options);
    Network().addPeer(Peer, "Guest", MyPlayer().cell());
    LoadEveryAnimation();
}

// An even choice takes the two values as they are, so the cell may lie far off the map. An odd one
// stays within four cells of the hero either way, as the remainder keeps its sign: -13 gives -3.
Point ReadLikelyCell(ByteReader &input)
{
    const int choice = input.read<uint8_t>();
    const int x = ReadLikelyValue(input);
    const int y = ReadLikelyValue(input);
    return choice % 2 == 0 ? Point{x, y} : MyPlayer().cell() + Point{x % 5, y % 5};
}

// One that lies on the floor, or any that can be described.
ItemDescription ReadLikelyItem(ByteReader &input)
{
    // With three items on the floor, 0 to 2 describe one of them and 3 to 255 build one from the
    // input; with none there, every choice builds one.
    const int choice = input.read<uint8_t>();
    if (choice < floorItemCount)
        return DescribeItem(items[floorItemList[choice]]);
    ItemDescription item;
    item.baseIndex = static_cast<ItemBase>(input.read<uint8_t>() % ToInt(ItemBase::Count));
    // The remainder keeps the index below Count, but IsValidBase can still refuse it.
    if (!IsValidBase(item.baseIndex))
        item.baseIndex = ItemBase::Ear;
    input.uint16(item.origin);
    input.uint32(item.seed);
    for (uint8_t *field : {&item.identified, &item.durability, &item.maxDurability, &item.charges, &item.maxCharges})
        input.uint8(*field);
    item.value = static_cast<uint16_t>(ReadLikelyValue(input));
    item.earData = static_cast<uint32_t>(ReadLikelyValue(input));
    return item;
}

// Fields of the kinds that commands have, in one of their usual orders, cut to the command's size.
Bytes ReadLikelyRecord(ByteReader &input)
{
    // The order matters, as the layouts are compared by range: those up to CellAndWords start with
    // a cell, and those up to CellAndItem, with SlotAndItem, hold an item.
    enum Layout { ItemRequest, CellAndItem, CellAndWords, Words, Bytes8, SlotAndItem, LayoutCount };
    constexpr size_t Longest = 80;

    ByteWriter record = StartCommand(static_cast<CommandId>(input.read<uint8_t>() % (ToInt(CmdManaShieldOff) + 1)));
    const int layout = input.read<uint8_t>() % LayoutCount;
    if (layout == ItemRequest)
        record.bytes(
            Bytes{Peer, static_cast<uint8_t>(input.read<uint8_t>() % 2), 0, static_cast<uint8_t>(currentLevel)});
    if (layout <= CellAndWords) {
        Point cell = ReadLikelyCell(input);
        Transfer(record, cell);
    }
    if (layout == SlotAndItem)
        record.uint8(ReadLikelyValue(input));
    if (layout <= CellAndItem || layout == SlotAndItem) {
        ItemDescription item = ReadLikelyItem(input);
        Transfer(record, item);
    }
    // The command's size may depend on what is written so far, so it is asked again after each
    // value; 0 means that it is not known yet. Longest ends the loop for a command whose size
    // stays 0.
    while (record.position() < Longest && CommandSize(record.data()) == 0) {
        const int32_t value = ReadLikelyValue(input);
        layout == Bytes8 ? record.uint8(value) : record.uint16(value);
    }
    Bytes bytes = record.release();
    // Cuts off what the layout wrote beyond the command's end. A size that is still 0 leaves an
    // empty record, which is delivered as such.
    bytes.resize(CommandSize(bytes));
    return bytes;
}

// A packet that is all header, with no commands behind it. Only the length is honest; the cells,
// hit points and strength come from the input.
void SendHeader(ByteReader &input)
{
    PacketHeader header{.length = PacketHeaderSize};
    header.cell = ReadLikelyCell(input);
    header.target = ReadLikelyCell(input);
    header.hitPoints = ReadLikelyValue(input);
    header.maxHitPoints = ReadLikelyValue(input);
    input.uint8(header.baseStrength);
    ByteWriter packet(NetOrder);
    Transfer(packet, header);
    Network()->deliverPacket(Peer, packet.data());
}

// Starts from the local hero's own record, so that all but the edited bytes are plausible. At most
// two edits are made, both within the first 128 bytes.
void SendForgedHero(ByteReader &input)
{
    constexpr size_t Character = 128;
    PackedHero hero;
    PackHero(hero, myPlayerIndex, true);
    for (const Edit &edit : ReadEdits(input.take(2 * Edit::StoredSize)))
        edit.applyTo(std::span(hero).first(Character), NetOrder);
    Network()->deliverChunks(Peer, CmdPlayerInfoReply, hero);
}

void PlayPeersStep(ByteReader &input)
{
    // StepCount is far above the named steps on purpose: each of the eight gets one byte value in
    // 32, and the other 24 fall to the default, a likely record. So 38 gives Wait, and 40 a
    // record.
    enum Step { RawPacket, RawRecords, Header, ForgedHero, Rejoin, FromStranger, Wait, WaitLong, StepCount = 32 };
    switch (input.read<uint8_t>() % StepCount) {
    case RawPacket:
        return Network()->deliverPacket(Peer, input.take(input.read<uint8_t>() % 32));
    case RawRecords:
        return Network()->deliver(Peer, input.take(input.read<uint8_t>() % 64));
    case Header:
        return SendHeader(input);
    case ForgedHero:
        return SendForgedHero(input);
    case Rejoin:
        return Network().addPeer(Peer, "Guest", MyPlayer().cell());
    case FromStranger:
        return Network()->deliver(Peer + 1, ReadLikelyRecord(input));
    case Wait:
        return RunTicks(1);
    case WaitLong:
        return RunTicks(10);
    default:
        return Network()->deliver(Peer, ReadLikelyRecord(input));
    }
}

void AttemptPackets(ByteSpan bytes)
{
    for (ByteReader input(bytes, NetOrder); input.ok() && input.remaining() > 0 && gameLoopRunning;) {
        PlayPeersStep(input);
        // Handled after every step, so that the next one picks its cells and floor items from the
        // state that this one left.
        ProcessIncomingPackets();
    }
    if (!PlaysOn(bytes))
        return;
    RunTicks(20);
    RunFrames(1);
    TravelOn();
}

// The cast comes before the remainder so that a negative coordinate also lands in 0 to MapSize -
// 1; a signed remainder would stay negative.
void WriteLikelyCell(ByteReader &input, ByteWriter &block)
{
    const Point cell = ReadLikelyCell(input);
    block.uint8(static_cast<unsigned>(cell.x) % MapSize);
    block.uint8(static_cast<unsigned>(cell.y) % MapSize);
}

// Writes items, objects and monsters in that order, with one entry for every slot. A slot is
// filled when its input byte leaves 1 on division by 4, and is otherwise the single byte NoDelta.
Bytes ReadLevelBlock(ByteReader &input)
{
    ByteWriter block(NetOrder);
    const auto entries = [&](int count, auto writeEntry) {
        for (int i = 0; i < count; i++)
            input.read<uint8_t>() % 4 == 1 ? writeEntry() : block.uint8(NoDelta);
    };
    entries(MaxFloorItems, [&] {
        block.uint8(input.read<uint8_t>() % (ToInt(ItemDeltaState::Dropped) + 1));
        WriteLikelyCell(input, block);
        ItemDescription item = ReadLikelyItem(input);
        Transfer(block, item);
    });
    entries(MaxObjects, [&] { block.uint8(ToInt(CmdOpenDoor) + input.read<uint8_t>() % 5); });
    entries(MaxMonsters, [&] {
        WriteLikelyCell(input, block);
        for (int field = 0; field < 3; field++)
            block.uint8(ReadLikelyValue(input));
        block.int32(ReadLikelyValue(input) % WildestHitPoints);
    });
    return block.release();
}

// Only the second entry, the one at index Peer, holds a portal; the others are a NoDelta byte
// each. The level type is worked out from the level, so the two agree unless Framed damages them.
Bytes ReadPortalBlock(ByteReader &input)
{
    const int level = input.read<uint8_t>() % LevelCount;
    ByteWriter block(NetOrder);
    block.uint8(NoDelta);
    WriteLikelyCell(input, block);
    block.uint8(level);
    block.uint8(TypeOfLevel(level));
    block.bytes(Bytes{false, NoDelta, NoDelta});
    return block.release();
}

// Imploded or not, and now and then damaged.
Bytes Framed(Bytes content, const Edit &damage)
{
    const size_t plainSize = content.size();
    if (damage.index % 2 != 0)
        content.resize(ImplodeBuffer(content));
    // The leading byte tells whether the content is imploded, judged by whether its size changed:
    // 1000 bytes that shrink to 400 become 401 with a 1 in front. It goes in before the damage, so
    // an edit can hit it too.
    content.insert(content.begin(), content.size() != plainSize);
    if (damage.subject % 4 == 1)
        damage.applyTo(content, NetOrder);
    return content;
}

// Plays the joining side: the chunks arrive while commands are buffered, and the deltas are
// applied only once the data is complete.
void AttemptLevelData(ByteSpan bytes)
{
    ByteReader input(bytes, NetOrder);
    const std::vector<Edit> damage = ReadEdits(input.take(2 * Edit::StoredSize));
    // Input too short for both edits ends here, as damage[0] and damage[1] are used below.
    if (!input.ok())
        return;
    const Bytes portals = ReadPortalBlock(input);
    const Bytes level = Framed(ReadLevelBlock(input), damage[0]);

    ExpectLevelData();
    commandBufferMode = CommandBufferMode::Buffering;
    Network()->deliverChunks(Peer, CmdLevelData, level);
    // The same block goes out again under the current level's own id, such as CmdLevelData + 4 in
    // the scene on level 4.
    Network()->deliverChunks(Peer, static_cast<CommandId>(ToInt(CmdLevelData) + currentLevel), level);
    Network()->deliverChunks(Peer, CmdPortalData, Framed(portals, damage[1]));
    Network()->deliverChunks(Peer, CmdLevelDataEnd, Bytes{0});
    ProcessIncomingPackets();
    // Put back before the early return, so that no path leaves the game buffering.
    commandBufferMode = CommandBufferMode::Normal;
    if (levelDataProgress != LevelDataComplete)
        return;
    ApplyLevelDelta(); // The level is still as its seed made it.
    RestorePortals();
    if (!PlaysOn(bytes))
        return;
    PlayOn();
    TravelOn();
}

} // namespace

const Target PacketsTarget = {
    .name = "packets",
    .sceneCount = GameSceneCount,
    .prepare = StartWithPeer,
    .attempt = AttemptPackets,
    .noiseSize = 8000,
};

const Target LevelDataTarget = {
    .name = "level_data",
    .sceneCount = GameSceneCount,
    .prepare = StartWithPeer,
    .attempt = AttemptLevelData,
    .noiseSize = 8000,
};

} // namespace vrk::fuzz
