// The local player as the "game" entry stores it.
#include <algorithm>

#include "saves/fields.h"
#include "saves/packed_hero.h"
#include "saves/records.h"
#include "world/items/item_description.h"
#include "world/levels/lighting.h"
#include "world/missiles/missile.h"
#include "world/players/player.h"
#include "world/players/player_tick.h"

namespace vrk {
namespace {

// The cells that the end of the step will touch.
bool HasSoundStep(const Player &player)
{
    // `TransferProgress` accepts far larger numbers for these cells than the map has, since their
    // meaning depends on the mode. They are therefore judged here, once the mode is known.
    switch (player.mode) {
    case PlayerMode::Walk:
        // In this mode the numbers are a step from the hero's cell: at (40, 40) a step of (1, 0)
        // means (41, 40). In the two modes below they are a cell of the map themselves.
        return IsOnMap(player.cell() + player.modeCell());
    case PlayerMode::Walk2:
        return IsOnMap(player.modeCell());
    case PlayerMode::Walk3:
        return IsOnMap(player.modeCell()) && IsOnMap(player.sideCell());
    default:
        return true;
    }
}

// The level of the spell that is being cast, or that the hero is on his way to cast: its missiles take it on.
bool HasSoundCastLevels(const Player &player)
{
    const auto isLevel = [](int level) { return level >= 0 && level <= MaxCastLevel; };
    if (player.mode == PlayerMode::Spell && !isLevel(player.castLevel()))
        return false;
    using enum DestinationAction;
    // Which parameter holds the level depends on the action. The parameters are loaded with the
    // wide limit of points, so a level among them needs its own check.
    switch (player.destAction) {
    case CastAtCell:
        return isLevel(player.destParam3);
    case CastAtMonster:
    case CastAtPlayer:
        return isLevel(player.destParam2);
    case CastWall:
        return isLevel(player.destParam4);
    default:
        return true;
    }
}

template <class Stream> void TransferMovement(Stream &stream, Player &player)
{
    stream.int32(player.mode, 0, ToInt(PlayerMode::Quit));
    // A step outside the known ones fails the record, `End` being the lowest allowed.
    for (PathStep &step : player.walkPath)
        stream.int8(step, ToInt(PathStep::End), ToInt(PathStep::West));
    stream.uint8(player.active);
    stream.skip(2);
    stream.int32(player.destAction);
    // What these mean depends on the action, so here they get only a wide limit, and the checks at
    // the end of the player's `Transfer` judge them.
    TransferPoints(stream, player.destParam1, player.destParam2, player.destParam3, player.destParam4);
    stream.int32(player.dungeonLevel, TownLevel, FinalLevel);
    // The present, future and old cells must lie on the map. The target and reported ones between
    // them are only kept to the size of an amount, so they may lie off it.
    TransferCoordinates(stream, player.x, player.y, player.futureX, player.futureY);
    TransferAmounts(stream, player.targetX, player.targetY, player.reportedX, player.reportedY);
    TransferCoordinates(stream, player.oldX, player.oldY);
    // Amounts stay within 32767 either way, so a product of two is at most 1,073,676,289 and fits
    // in 32 bits. An offset of 40000 would be written as 32767, which reads back.
    TransferAmounts(stream, player.offsetX, player.offsetY, player.velocityX, player.velocityY);
    stream.int32(player.direction, 0, LastOf<Direction>);
    stream.int32(player.spare1);
}

template <class Stream> void TransferLook(Stream &stream, Player &player)
{
    stream.int32(player.graphicCode, 0, UINT8_MAX);
    // A code that fits in a byte may still name a weapon or armour look that does not exist, so
    // both parts taken from it are checked.
    stream.require(player.weaponLook() < WeaponLook::Count && player.armourLook() < ArmourLook::Count);
    SkipAddresses(stream);
    TransferAmounts(stream, player.animDelay, player.animCounter, player.animFrameCount, player.animFrame);
    TransferAmounts(stream, player.animWidth, player.animXOffset, player.overlapFlag);
    // Either `NoLight` or an index below `MaxLights`.
    stream.int32(player.lightId, NoLight, MaxLights - 1);
    stream.int32(player.visionId);
}

template <class Stream> void TransferSpell(Stream &stream, SpellId &spell)
{
    // `None` is the lowest value allowed here, so having no spell is valid. For the source below,
    // `None` is the highest.
    stream.int32(spell, ToInt(SpellId::None), LastOf<SpellId>);
}

template <class Stream> void TransferSpellSource(Stream &stream, SpellSourceType &source)
{
    stream.int8(source, 0, ToInt(SpellSourceType::None));
}

template <class Stream> void TransferSpell(Stream &stream, SpellId &spell, SpellSourceType &source)
{
    TransferSpell(stream, spell);
    TransferSpellSource(stream, source);
}

template <class Stream> void TransferSpells(Stream &stream, Player &player)
{
    TransferSpell(stream, player.castSpell, player.castSpellType);
    stream.int8(player.castSpellSource);
    // The type, the source and these two bytes make four. In the pairs below the type stands
    // alone, and three bytes are skipped instead.
    stream.skip(2);
    TransferSpell(stream, player.targetSpell, player.targetSpellType);
    stream.skip(3);
    TransferSpell(stream, player.readySpell, player.readySpellType);
    stream.skip(3);
    TransferSpell(stream, player.bookSpell, player.bookSpellType);
    for (int8_t &level : player.spellLevels)
        stream.int8(level);
    stream.skip(7);
    stream.uint64(player.memorisedSpells);
    stream.uint64(player.skillSpells);
    stream.uint64(player.scrollSpells);
    stream.uint8(player.spellFlags);
    stream.skip(3);
    // The spells of all hot keys come first and their types after them, so the helper that moves a
    // spell with its type does not fit here.
    for (SpellId &spell : player.hotKeySpells)
        TransferSpell(stream, spell);
    for (SpellSourceType &source : player.hotKeySpellTypes)
        TransferSpellSource(stream, source);
}

template <class Stream> void TransferCharacter(Stream &stream, Player &player)
{
    stream.int32(player.usesBow);
    TransferBytes(stream, player.canBlock, player.invincible);
    stream.int8(player.lightRadius, 0, MaxLightRadius);
    stream.uint8(player.levelChanging);
    stream.text(player.name);
    stream.int8(player.heroClass, 0, LastOf<HeroClass>);
    stream.skip(3);
    for (const Attribute attribute : EnumValues<Attribute>())
        TransferAmounts(stream, player.attribute(attribute), player.baseAttribute(attribute));
    TransferAmounts(stream, player.statPoints, player.damageModifier, player.baseBlockChance);
    // The limit of 1 << 22 in 1/64 points is 65536 whole points.
    TransferPoints(stream, player.baseHitPoints, player.baseMaxHitPoints, player.hitPoints, player.maxHitPoints);
    stream.int32(player.lifeFlaskFill);
    TransferPoints(stream, player.baseMana, player.baseMaxMana, player.mana, player.maxMana);
    stream.int32(player.manaFlaskFill);
    // Starts at 1, as in the hero entry: there is no level 0.
    stream.int8(player.charLevel, 1, MaxCharLevel);
    stream.uint8(player.reserved2);
    stream.skip(2);
    stream.int32(player.experience, 0, MaxExperience);
    stream.int32(player.reserved3);
    stream.int32(player.nextLevelExperience, 0, MaxExperience); // which holds down the experience in play
    TransferBytes(stream, player.reserved4, player.magicResist, player.fireResist, player.lightningResist);
    // Gold gets the wider limit of 1 << 30, since an amount would stop at 32767.
    TransferCounters(stream, player.gold);
    stream.int32(player.infravision);
}

template <class Stream> void TransferProgress(Stream &stream, Player &player)
{
    // The names are those of a step. The reference binds to the player's own numbers, so loading
    // through it fills the record.
    auto &[cellX, cellY, direction, sideX, sideY, fineX, fineY, ticks] = player.modeVars;
    TransferCounters(stream, cellX, cellY, direction, sideX, sideY);
    // A step's offset in 256ths of a pixel, and the ticks spent in the mode, which only count up: both bound how far
    // a step can carry the hero from his cell.
    TransferAmounts(stream, fineX, fineY);
    // Unlike the numbers above, the ticks may not be negative.
    stream.int32(ticks, 0, CounterLimit);
    for (bool &visited : player.levelsVisited)
        stream.uint8(visited);
    for (bool &visited : player.setLevelsVisited)
        stream.uint8(visited);
    stream.skip(2);
}

// An animation's numbers follow the addresses of its frames.
template <class Stream, class... Fields> void TransferAnimation(Stream &stream, Fields &...numbers)
{
    // One address for each direction, four bytes apiece. They are passed over, and only the
    // numbers after them are moved.
    SkipAddresses(stream, DirectionCount);
    TransferAmounts(stream, numbers...);
}

template <class Stream> void TransferAnimations(Stream &stream, Player &player)
{
    stream.uint32(player.loadedAnims);
    TransferAnimation(stream, player.standFrameCount, player.standWidth);
    TransferAnimation(stream, player.walkFrameCount, player.walkWidth);
    TransferAnimation(stream, player.attackFrameCount, player.attackWidth, player.attackActionFrame);
    // Two sets of addresses are skipped here and the third inside the next call, so three sets
    // stand before the shared numbers.
    SkipAddresses(stream, 2 * DirectionCount); // The three casts share their numbers.
    TransferAnimation(stream, player.spellFrameCount, player.spellWidth, player.spellActionFrame);
    TransferAnimation(stream, player.hitFrameCount, player.hitWidth);
    TransferAnimation(stream, player.deathFrameCount, player.deathWidth);
    TransferAnimation(stream, player.blockFrameCount, player.blockWidth);
}

template <class Stream> void TransferBelongings(Stream &stream, Player &player)
{
    // Items are stored here by the `Transfer` for whole items, not in the 19-byte form that the
    // hero entry uses.
    for (ItemInstance &item : player.bodyItems)
        Transfer(stream, item);
    for (ItemInstance &item : player.inventoryItems)
        Transfer(stream, item);
    stream.int32(player.inventoryCount, 0, InventoryCells);
    for (int8_t &cell : player.inventoryGrid)
        stream.int8(cell);
    // Both the count and the grid must be read by now, as the cells are checked against the count.
    stream.require(GridNamesOnlyItems(player.inventoryGrid, player.inventoryCount)
                   && AreWholeItems(player.inventoryItems, player.inventoryCount));
    for (ItemInstance &item : player.beltItems)
        Transfer(stream, item);
    Transfer(stream, player.heldItem);
    // What "Save Game" stores of them in the hero's entry must read back, or the hero would leave the list.
    if constexpr (Stream::IsReading) {
        const auto packs = [](const ItemInstance &item) { return PacksAndReadsBack(item); };
        // `ok()` comes first: a count out of range has already failed the stream, and must not be
        // used to walk the pack. Places beyond the count are left out because `PackHero` clears
        // them, and the held item because the hero entry does not store it.
        stream.require(
            stream.ok() && std::ranges::all_of(player.bodyItems, packs)
            && std::all_of(player.inventoryItems.begin(), player.inventoryItems.begin() + player.inventoryCount, packs)
            && std::ranges::all_of(player.beltItems, packs));
    }
}

template <class Stream> void TransferItemTotals(Stream &stream, Player &player)
{
    // These totals enter the game's arithmetic, so they are held to the limits of amounts. The
    // spell and flag masks further down are sets of bits and take any value.
    TransferAmounts(stream, player.itemMinDamage, player.itemMaxDamage, player.itemArmour, player.itemDamagePercent);
    TransferAmounts(stream, player.itemToHitPercent, player.itemArmourBonus, player.itemDamageBonus);
    stream.skip(4);
    stream.uint64(player.staffSpells);
    stream.uint32(player.itemFlags);
    TransferAmounts(stream, player.itemDamageTaken);
    TransferBytes(stream, player.itemSpellLevelBonus, player.itemSpellCostReduction);
    stream.skip(2);
    TransferAmounts(stream, player.itemSpellDuration, player.itemTargetArmourReduction);
    TransferAmounts(stream, player.itemFireHitMin, player.itemFireHitMax);
    TransferAmounts(stream, player.itemLightningHitMin, player.itemLightningHitMax);
}

template <class Stream> void TransferTrailer(Stream &stream, Player &player)
{
    // The reserved fields here and below are carried through as they are, so a game that is loaded
    // and saved again keeps them.
    stream.int32(player.reserved5);
    TransferBytes(stream, player.townShortcuts, player.dungeonMessageFlags, player.levelLoadCountdown);
    TransferBytes(stream, player.reserved6, player.manaShieldActive);
    for (uint8_t &byte : player.reservedBytes)
        stream.uint8(byte);
    for (int16_t &word : player.reservedShorts)
        stream.int16(word);
    stream.int32(player.finalBossKillLevel);
    for (int32_t &word : player.reservedWords)
        stream.int32(word);
}

} // namespace

template <class Stream> void Transfer(Stream &stream, Player &player)
{
    // The order of these calls is the layout of the record, so moving one changes the format.
    TransferMovement(stream, player);
    TransferLook(stream, player);
    TransferSpells(stream, player);
    TransferCharacter(stream, player);
    TransferProgress(stream, player);
    TransferAnimations(stream, player);
    TransferBelongings(stream, player);
    TransferItemTotals(stream, player);
    TransferTrailer(stream, player);
    // Checked last because the conditions join fields from different parts: a step needs the mode
    // and cell from the movement and the numbers from the progress. With a reader, a failure here
    // refuses the whole player.
    stream.require(HasSoundDestination(player) && HasSoundStep(player) && HasSoundCastLevels(player));
}

// The template's body stands in this source file, so both streams are instantiated here for
// callers in other files to link to.
template void Transfer(ByteReader &, Player &);
template void Transfer(ByteWriter &, Player &);

} // namespace vrk
