// What the dispatcher hands to a command's handler, and the handlers.
#pragma once

#include "net/dispatch.h"
#include "net/records.h"

namespace vrk {

// A whole record on arrival. A handler reads all its fields, and acts only if ok() holds after that.
struct Command {
    CommandId id;
    int sender;
    CommandOrigin origin;
    ByteReader fields;

    Player &player() const { return players[sender]; }
    bool isLocal() const { return sender == myPlayerIndex; }
    bool isFromThisLevel() const { return IsOnThisLevel(player()); }
    bool ok() const { return fields.ok(); }

    template <class Record> Record read()
    {
        Record record;
        Transfer(fields, record);
        return record;
    }

    Point cell() { return read<Point>(); }
    int word() { return fields.read<uint16_t>(); }
    int wordBelow(int limit) { return below(word(), limit); }
    int byteBelow(int limit) { return below(fields.read<uint8_t>(), limit); }

    Chunk chunk()
    {
        const size_t offset = fields.read<uint16_t>();
        return {id, offset, fields.take(fields.read<uint16_t>())};
    }

    // For a record that names the player who acts: nobody may speak for another.
    void requireSender(int pnum) { fields.require(pnum == sender || origin == CommandOrigin::Delayed); }

private:
    int below(int value, int limit)
    {
        fields.require(value < limit);
        return value < limit ? value : 0;
    }
};

// action_commands.cpp: where the sender goes, and what it does there.
void OnWalkTo(Command &command);
void OnAttackCell(Command &command);
void OnAttackMonster(Command &command);
void OnAttackPlayer(Command &command);
void OnGoToObject(Command &command);
void OnGoToItem(Command &command);
void OnTalkTo(Command &command);
void OnTelekinesis(Command &command);
void OnCastAtCell(Command &command);
void OnCastAtMonster(Command &command);
void OnCastAtPlayer(Command &command);
void OnCastWall(Command &command);
void OnCastNoTarget(Command &command);
void OnItemNova(Command &command);

// player_commands.cpp: what becomes of a player.
void OnRaiseAttribute(Command &command);
void OnSetAttribute(Command &command);
void OnSetCharLevel(Command &command);
void OnEquipItem(Command &command);
void OnUnequipItem(Command &command);
void OnPlayerDamaged(Command &command);
void OnPlayerKilled(Command &command);
void OnResurrect(Command &command);
void OnHealOther(Command &command);
void OnManaShield(Command &command);
void OnManaShieldRemoved(Command &command);
void OnNewLevel(Command &command);
void OnUsePortal(Command &command);
void OnRestartInTown(Command &command);
void OnChat(Command &command);

// item_commands.cpp
void OnItemRequest(Command &command);
void OnItemGranted(Command &command);
void OnRemoveItem(Command &command);
void OnPutItem(Command &command);
void OnPutItemSync(Command &command);
void OnDropItem(Command &command);
// Tries again the item requests and answers that came before their item did.
void RunDueDelayedCommands();
void ClearDelayedCommands();

// world_commands.cpp
void OnObjectOperated(Command &command);
void OnObjectOperatedBy(Command &command);
void OnKnockBack(Command &command);
void OnMonsterKilled(Command &command);
void OnMonsterDamaged(Command &command);
void OnGolemKilled(Command &command);
void OnSpawnGolem(Command &command);
void OnPortalOpened(Command &command);
void OnPortalClosed(Command &command);
void OnQuestState(Command &command);

// roster.cpp
void ReceivePlayerInfo(Command &command);
void OnPlayerArrived(Command &command);

// monster_sync.cpp
void ApplySyncRecord(Command &command);

// level_data.cpp
void ReceiveDeltaChunk(Command &command);

} // namespace vrk
