/*
 * Makes and renews the goods of the town's shops. SetUpTownStock reseeds the random generator and
 * rebuilds the smith's, witch's and healer's stock from scratch, but renews the boy's item and the
 * premium counter only where needed, so those can last over several visits. Apart from the
 * staples, the items come from MakeShopItem, at levels that follow the local hero's progress.
 */
#include "world/items/town_stock.h"

#include <algorithm>
#include <span>

#include "engine/random.h"
#include "port/clock.h"
#include "world/items/generation.h"
#include "world/items/item_totals.h"
#include "world/levels/level.h"
#include "world/players/player.h"

namespace vrk {

ShopStock smithStock;
ShopStock witchStock;
ShopStock healerStock;
std::array<ItemInstance, 6> premiumStock;
int premiumItemCount;
int premiumStockLevel = 1;
ItemInstance boyItem;
int boyItemLevel;

namespace {

constexpr int SmallestStock = 10;
constexpr int LargestSmithStock = 19;
constexpr int LargestSmallShopStock = 17;
constexpr int LowestStockLevel = 6;
constexpr int HighestStockLevel = 16;
constexpr int HighestPremiumLevel = 30;
constexpr int MaxShopPrice = 140000;
constexpr int MaxBoyPrice = 90000;

constexpr ItemBase WitchStaples[WitchStapleCount] = {ItemBase::ManaPotion, ItemBase::FullManaPotion,
                                                     ItemBase::TownPortalScroll};
constexpr ItemBase HealerStaples[] = {ItemBase::HealingPotion, ItemBase::FullHealingPotion, ItemBase::ResurrectScroll};

// How far each slot of the premium counter is ahead of premiumStockLevel.
constexpr int PremiumSlotLead[] = {-1, -1, 0, 0, 1, 2};

// In multiplayer a hero of level 20 gives 10 + 2 = 12. In single player the deepest level visited
// counts instead, so level 9 gives 11.
int StockLevel()
{
    const Player &hero = MyPlayer();
    int progress = hero.charLevel / 2;
    if (IsSinglePlayer()) {
        progress = FinalLevel;
        while (progress > TownLevel && !hero.levelsVisited[progress])
            progress--;
    }
    return std::clamp(progress + 2, LowestStockLevel, HighestStockLevel);
}

ItemInstance MakeShopItem(OriginFlag shop, int level)
{
    const int maxPrice = shop == OriginFlag::Boy ? MaxBoyPrice : MaxShopPrice;
    ItemInstance item;
    // Tries new seeds until the price is within the shop's limit. An empty record is returned if
    // the generator makes no item.
    do {
        if (!GenerateShopItemFromSeed(item, shop, NextSeed(), level))
            return {};
    } while (item.identifiedValue > maxPrice);
    UpdateBookAndRequirements(item, myPlayerIndex);
    return item;
}

// The staples come first, then the rest in the order of the base table.
void Restock(ShopStock &stock, OriginFlag shop, int level, std::span<const ItemBase> staples, int largest)
{
    stock = {};
    auto next = stock.begin();
    for (const ItemBase base : staples) {
        InitItemFromBase(*next, base, 1);
        next->origin = ItemOrigin::AtLevel(level);
        next->requirementsMet = true;
        ++next;
    }
    // The drawn number includes the staples. At most 19 of the 20 records are filled, so an empty
    // one remains to end the stock.
    const auto end = stock.begin() + RollBetween(SmallestStock, largest);
    std::generate(next, end, [=] { return MakeShopItem(shop, level); });
    std::stable_sort(next, end, [](const ItemInstance &a, const ItemInstance &b) { return a.baseIndex < b.baseIndex; });
}

void GeneratePremiumItem(size_t slot)
{
    const int level = std::clamp(premiumStockLevel + PremiumSlotLead[slot], 1, HighestPremiumLevel);
    premiumStock[slot] = MakeShopItem(OriginFlag::Premium, level);
}

// The two humblest items go, and the others move down to the slots of their level.
void AdvancePremiumStock()
{
    premiumStockLevel++;
    // Going from level 7 to 8, slots made for 6, 6, 7, 7, 8, 9 become 7, 7, 8, a new 8, 9 and a
    // new 10. The copies run in this order so that each source is read before it is overwritten.
    premiumStock[0] = premiumStock[2];
    premiumStock[1] = premiumStock[3];
    premiumStock[2] = premiumStock[4];
    premiumStock[4] = premiumStock[5];
    GeneratePremiumItem(3);
    GeneratePremiumItem(5);
}

} // namespace

int HealerStapleCount()
{
    return IsSinglePlayer() ? 2 : 3;
}

void ResetTownStock()
{
    premiumStock = {};
    premiumItemCount = 0;
    premiumStockLevel = 1;
    boyItem = {};
    boyItemLevel = 0;
}

void SetUpTownStock()
{
    SetSeed(levelSeeds[currentLevel] * GetTicks());
    const int level = StockLevel();
    Restock(smithStock, OriginFlag::Smith, level, {}, LargestSmithStock);
    Restock(witchStock, OriginFlag::Witch, level, WitchStaples, LargestSmallShopStock);
    Restock(healerStock, OriginFlag::Healer, level, std::span(HealerStaples).first(HealerStapleCount()),
            LargestSmallShopStock);

    const int heroLevel = MyPlayer().charLevel;
    // An item made at level 7 has a boyItemLevel of 3, so it stays until its record is emptied or
    // the hero reaches level 8.
    if (boyItem.isEmpty() || heroLevel / 2 > boyItemLevel) {
        boyItem = MakeShopItem(OriginFlag::Boy, heroLevel);
        boyItemLevel = heroLevel / 2;
    }
    RefreshPremiumStock(heroLevel);
}

void RefreshPremiumStock(int targetLevel)
{
    // Gaps are filled for the old level first, then the counter moves up one level at a time. It
    // does not move down for a lower target.
    for (size_t slot = 0; slot < premiumStock.size(); slot++) {
        if (premiumStock[slot].isEmpty())
            GeneratePremiumItem(slot);
    }
    premiumItemCount = static_cast<int>(premiumStock.size());
    while (premiumStockLevel < targetLevel)
        AdvancePremiumStock();
}

void UpdateShopItemUsability()
{
    if (currentLevel != TownLevel)
        return;
    using Wares = std::span<ItemInstance>;
    for (const Wares wares :
         {Wares(smithStock), Wares(witchStock), Wares(healerStock), Wares(premiumStock), Wares(&boyItem, 1)}) {
        for (ItemInstance &item : wares)
            UpdateItemRequirements(item, myPlayerIndex);
    }
}

} // namespace vrk
