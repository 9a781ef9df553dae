#include "world/items/pickup.h"

#include <optional>

#include "engine/random.h"
#include "net/send.h"
#include "ui/cursor.h"
#include "world/items/floor_animation.h"
#include "world/items/floor_items.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/items/item_totals.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/players/hero_speech.h"
#include "world/players/player.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {

namespace {

// Ticks from picking a thing up until the hero remarks on it.
constexpr int ShortPause = 10;
constexpr int MediumPause = 20;
constexpr int LongPause = 30;

// Finding what the smith wants starts his quest, but the hero only knows it for what it is once he has asked.
void FindSmithsErrand(Quest &quest, HeroLine remark)
{
    if (quest.state == QuestStateWaiting) {
        quest.state = QuestStateActive;
        quest.var1 = 1;
    }
    if (quest.logged)
        QueueHeroLine(remark, ShortPause);
}

// The prize may come from another game. A quest that is absent here stays so: its level was built without it.
void ClaimPrize(Quest &quest)
{
    if (quest.state != QuestStateAbsent)
        quest.state = QuestStateDone;
}

void FindMushroom(const Player &finder)
{
    Quest &quest = questStates[QuestId::BlackMushroom];
    if (quest.state != QuestStateActive || quest.var1 != MushroomStage::PatchSearched)
        return;
    quest.var1 = MushroomStage::MushroomTaken;
    pendingSpeechSound = HeroSound(HeroLine::BlackMushroomFound, finder.heroClass);
    pendingSpeechDelay = ShortPause;
}

void ApplyQuestItemPickup(const Player &player, ItemBase base)
{
    switch (base) {
    case ItemBase::MagicRock:
        FindSmithsErrand(questStates[QuestId::MagicRock], HeroLine::MagicRockFound);
        break;
    case ItemBase::AnvilOfFury:
        FindSmithsErrand(questStates[QuestId::AnvilOfFury], HeroLine::AnvilFound);
        break;
    case ItemBase::OpticAmulet:
        ClaimPrize(questStates[QuestId::HallsOfTheBlind]);
        break;
    case ItemBase::ZuzezidsValor:
        ClaimPrize(questStates[QuestId::Valor]);
        QueueHeroLine(HeroLine::ValorFound, MediumPause);
        break;
    case ItemBase::GoldenElixir:
        QueueHeroLine(HeroLine::GoldenElixirFound, LongPause);
        break;
    case ItemBase::BlackMushroom:
        FindMushroom(player);
        break;
    default:
        break;
    }
}

// Null if somebody else was quicker.
ItemInstance *ReachFor(int player, int index)
{
    CloseGoldSplit();
    ItemInstance &item = items[index];
    if (index != ScratchItem && OccupantIndex(itemMap.valueOr(item.cell(), 0)) != index)
        return nullptr;
    item.origin = item.origin.without(OriginFlag::PlacedByLevel);
    ApplyQuestItemPickup(players[player], item.baseIndex);
    UpdateBookAndRequirements(item, player);
    return &item;
}

// The gold joins one pile whole, or starts its own at the far end of the pack.
bool PocketGold(int player, const ItemInstance &gold)
{
    for (ItemInstance &pile : PackItems(player)) {
        if (pile.isGold() && pile.value + gold.value <= MaxGoldPerPile) {
            AddToGoldPile(pile, gold.value);
            return true;
        }
    }
    for (int cell = InventoryCells - 1; cell >= 0; cell--) {
        if (TryPlaceItem(player, gold, cell))
            return true;
    }
    return false;
}

// Only a hero without a weapon, and not in the middle of something, takes one up straight away.
std::optional<BodySlot> HandToWield(const Player &player, const ItemInstance &item)
{
    if (item.category != ItemCategory::Weapon || !item.requirementsMet || player.mode > PlayerMode::Walk3
        || player.weaponLook() > WeaponLook::Shield)
        return std::nullopt;
    const ItemInstance &left = player.bodyItems[BodySlot::LeftHand];
    const ItemInstance &right = player.bodyItems[BodySlot::RightHand];
    const auto leavesRoom = [&](const ItemInstance &other) {
        return other.isEmpty() || (!item.isTwoHanded() && other.category != ItemCategory::Weapon);
    };
    if (left.isEmpty() && leavesRoom(right))
        return BodySlot::LeftHand;
    if (right.isEmpty() && leavesRoom(left))
        return BodySlot::RightHand;
    return std::nullopt;
}

bool PutAway(int pnum, const ItemInstance &item)
{
    Player &player = players[pnum];
    if (item.isGold()) {
        const bool pocketed = PocketGold(pnum, item);
        player.gold = CountCarriedGold(pnum);
        return pocketed;
    }
    const std::optional<BodySlot> hand = HandToWield(player, item);
    if (!hand)
        return StowItem(pnum, item);
    SendEquipChange(SendPriority::Urgent, *hand, item);
    player.bodyItems[*hand] = item;
    UpdatePlayerFromItems(pnum, true);
    return true;
}

void ComplainOfFullPack()
{
    constexpr int Wordings = 3;
    const Sfx first = HeroSound(HeroLine::CannotCarryMore, MyPlayer().heroClass);
    PlaySoundEffect(static_cast<Sfx>(ToInt(first) + RandomBelow(Wordings)));
}

} // namespace

void PickUpItemToHand(int pnum, int index)
{
    const ItemInstance *item = ReachFor(pnum, index);
    if (item == nullptr)
        return;
    Player &player = players[pnum];
    if (pnum == myPlayerIndex && IsHoldingItem())
        SendPutItem(SendPriority::Urgent, CommandId::CmdPutItemAt, player.cell());
    player.heldItem = *item;
    RemoveFloorItem(index);
    SetCursorGraphic(CursorOfItem(player.heldItem.graphic));
    hoverItem = NoHover;
}

// The hand is left alone: the hero may have taken something into it since asking for this item.
bool AutoPickUpItem(int player, int index)
{
    const ItemInstance *item = ReachFor(player, index);
    if (item == nullptr)
        return false;
    if (PutAway(player, *item)) {
        if (index != ScratchItem)
            RemoveFloorItem(index);
        return true;
    }
    if (player == myPlayerIndex)
        ComplainOfFullPack();
    if (index != ScratchItem) {
        RestartFloorItemAnimation(index, true);
        SendPutItem(SendPriority::Urgent, CommandId::CmdPutItemSync, item->cell(), *item);
    }
    return false;
}

} // namespace vrk
