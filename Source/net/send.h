// Sending commands. Each also comes back to the local player, and takes effect with the next tick's packets.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/direction.h"
#include "base/point.h"
#include "net/command_id.h"
#include "world/items/item.h"
#include "world/levels/quest_id.h"

namespace vrk {

// Who joins a running game keeps the commands that arrive until it has the level data, and then replays them.
// Sounds stay quiet until the replay is over.
enum class CommandBufferMode : uint8_t { Normal, Buffering, Replaying };

extern CommandBufferMode commandBufferMode;

// An urgent command makes a packet leave at once, if none has in this turn; a normal one waits for the next.
enum class SendPriority : bool { Normal, Urgent };

// A command of 16-bit words, or of its id alone.
void SendCommand(CommandId id, std::initializer_list<int> words = {}, SendPriority priority = SendPriority::Urgent);
// An urgent command of a cell and 16-bit words.
void SendCellCommand(CommandId id, Point cell, std::initializer_list<int> words = {});
void SendCommandParam(CommandId id, int parameter, SendPriority priority = SendPriority::Urgent);

// Announces the local player's held item, or the one given, as worn in that slot.
void SendEquipChange(SendPriority priority, BodySlot slot);
void SendEquipChange(SendPriority priority, BodySlot slot, const ItemInstance &item);
void SendUnequipItem(BodySlot slot, SendPriority priority = SendPriority::Urgent);

// CmdPutItem, CmdPutItemSync or CmdPutItemAt, for the local player's held item or for the one given.
void SendPutItem(SendPriority priority, CommandId id, Point cell);
void SendPutItem(SendPriority priority, CommandId id, Point cell, const ItemInstance &item);
// Announces an item that has come into being on the floor.
void SendDroppedItem(int itemIndex);
// Asks for a floor item, with CmdRequestTakeItem or CmdRequestAutoTake.
void SendItemCommand(CommandId id, int answeringPlayer, int requestingPlayer, int itemIndex);

// The damage is in 64ths.
void SendPlayerDamaged(int targetPlayer, int damage);
// Normal commands, these three. The damage is in 64ths.
void SendMonsterDamaged(int monsterIndex, int damage);
void SendMonsterKilled(int monsterIndex, Point cell);
void SendGolemKilled(Point cell, int level);
void SendSpawnGolem(Point cell, Direction facing, int enemy, int hitPoints, int level);
void SendQuestState(QuestId quest);

// To each player whose bit is set.
void SendChatText(unsigned playerMask, std::string_view text);

} // namespace vrk
