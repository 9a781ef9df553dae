/*
 * Takes command records from a packet one at a time, measures each and either runs its handler,
 * stores it or passes over it. CommandRules holds the decision for each id, and RuleOfId turns an
 * id byte into its row. DispatchCommand returns the bytes it used, so that a caller can step to
 * the next record, and 0 when the rest cannot be read. While commandBufferMode is Buffering,
 * records may go to BufferCommand instead, and ReplayBufferedCommands later sends them through
 * DispatchCommand again.
 */
#include "net/dispatch.h"

#include <array>

#include "net/command_buffering.h"
#include "net/handlers.h"
#include "net/monster_sync.h"
#include "net/net_state.h"
#include "net/roster.h"
#include "net/send.h"
#include "port/transport.h"

namespace vrk {
namespace {

using enum CommandId;

// The sizes that a record states itself.
constexpr int TextSize = -1;
// Negative like its neighbours, so that it cannot be mistaken for a real length.
constexpr int ChunkSize = -2;
constexpr int SyncSize = -3;

// What becomes of a record while the level data is awaited.
enum WhileWaiting { Skip, Keep, Run };

// Whose record has any effect.
enum Senders { Anyone, Others, ThisLevel };

struct CommandRule {
    CommandId id;
    // Counts the id byte too: CmdWalkTo is 3, for the id, x and y. CmdCastAtCell is 7, for the id,
    // two bytes and two words.
    int size;
    WhileWaiting whileWaiting;
    // Checked only when a record is about to run, not when it is buffered.
    Senders senders;
    // Null for ids that are accepted and measured but do nothing.
    void (*handler)(Command &command);
};

// clang-format off
constexpr CommandRule CommandRules[] = {
    {CmdWalkTo,                     3, Skip, ThisLevel, OnWalkTo},
    {CmdAttackCell,                 3, Skip, ThisLevel, OnAttackCell},
    {CmdAttackCellStanding,         3, Skip, ThisLevel, OnAttackCell},
    {CmdShootCell,                  3, Skip, ThisLevel, OnAttackCell},
    {CmdAttackMonster,              3, Skip, ThisLevel, OnAttackMonster},
    {CmdShootMonster,               3, Skip, ThisLevel, OnAttackMonster},
    {CmdAttackPlayer,               3, Skip, ThisLevel, OnAttackPlayer},
    {CmdShootPlayer,                3, Skip, ThisLevel, OnAttackPlayer},
    {CmdOperateObject,              5, Skip, ThisLevel, OnGoToObject},
    {CmdDisarmTrap,                 5, Skip, ThisLevel, OnGoToObject},
    {CmdGoTakeItem,                 5, Skip, ThisLevel, OnGoToItem},
    {CmdGoAutoTake,                 5, Skip, ThisLevel, OnGoToItem},
    {CmdTalkTo,                     5, Skip, ThisLevel, OnTalkTo},
    {CmdTelekinesis,                3, Skip, ThisLevel, OnTelekinesis},
    {CmdCastAtCell,                 7, Skip, ThisLevel, OnCastAtCell},
    {CmdCastAtCellAlt,              7, Skip, ThisLevel, OnCastAtCell},
    {CmdCastAtMonster,              7, Skip, ThisLevel, OnCastAtMonster},
    {CmdCastAtMonsterAlt,           7, Skip, ThisLevel, OnCastAtMonster},
    {CmdCastAtPlayer,               7, Skip, ThisLevel, OnCastAtPlayer},
    {CmdCastAtPlayerAlt,            7, Skip, ThisLevel, OnCastAtPlayer},
    {CmdCastAtCellEx,               9, Skip, ThisLevel, OnCastWall},
    {CmdCastNoTarget,               3, Skip, Anyone,    OnCastNoTarget},
    {CmdItemNova,                   3, Skip, ThisLevel, OnItemNova},

    {CmdRaiseStrength,              3, Keep, Anyone,    OnRaiseAttribute},
    {CmdRaiseMagic,                 3, Keep, Anyone,    OnRaiseAttribute},
    {CmdRaiseDexterity,             3, Keep, Anyone,    OnRaiseAttribute},
    {CmdRaiseVitality,              3, Keep, Anyone,    OnRaiseAttribute},
    {CmdSetStrength,                3, Keep, Others,    OnSetAttribute},
    {CmdSetMagic,                   3, Keep, Others,    OnSetAttribute},
    {CmdSetDexterity,               3, Keep, Others,    OnSetAttribute},
    {CmdSetVitality,                3, Keep, Others,    OnSetAttribute},
    {CmdSetCharLevel,               3, Keep, Others,    OnSetCharLevel},
    {CmdEquipItem,                 11, Keep, Others,    OnEquipItem},
    {CmdUnequipItem,                2, Keep, Others,    OnUnequipItem},
    {CmdPlayerDamaged,              6, Skip, ThisLevel, OnPlayerDamaged},
    {CmdPlayerKilled,               3, Keep, Anyone,    OnPlayerKilled},
    {CmdResurrect,                  3, Keep, Anyone,    OnResurrect},
    {CmdHealOther,                  3, Skip, ThisLevel, OnHealOther},
    {CmdManaShieldOn,               1, Skip, Anyone,    OnManaShield},
    {CmdManaShieldOff,              1, Skip, Anyone,    OnManaShield},
    {CmdManaShieldRemoved,          1, Skip, Others,    OnManaShieldRemoved},
    {CmdNewLevel,                   5, Keep, Others,    OnNewLevel},
    {CmdUsePortal,                  3, Keep, Anyone,    OnUsePortal},
    {CmdRestartInTown,              1, Keep, Anyone,    OnRestartInTown},
    {CmdChat,                TextSize, Skip, Anyone,    OnChat},

    {CmdRequestTakeItem,           30, Skip, Anyone,    OnItemRequest},
    {CmdRequestAutoTake,           30, Skip, Anyone,    OnItemRequest},
    {CmdTakeItemToHand,            30, Keep, Anyone,    OnItemGranted},
    {CmdTakeItemAuto,              30, Keep, Anyone,    OnItemGranted},
    {CmdRemoveItem,                30, Keep, Anyone,    OnRemoveItem},
    {CmdPutItem,                   22, Keep, Anyone,    OnPutItem},
    {CmdPutItemAt,                 22, Keep, Anyone,    OnPutItem},
    {CmdPutItemSync,               22, Keep, Anyone,    OnPutItemSync},
    {CmdDropItem,                  22, Keep, Anyone,    OnDropItem},

    {CmdOpenDoor,                   3, Keep, Anyone,    OnObjectOperated},
    {CmdCloseDoor,                  3, Keep, Anyone,    OnObjectOperated},
    {CmdOperateObjectSync,          3, Keep, Anyone,    OnObjectOperated},
    {CmdPlayerOperate,              5, Keep, Anyone,    OnObjectOperatedBy},
    {CmdBreakObject,                5, Keep, Anyone,    OnObjectOperatedBy},
    {CmdKnockBack,                  3, Skip, ThisLevel, OnKnockBack},
    {CmdMonsterKilled,              5, Keep, Others,    OnMonsterKilled},
    {CmdMonsterDamaged,             5, Keep, Others,    OnMonsterDamaged},
    {CmdGolemKilled,                5, Keep, Others,    OnGolemKilled},
    {CmdSpawnGolem,                10, Keep, Anyone,    OnSpawnGolem},
    {CmdPortalOpened,               9, Keep, Anyone,    OnPortalOpened},
    {CmdPortalClosed,               1, Keep, Anyone,    OnPortalClosed},
    {CmdQuestState,                 5, Keep, Anyone,    OnQuestState},

    {CmdPlayerInfo,         ChunkSize, Keep, Others,    ReceivePlayerInfo},
    {CmdPlayerInfoReply,    ChunkSize, Keep, Others,    ReceivePlayerInfo},
    {CmdPlayerArrived,              5, Keep, Anyone,    OnPlayerArrived},
    {CmdSync,                SyncSize, Skip, Others,    ApplySyncRecord},
    {CmdLevelData,          ChunkSize, Run,  Others,    ReceiveDeltaChunk},
    {CmdIgnored1,                   1, Skip, Anyone,    nullptr},
    {CmdIgnored2,                   1, Skip, Anyone,    nullptr},
    {CmdIgnored3,                   1, Skip, Anyone,    nullptr},
};
// clang-format on

static_assert(std::size(CommandRules) < UINT8_MAX);
// One past the last row. The assertion above keeps it within a uint8_t, which is what RuleOfId
// stores.
constexpr auto NoRule = static_cast<uint8_t>(std::size(CommandRules));

// Where each id's rule lies in the table: a record's rule is looked up to measure the record, and again to run it.
constexpr auto RuleOfId = [] {
    // One place for each value a byte can have, so an id taken straight from a packet never
    // indexes outside the array.
    std::array<uint8_t, 1 << (8 * sizeof(CommandId))> rules{};
    rules.fill(NoRule);
    for (uint8_t rule = 0; rule < NoRule; rule++) {
        uint8_t &place = rules[ToInt(CommandRules[rule].id)];
        // If an id were listed twice, its first row would count.
        if (place == NoRule)
            place = rule;
    }
    return rules;
}();

// Null for an id that no packet may hold.
const CommandRule *FindRule(CommandId id)
{
    // Level data carries its level in the id: level 5 comes as 58 + 5 = 63. The ids up to 76 share
    // the one row, portal data and the end marker among them.
    if (id > CmdLevelData && id <= CmdLevelDataEnd)
        id = CmdLevelData;
    // CmdSwitchSender and CmdPlayerLeft have no row on purpose of their place among buffered
    // commands: ReplayRecord handles them itself before anything reaches DispatchCommand.
    const uint8_t rule = RuleOfId[ToInt(id)];
    return rule != NoRule ? &CommandRules[rule] : nullptr;
}

// 0 when the record is cut short.
size_t MeasureRecord(const CommandRule &rule, ByteSpan records)
{
    // Reads a 16-bit length in network order. If the records end before a chunk's header does, the
    // value read doesn't matter: the sum is at least HeaderSize, which is already more than there
    // is, so the last check refuses it.
    const auto wordAt = [&](size_t offset) {
        ByteReader reader(records, NetOrder);
        reader.skip(offset);
        return reader.read<uint16_t>();
    };
    size_t size = 0;
    if (rule.size == TextSize)
        size = AsText(records).find('\0') + 1; // No terminator comes out as 0.
    else if (rule.size == ChunkSize)
        size = Chunk::HeaderSize + wordAt(Chunk::HeaderSize - sizeof(uint16_t));
    else if (rule.size == SyncSize)
        size = SyncHeadSize + wordAt(SyncCountOffset);
    else
        size = static_cast<size_t>(rule.size);
    // A record may end exactly where the packet does. One that claims more, such as a chunk
    // announcing 100 bytes with 60 left, is refused whole.
    return size <= records.size() ? size : 0;
}

// Decides only whether the handler runs. A record that concerns nobody here is still stepped over
// by its size, so those behind it are read. The null check comes first because DispatchCommand
// calls the handler without another.
bool Concerns(const CommandRule &rule, const Command &command)
{
    if (rule.handler == nullptr)
        return false;
    if (rule.senders == Others)
        return !command.isLocal();
    return rule.senders == Anyone || command.isFromThisLevel();
}

} // namespace

// Looks at the bytes alone, not at the sender or the buffering mode. ReplayRecord relies on this
// to step over a record that DispatchCommand has refused.
size_t CommandSize(ByteSpan records)
{
    const CommandRule *rule = records.empty() ? nullptr : FindRule(static_cast<CommandId>(records[0]));
    return rule != nullptr ? MeasureRecord(*rule, records) : 0;
}

size_t DispatchCommand(int sender, ByteSpan records, CommandOrigin origin)
{
    // The sender is checked before it is used as a player. During a replay it is Nobody until the
    // first CmdSwitchSender has been read.
    if (records.empty() || !IsPlayerIndex(sender))
        return 0;
    const auto id = static_cast<CommandId>(records[0]);
    // Between the chunks of a sender's hero, only further hero chunks are taken. Returning 0 gives
    // up the rest of the packet as well, which is why a replay measures such a record for itself.
    if (IsSendingHero(sender) && id != CmdPlayerInfo && id != CmdPlayerInfoReply)
        return 0;
    const CommandRule *rule = FindRule(id);
    // Without a rule the record has no known length, so nothing after it can be found either. The
    // sender is dropped from the game.
    if (rule == nullptr) {
        netTransport->VNetKickPlayer(sender, LeaveReason::Dropped);
        return 0;
    }
    // A measure of 0 gives an empty span, which the next check turns into a return of 0.
    const ByteSpan record = records.first(MeasureRecord(*rule, records));
    if (record.empty())
        return 0;

    // Level data must pass even now, since it is what the waiting is for. Of the others,
    // CmdOpenDoor is kept and CmdWalkTo is lost, yet both return 3 so that the packet is read on.
    // In a replay the mode is Replaying, so records run here and are not stored again.
    if (commandBufferMode == CommandBufferMode::Buffering && rule->whileWaiting != Run) {
        if (rule->whileWaiting == Keep)
            BufferCommand(sender, record);
        return record.size();
    }
    // The reader begins after the id and ends with this record, so a handler cannot read into the
    // next one.
    Command command{id, sender, origin, ByteReader(record.subspan(1), NetOrder)};
    if (Concerns(*rule, command))
        rule->handler(command);
    // The measured size, not how far the handler read, so a handler that stops early does not
    // shift the records that follow.
    return record.size();
}

} // namespace vrk
