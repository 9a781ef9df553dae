/*
 * Turns a hero into a big-endian record of fixed size and back. One set of templates lists the
 * fields for both directions, so that writer and reader keep the same order; when reading, the
 * ranges given there also decide whether the record is accepted. Items are stored as short
 * descriptions from which the whole item is rebuilt. Unpacking works on a copy of the player,
 * which replaces the real one only when the entire record has passed, and then fills in what the
 * record does not hold.
 */
#include "saves/packed_hero.h"

#include <algorithm>

#include "engine/random.h"
#include "saves/fields.h"
#include "world/items/generation.h"
#include "world/items/item_description.h"
#include "world/items/item_totals.h"
#include "world/items/town_stock.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// The base index that marks an empty place.
constexpr ItemBase NoItem{0xFFFF};

// An ordinary item keeps its quality above the identified bit. An ear fills the byte with its owner's name.
constexpr int QualityShift = 1;

// An item as a save stores it. A packet's, in `net/records.h`, looks alike, but each layout is a format of its own.
template <class Stream> void Transfer(Stream &stream, ItemDescription &item)
{
    // The order and widths are the format: 4 + 2 + 2 + five single bytes + 2 + 4 make the 19 of
    // `PackedItemSize`.
    stream.uint32(item.seed);
    stream.uint16(item.origin);
    stream.uint16(item.baseIndex);
    stream.uint8(item.identified);
    stream.uint8(item.durability);
    stream.uint8(item.maxDurability);
    stream.uint8(item.charges);
    stream.uint8(item.maxCharges);
    stream.uint16(item.value);
    stream.uint32(item.earData);
}

void TransferPackedItem(ByteWriter &stream, const ItemInstance &item)
{
    PackedItem packed;
    PackHeroItem(packed, item);
    stream.bytes(packed);
}

void TransferPackedItem(ByteReader &stream, ItemInstance &item)
{
    const ByteSpan packed = stream.take(PackedItemSize);
    // `ok()` is asked first, so that a record cut short fails before the bytes it lacks are
    // unpacked. One impossible item fails the whole hero.
    stream.require(stream.ok() && UnpackHeroItem(packed.first<PackedItemSize>(), item));
}

template <class Stream, class Items> void TransferPackedItems(Stream &stream, Items &items)
{
    for (auto &item : items)
        TransferPackedItem(stream, item);
}

template <class Stream> void TransferWhereabouts(Stream &stream, Player &hero)
{
    // The stored action does not outlast loading: `CompleteHero` sets it to `None`.
    stream.int8(hero.destAction);
    stream.uint8(hero.destParam1);
    stream.uint8(hero.destParam2);
    stream.uint8(hero.dungeonLevel, TownLevel, FinalLevel);
    stream.uint8(hero.x, 0, MapSize - 1);
    stream.uint8(hero.y, 0, MapSize - 1);
    stream.uint8(hero.targetX);
    stream.uint8(hero.targetY);
}

template <class Stream> void TransferCharacter(Stream &stream, Player &hero)
{
    stream.text(hero.name);
    stream.uint8(hero.heroClass, 0, LastOf<HeroClass>);
    // Only the base attributes are stored, a byte each. `CompleteHero` copies them to the current
    // ones.
    stream.uint8(hero.baseStrength);
    stream.uint8(hero.baseMagic);
    stream.uint8(hero.baseDexterity);
    stream.uint8(hero.baseVitality);
    stream.uint8(hero.charLevel, 1, MaxCharLevel);
    stream.uint8(hero.statPoints);
    stream.int32(hero.experience, 0, MaxExperience);
    stream.int32(hero.gold);
    TransferPoints(stream, hero.baseHitPoints, hero.baseMaxHitPoints, hero.baseMana, hero.baseMaxMana);
    for (const SpellId spell : EnumValues<SpellId>())
        stream.int8(hero.spellLevels[spell]);
    stream.uint64(hero.memorisedSpells);
}

template <class Stream> void TransferPackedHero(Stream &stream, Player &hero)
{
    // Skipped bytes hold their place in the layout, so that the fields after them keep their
    // offsets.
    stream.skip(8);
    TransferWhereabouts(stream, hero);
    TransferCharacter(stream, hero);

    TransferPackedItems(stream, hero.bodyItems);
    TransferPackedItems(stream, hero.inventoryItems);
    for (int8_t &cell : hero.inventoryGrid)
        stream.int8(cell);
    stream.uint8(hero.inventoryCount, 0, InventoryCells);
    // This has to wait until the count is read. With a count of 3, cells from -3 to 3 pass and a 4
    // fails the record.
    stream.require(GridNamesOnlyItems(hero.inventoryGrid, hero.inventoryCount)
                   && AreWholeItems(hero.inventoryItems, hero.inventoryCount));
    TransferPackedItems(stream, hero.beltItems);

    stream.skip(3);
    stream.uint8(hero.reserved6);
    stream.uint8(hero.manaShieldActive);
    stream.skip(19);
    stream.int32(hero.finalBossKillLevel);
    stream.skip(28);
}

// Two piles with one seed would be taken for a duplicated item once both lay on the floor.
void RenewDuplicateGoldSeeds(Player &hero)
{
    const auto pack = std::span(hero.inventoryItems).first(hero.inventoryCount);
    for (ItemInstance &pile : pack) {
        const auto isTwin = [&pile](const ItemInstance &other) {
            return &other != &pile && other.isGold() && other.seed == pile.seed;
        };
        // A new seed may match yet another pile, so it is drawn until none does. Of piles with the
        // seeds 5, 5 and 9, the first is redrawn until it is neither 5 nor 9, and the second then
        // keeps its 5.
        while (pile.isGold() && std::any_of(pack.begin(), pack.end(), isTwin))
            pile.seed = static_cast<uint32_t>(NextSeed());
    }
}

// What the record leaves out, because it follows from the rest or does not outlast a game.
void CompleteHero(Player &hero, bool keepLowLife)
{
    // The hero comes back standing still: his future cell is his own and no path is left to walk.
    hero.setFutureCell(hero.cell());
    hero.walkPath.fill(PathStep::End);
    hero.destAction = DestinationAction::None;
    for (const Attribute attribute : EnumValues<Attribute>())
        hero.attribute(attribute) = hero.baseAttribute(attribute);
    hero.baseBlockChance = classStartValues[hero.heroClass].baseBlockChance;
    // Must come before the current life is copied from the base below, or a hero stored dead would
    // still start with no life.
    if (!keepLowLife)
        hero.baseHitPoints = std::max(hero.baseHitPoints, OnePoint);
    hero.hitPoints = hero.baseHitPoints;
    hero.townShortcuts = {};
    hero.dungeonMessageFlags = {};
    hero.levelLoadCountdown = 0;
    RenewDuplicateGoldSeeds(hero);
}

// The stream must already hold at least `Size` bytes.
template <size_t Size> void CopyOut(const ByteWriter &stream, std::array<uint8_t, Size> &packed)
{
    std::copy_n(stream.data().begin(), Size, packed.begin());
}

} // namespace

void PackHeroItem(PackedItem &packed, const ItemInstance &item)
{
    ItemDescription description{.baseIndex = NoItem, .origin = {}};
    if (!item.isEmpty())
        description = DescribeItem(item);
    if (!item.isEmpty() && item.baseIndex != ItemBase::Ear) {
        // Quality 2 on an identified item gives 2 << 1 | 1 = 5. Unpacking splits it again: 5 >> 1
        // = 2 and 5 & 1 = 1.
        description.identified = static_cast<uint8_t>(ToInt(item.quality) << QualityShift | (item.identified ? 1 : 0));
        // Gold keeps its value, which is the size of the pile; other ordinary items store 0.
        description.value = item.baseIndex == ItemBase::Gold ? description.value : 0;
    }
    ByteWriter stream(ByteOrder::Big);
    Transfer(stream, description);
    CopyOut(stream, packed);
}

bool UnpackHeroItem(std::span<const uint8_t, PackedItemSize> packed, ItemInstance &item)
{
    // Most places of a hero hold nothing, and are recognised at a glance.
    static const PackedItem nothing = [] {
        PackedItem empty;
        PackHeroItem(empty, ItemInstance{});
        return empty;
    }();
    // The pattern is made once by packing an empty item, so it follows the layout if that changes.
    if (std::ranges::equal(packed, nothing)) {
        item.clear();
        return true;
    }

    ByteReader stream(packed, ByteOrder::Big);
    ItemDescription description;
    Transfer(stream, description);
    // A record may name no item and yet differ from the pattern in its other bytes. It counts as
    // empty too.
    if (description.baseIndex == NoItem) {
        item.clear();
        return true;
    }
    // An ear goes before the byte is split, because for an ear that byte is part of a name.
    if (description.baseIndex == ItemBase::Ear)
        return RebuildItem(item, description);

    const int quality = description.identified >> QualityShift;
    description.identified &= 1;
    // The shift can leave up to 255 >> 1 = 127, so the quality is checked before the cast below.
    // The flag is cut down to its one bit beforehand, so that the rebuild does not see the quality
    // in it.
    if (quality > ToInt(ItemQuality::Unique) || !RebuildItem(item, description))
        return false;
    item.identified = description.identified != 0;
    item.quality = static_cast<ItemQuality>(quality);
    return true;
}

bool PacksAndReadsBack(const ItemInstance &item)
{
    if (item.isEmpty())
        return true;
    // Unpacking may rebuild the item from its seed, which disturbs the shared random state. The
    // rebuilt item is thrown away and only the verdict is kept.
    const int32_t seed = rngSeed, draws = rngDrawCount;
    const std::array<bool, 128> dropped = uniqueItemDropped;
    PackedItem packed;
    PackHeroItem(packed, item);
    ItemInstance rebuilt;
    const bool readsBack = UnpackHeroItem(packed, rebuilt);
    rngSeed = seed;
    rngDrawCount = draws;
    uniqueItemDropped = dropped;
    return readsBack;
}

void PackHero(PackedHero &packed, int player, bool keepManaShield)
{
    // A copy, so that the changes made for storing do not reach the player in the game.
    Player hero = CheckedPlayer(player, "PackHero");
    hero.reserved6 = 0;
    hero.manaShieldActive = hero.manaShieldActive && (keepManaShield || IsSinglePlayer());
    // Places beyond the count may still hold old items. They would be written too, and one that
    // could not be rebuilt would make the whole hero unreadable.
    for (ItemInstance &leftover : std::span(hero.inventoryItems).subspan(hero.inventoryCount))
        leftover.clear();

    ByteWriter stream(ByteOrder::Big);
    TransferPackedHero(stream, hero);
    CopyOut(stream, packed);
}

bool UnpackHero(const PackedHero &packed, int player, bool keepLowLife)
{
    // Fields that the record lacks keep the values the player has now, so a caller who wants none
    // of them clears the player first, as `ReadHeroEntry` does.
    Player hero = CheckedPlayer(player, "ClrPlrPath");
    ByteReader stream(packed, ByteOrder::Big);
    TransferPackedHero(stream, hero);
    if (!stream.ok())
        return false;

    CompleteHero(hero, keepLowLife);
    players[player] = hero;
    InitPlayer(player, true);
    if (player == myPlayerIndex) {
        for (ItemInstance &item : witchStock)
            item.clear();
    }
    // Comes last, because the totals depend on the items and attributes put in place above.
    UpdatePlayerFromItems(player, false);
    return true;
}

} // namespace vrk
