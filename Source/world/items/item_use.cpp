/*
 * Carries out the use of a carried item, from the click to its effect and removal. UseCarriedItem
 * turns away clicks that cannot count, lets the hero remark on quest items, opens the split window
 * for gold and passes the rest to Consume. That plays the sound, has ApplyEffect do the work by
 * the item's use id, and then removes the item.
 */
#include "world/items/item_use.h"

#include "engine/random.h"
#include "net/send.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/floor_animation.h"
#include "world/items/inventory.h"
#include "world/items/item_totals.h"
#include "world/levels/level.h"
#include "world/missiles/spells.h"
#include "world/players/hero_speech.h"
#include "world/players/player.h"
#include "world/players/player_walk.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {

namespace {

constexpr int RemarkDelayTicks = 10;
constexpr int SpectralElixirGain = 3;

// Between an eighth and three eighths of the maximum, before the class's knack for it.
int RollPotionPoints(int maximum)
{
    // The result is in whole points, while the maximum is in fractions of one; the caller's
    // per-point factor converts it back. A maximum of 6400 gives 12 plus a roll below 25, so 12 to
    // 36.
    return RandomBelow(maximum >> 8) + (maximum >> 9);
}

void DrinkHealing(int pnum, bool full)
{
    Player &player = players[pnum];
    // A full potion restores exactly what is missing, with no roll and no class factor.
    RestorePlayerLife(pnum, full ? player.maxHitPoints - player.hitPoints
                                 : RollPotionPoints(player.maxHitPoints) * LifePerPoint[player.heroClass]);
}

void DrinkMana(int pnum, bool full)
{
    Player &player = players[pnum];
    if (player.itemFlags.has(ItemSpecialFlag::NoMana))
        return;
    RestorePlayerMana(pnum, full ? player.maxMana - player.mana
                                 : RollPotionPoints(player.maxMana) * ManaPerPoint[player.heroClass]);
}

void ReadScroll(int pnum, const ItemInstance &scroll)
{
    Player &player = players[pnum];
    // A targeted spell waits for the player to choose a target, so nothing is cast yet, although
    // Consume removes the scroll straight after this.
    if (spellDefs[scroll.spell].targeted) {
        player.targetSpell = scroll.spell;
        player.targetSpellType = SpellSourceType::None; // Already paid for.
        if (pnum == myPlayerIndex)
            SetCursorGraphic(CursorId::AimedSpell);
        return;
    }
    // Drops the walk in progress, then queues the cast as the hero's next action, aimed at the
    // cell under the pointer.
    ClrPlrPath(pnum);
    player.castSpell = scroll.spell;
    player.castSpellType = SpellSourceType::None;
    player.castSpellSource = CastSource::Item;
    player.destAction = DestinationAction::CastAtCell;
    player.destParam1 = hoverCellX;
    player.destParam2 = hoverCellY;
    player.destParam3 = player.spellLevel(scroll.spell);
    if (pnum == myPlayerIndex && scroll.spell == SpellId::Nova && scroll.useId == ItemUseId::Scroll)
        SendCellCommand(CommandId::CmdItemNova, HoverCell());
}

void ReadBook(int pnum, SpellId spell)
{
    Player &player = players[pnum];
    player.memorisedSpells |= SpellBit(spell);
    if (player.spellLevels[spell] < MaxSpellLevel)
        player.spellLevels[spell]++;
    // Given even when the spell is already at its highest level, so such a book still restores
    // mana worth one casting.
    RestorePlayerMana(pnum, spellDefs[spell].mana * OnePoint);
    // The level just gained raises what further books of this spell ask for, so this has to follow
    // the increase.
    if (pnum == myPlayerIndex)
        CheckBookRequirements(pnum);
}

void ApplyEffect(int player, const ItemInstance &item)
{
    using enum ItemUseId;
    switch (item.useId) {
    case Healing:
    case FullHealing:
    case Food:
        DrinkHealing(player, item.useId == FullHealing);
        break;
    case Mana:
    case FullMana:
        DrinkMana(player, item.useId == FullMana);
        break;
    case Rejuvenation:
    case FullRejuvenation:
        DrinkHealing(player, item.useId == FullRejuvenation);
        DrinkMana(player, item.useId == FullRejuvenation);
        break;
    case StrengthElixir:
        ModifyPlrStr(player, 1);
        break;
    case MagicElixir:
        ModifyPlrMag(player, 1);
        break;
    case DexterityElixir:
        ModifyPlrDex(player, 1);
        break;
    case VitalityElixir:
        ModifyPlrVit(player, 1);
        break;
    case SpectralElixir:
        for (const Attribute attribute : EnumValues<Attribute>())
            ModifyPlrAttribute(player, attribute, SpectralElixirGain);
        break;
    case Scroll:
    case TargetedScroll:
        ReadScroll(player, item);
        break;
    case Book:
        ReadBook(player, item.spell);
        break;
    case StarMap:
        ShowStarMap();
        break;
    default:
        break;
    }
}

// The mushroom and the tome cannot be used, but the hero has something to say about them.
bool RemarkOn(const ItemInstance &item)
{
    if (item.baseIndex == ItemBase::BlackMushroom) {
        QueueHeroLine(HeroLine::BlackMushroomFound, RemarkDelayTicks);
        return true;
    }
    if (item.baseIndex == ItemBase::FungalTome) {
        PlaySoundEffect(Sfx::InvBook);
        QueueHeroLine(HeroLine::FungalTomeRead, RemarkDelayTicks);
        return true;
    }
    return false;
}

void Consume(int player, int number, const ItemInstance &item)
{
    CloseGoldSplit();
    // Refused before the sound and the effect, so the scroll is kept. UseCarriedItem still reports
    // the click as dealt with.
    if (item.isScroll() && currentLevel == TownLevel && !spellDefs[item.spell].townCast)
        return;
    if (item.useId == ItemUseId::Book)
        PlaySoundEffect(Sfx::ReadBook);
    else if (player == myPlayerIndex)
        PlaySoundEffect(ItemPlaceSound(item));
    // The item is still in its slot here and `item` refers to it, so the removal must come last. A
    // star map is kept and can be read again.
    ApplyEffect(player, item);
    if (item.useId != ItemUseId::StarMap)
        RemoveCarriedItem(player, number);
}

} // namespace

bool UseCarriedItem(int pnum, int number)
{
    const Player &player = players[pnum];
    const bool isDying = pnum == myPlayerIndex && player.invincible && player.hitPoints == 0;
    // True although nothing is used: the click is swallowed, so that it does nothing else either.
    // Belt items are blocked while the chat line is open.
    if (isDying || cursorId != CursorId::Hand || IsShopOpen() || (number >= FirstBeltNumber && chatOpen))
        return true;
    const ItemInstance *item = CarriedItem(pnum, number);
    // Numbers below FirstInventoryNumber are worn items, which are not used by clicking.
    if (item == nullptr || number < FirstInventoryNumber)
        return false;
    // Asked before IsUsableBase and the requirements, so the remark comes whatever those would
    // say.
    if (RemarkOn(*item))
        return true;
    if (!IsUsableBase(item->baseIndex))
        return false;

    if (!item->requirementsMet) {
        PlaySoundEffect(HeroSound(HeroLine::CannotUseYet, player.heroClass));
    } else if (item->isGold()) {
        if (chatOpen)
            CloseChatLine();
        OpenGoldSplit(number, item->value);
    } else {
        Consume(pnum, number, *item);
    }
    return true;
}

} // namespace vrk
