// The layouts that packets, commands and level data share. All are big-endian and unpadded.
#pragma once

#include "base/bytes.h"
#include "base/grid.h"
#include "net/command_id.h"
#include "world/items/item_description.h"
#include "world/items/item_table.h"
#include "world/players/player.h"

namespace vrk {

constexpr ByteOrder NetOrder = ByteOrder::Big;

constexpr size_t PacketHeaderSize = 19;
constexpr uint16_t PacketCheckValue = 0x6970;

// Far beyond any creature's life, and far enough from overflow for every sum made with it.
constexpr int32_t WildestHitPoints = 1 << 24;

// The sender's state. Bulk data leaves it all zero.
struct PacketHeader {
    Point cell;
    Point target;
    int32_t hitPoints = 0;
    int32_t maxHitPoints = 0;
    uint8_t baseStrength = 0;
    uint8_t baseMagic = 0;
    uint8_t baseDexterity = 0;
    uint16_t check = PacketCheckValue;
    uint16_t length = 0; // With the header.
};

inline PacketHeader HeaderOf(const Player &player)
{
    return {
        .cell = player.cell(),
        .target = player.targetCell(),
        .hitPoints = player.hitPoints,
        .maxHitPoints = player.maxHitPoints,
        .baseStrength = static_cast<uint8_t>(player.baseStrength),
        .baseMagic = static_cast<uint8_t>(player.baseMagic),
        .baseDexterity = static_cast<uint8_t>(player.baseDexterity),
    };
}

struct PutItemRecord {
    Point cell;
    ItemDescription item;
};

struct ItemRequestRecord {
    int answeringPlayer = 0;
    int requestingPlayer = 0;
    int targetSlot = 0; // The item's index on the requester's floor; items are found by identity.
    int level = 0;
    Point cell;
    ItemDescription item;
    uint32_t requestTick = 0; // Of the first attempt; 0 until it has been delayed.
};

// A piece of something too large for one packet.
struct Chunk {
    static constexpr size_t HeaderSize = 5;

    CommandId id;
    size_t offset;
    ByteSpan bytes;
};

template <class Stream> void Transfer(Stream &stream, Point &cell)
{
    stream.uint8(cell.x, 0, MapSize - 1);
    stream.uint8(cell.y, 0, MapSize - 1);
}

template <class Stream> void Transfer(Stream &stream, PacketHeader &header)
{
    Transfer(stream, header.cell);
    Transfer(stream, header.target);
    stream.int32(header.hitPoints, -WildestHitPoints, WildestHitPoints);
    stream.int32(header.maxHitPoints, -WildestHitPoints, WildestHitPoints);
    stream.uint8(header.baseStrength);
    stream.uint8(header.baseMagic);
    stream.uint8(header.baseDexterity);
    stream.uint16(header.check, PacketCheckValue, PacketCheckValue);
    stream.uint16(header.length);
}

template <class Stream> void TransferIdentity(Stream &stream, ItemDescription &item)
{
    stream.uint16(item.baseIndex);
    stream.uint16(item.origin);
    stream.uint32(item.seed);
    stream.uint8(item.identified);
    stream.require(IsValidBase(item.baseIndex));
}

template <class Stream> void Transfer(Stream &stream, ItemDescription &item)
{
    TransferIdentity(stream, item);
    stream.uint8(item.durability);
    stream.uint8(item.maxDurability);
    stream.uint8(item.charges);
    stream.uint8(item.maxCharges);
    stream.uint16(item.value);
    stream.uint32(item.earData);
}

template <class Stream> void Transfer(Stream &stream, PutItemRecord &record)
{
    Transfer(stream, record.cell);
    Transfer(stream, record.item);
}

template <class Stream> void Transfer(Stream &stream, ItemRequestRecord &record)
{
    stream.uint8(record.answeringPlayer, 0, MaxPlayers - 1);
    stream.uint8(record.requestingPlayer, 0, MaxPlayers - 1);
    stream.uint8(record.targetSlot);
    stream.uint8(record.level, 0, FinalLevel);
    Transfer(stream, record.cell);
    Transfer(stream, record.item);
    stream.uint32(record.requestTick);
}

// A writer that holds the id, ready for the command's fields.
inline ByteWriter StartCommand(CommandId id)
{
    ByteWriter writer(NetOrder);
    writer.uint8(id);
    return writer;
}

template <class Record> Bytes EncodeCommand(CommandId id, Record record)
{
    ByteWriter writer = StartCommand(id);
    Transfer(writer, record);
    return writer.release();
}

} // namespace vrk
