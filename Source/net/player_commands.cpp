// The commands that change a player's attributes, gear, life or level.
#include "engine/random.h"
#include "net/handlers.h"
#include "net/net_state.h"
#include "net/send.h"
#include "ui/cursor.h"
#include "ui/player_messages.h"
#include "world/items/generation.h"
#include "world/items/item_totals.h"
#include "world/missiles/missile.h"
#include "world/players/level_change.h"
#include "world/players/player_death.h"
#include "world/running_game.h"

namespace vrk {
namespace {

using enum CommandId;

constexpr int MostPointsAtOnce = 256;
// The bound also lets OnPlayerDamaged turn the unsigned damage into a negative int without
// overflow.
constexpr uint32_t HardestBlow = 3000 * OnePoint;

// The four commands of a kind stand in the order of the attributes.
Attribute AttributeOf(CommandId id, CommandId forStrength)
{
    // An id two past forStrength gives the attribute with the value 2, so the order of the raise
    // commands, the set commands and the Attribute values must stay the same.
    return static_cast<Attribute>(ToInt(id) - ToInt(forStrength));
}

// Ends the sender's targeting, and returns the player it picked: null for a click on nobody.
Player *TakeSpellTarget(Command &command)
{
    const int target = command.word();
    // Done before the target is checked, so a click on nobody ends the targeting too. An item
    // being held keeps its cursor.
    if (command.isLocal() && !IsHoldingItem())
        SetCursorGraphic(CursorId::Hand);
    return IsPlayerIndex(target) && players[target].active ? &players[target] : nullptr;
}

// Works by address, so it needs a reference into players itself; a copy would give a meaningless
// index.
int IndexOf(const Player &player)
{
    return static_cast<int>(&player - players.data());
}

// Other machines don't know the healer's spell levels, and take it for 1.
int RollHealOther(const Command &command)
{
    // One ten-sided die, a four-sided one per character level and a six-sided one per spell level.
    // A healer of level 5 with spell level 3 rolls 9 to 48 points on the healer's own machine, and
    // 7 to 36 elsewhere.
    const Player &healer = command.player();
    int points = RandomBelow(10) + 1;
    for (int i = 0; i < healer.charLevel; i++)
        points += RandomBelow(4) + 1;
    for (int i = command.isLocal() ? healer.spellLevel(SpellId::HealOther) : 1; i > 0; i--)
        points += RandomBelow(6) + 1;

    // Scaled to life units before the class bonus, so that the Rogue's extra half of 5 points
    // counts as 2.5 and isn't rounded down to 2.
    const int amount = points * OnePoint;
    if (healer.heroClass == HeroClass::Warrior)
        return 2 * amount;
    return healer.heroClass == HeroClass::Rogue ? amount + amount / 2 : amount;
}

// A two-handed item empties the opposite hand, whichever hand it was put in; other items leave the
// rest of the gear alone.
void Wear(Player &player, BodySlot slot, const ItemInstance &item)
{
    player.bodyItems[slot] = item;
    if (item.equipSlot != EquipSlotKind::TwoHands)
        return;
    if (slot == BodySlot::LeftHand)
        player.bodyItems[BodySlot::RightHand].clear();
    else if (slot == BodySlot::RightHand)
        player.bodyItems[BodySlot::LeftHand].clear();
}

// The result means something only while command.ok() holds, so callers check that before they
// index bodyItems.
BodySlot ReadBodySlot(Command &command)
{
    return static_cast<BodySlot>(command.byteBelow(ToInt(BodySlot::Count)));
}

} // namespace

void OnRaiseAttribute(Command &command)
{
    // Too large a raise is ignored, not cut down to the limit.
    const int points = command.word();
    if (points <= MostPointsAtOnce)
        ModifyPlrAttribute(command.sender, AttributeOf(command.id, CmdRaiseStrength), points);
}

void OnSetAttribute(Command &command)
{
    const int value = command.word();
    if (value <= HighestAttribute)
        SetPlrAttribute(command.sender, AttributeOf(command.id, CmdSetStrength), value);
}

void OnSetCharLevel(Command &command)
{
    const int level = command.word();
    if (IsCharLevel(level))
        command.player().charLevel = static_cast<int8_t>(level);
}

void OnEquipItem(Command &command)
{
    const BodySlot slot = ReadBodySlot(command);
    ItemDescription description;
    TransferIdentity(command.fields, description);
    ItemInstance item;
    // Only the item's identity travels, and the rest is rebuilt from its seed. Nothing of the
    // player changes until the slot, the base and the rebuilding have all passed.
    if (!command.ok() || !RebuildItemFromSeed(item, description.identity(), 0))
        return;
    item.identified = item.identified || description.identified != 0;
    command.player().heldItem = item;
    Wear(command.player(), slot, item);
    UpdatePlayerFromItems(command.sender, true);
}

void OnUnequipItem(Command &command)
{
    const BodySlot slot = ReadBodySlot(command);
    if (!command.ok())
        return;
    command.player().bodyItems[slot].clear();
    UpdatePlayerFromItems(command.sender, command.player().mode != PlayerMode::Death);
}

void OnPlayerDamaged(Command &command)
{
    const int target = command.fields.read<uint8_t>();
    const auto damage = command.fields.read<uint32_t>();
    // The record names its target, and only that player's machine takes the life away. Ignoring a
    // hero who is already dead keeps a second blow from starting another death.
    if (target != myPlayerIndex || currentLevel == TownLevel || damage > HardestBlow || MyPlayer().isDead())
        return;
    RestorePlayerLife(target, -static_cast<int>(damage));
    if (MyPlayer().isDead())
        KillPlrUnlessShielded(target, DeathLoot::Ear);
}

void OnPlayerKilled(Command &command)
{
    // The sender is the one who died. That machine just saves its hero here, while the others
    // start the death with the loot named in the record.
    if (command.isLocal())
        SaveMultiplayerHero();
    else
        StartPlayerKill(command.sender, static_cast<DeathLoot>(command.fields.read<int16_t>()));
}

void OnResurrect(Command &command)
{
    const Player *target = TakeSpellTarget(command);
    if (target == nullptr)
        return;
    CreateMissile(target->cell(), target->cell(), Direction::South, MissileId::ResurrectBeam, CasterKind::Player,
                  command.sender, 0, 0);
    // A target with life left still gets the beam, but isn't revived a second time.
    if (target->hitPoints == 0)
        RevivePlayer(IndexOf(*target));
    if (command.isLocal())
        SaveMultiplayerHero();
}

void OnHealOther(Command &command)
{
    const Player *target = TakeSpellTarget(command);
    // The dead can't be healed, which leaves them to OnResurrect.
    if (target != nullptr && !target->isDead())
        RestorePlayerLife(IndexOf(*target), RollHealOther(command));
}

void OnManaShield(Command &command)
{
    // Serves both the on and the off command: an id other than CmdManaShieldOn lowers the shield.
    command.player().manaShieldActive = command.id == CmdManaShieldOn;
}

void OnManaShieldRemoved(Command &command)
{
    // Unlike the flag in OnManaShield, which is kept for a sender on any level, the missile is
    // removed only for one on this level.
    if (command.isFromThisLevel())
        RemovePlayerMissiles(command.sender, MissileId::ManaShield);
}

void OnNewLevel(Command &command)
{
    const auto message = static_cast<MessageId>(command.word());
    // The message must be read first, because it decides the range of the second word: set levels
    // are counted apart from the ordinary ones.
    const int level = command.wordBelow(message == MessageId::EnterSetLevel ? ToInt(SetLevel::Count) : LevelCount);
    if (command.ok() && IsLevelChangeMessage(message))
        StartNewLvl(command.sender, message, level);
}

void OnUsePortal(Command &command)
{
    const int owner = command.wordBelow(MaxPlayers);
    if (command.ok())
        StartPortalTravel(command.sender, owner);
}

void OnRestartInTown(Command &command)
{
    RestartTownLvl(command.sender);
}

void OnChat(Command &command)
{
    // Chat that is run in another mode is dropped, not kept for later.
    if (commandBufferMode == CommandBufferMode::Normal)
        AddChatMessage(command.sender, AsText(command.fields.rest()).data()); // The record ends with its terminator.
}

} // namespace vrk
