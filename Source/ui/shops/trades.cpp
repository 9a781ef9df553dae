/*
 * Defines the shop trades as a table that ties a list page to a function collecting its offers and
 * one carrying out the chosen offer. An offer holds a copy of the item plus its source, the place
 * where the real item lies, and the perform functions use that source to change the stock or the
 * hero's belongings. JudgeOffer decides whether a choice can go ahead, IsOfferStanding repeats
 * that against the current state, and CompleteTrade moves the goods and the gold. CompleteTrade
 * checks nothing itself, so IsOfferStanding has to come right before it.
 */
#include "ui/shops/trades.h"

#include <algorithm>
#include <optional>
#include <span>

#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/items/item_graphic_table.h"
#include "world/items/item_totals.h"
#include "world/items/town_stock.h"
#include "world/missiles/spells.h"
#include "world/players/player.h"

namespace vrk {

namespace {

using Price = std::optional<int>; // Nothing: no deal.

constexpr int IdentifyPrice = 100;
constexpr int SaleDivisor = 4;
constexpr int MagicRepairPercent = 30; // Of a magic item's price, what counts towards its repair.

// Buying

ShopOffers OffersFrom(std::span<const ItemInstance> stock)
{
    ShopOffers offers;
    // The source is the place in the stock, not in the list of offers. With places 0 and 2 filled
    // and 1 empty, the two offers have sources 0 and 2.
    for (int place = 0; place < std::ssize(stock); place++) {
        if (!stock[place].isEmpty())
            offers.push_back({stock[place], stock[place].identifiedValue, place});
    }
    return offers;
}

ShopOffers BoysOffer()
{
    ShopOffers offers = OffersFrom({&boyItem, 1});
    for (ShopOffer &offer : offers) {
        // Half as much again, rounded down: 1000 becomes 1500, and 25 becomes 37. The item takes
        // the raised price as its identified value, which SalePrice later reads if the item is
        // identified magic.
        offer.price += offer.price / 2;
        offer.item.identifiedValue = offer.price;
    }
    return offers;
}

// Plain goods have nothing to identify, and leave most shops unmarked.
ItemInstance Unmarked(ItemInstance item)
{
    item.identified = item.identified && item.quality != ItemQuality::Normal;
    return item;
}

// A staple never sells out. Each copy gets a seed of its own, or two of them on the floor would be duplicates.
void BuyFromStock(ShopStock &stock, int stapleCount, ItemInstance item, int place)
{
    // Staples fill the first stapleCount places and stay there. Buying place 4 of 8 from the rest
    // moves 5 to 7 down to 4 to 6 and clears 7, so no gap is left. The item is passed by value, so
    // this shifting cannot change what is stowed.
    if (place < stapleCount) {
        item.seed = NewGoldSeed(myPlayerIndex);
    } else {
        std::move(stock.begin() + place + 1, stock.end(), stock.begin() + place);
        stock.back().clear();
    }
    StowItem(myPlayerIndex, item);
}

void BuyFromSmith(const ShopOffer &offer)
{
    // No staples here: whatever is bought leaves the smith's stock.
    BuyFromStock(smithStock, 0, Unmarked(offer.item), offer.source);
}

void BuyFromWitch(const ShopOffer &offer)
{
    BuyFromStock(witchStock, WitchStapleCount, offer.item, offer.source);
}

void BuyFromHealer(const ShopOffer &offer)
{
    BuyFromStock(healerStock, HealerStapleCount(), Unmarked(offer.item), offer.source);
}

void BuyPremium(const ShopOffer &offer)
{
    StowItem(myPlayerIndex, Unmarked(offer.item));
    // Cleared in place rather than closed up, so the other premium items keep their places until
    // the refresh.
    premiumStock[offer.source].clear();
    RefreshPremiumStock(MyPlayer().charLevel);
}

void BuyFromBoy(const ShopOffer &offer)
{
    StowItem(myPlayerIndex, offer.item);
    // With the item cleared, BoysOffer returns nothing and the boy's page no longer opens.
    boyItem.clear();
}

// The hero's own items

enum class Belt { Skipped, Included };

// Lists the items for which priceOf names a price, worn slots first, then the inventory and, if
// included, the belt. The source is the carried-item number, which CarriedItem needs to find the
// real item again.
ShopOffers OffersFromHero(Price (*priceOf)(const ItemInstance &), std::initializer_list<BodySlot> worn,
                          Belt belt = Belt::Skipped)
{
    ShopOffers offers;
    const auto consider = [&](int number) {
        const ItemInstance *item = CarriedItem(myPlayerIndex, number);
        // Tests whether there is a price, not whether it is above zero, so an item priced at 0 is
        // still offered.
        if (const Price price = item != nullptr ? priceOf(*item) : std::nullopt)
            offers.push_back({*item, *price, number});
    };
    for (const BodySlot slot : worn)
        consider(ToInt(slot));
    // Belt numbers follow the inventory's, so moving the end is enough to take them in.
    const int end = belt == Belt::Included ? CarriedItemNumbers : FirstBeltNumber;
    for (int number = FirstInventoryNumber; number < end; number++)
        consider(number);
    return offers;
}

bool IsKnownMagic(const ItemInstance &item)
{
    return item.quality != ItemQuality::Normal && item.identified;
}

bool IsWitchsLine(const ItemInstance &item)
{
    return item.kind == ItemKind::Misc || item.kind == ItemKind::Staff;
}

int SalePrice(const ItemInstance &item)
{
    // A quarter, but at least 1: 1000 gives 250, and 3 gives 1 instead of 0. A magic item that is
    // not identified goes by its plain value, so identifying it first can change the bid.
    return std::max((IsKnownMagic(item) ? item.identifiedValue : item.value) / SaleDivisor, 1);
}

Price SmithsBid(const ItemInstance &item)
{
    return IsWitchsLine(item) || item.isGold() ? Price{} : SalePrice(item);
}

Price WitchsBid(const ItemInstance &item)
{
    // Relies on the order of ItemBase: whatever stands between Cleaver and MapOfTheStars is
    // refused, as is the staff listed separately.
    const bool isQuestItem = (item.baseIndex >= ItemBase::Cleaver && item.baseIndex <= ItemBase::MapOfTheStars)
                             || item.baseIndex == ItemBase::StaffOfRodivur;
    return IsWitchsLine(item) && !isQuestItem ? SalePrice(item) : Price{};
}

// Nothing for a full gauge, and for one that makes no sense.
std::optional<int> PercentMissing(int current, int maximum)
{
    // Past this check the maximum is above zero, so the division is sound. 15 of 40 gives 62
    // percent; 199 of 200 rounds down to 0, which is still a result and not "nothing".
    if (current < 0 || current >= maximum)
        return std::nullopt;
    return (maximum - current) * 100 / maximum;
}

Price RepairPrice(const ItemInstance &item)
{
    const std::optional<int> worn = PercentMissing(item.durability, item.maxDurability);
    if (!worn)
        return std::nullopt;
    // At 62 percent worn, a plain item worth 200 costs 124, halved to 62. An identified magic item
    // worth 2000 counts as 600, which makes 372, halved to 186.
    const int cost = *worn * (IsKnownMagic(item) ? item.identifiedValue * MagicRepairPercent / 100 : item.value) / 100;
    // Wear too slight to cost anything is not offered for identified magic items; other items pay
    // the minimum of 1.
    if (cost == 0 && IsKnownMagic(item))
        return std::nullopt;
    return std::max(cost / 2, 1);
}

Price RechargePrice(const ItemInstance &item)
{
    const std::optional<int> spent = PercentMissing(item.charges, item.maxCharges);
    if (item.kind != ItemKind::Staff || !spent)
        return std::nullopt;
    // With 10 of 40 charges left, 75 percent is spent; an item value of 500 and a charge price of
    // 300 then give 600, halved to 300.
    return *spent * (item.value + spellDefs[item.spell].staffChargePrice) / 100 / 2;
}

Price IdentifyingPrice(const ItemInstance &item)
{
    return item.quality != ItemQuality::Normal && !item.identified ? IdentifyPrice : Price{};
}

ItemInstance &OwnItem(const ShopOffer &offer)
{
    // Dereferences without a check, so the source must still hold an item. IsOfferStanding has
    // established that before a service is performed.
    return *CarriedItem(myPlayerIndex, offer.source);
}

// An item sold from the belt leaves no cell to its gold.
bool CanStoreGoldInInventory(const ShopOffer &sale)
{
    // A sold item of 2 by 3 cells adds 6 cells to the room counted for its gold. Sales list no
    // worn items, so a number below the belt's means the inventory.
    const int freedCells = sale.source < FirstBeltNumber ? SizeOf(sale.item.graphic).cells() : 0;
    return RoomForGold(myPlayerIndex, freedCells) >= sale.price;
}

void Sell(const ShopOffer &offer)
{
    // The item goes first, because the room check already counted its cells as free for the gold.
    RemoveCarriedItem(myPlayerIndex, offer.source);
    GiveGold(myPlayerIndex, offer.price);
}

void Repair(const ShopOffer &offer)
{
    // The offer's item is a copy, so the change has to be made to the carried one.
    OwnItem(offer).durability = offer.item.maxDurability;
}

void Recharge(const ShopOffer &offer)
{
    OwnItem(offer).charges = offer.item.maxCharges;
}

void Identify(const ShopOffer &offer)
{
    OwnItem(offer).identified = true;
}

using enum BodySlot;

constexpr const char *ForSale = "I have these items for sale :           Your gold : %i";
constexpr const char *WhichToSell = "Which item is for sale?            Your gold : %i";
constexpr const char *NothingWanted = "You have nothing I want.            Your gold : %i";
constexpr const char *SureToBuy = "Are you sure you want to buy this item?";
constexpr const char *SureToSell = "Are you sure you want to sell this item?";

// clang-format off
constexpr Trade Trades[] = {
    {ShopPage::SmithBuy, ShopPage::Smith, TradeKind::Purchase, ForSale, nullptr, SureToBuy,
     [] { return OffersFrom(smithStock); }, BuyFromSmith},
    {ShopPage::SmithPremium, ShopPage::Smith, TradeKind::Purchase,
     "I have these premium items for sale :   Your gold : %i", nullptr, SureToBuy,
     [] { return OffersFrom(premiumStock); }, BuyPremium},
    {ShopPage::WitchBuy, ShopPage::Witch, TradeKind::Purchase, ForSale, nullptr, SureToBuy,
     [] { return OffersFrom(witchStock); }, BuyFromWitch},
    {ShopPage::HealerBuy, ShopPage::Healer, TradeKind::Purchase, ForSale, nullptr, SureToBuy,
     [] { return OffersFrom(healerStock); }, BuyFromHealer},
    {ShopPage::BoyOffer, ShopPage::Boy, TradeKind::Purchase,
     "I have this item for sale :           Your gold : %i", nullptr, "Do we have a deal?",
     BoysOffer, BuyFromBoy},
    {ShopPage::SmithSell, ShopPage::Smith, TradeKind::Sale, WhichToSell, NothingWanted, SureToSell,
     [] { return OffersFromHero(SmithsBid, {}); }, Sell},
    {ShopPage::WitchSell, ShopPage::Witch, TradeKind::Sale, WhichToSell, NothingWanted, SureToSell,
     [] { return OffersFromHero(WitchsBid, {}, Belt::Included); }, Sell},
    {ShopPage::SmithRepair, ShopPage::Smith, TradeKind::Service,
     "Repair which item?            Your gold : %i",
     "You have nothing to repair.            Your gold : %i",
     "Are you sure you want to repair this item?",
     [] { return OffersFromHero(RepairPrice, {Head, Chest, LeftHand, RightHand}); }, Repair},
    {ShopPage::WitchRecharge, ShopPage::Witch, TradeKind::Service,
     "Recharge which item?            Your gold : %i",
     "You have nothing to recharge.            Your gold : %i",
     "Are you sure you want to recharge this item?",
     [] { return OffersFromHero(RechargePrice, {LeftHand}); }, Recharge},
    {ShopPage::Identify, ShopPage::Storyteller, TradeKind::Service,
     "Identify which item?            Your gold : %i",
     "You have nothing to identify.            Your gold : %i",
     "Are you sure you want to identify this item?",
     [] { return OffersFromHero(IdentifyingPrice, {Head, Chest, LeftHand, RightHand, LeftRing, RightRing, Amulet}); },
     Identify},
};
// clang-format on

} // namespace

const Trade *TradeOfPage(ShopPage page)
{
    // The table has static storage, so the returned pointer stays valid.
    for (const Trade &trade : Trades) {
        if (trade.page == page)
            return &trade;
    }
    return nullptr;
}

ShopPage JudgeOffer(const Trade &trade, const ShopOffer &offer)
{
    // A sale costs the hero nothing, so room for the gold is the one thing to check.
    if (trade.kind == TradeKind::Sale)
        return CanStoreGoldInInventory(offer) ? ShopPage::Confirm : ShopPage::NoRoom;
    // Gold comes before room: a hero short of both is told about the gold.
    if (MyPlayer().gold < offer.price)
        return ShopPage::NoGold;
    // Judged before paying, so a cell that the payment may free is not counted. Services leave the
    // item where it is and need no room.
    if (trade.kind == TradeKind::Purchase && !HasRoomToStow(myPlayerIndex, offer.item))
        return ShopPage::NoRoom;
    return ShopPage::Confirm;
}

bool IsOfferStanding(const Trade &trade, const ShopOffer &offer)
{
    for (const ShopOffer &current : trade.collect()) {
        // Both must match: the same place may now hold another item, and the same item may have
        // moved. The price judged is the one the player was shown, even if collecting again would
        // give a new one.
        if (current.source == offer.source && current.item.identity() == offer.item.identity())
            return JudgeOffer(trade, offer) == ShopPage::Confirm;
    }
    return false;
}

// Paying can use up a pile, which frees a cell for a purchase but also renumbers the item that a service is for.
void CompleteTrade(const Trade &trade, const ShopOffer &offer)
{
    if (trade.kind == TradeKind::Purchase)
        PayFromPlayerGold(myPlayerIndex, offer.price);
    trade.perform(offer);
    if (trade.kind == TradeKind::Service)
        PayFromPlayerGold(myPlayerIndex, offer.price);
    // Comes last, when both the items and the gold have changed. A sale has been paid inside Sell.
    UpdatePlayerFromItems(myPlayerIndex, true);
}

} // namespace vrk
