// Taking items from the floor and putting them down. One machine on each level, its master, decides who gets an item.
#include <deque>

#include "net/handlers.h"
#include "net/level_deltas.h"
#include "net/outgoing.h"
#include "port/clock.h"
#include "ui/cursor.h"
#include "world/items/floor_items.h"
#include "world/items/inventory.h"
#include "world/items/pickup.h"
#include "world/items/taken_items.h"
#include "world/running_game.h"

namespace vrk {
namespace {

using enum CommandId;

// A record is tried about every 500 ticks and given up once it is older than 5000.
constexpr uint32_t RetryInterval = 500;
constexpr uint32_t RetryPatience = 5000;

struct DelayedCommand {
    uint32_t due;
    Bytes record;
};

// Each entry is due the same interval after it was appended, so the front is the next one due.
std::deque<DelayedCommand> delayedCommands;

// False when the record has waited long enough.
bool DelayItemRequest(CommandId id, ItemRequestRecord request)
{
    const uint32_t now = GetTicks();
    // A tick of 0 marks a first attempt. The time is stored in the record itself, so it survives
    // the replay: stamped at 10000, it is delayed again at 15000 but refused at 15001.
    if (request.requestTick == 0)
        request.requestTick = now;
    if (now - request.requestTick > RetryPatience)
        return false;
    delayedCommands.push_back({now + RetryInterval, EncodeCommand(id, request)});
    return true;
}

void SendItemRequest(CommandId id, ItemRequestRecord request)
{
    // Ticks of one machine mean nothing on another, so the receiver must start with a fresh stamp.
    request.requestTick = 0;
    QueueUrgentCommand(EncodeCommand(id, request));
}

// Tells everybody that an item which was asked for is gone.
void SendItemRespawn(const ItemRequestRecord &request)
{
    SendItemRequest(CmdRemoveItem, request);
}

// The master is the active player with the lowest index on the level who is not changing level.
// Nobody is told of it: each machine works it out from its own player list.
bool IsLocalPlayerMasterOf(int level)
{
    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        if (players[pnum].active && !players[pnum].levelChanging && players[pnum].dungeonLevel == level)
            return pnum == myPlayerIndex;
    }
    return false;
}

void PickUp(CommandId answer, int index)
{
    if (index == -1)
        return;
    if (answer == CmdTakeItemToHand)
        PickUpItemToHand(myPlayerIndex, index);
    else
        AutoPickUpItem(myPlayerIndex, index);
}

// The requester's machine picks the item up; the others just take it off their floor.
void HandOut(CommandId answer, const ItemRequestRecord &request)
{
    if (request.requestingPlayer == myPlayerIndex)
        PickUp(answer, FindFloorItem(request.item.identity()));
    else
        RemoveFloorItemMatch(request.cell, request.item.identity());
}

void NoteItemPutDown(const Command &command, const PutItemRecord &record)
{
    // Without this the item would still count as handed out, and requests for it would be turned
    // down.
    ForgetTakenItem(record.item.identity());
    RecordItemDroppedDelta(record, command.player().dungeonLevel);
}

void TakeBack(const ItemInstance &item)
{
    // The hand has been filled again since the item left it, so the item goes to the inventory
    // instead.
    if (IsHoldingItem()) {
        StowItem(myPlayerIndex, item);
        return;
    }
    MyPlayer().heldItem = item;
    SetCursorGraphic(CursorOfItem(item.graphic));
}

// The hand let go a tick ago and may have taken something else since. As long as its record is still that of
// the item, it is used, since it knows more than the command does.
std::optional<Point> PutDownOwnItem(const PutItemRecord &record)
{
    ItemInstance &held = MyPlayer().heldItem;
    ItemInstance item;
    if (!held.isEmpty() && DescribeItem(held) == record.item) {
        item = held;
        held.clear();
        if (IsHoldingItem())
            SetCursorGraphic(CursorId::Hand);
    } else if (!RebuildItem(item, record.item)) {
        return std::nullopt;
    }

    const std::optional<Point> cell = FindPutDownCell(myPlayerIndex, record.cell);
    if (cell)
        DropItemRecordOnFloor(item, *cell);
    else
        TakeBack(item);
    return cell;
}

// Where the item has come to lie, if anywhere.
std::optional<Point> PutDown(const Command &command, const PutItemRecord &record)
{
    // The floor of another level is not loaded here, so the sender's cell is taken as it is and
    // ends up in the level's delta.
    if (!command.isFromThisLevel())
        return record.cell;
    if (command.isLocal() && command.id == CmdPutItem)
        return PutDownOwnItem(record);
    const int index = PutItemFromCommand(command.sender, record.cell, record.item);
    return index != -1 ? std::optional(items[index].cell()) : std::nullopt;
}

} // namespace

void OnItemRequest(Command &command)
{
    auto request = command.read<ItemRequestRecord>();
    // A delayed request runs with the local player as sender, whoever asked; requireSender lets
    // the differing index pass for that origin.
    command.requireSender(request.requestingPlayer);
    const ItemIdentity identity = request.item.identity();
    if (!command.ok() || !IsLocalPlayerMasterOf(command.player().dungeonLevel) || !CheckTakenItemRecord(identity))
        return;

    // Set before the request may be delayed, so the respawn message that can follow names this
    // machine too.
    request.answeringPlayer = myPlayerIndex;
    if (FindFloorItem(identity) == -1) {
        // The command that drops it may still be on its way.
        if (!DelayItemRequest(command.id, request))
            SendItemRespawn(request);
        return;
    }
    const CommandId answer = command.id == CmdRequestTakeItem ? CmdTakeItemToHand : CmdTakeItemAuto;
    SendItemRequest(answer, request);
    // This machine has to act now, because OnItemGranted ignores the answer when it comes back
    // here. Recording the item as taken afterwards stops a second request from getting it as well.
    HandOut(answer, request);
    RecordTakenItem(identity);
}

void OnItemGranted(Command &command)
{
    const auto answer = command.read<ItemRequestRecord>();
    command.requireSender(answer.answeringPlayer);
    if (!command.ok())
        return;
    // An answer can overtake the command that dropped the item, and is then tried again later.
    // Once its patience has run out it is dropped without a message.
    if (!RecordItemTakenDelta(answer)) {
        DelayItemRequest(command.id, answer);
        return;
    }
    if (answer.answeringPlayer == myPlayerIndex) // The master has acted as it answered.
        return;
    if (answer.level == currentLevel)
        HandOut(command.id, answer);
    else if (answer.requestingPlayer == myPlayerIndex)
        PickUp(command.id, PutItemFromCommand(myPlayerIndex, MyPlayer().cell(), answer.item));
}

void OnRemoveItem(Command &command)
{
    const auto request = command.read<ItemRequestRecord>();
    if (!command.ok())
        return;
    // The delta is changed wherever the sender is; the floor only when the sender is on this
    // level.
    RecordItemTakenDelta(request);
    if (command.isFromThisLevel())
        RemoveFloorItemMatch(request.cell, request.item.identity());
}

void OnPutItem(Command &command)
{
    const auto record = command.read<PutItemRecord>();
    if (!command.ok())
        return;
    const std::optional<Point> cell = PutDown(command, record);
    if (!cell)
        return;
    // The cell recorded is the one where the item really lies, which may differ from the one asked
    // for.
    NoteItemPutDown(command, {*cell, record.item});
    if (command.isLocal())
        SaveMultiplayerHero();
}

void OnPutItemSync(Command &command)
{
    const auto record = command.read<PutItemRecord>();
    if (!command.ok())
        return;
    // The sender's own machine puts nothing down here, but notes the item like the others.
    if (!command.isLocal() && command.isFromThisLevel())
        PutItemFromCommand(command.sender, record.cell, record.item);
    NoteItemPutDown(command, record);
}

void OnDropItem(Command &command)
{
    const auto record = command.read<PutItemRecord>();
    if (command.ok())
        RecordItemDroppedDelta(record, command.player().dungeonLevel);
}

void RunDueDelayedCommands()
{
    // The signed difference keeps the order right when the tick counter wraps: due at 0xFFFFFFF0
    // and now at 0x10 gives -32, which is due.
    while (!delayedCommands.empty() && static_cast<int32_t>(delayedCommands.front().due - GetTicks()) < 0) {
        const Bytes record = std::move(delayedCommands.front().record);
        // Removed before it is dispatched, since the handler may append the same request again.
        // That one is due later, so the loop ends.
        delayedCommands.pop_front();
        DispatchCommand(myPlayerIndex, record, CommandOrigin::Delayed);
    }
}

void ClearDelayedCommands()
{
    delayedCommands.clear();
}

} // namespace vrk
