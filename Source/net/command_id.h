// The first byte of every command record.
#pragma once

#include <cstdint>

namespace vrk {

// The comments give the fields after the id: x and y are bytes, the others 16-bit words unless marked.
// clang-format off
enum class CommandId : uint8_t {
    CmdInvalid = 0,
    CmdWalkTo = 1,              // x, y
    CmdPlayerInfoReply = 2,     // a chunk
    CmdRaiseStrength = 3,       // points
    CmdRaiseMagic = 4,          // points
    CmdRaiseDexterity = 5,      // points
    CmdRaiseVitality = 6,       // points
    CmdCastNoTarget = 7,        // spell
    CmdTakeItemToHand = 8,      // ItemRequestRecord
    CmdTakeItemAuto = 9,        // ItemRequestRecord
    CmdPutItem = 10,            // PutItemRecord
    CmdPutItemSync = 11,        // PutItemRecord
    CmdAttackCell = 12,         // x, y
    CmdShootCell = 13,          // x, y
    CmdCastAtCell = 14,         // x, y, spell, spell level
    CmdCastAtCellAlt = 15,      // x, y, spell, spell level
    CmdOperateObject = 16,      // x, y, object
    CmdDisarmTrap = 17,         // x, y, object
    CmdAttackMonster = 18,      // monster
    CmdAttackPlayer = 19,       // player
    CmdShootMonster = 20,       // monster
    CmdShootPlayer = 21,        // player
    CmdCastAtMonster = 22,      // monster, spell, spell level
    CmdCastAtPlayer = 23,       // player, spell, spell level
    CmdCastAtMonsterAlt = 24,   // monster, spell, spell level
    CmdCastAtPlayerAlt = 25,    // player, spell, spell level
    CmdResurrect = 26,          // target player
    CmdTelekinesis = 27,        // object
    CmdKnockBack = 28,          // monster
    CmdTalkTo = 29,             // x, y, town NPC
    CmdNewLevel = 30,           // level-change kind, level
    CmdUsePortal = 31,          // portal owner
    CmdIgnored1 = 32,
    CmdIgnored2 = 33,
    CmdIgnored3 = 34,
    CmdSync = 35,               // SyncRecord
    CmdMonsterKilled = 36,      // x, y, monster
    CmdMonsterDamaged = 37,     // monster, damage
    CmdPlayerKilled = 38,       // DeathLoot
    CmdRequestTakeItem = 39,    // ItemRequestRecord
    CmdRequestAutoTake = 40,    // ItemRequestRecord
    CmdGoTakeItem = 41,         // x, y, item
    CmdGoAutoTake = 42,         // x, y, item
    CmdOpenDoor = 43,           // object
    CmdCloseDoor = 44,          // object
    CmdOperateObjectSync = 45,  // object
    CmdPlayerOperate = 46,      // player, object
    CmdBreakObject = 47,        // player, object
    CmdEquipItem = 48,          // u8 body slot, base item, ItemOrigin, u32 seed, u8 identified
    CmdUnequipItem = 49,        // u8 body slot
    CmdPlayerDamaged = 50,      // u8 target player, u32 damage
    CmdSetCharLevel = 51,       // character level
    CmdDropItem = 52,           // PutItemRecord
    CmdPlayerArrived = 53,      // x, y, level
    CmdPlayerInfo = 54,         // a chunk
    CmdAttackCellStanding = 55, // x, y
    CmdPortalOpened = 56,       // x, y, level, level type, set-level flag
    CmdPortalClosed = 57,
    CmdLevelData = 58,          // a chunk; this id plus the level
    CmdPortalData = 75,         // a chunk
    CmdLevelDataEnd = 76,       // a chunk
    CmdHealOther = 77,          // target player
    CmdChat = 78,               // text, NUL
    CmdSetStrength = 79,        // new base strength
    CmdSetMagic = 80,           // new base magic
    CmdSetDexterity = 81,       // new base dexterity
    CmdSetVitality = 82,        // new base vitality
    CmdRestartInTown = 83,
    CmdCastAtCellEx = 84,       // x, y, spell, direction, spell level
    CmdRemoveItem = 85,         // ItemRequestRecord
    CmdPutItemAt = 86,          // PutItemRecord
    CmdGolemKilled = 87,        // x, y, level
    CmdQuestState = 88,         // u8 quest, u8 state, u8 logged, u8 first variable
    CmdManaShieldRemoved = 89,
    CmdSpawnGolem = 90,         // x, y, u8 direction, u8 enemy, i32 hit points, u8 level
    CmdItemNova = 91,           // x, y
    CmdManaShieldOn = 92,
    CmdManaShieldOff = 93,
    CmdSwitchSender = 94,       // u8 player; only among buffered commands
    CmdPlayerLeft = 95,         // u8 player, u32 leave reason; only among buffered commands
};
// clang-format on

} // namespace vrk
