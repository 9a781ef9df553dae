/*
 * Builds command records and passes them on for delivery. Most functions start a record with its
 * id, append the fields and give it to the urgent or the normal queue; chat goes straight into
 * packets instead, one for each chosen player. Fields carry no tags, so their order and width must
 * match what the receiving handler reads. Items, quests and the hand are read at the moment of the
 * call, so state has to be up to date before a function here is used.
 */
#include "net/send.h"

#include "net/outgoing.h"
#include "net/records.h"
#include "world/items/floor_items.h"
#include "world/levels/quests.h"

namespace vrk {
namespace {

// With its id and terminator, a chat record's length still fits a byte.
constexpr size_t LongestChatText = 253;

void Queue(SendPriority priority, ByteSpan record)
{
    if (priority == SendPriority::Urgent)
        QueueUrgentCommand(record);
    else
        QueueNormalCommand(record);
}

// Each value takes 16 bits in the record, whatever the width of the int that is passed in.
void QueueWithWords(SendPriority priority, ByteWriter record, std::initializer_list<int> words)
{
    for (const int word : words)
        record.uint16(word);
    Queue(priority, record.data());
}

// The cell comes right after the id, and handlers such as OnMonsterKilled read it first.
ByteWriter StartCellCommand(CommandId id, Point cell)
{
    ByteWriter record = StartCommand(id);
    Transfer(record, cell);
    return record;
}

} // namespace

void SendCommand(CommandId id, std::initializer_list<int> words, SendPriority priority)
{
    QueueWithWords(priority, StartCommand(id), words);
}

void SendCellCommand(CommandId id, Point cell, std::initializer_list<int> words)
{
    QueueWithWords(SendPriority::Urgent, StartCellCommand(id, cell), words);
}

void SendCommandParam(CommandId id, int parameter, SendPriority priority)
{
    QueueWithWords(priority, StartCommand(id), {parameter});
}

void SendEquipChange(SendPriority priority, BodySlot slot)
{
    // Reads the held item now, so call it before the hand is emptied.
    SendEquipChange(priority, slot, MyPlayer().heldItem);
}

void SendEquipChange(SendPriority priority, BodySlot slot, const ItemInstance &item)
{
    ItemDescription description = DescribeItem(item);
    ByteWriter record = StartCommand(CommandId::CmdEquipItem);
    record.uint8(slot);
    TransferIdentity(record, description);
    Queue(priority, record.data());
}

void SendUnequipItem(BodySlot slot, SendPriority priority)
{
    ByteWriter record = StartCommand(CommandId::CmdUnequipItem);
    record.uint8(slot);
    Queue(priority, record.data());
}

void SendPutItem(SendPriority priority, CommandId id, Point cell)
{
    SendPutItem(priority, id, cell, MyPlayer().heldItem);
}

void SendPutItem(SendPriority priority, CommandId id, Point cell, const ItemInstance &item)
{
    // A record with a cell off the map would be skipped, and the item lost.
    Queue(priority, EncodeCommand(id, PutItemRecord{IsOnMap(cell) ? cell : MyPlayer().cell(), DescribeItem(item)}));
}

void SendDroppedItem(int itemIndex)
{
    // The index must still name the dropped item, since both its cell and its description are read
    // from items.
    SendPutItem(SendPriority::Normal, CommandId::CmdDropItem, items[itemIndex].cell(), items[itemIndex]);
}

void SendItemCommand(CommandId id, int answeringPlayer, int requestingPlayer, int itemIndex)
{
    // Level, cell and description go along with the index, so the request tells more about the
    // item than its place in this machine's items.
    const ItemRequestRecord request{
        .answeringPlayer = answeringPlayer,
        .requestingPlayer = requestingPlayer,
        .targetSlot = itemIndex,
        .level = currentLevel,
        .cell = items[itemIndex].cell(),
        .item = DescribeItem(items[itemIndex]),
    };
    QueueUrgentCommand(EncodeCommand(id, request));
}

void SendPlayerDamaged(int targetPlayer, int damage)
{
    ByteWriter record = StartCommand(CommandId::CmdPlayerDamaged);
    record.uint8(targetPlayer);
    record.uint32(damage);
    QueueUrgentCommand(record.data());
}

void SendMonsterDamaged(int monsterIndex, int damage)
{
    // As a 16-bit word the damage can be at most 65535, which in 64ths is just under 1024 points.
    // SendPlayerDamaged uses 32 bits.
    QueueWithWords(SendPriority::Normal, StartCommand(CommandId::CmdMonsterDamaged), {monsterIndex, damage});
}

void SendMonsterKilled(int monsterIndex, Point cell)
{
    QueueWithWords(SendPriority::Normal, StartCellCommand(CommandId::CmdMonsterKilled, cell), {monsterIndex});
}

void SendGolemKilled(Point cell, int level)
{
    // No monster index is sent: OnGolemKilled takes the sender's player number for it.
    QueueWithWords(SendPriority::Normal, StartCellCommand(CommandId::CmdGolemKilled, cell), {level});
}

void SendSpawnGolem(Point cell, Direction facing, int enemy, int hitPoints, int level)
{
    ByteWriter record = StartCellCommand(CommandId::CmdSpawnGolem, cell);
    record.uint8(facing);
    record.uint8(enemy);
    record.int32(hitPoints);
    record.uint8(level);
    QueueUrgentCommand(record.data());
}

void SendQuestState(QuestId quest)
{
    ByteWriter record = StartCommand(CommandId::CmdQuestState);
    record.uint8(quest);
    // These bytes come from questStates, so change the quest first and announce it afterwards.
    record.uint8(questStates[quest].state);
    record.uint8(questStates[quest].logged);
    record.uint8(questStates[quest].var1);
    QueueUrgentCommand(record.data());
}

void SendChatText(unsigned playerMask, std::string_view text)
{
    ByteWriter record = StartCommand(CommandId::CmdChat);
    // A longer text is cut: id, 253 characters and terminator make 255 bytes.
    record.bytes(AsBytes(text.substr(0, LongestChatText)));
    record.uint8('\0');
    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        // The shift binds tighter than the mask: 5, binary 101, reaches players 0 and 2.
        if ((playerMask & 1U << pnum) != 0)
            SendPacket(pnum, record.data(), "VNetSendMessage");
    }
}

} // namespace vrk
