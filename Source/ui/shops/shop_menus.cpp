/*
 * Lays out the menu that each of the townsfolk opens with, carries out the chosen line, and does
 * the same for their gossip pages. Menus are fixed tables: building and activating a page look up
 * the same table and go by its line numbers, so what is drawn and what is carried out agree.
 * Gossip pages have no table; their lines are worked out from the quests, once to build the page
 * and again to activate it. OpenPageOver is used where the menu must be returned to, OpenShopPage
 * otherwise.
 */
#include "ui/shops/shop_menus.h"

#include <span>
#include <vector>

#include "base/text.h"
#include "engine/random.h"
#include "ui/shops/shop_lines.h"
#include "ui/shops/shop_navigation.h"
#include "ui/speech.h"
#include "world/items/gold.h"
#include "world/items/town_stock.h"
#include "world/levels/quests.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"
#include "world/town/npc_talk.h"
#include "world/town/town_npc.h"

namespace vrk {

namespace {

constexpr int TitleLine = 2;
constexpr int RuleLine = 5;
// The text of BoyLines spells this sum out, so the two must change together.
constexpr int PriceOfALook = 50;

enum class Action { Caption, Talk, Open, Heal, PayToLook, Leave };

using enum Action;

// Only Open lines use the target. Line numbers should miss RuleLine, and choices must lie from
// ShopListFirstLine to just above BackLine, since a click outside that range is not matched to
// them.
struct MenuLine {
    int line;
    const char *text;
    Action action = Caption;
    ShopPage target = ShopPage::None;
};

constexpr const char *Welcome = "Welcome to the";
constexpr const char *Prompt = "Would you like to:";

// clang-format off
constexpr MenuLine SmithLines[] = {
    {1, Welcome}, {3, "Blacksmith's shop"}, {7, Prompt},
    {10, "Talk to Vudiroze", Talk},
    {12, "Buy basic items", Open, ShopPage::SmithBuy},
    {14, "Buy premium items", Open, ShopPage::SmithPremium},
    {16, "Sell items", Open, ShopPage::SmithSell},
    {18, "Repair items", Open, ShopPage::SmithRepair},
    {20, "Leave the shop", Leave},
};
constexpr MenuLine WitchLines[] = {
    {2, "Witch's shack"}, {9, Prompt},
    {12, "Talk to Zided", Talk},
    {14, "Buy items", Open, ShopPage::WitchBuy},
    {16, "Sell items", Open, ShopPage::WitchSell},
    {18, "Recharge staves", Open, ShopPage::WitchRecharge},
    {20, "Leave the shack", Leave},
};
constexpr MenuLine HealerLines[] = {
    {1, Welcome}, {3, "Healer's home"}, {9, Prompt},
    {12, "Talk to Doroz", Talk},
    {14, "Receive healing", Heal},
    {16, "Buy items", Open, ShopPage::HealerBuy},
    {18, "Leave Healer's home", Leave},
};
constexpr MenuLine ElderLines[] = {
    {2, "The Town Elder"}, {9, Prompt},
    {12, "Talk to Vizo", Talk},
    {14, "Identify an item", Open, ShopPage::Identify},
    {18, "Say goodbye", Leave},
};
constexpr MenuLine TavernLines[] = {
    {1, Welcome}, {3, "Rising Sun"}, {9, Prompt},
    {12, "Talk to Zuder", Talk},
    {18, "Leave the tavern", Leave},
};
constexpr MenuLine DrunkLines[] = {
    {2, "Zuzudor the Drunk"}, {9, Prompt},
    {12, "Talk to Zuzudor", Talk},
    {18, "Say Goodbye", Leave},
};
constexpr MenuLine BarmaidLines[] = {
    {2, "Vevadar"}, {9, Prompt},
    {12, "Talk to Vevadar", Talk},
    {18, "Say goodbye", Leave},
};
constexpr MenuLine BoyLines[] = {
    {2, "Duro the Peg-legged boy"},
    {8, "Talk to Duro", Talk},
    {12, "I have something for sale,"}, {14, "but it will cost 50 gold"}, {16, "just to take a look. "},
    {18, "What have you got?", PayToLook},
    {20, "Say goodbye", Leave},
};
constexpr MenuLine SoldOutBoyLines[] = {
    {2, "Duro the Peg-legged boy"},
    {12, "Talk to Duro", Talk},
    {18, "Say goodbye", Leave},
};

// Ties a menu page to its host. The two speeches are the ends of a run of SpeechId values from
// which one is rolled, so the enum must keep each run unbroken.
struct Menu {
    ShopPage page;
    TownNpcKind host;
    const char *hostName;
    SpeechId gossipFirstSpeech;
    SpeechId gossipLastSpeech;
    std::span<const MenuLine> lines;
};

constexpr Menu Menus[] = {
    {ShopPage::Smith,       TownNpcKind::Smith,       "Vudiroze", SpeechId::SmithGossip1,     SpeechId::SmithGossip11,    SmithLines},
    {ShopPage::Witch,       TownNpcKind::Witch,       "Zided",    SpeechId::WitchGossip1,     SpeechId::WitchGossip11,    WitchLines},
    {ShopPage::Healer,      TownNpcKind::Healer,      "Doroz",    SpeechId::HealerGossip1,    SpeechId::HealerGossip9,    HealerLines},
    {ShopPage::Storyteller, TownNpcKind::Storyteller, "Vizo",     SpeechId::ElderGossip1,     SpeechId::ElderGossip9,     ElderLines},
    {ShopPage::Tavern,      TownNpcKind::Tavern,      "Zuder",    SpeechId::InnkeeperGossip1, SpeechId::InnkeeperGossip8, TavernLines},
    {ShopPage::Drunk,       TownNpcKind::Drunk,       "Zuzudor",  SpeechId::DrunkGossip1,     SpeechId::DrunkGossip11,    DrunkLines},
    {ShopPage::Barmaid,     TownNpcKind::Barmaid,     "Vevadar",  SpeechId::BarmaidGossip1,   SpeechId::BarmaidGossip8,   BarmaidLines},
    {ShopPage::Boy,         TownNpcKind::Boy,         "Duro",     SpeechId::BoyGossip1,       SpeechId::BoyGossip10,      BoyLines},
};
// clang-format on

const Menu *MenuOfPage(ShopPage page)
{
    for (const Menu &menu : Menus) {
        if (menu.page == page)
            return &menu;
    }
    // Trade lists and notices have no entry. The gossip functions dereference this result, so they
    // must be given a menu page.
    return nullptr;
}

std::span<const MenuLine> LinesOfPage(ShopPage page)
{
    // Tested before the table lookup, because Menus holds only the lines for a boy with something
    // to sell.
    if (page == ShopPage::Boy && boyItem.isEmpty())
        return SoldOutBoyLines;
    const Menu *menu = MenuOfPage(page);
    return menu != nullptr ? menu->lines : std::span<const MenuLine>{};
}

void HealHero()
{
    const int wounds = MyPlayer().maxHitPoints - MyPlayer().hitPoints;
    // A hero at full life hears no sound, though the call below still runs with 0.
    if (wounds != 0)
        PlaySoundEffect(Sfx::Cast8);
    RestorePlayerLife(myPlayerIndex, wounds);
}

void PayForALook()
{
    // Exactly 50 gold is enough. The refusal is opened over the menu, so closing it leads back
    // there.
    if (MyPlayer().gold < PriceOfALook) {
        OpenPageOver(ShopPage::NoGold);
        return;
    }
    PayFromPlayerGold(myPlayerIndex, PriceOfALook);
    OpenShopPage(ShopPage::BoyOffer);
}

void CarryOut(const MenuLine &line)
{
    switch (line.action) {
    case Talk:
        // This has to go through OpenPageOver, because the gossip page learns who is talking from
        // the remembered menu.
        OpenPageOver(ShopPage::Gossip);
        break;
    case Open:
        OpenShopPage(line.target);
        break;
    case Heal:
        HealHero();
        break;
    case PayToLook:
        PayForALook();
        break;
    case Leave:
        shopPage = ShopPage::None;
        break;
    case Caption:
        break;
    }
}

// The quests that someone can talk about, centred on the page; many of them stand closer together.
struct Topics {
    std::vector<QuestId> quests;

    int count() const { return static_cast<int>(quests.size()); }
    int lineOf(int topic) const { return count() > 6 ? 14 - count() / 2 + topic : 15 - count() + 2 * topic; }
    int gossipLine() const { return lineOf(0) - 2; }
};

// Topics come in the order of QuestId, so while the quests stay unchanged each call gives the same
// lines. ActivateGossipLine relies on this to match what BuildGossipPage wrote.
Topics TopicsOf(TownNpcKind npc)
{
    Topics topics;
    for (const QuestId id : EnumValues<QuestId>()) {
        const Quest &quest = questStates[id];
        if (quest.state == QuestStateActive && quest.logged && townNpcGossip[npc][id] != SpeechId::None)
            topics.quests.push_back(id);
    }
    return topics;
}

// The seed keeps everyone to one piece of gossip for the whole visit.
SpeechId GossipOf(const Menu &menu)
{
    // Indexing by the host's value means that townNpcs must be ordered as TownNpcKind is.
    SetSeed(townNpcs[ToInt(menu.host)].seed);
    return static_cast<SpeechId>(RollBetween(ToInt(menu.gossipFirstSpeech), ToInt(menu.gossipLastSpeech)));
}

} // namespace

void BuildMenuPage(ShopPage page)
{
    for (const MenuLine &line : LinesOfPage(page)) {
        if (line.action == Caption)
            WriteShopText(line.line, line.text);
        else
            WriteShopChoice(line.line, line.text, line.action == Talk ? PanelTextColour::Blue : PanelTextColour::White);
    }
    // Set after the lines are written, since writing a line would clear its separator.
    shopLines[RuleLine].separator = true;
}

void ActivateMenuLine(ShopPage page)
{
    for (const MenuLine &line : LinesOfPage(page)) {
        if (line.line == shopSelectedLine) {
            // Opening a page changes shopSelectedLine. Without the return, the rest of the loop
            // could match the new selection and carry out a second line.
            CarryOut(line);
            return;
        }
    }
}

int MenuLineFor(ShopPage menu, ShopPage target)
{
    for (const MenuLine &line : LinesOfPage(menu)) {
        if (line.target == target)
            return line.line;
    }
    // Without a match the selection stays where it is.
    return shopSelectedLine;
}

void BuildGossipPage(ShopPage menuPage)
{
    const Menu &menu = *MenuOfPage(menuPage);
    const Topics topics = TopicsOf(menu.host);
    WriteShopText(TitleLine, Format("Talk to %s", menu.hostName));
    shopLines[RuleLine].separator = true;
    WriteShopChoice(topics.gossipLine(), "Gossip", PanelTextColour::Blue);
    for (int topic = 0; topic < topics.count(); topic++)
        WriteShopChoice(topics.lineOf(topic), questTemplates[topics.quests[topic]].name);
    WriteShopChoice(BackLine, "Back");
}

void ActivateGossipLine(ShopPage menuPage)
{
    const Menu &menu = *MenuOfPage(menuPage);
    const Topics topics = TopicsOf(menu.host);
    if (shopSelectedLine == topics.gossipLine())
        StartSpeechText(GossipOf(menu));
    for (int topic = 0; topic < topics.count(); topic++) {
        if (shopSelectedLine == topics.lineOf(topic))
            StartSpeechText(townNpcGossip[menu.host][topics.quests[topic]]);
    }
    // Checked last, as going back replaces the selection that the tests above read.
    if (shopSelectedLine == BackLine)
        ReturnToPageBeneath();
}

} // namespace vrk
