/*
 * Trades with the townspeople through keys and clicks, then checks the hero's gold and belongings.
 * Opening a page fills shopLines; the helpers find a line there by its text or step the selection
 * to an entry, and Deal also confirms the question that follows. The hero is stripped before each
 * test, so he owns just what the test gives him. Some tests change the stock or the pack between
 * two steps, to see whether a page notices.
 */
#include "ui/shops/shops.h"

#include <algorithm>

#include "saves/packed_hero.h"
#include "saves/saved_game.h"
#include "support/item_test.h"
#include "ui/panel_state.h"
#include "ui/shops/shop_lines.h"
#include "ui/speech.h"
#include "world/items/town_stock.h"
#include "world/levels/quests.h"

namespace vrk {
namespace {

class ShopTest : public ItemTest {
protected:
    void SetUp() override
    {
        StartGame();
        StripHero();
    }

    static void ClickLine(int line) { Click({480, 38 + ShopLineHeight * line}); }

    static void Choose(std::string_view text)
    {
        // The first line with exactly this text is taken. A failed assertion leaves only this
        // helper, and the calling test goes on.
        const auto line =
            std::find_if(shopLines.begin(), shopLines.end(), [=](const ShopLine &l) { return l.text == text; });
        ASSERT_NE(line, shopLines.end()) << text << " is not on page " << ToInt(shopPage);
        ClickLine(static_cast<int>(line - shopLines.begin()));
    }

    // Returns the price that was asked.
    static int ChooseEntry(ShopPage page, int entry)
    {
        OpenShopPage(page);
        // An entry takes up several lines, but Down moves from entry to entry and ends on the line
        // that holds the price.
        for (int step = 0; step < entry; step++)
            PressKey(VirtualKey::Down);
        // Read before Return, which replaces the lines with those of the next page.
        const int price = shopLines[shopSelectedLine].price;
        PressKey(VirtualKey::Return);
        return price;
    }

    // Works only where choosing an entry leads to a question answered with "Yes".
    static int Deal(ShopPage page, int entry = 0)
    {
        const int price = ChooseEntry(page, entry);
        Choose("Yes");
        EXPECT_TRUE(IsPackSound());
        return price;
    }
};

TEST_F(ShopTest, WhatIsBoughtInAnyShopIsPaidForAndSurvivesPackingAndSaving)
{
    const std::pair<ShopPage, int> purchases[] = {
        {ShopPage::SmithBuy, 7},  {ShopPage::SmithPremium, 5}, {ShopPage::WitchBuy, 2}, {ShopPage::WitchBuy, 9},
        {ShopPage::HealerBuy, 0}, {ShopPage::HealerBuy, 8},    {ShopPage::BoyOffer, 0}};
    for (const auto &[page, entry] : purchases) {
        StripHero();
        GiveGold(myPlayerIndex, 70'000);
        const int price = Deal(page, entry);
        EXPECT_EQ(hero().gold, 70'000 - price);
        // The boy has a single offer, so a sale leads back to his first page; the others return to
        // their lists.
        EXPECT_EQ(shopPage, page == ShopPage::BoyOffer ? ShopPage::Boy : page);
        const auto bought = Belongings();
        // Belongings also counts the piles of gold, which are taken off here.
        EXPECT_EQ(std::ssize(bought) - CountCarried(ItemBase::Gold), 1);

        PackedHero packed;
        PackHero(packed, myPlayerIndex, true);
        // Stripped between packing and unpacking, so that whatever comes back must come from the
        // packed form.
        StripHero();
        ASSERT_TRUE(UnpackHero(packed, myPlayerIndex, false));
        EXPECT_EQ(Belongings(), bought);
        ASSERT_TRUE(SaveCurrentGame());
        ContinueSavedGame();
        EXPECT_EQ(Belongings(), bought);
    }
}

TEST_F(ShopTest, StaplesNeverSellOutButTheRestDoes)
{
    GiveGold(myPlayerIndex, 50'000);
    // The same entry is bought twice and must still be there. The two scrolls land in the belt
    // with different seeds, so they count as separate items.
    Deal(ShopPage::WitchBuy, 2);
    Deal(ShopPage::WitchBuy, 2);
    EXPECT_NE(hero().beltItems[0].seed, hero().beltItems[1].seed);
    EXPECT_TRUE(HasSpell(hero().scrollSpells, SpellId::TownPortal));

    // Each purchase is sold back at once, which frees the pack and returns part of the gold.
    // HasFailure is needed because a failed helper does not stop the test, and a stock that never
    // empties would keep the loop going.
    while (!smithStock[0].isEmpty() && !HasFailure()) {
        Deal(ShopPage::SmithBuy);
        Deal(ShopPage::SmithSell);
    }
    // With nothing left to sell, the list gives way to the smith's main page.
    OpenShopPage(ShopPage::SmithBuy);
    EXPECT_EQ(shopPage, ShopPage::Smith);
}

TEST_F(ShopTest, APurchaseNeedsTheWholePriceAndAPlaceWhereItCanGo)
{
    GiveGold(myPlayerIndex, 49);
    ChooseEntry(ShopPage::HealerBuy, 0);
    EXPECT_EQ(shopPage, ShopPage::NoGold);

    GiveGold(myPlayerIndex, 4000);
    // The pack is now full and the belt empty, so the outcome depends on whether the belt accepts
    // the item. It refuses this scroll but takes the healing potion.
    FillPack();
    witchStock[3] = Plain(ItemBase::ApocalypseScroll); // Beyond him, so the empty belt will not take it.
    ChooseEntry(ShopPage::WitchBuy, 3);
    EXPECT_EQ(shopPage, ShopPage::NoRoom);
    EXPECT_EQ(hero().gold, 4049);
    Deal(ShopPage::HealerBuy, 0);
    EXPECT_EQ(CountCarried(ItemBase::HealingPotion), 1);
}

TEST_F(ShopTest, ASaleNeedsRoomForItsGold)
{
    ItemInstance cap = Plain(ItemBase::Cap);
    // The smith pays a quarter of the value, so 80,000 brings 20,000.
    cap.value = 4 * 20'000;
    Pack(cap);
    FillPack();
    StowItem(myPlayerIndex, Plain(ItemBase::ManaPotion));
    EXPECT_EQ(Deal(ShopPage::SmithSell), 20'000); // Four piles in the cap's four cells.
    // The piles are full and no cell is free. The potion itself lies in the belt, so selling it
    // makes no room in the pack.
    ChooseEntry(ShopPage::WitchSell, 0);
    EXPECT_EQ(shopPage, ShopPage::NoRoom);

    // Taking 12 from a full pile leaves space for exactly the price of the potion.
    PayFromPlayerGold(myPlayerIndex, 12);
    EXPECT_EQ(Deal(ShopPage::WitchSell), 12);
    EXPECT_EQ(hero().gold, 20'000);
    EXPECT_FALSE(shopListScrolls) << "she would buy a quest item";
}

// The pile that pays disappears, and the last item of the pack takes its place.
TEST_F(ShopTest, AServiceGoesToTheChosenItemEvenIfItCostsAWholePile)
{
    ItemInstance staff = Plain(ItemBase::SorcererStaff);
    staff.durability = 5;
    staff.charges = 10;
    staff.quality = ItemQuality::Magic;
    const std::pair<ShopPage, int> services[] = {
        {ShopPage::SmithRepair, 208}, {ShopPage::WitchRecharge, 213}, {ShopPage::Identify, 100}};
    for (const auto &[page, price] : services) {
        StripHero();
        // The gold goes in first and equals the price. Its pile vanishes on payment, and the staff
        // moves from index 1 to index 0 while the service is still to be done.
        GiveGold(myPlayerIndex, price);
        Pack(staff);
        EXPECT_EQ(Deal(page), price);
        ASSERT_EQ(hero().inventoryCount, 1);
        // The staff is carried over to the next service, so the checks at the end see the results
        // of all three.
        staff = hero().inventoryItems[0];
    }
    EXPECT_EQ(shopPage, ShopPage::IdentifyResult);
    EXPECT_EQ(staff.durability, staff.maxDurability);
    EXPECT_EQ(staff.charges, staff.maxCharges);
    EXPECT_TRUE(staff.identified);
}

TEST_F(ShopTest, AnItemThatGoesWhileTheSmithWaitsIsNotPaidFor)
{
    Pack(Plain(ItemBase::Crown));
    Pack(Plain(ItemBase::Cap));
    ChooseEntry(ShopPage::SmithSell, 0);
    // The crown was chosen, but the cap now has its index. Confirming must neither pay nor take
    // the cap.
    RemoveInventoryItem(myPlayerIndex, 0);
    Choose("Yes");
    EXPECT_EQ(hero().gold, 0);
    EXPECT_EQ(CountCarried(ItemBase::Cap), 1);
}

TEST_F(ShopTest, AGaugeWithoutAMaximumIsNotListed)
{
    ItemInstance staff = Plain(ItemBase::SorcererStaff);
    staff.maxDurability = 0;
    staff.maxCharges = 0;
    Pack(staff);
    for (const ShopPage page : {ShopPage::SmithRepair, ShopPage::WitchRecharge}) {
        OpenShopPage(page);
        // With no entry to select, the selection falls on the line for going back.
        EXPECT_EQ(shopSelectedLine, BackLine);
    }
}

TEST_F(ShopTest, BackingOutRestoresEachPageAsItWas)
{
    helpOpen = true;
    OpenShopPage(ShopPage::Witch);
    EXPECT_FALSE(helpOpen);
    // Up from the first choice wraps round to the last.
    PressKey(VirtualKey::Up);
    EXPECT_STREQ(shopLines[shopSelectedLine].text, "Leave the shack");
    Choose("Buy items");
    PressKey(VirtualKey::PageDown);
    PressKey(VirtualKey::PageDown);
    ClickLine(10); // A detail line of the second entry.
    EXPECT_EQ(shopPage, ShopPage::NoGold);
    PressKey(VirtualKey::Escape);
    EXPECT_EQ(shopScrollPos, 4);
    EXPECT_EQ(shopSelectedLine, 9);
    EXPECT_EQ(shopLines[9].price, witchStock[5].identifiedValue);
    ClickLine(BackLine);
    EXPECT_STREQ(shopLines[shopSelectedLine].text, "Buy items");
    PressKey(VirtualKey::Escape);
    EXPECT_FALSE(IsShopOpen());
}

TEST_F(ShopTest, TheBoyChargesForALookAndTheHealerForNothing)
{
    GiveGold(myPlayerIndex, 99);
    // A look costs 50: the first leaves 49 of the 99, which is too little for another.
    for (const ShopPage outcome : {ShopPage::BoyOffer, ShopPage::NoGold}) {
        OpenShopPage(ShopPage::Boy);
        Choose("What have you got?");
        EXPECT_EQ(shopPage, outcome);
    }
    SetPlayerHitPoints(myPlayerIndex, OnePoint);
    OpenShopPage(ShopPage::Healer);
    Choose("Receive healing");
    EXPECT_EQ(hero().hitPoints, hero().maxHitPoints);
    EXPECT_EQ(hero().gold, 49);
}

TEST_F(ShopTest, PeopleTalkAboutTheQuestsInTheLog)
{
    questStates[QuestId::Butcher].state = QuestStateActive;
    questStates[QuestId::Butcher].logged = true;
    OpenShopPage(ShopPage::Drunk);
    Choose("Talk to Zuzudor");
    EXPECT_STREQ(shopLines[12].text, "Gossip");
    for (const char *topic : {"Gossip", "The Butcher"}) {
        Choose(topic);
        EXPECT_TRUE(speechActive);
        // Escape ends the speech only; the list of topics must be there again.
        PressKey(VirtualKey::Escape);
        EXPECT_EQ(shopPage, ShopPage::Gossip);
    }
    Choose("Back");
    EXPECT_EQ(shopPage, ShopPage::Drunk);
}

TEST_F(ShopTest, ThePremiumCounterFollowsTheHeroAndStartsAfreshForTheNext)
{
    const auto levels = [] {
        std::vector<int> result;
        for (const ItemInstance &item : premiumStock)
            result.push_back(item.origin.level());
        return result;
    };
    RefreshPremiumStock(20);
    // The six levels are the hero's own plus -1, -1, 0, 0, 1 and 2. For the new hero of level 1
    // the first two would be 0 and are raised to 1.
    EXPECT_EQ(levels(), (std::vector{19, 19, 20, 20, 21, 22}));
    StartGame({.name = "Next"});
    EXPECT_EQ(levels(), (std::vector{1, 1, 1, 1, 2, 3}));
}

} // namespace
} // namespace vrk
