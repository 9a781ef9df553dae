/*
 * Puts new items on the floor, both when a level is built and during play. Most drops choose a
 * base first and then go through DropNear, which finds a cell, takes a floor slot, has the caller
 * fill in the record, and gives the slot back if the record stays empty. Quest items go through
 * PutQuestItem instead, which checks nothing and draws nothing for the seed. The random draws form
 * one sequence, so adding, removing or moving one changes all that is rolled after it.
 */
#include "world/items/drops.h"

#include "engine/random.h"
#include "net/deltas.h"
#include "net/send.h"
#include "ui/panel_state.h"
#include "world/items/base_pickers.h"
#include "world/items/floor_animation.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/items/item_graphic_table.h"
#include "world/items/item_table.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"

namespace vrk {

namespace {

constexpr int NotPlaced = -1;
constexpr int MaxTries = 100'000;
constexpr int TriesBeforeShrinking = 1000;
constexpr int LootPercent = 41; // Of ordinary monsters, those that leave anything.
constexpr int ItemPercent = 26; // Of all that is left, what is not simply gold.
constexpr int FewestPotions = 3;
constexpr int MostPotions = 5;
// When MonsterDropFixed is set, these low twelve bits of dropSpec are the UniqueItemId of the
// trophy.
constexpr uint16_t FixedDropRowMask = 0xFFF;
constexpr Point AnvilInSetPiece = {11, 11};

int DungeonItemLevel()
{
    // On level 5 this gives 10, which serves both as the limit for picking a base and as the level
    // the item is generated with.
    return 2 * currentLevel;
}

bool IsItemRatherThanGold()
{
    return RandomBelow(100) < ItemPercent;
}

// One of the free cells at or around `near`, else the nearest free one. Always draws once.
std::optional<Point> FindItemDropCell(Point near)
{
    constexpr int LongestCount = 15;
    std::array<Point, 9> freeCells;
    int freeCount = 0;
    for (const Point cell : PointsAround(near, 1)) {
        if (CanCellTakeLoot(cell))
            freeCells[freeCount++] = cell;
    }
    // Drawn before anyone looks at freeCount, so the sequence moves on equally whether or not a
    // cell is free. With 4 free cells a count of 13 takes the one at index 1.
    const int count = RandomBelow(LongestCount);
    return freeCount > 0 ? freeCells[count % freeCount] : FindItemCellNear(near, CanCellTakeLoot, 2);
}

// `make` fills in the new record.
template <class Make> int DropNear(Point near, DropOptions options, Make make)
{
    // A full floor ends the drop before the draw for the cell is made.
    if (IsFloorFull())
        return NotPlaced;
    const std::optional<Point> cell = FindItemDropCell(near);
    if (!cell)
        return NotPlaced;
    const int index = AddFloorItem(*cell);
    make(items[index]);
    // `make` reports failure by leaving the record empty; the slot taken above is then given back.
    if (items[index].isEmpty()) {
        RemoveFloorItem(index);
        return NotPlaced;
    }
    // Has to follow `make`, because the animation is chosen by the item's graphic. Sending and
    // recording come last, when the record is complete.
    InitFloorItemAnimation(index);
    if (options.send)
        SendDroppedItem(index);
    if (options.placedByLevel)
        RecordCreatedItemDelta(index);
    return index;
}

int DropGenerated(Point near, PickedBase base, int level, ItemSource source, DropOptions options)
{
    // No base means no further draws, neither for a cell nor for a seed.
    if (!base)
        return NotPlaced;
    return DropNear(near, options, [&](ItemInstance &item) {
        GenerateItemFromSeed(item, *base, NextSeed(), {level, source, options.onlyGood, options.placedByLevel});
    });
}

// Chests and the like count as monsters, for the better chance of a unique.
int DropOfDungeonLevel(Point near, PickedBase base, DropOptions options)
{
    return DropGenerated(near, base, DungeonItemLevel(), ItemSource::Monster, options);
}

// Generates good items until one is as wanted.
template <class Pick, class Test> int DropGift(Point near, Pick pickBase, Test isWanted)
{
    return DropNear(near, {.placedByLevel = true}, [&](ItemInstance &item) {
        // A copy of the flags, to be put back after each rejected try; otherwise a unique item
        // rolled and thrown away would still count as dropped.
        const auto droppedBefore = uniqueItemDropped;
        for (int tries = 0; tries < MaxTries; tries++) {
            const PickedBase base = pickBase();
            if (!base)
                break;
            GenerateItemFromSeed(item, *base, NextSeed(), {DungeonItemLevel(), ItemSource::Monster, true, true});
            if (isWanted(item))
                return;
            uniqueItemDropped = droppedBefore; // Nobody saw it.
        }
        // Reached when no base fits or the tries run out. The last reject must not stay in the
        // record, since DropNear only takes the slot back from an empty one.
        item.clear();
    });
}

// The seed only has to tell the item from its fellows, and must not cost a draw.
int PutQuestItem(ItemBase base, Point cell)
{
    const int index = AddFloorItem(cell);
    // On level 3 at cell (40, 50) this is 196608 + 10240 + 50 = 206898. Coordinates must stay
    // below 256, or the parts would overlap.
    items[index].seed = currentLevel << 16 | cell.x << 8 | cell.y;
    InitItemFromBase(items[index], base, currentLevel);
    InitFloorItemAnimation(index);
    // Must come after InitFloorItemAnimation, which sets drawPass to 0.
    items[index].drawPass = 1;
    return index;
}

bool CanSquareTakeLoot(Point corner, int size)
{
    for (const Point cell : PointsIn({corner.x, corner.y, size, size})) {
        if (!CanCellTakeLoot(cell))
            return false;
    }
    return true;
}

std::optional<Point> FindRandomFreeSquare(int size)
{
    for (int tries = 1; tries <= MaxTries; tries++) {
        const Point corner = RandomPointIn(WholeMap);
        if (CanSquareTakeLoot(corner, size))
            return corner;
        // The full size gets 1001 tries, then each failure takes one off. A square of 5 is tried
        // as 4 at try 1002 and is down to a single cell from try 1005.
        if (tries > TriesBeforeShrinking && size > 1)
            size--;
    }
    return std::nullopt;
}

std::optional<Point> FindUntouchedCell()
{
    for (int tries = 0; tries < MaxTries; tries++) {
        const Point cell = RandomPointIn(CellsOfMegaTiles(WholePlan));
        if (monsterMap[cell] == 0 && playerMap[cell] == 0 && itemMap[cell] == 0 && objectMap[cell] == 0
            && !cellFlags[cell].has(CellFlag::Populated) && !IsCellSolid(cell))
            return cell;
    }
    return std::nullopt;
}

void PlaceRockOnItsStand()
{
    for (const int object : ActiveObjects()) {
        if (objects[object].kind != ObjectKind::RockStand)
            continue;
        ItemInstance &rock = items[PutQuestItem(ItemBase::MagicRock, objects[object].cell())];
        // PutQuestItem has set the rock up like any other item. These three lines move it to the
        // second run of frames, which AdvanceAnimation loops for a rock on its stand, and restart
        // it in case it was landed during loading.
        rock.floorState = FloorState::OnStand;
        rock.animFrame = RockLoopFrames + 1;
        rock.animating = true;
        return;
    }
}

void ScatterPotions()
{
    for (int left = RollBetween(FewestPotions, MostPotions); left > 0; left--) {
        const std::optional<Point> cell = FindUntouchedCell();
        // If no cell turned up for this potion, the rest are given up too.
        if (!cell)
            return;
        const int index = AddFloorItem(*cell);
        ItemInstance &potion = items[index];
        potion.seed = NextSeed();
        potion.origin = ItemOrigin::AtLevel(currentLevel).with(OriginFlag::PlacedByLevel);
        // The kind is rolled from the potion's own seed, so that seed alone is enough to tell
        // which it was. The search for the next potion's cell goes on from the same sequence.
        SetSeed(potion.seed);
        const ItemBase base = RandomBelow(2) == 1 ? ItemBase::HealingPotion : ItemBase::ManaPotion;
        InitItemFromBase(potion, base, currentLevel);
        InitFloorItemAnimation(index);
        LandFloorItem(index);
        RecordCreatedItemDelta(index);
    }
}

bool IsBrainWanted()
{
    const Quest &quest = questStates[QuestId::BlackMushroom];
    return quest.state == QuestStateActive && quest.var1 == MushroomStage::MushroomGiven;
}

PickedBase RollOrdinaryLoot(const Monster &monster)
{
    // A monster marked to drop nothing costs no draw. Of 100 others about 41 leave something: some
    // 11 roll for an item and 30 leave gold.
    if ((monster.templ->dropSpec & MonsterDropNothing) != 0 || RandomBelow(100) >= LootPercent)
        return std::nullopt;
    return IsItemRatherThanGold() ? PickMonsterDropBase(monster.level) : ItemBase::Gold;
}

} // namespace

// The floor is emptied first, then quest items are laid before potions, which only take cells
// without an item. Objects must already exist, since the rock looks for its stand among them. Set
// levels get an empty floor and nothing more.
void InitLevelItems()
{
    ItemInstance unused;
    InitItemFromBase(unused, ItemBase::Gold, 1); // Levels are rebuilt from their seeds: these draws must stay.
    ClearFloorItems();
    uniqueItemBoxOpen = false;
    if (setLevelActive)
        return;
    NextSeed(); // And this one.
    if (IsQuestOnLevel(QuestId::MagicRock))
        PlaceRockOnItsStand();
    if (IsQuestOnLevel(QuestId::AnvilOfFury))
        PlaceQuestItemRandomly(ItemBase::AnvilOfFury, SetPieceCell(AnvilInSetPiece), 0, true);
    if (currentLevel > TownLevel && currentLevel < FinalLevel)
        ScatterPotions();
}

bool HasRoomForDrop(Point near, int count)
{
    return floorItemCount + count <= MaxFloorItems && FindItemCellNear(near).has_value();
}

void DropMonsterLoot(int monsterIndex, Point near, bool send)
{
    const Monster &monster = monsters[monsterIndex];
    const uint16_t dropSpec = monster.templ->dropSpec;
    const bool hasTrophy = (dropSpec & MonsterDropFixed) != 0;
    // In multiplayer a monster with a trophy counts as a boss: it leaves good equipment or a book
    // in place of its fixed unique item.
    const bool isBoss = monster.isUnique() || (hasTrophy && !IsSinglePlayer());
    const auto drop = [&](PickedBase base) {
        const ItemSource source = monster.isUnique() ? ItemSource::UniqueMonster : ItemSource::Monster;
        return DropGenerated(near, base, monster.templ->monsterLevel, source, {.onlyGood = isBoss, .send = send});
    };

    if (!isBoss && IsBrainWanted()) {
        // The quest moves on only if the brain really landed. With no room the stage stays as it
        // is, and the next ordinary monster tries again.
        if (drop(ItemBase::Brain) != NotPlaced)
            questStates[QuestId::BlackMushroom].var1 = MushroomStage::BrainDropped;
    } else if (hasTrophy && IsSinglePlayer()) {
        PlaceUniqueItemAt(static_cast<UniqueItemId>(dropSpec & FixedDropRowMask), near);
    } else {
        drop(isBoss ? ChooseMonsterDrop(monster.level) : RollOrdinaryLoot(monster));
    }
}

int DropGoodItem(Point near, DropOptions options)
{
    options.onlyGood = true;
    return DropOfDungeonLevel(near, ChooseMonsterDrop(DungeonItemLevel()), options);
}

int DropRandomItemOrGold(Point near, DropOptions options)
{
    const PickedBase base = IsItemRatherThanGold() ? PickAnyBaseItem(DungeonItemLevel()) : ItemBase::Gold;
    return DropOfDungeonLevel(near, base, options);
}

int DropUsefulItem(Point near, bool send)
{
    return DropNear(near, {.send = send},
                    [](ItemInstance &item) { GenerateUsefulItemFromSeed(item, NextSeed(), currentLevel); });
}

int CreateItemOfKindAt(Point near, ItemKind kind, ItemUseId useId, DropOptions options)
{
    // Gold needs no pick, so `useId` is ignored and no draw is made for the base.
    const PickedBase base =
        kind == ItemKind::Gold ? ItemBase::Gold : PickBaseItemOfKindAndUse(DungeonItemLevel(), kind, useId);
    return DropOfDungeonLevel(near, base, options);
}

int CreateItemOfKindAndGraphic(Point near, ItemKind kind, ItemGraphic graphic)
{
    // The base is picked anew on each try, whereas CreateSpellBook picks it once and only rolls
    // the item again.
    return DropGift(
        near, [=] { return PickBaseItemOfKindAndUse(DungeonItemLevel(), kind, ItemUseId::None); },
        [=](const ItemInstance &item) { return item.graphic == graphic; });
}

int CreateSpellBook(Point near, SpellId spell)
{
    const PickedBase base = PickBaseItemOfKindAndUse(DungeonItemLevel(), ItemKind::Misc, ItemUseId::Book);
    return DropGift(
        near, [=] { return base; }, [=](const ItemInstance &item) { return item.spell == spell; });
}

int PlaceUniqueItemAt(UniqueItemId unique, Point near)
{
    for (const ItemBase base : EnumValues<ItemBase>()) {
        // The first base with the same link is taken. It is set up before ApplyUniqueItem, which
        // works on a finished base item.
        if (baseItemTable[base].uniqueLink != uniqueTable[unique].uniqueLink)
            continue;
        return DropNear(near, {}, [=](ItemInstance &item) {
            InitItemFromBase(item, base, currentLevel);
            ApplyUniqueItem(item, unique);
        });
    }
    return NotPlaced;
}

int PlaceQuestItemRandomly(ItemBase base, Point cell, int area, bool onStand)
{
    std::optional<Point> place = cell;
    if (area > 0)
        place = FindRandomFreeSquare(area);
    else if (!IsOnMap(cell) || itemMap[cell] != 0)
        place = FindItemCellNear(cell);
    // With an area above 0 the search has already made its draws by the time a full floor is
    // noticed.
    if (!place || IsFloorFull())
        return NotPlaced;
    const int index = PutQuestItem(base, *place);
    if (onStand)
        LandFloorItem(index);
    return index;
}

} // namespace vrk
