/*
 * Carries out a click on one of the townsfolk, from the range check to errands, greeting and shop
 * page. TalkToTownNpc wraps the person in a Talk, and TalkBusiness hands it to the steps for that
 * kind, which read and change questStates, take items from the hero and lay rewards on the floor.
 * Speaking through Talk sets the person's messageSaid, which many later steps test before they
 * speak or trade. If no speech is running at the end, the person gives a greeting and the shop
 * page opens.
 */
#include "world/town/npc_talk.h"

#include "engine/random.h"
#include "net/send.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "ui/speech.h"
#include "world/items/drops.h"
#include "world/items/floor_items.h"
#include "world/items/inventory.h"
#include "world/levels/quests.h"
#include "world/players/player.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

using namespace ErrandStage;

// One past Slain, so the elder's test for Slain fails at the next talk and his Kavroth speech is
// not repeated.
constexpr uint8_t KavrothRevealed = ArchbishopStage::Slain + 1;

constexpr int TalkTime = 150;
constexpr int DyingTalkTime = 50;
constexpr int DrawsPerTalk = 3;

// Ties a kind of person to a greeting and a page. The wounded townsman and the cow have no row, so
// Greet does nothing for them.
struct Greeting {
    TownNpcKind kind;
    SpeechId speech;
    ShopPage page;
};

// clang-format off
constexpr Greeting Greetings[] = {
    {TownNpcKind::Smith,       SpeechId::SmithGreeting,     ShopPage::Smith},
    {TownNpcKind::Healer,      SpeechId::HealerGreeting,    ShopPage::Healer},
    {TownNpcKind::Tavern,      SpeechId::InnkeeperGreeting, ShopPage::Tavern},
    {TownNpcKind::Storyteller, SpeechId::ElderGreeting,     ShopPage::Storyteller},
    {TownNpcKind::Drunk,       SpeechId::DrunkGreeting,     ShopPage::Drunk},
    {TownNpcKind::Witch,       SpeechId::WitchGreeting,     ShopPage::Witch},
    {TownNpcKind::Barmaid,     SpeechId::BarmaidGreeting,   ShopPage::Barmaid},
    {TownNpcKind::Boy,         SpeechId::BoyGreeting,       ShopPage::Boy},
};
// clang-format on

int cowClicks;
// Index of the hero's next remark, kept between 0 and 2 by PesterCow.
int cowMessage;
// Empty until the first click on a cow. After that it is the last sound started at the hero's own
// cell.
std::optional<Sfx> cowSound;

bool HasVisited(int level)
{
    return MyPlayer().levelsVisited[level];
}

bool Carries(ItemBase base)
{
    return FindInventoryItem(myPlayerIndex, base) != -1;
}

// False if the hero has none.
bool HandOver(ItemBase base)
{
    const int index = FindInventoryItem(myPlayerIndex, base);
    if (index != -1)
        RemoveInventoryItem(myPlayerIndex, index);
    return index != -1;
}

// An absent or finished quest is not open, so its errand is no longer offered.
bool IsOpen(const Quest &quest)
{
    return quest.state == QuestStateWaiting || quest.state == QuestStateActive;
}

// Marks the errand as told, but moves the state and var1 only if the quest was still waiting. A
// quest that is already active or done keeps its progress.
void GiveErrand(Quest &quest)
{
    quest.var2 = Told;
    quest.logged = true;
    if (quest.state == QuestStateWaiting) {
        quest.state = QuestStateActive;
        quest.var1 = Told;
    }
}

// Moves var2 past Told. Both trade and the king's reward ask for Told, so a closed errand is not
// paid again.
void CloseErrand(Quest &quest)
{
    quest.state = QuestStateDone;
    quest.var1 = Rewarded;
    quest.var2 = Rewarded;
}

// One talk of the local hero with one person. Most steps let it have a single quest speech.
struct Talk {
    TownNpc &npc;
    bool itemInTheAir; // The held item was let go, and will need its place on the floor in the next tick.

    bool isSilent() const { return !npc.messageSaid; }
    Point rewardCell() const { return npc.cell() + Direction::SouthWest; }
    // An item let go at the start of this talk still needs a place on the floor, so room is then
    // asked for two items instead of one.
    bool canReward() const { return HasRoomForDrop(rewardCell(), itemInTheAir ? 2 : 1); }

    void engage() const
    {
        npc.talkTimer = TalkTime;
        npc.talkingPlayer = myPlayerIndex;
        npc.messageSaid = true;
    }

    void say(SpeechId speech) const
    {
        engage();
        StartSpeechText(speech);
    }

    // Takes the errand's item and pays for it, if the hero has it and there is room for the reward.
    bool trade(const Quest &quest, ItemBase wanted, UniqueItemId reward, SpeechId thanks) const
    {
        // HandOver must stay last, because it removes the item. The tests stop at the first
        // failure, so with no room for the reward the hero keeps the item and can come back.
        if (quest.var2 != Told || !isSilent() || !canReward() || !HandOver(wanted))
            return false;
        PlaceUniqueItemAt(reward, rewardCell());
        say(thanks);
        return true;
    }
};

void TalkAboutKing(const Talk &talk)
{
    Quest &quest = questStates[QuestId::KingVadidi];
    if (quest.state == QuestStateAbsent || !(HasVisited(2) || HasVisited(4)) || !talk.isSilent())
        return;
    // If the quest is already done when the innkeeper first tells of it, this talk gives only the
    // quest speech. The next one finds var2 at Told and the state done, and gives the reward
    // speech.
    if (quest.var2 == Untold) {
        GiveErrand(quest);
        talk.say(SpeechId::KingQuest);
        SendQuestState(QuestId::KingVadidi);
    } else if (quest.var2 == Told && quest.state == QuestStateDone) {
        CloseErrand(quest);
        talk.say(SpeechId::KingReward);
        SendQuestState(QuestId::KingVadidi);
    }
}

void TalkAboutSign(const Talk &talk)
{
    Quest &quest = questStates[QuestId::ZudersSign];
    if (quest.state == QuestStateAbsent || !HasVisited(3))
        return;
    if (IsOpen(quest) && quest.var2 == Untold && talk.isSilent()) {
        GiveErrand(quest);
        talk.say(SpeechId::SignQuest);
    } else if (talk.trade(quest, ItemBase::TavernSign, UniqueItemId::HarlequinCrest, SpeechId::SignReward)) {
        quest.state = QuestStateDone;
        quest.var1 = SignStage::Fighting;
    }
}

void TalkToInnkeeper(const Talk &talk)
{
    // The welcome uses up this talk's speech, so the king and sign steps below find the person no
    // longer silent and wait for another talk.
    if (!HasVisited(TownLevel))
        talk.say(SpeechId::InnkeeperWelcome);
    TalkAboutKing(talk);
    if (IsSinglePlayer())
        TalkAboutSign(talk);
}

void TalkToWoundedTownsman(const Talk &talk)
{
    Quest &quest = questStates[QuestId::Butcher];
    // Also covers a quest that became active before the hero heard this speech.
    if (quest.state == QuestStateWaiting || (quest.state == QuestStateActive && quest.var1 == Untold)) {
        quest.state = QuestStateActive;
        quest.speech = SpeechId::ButcherQuest;
        quest.var1 = Told;
        quest.logged = true;
        talk.say(SpeechId::ButcherQuest);
        // Must follow say, which has just set the timer to the longer TalkTime.
        talk.npc.talkTimer = DyingTalkTime;
        SendQuestState(QuestId::Butcher);
    } else if (quest.var1 == Told) {
        talk.engage();
        const Sfx vow = HeroSound(HeroLine::AvengeTownsman, MyPlayer().heroClass);
        // Clicking again while the vow is still heard does not start it a second time.
        if (quest.state == QuestStateActive && !IsSoundEffectPlaying(vow))
            PlaySoundEffect(vow);
    }
}

void TalkAboutRock(const Talk &talk)
{
    Quest &quest = questStates[QuestId::MagicRock];
    if (quest.state == QuestStateAbsent || !HasVisited(4))
        return;
    if (quest.var2 == Untold) {
        GiveErrand(quest);
        talk.say(SpeechId::RockQuest);
    } else if (talk.trade(quest, ItemBase::MagicRock, UniqueItemId::EmpyreanBand, SpeechId::RockReward)) {
        CloseErrand(quest);
    }
}

void TalkAboutAnvil(const Talk &talk)
{
    Quest &quest = questStates[QuestId::AnvilOfFury];
    if (quest.state == QuestStateAbsent || !HasVisited(FirstCavesLevel))
        return;
    const Quest &rock = questStates[QuestId::MagicRock];
    // The anvil comes up only after the rock errand has been told. If the smith speaks of the rock
    // in this talk, isSilent is false and the anvil waits for the next one.
    const bool rockIsKnown = rock.var2 == Rewarded || (rock.state == QuestStateActive && rock.var2 == Told);
    if (IsOpen(quest) && quest.var2 == Untold && talk.isSilent() && rockIsKnown) {
        GiveErrand(quest);
        talk.say(SpeechId::AnvilQuest);
    } else if (talk.trade(quest, ItemBase::AnvilOfFury, UniqueItemId::VudirozesEdge, SpeechId::AnvilReward)) {
        CloseErrand(quest);
    }
}

void AskForMushroom(const Talk &talk, Quest &quest)
{
    if (HandOver(ItemBase::BlackMushroom)) {
        quest.var1 = MushroomStage::MushroomGiven;
        // TradeBrainForElixir looks for this speech in the quest before the healer accepts the
        // brain.
        quest.speech = SpeechId::MushroomReceived;
        talk.say(quest.speech);
    } else if (quest.speech != SpeechId::WitchOnMushroom) {
        quest.speech = SpeechId::WitchOnMushroom;
        talk.say(quest.speech);
    }
}

void AskForElixir(const Talk &talk, Quest &quest)
{
    // For this quest var2 holds the number of a speech instead of an errand stage, so that she
    // remarks on the brain once.
    constexpr auto BrainRemarkedOn = static_cast<uint8_t>(SpeechId::WitchOnBrain);
    if (Carries(ItemBase::SpectralElixir)) {
        quest.state = QuestStateDone; // The hero keeps the elixir, and from now on can drink it.
        talk.say(SpeechId::MushroomReward);
    } else if (Carries(ItemBase::Brain) && quest.var2 != BrainRemarkedOn) {
        quest.var2 = BrainRemarkedOn;
        talk.say(SpeechId::WitchOnBrain);
    }
}

void TalkToWitch(const Talk &talk)
{
    Quest &quest = questStates[QuestId::BlackMushroom];
    if (quest.state == QuestStateWaiting && HandOver(ItemBase::FungalTome)) {
        quest.state = QuestStateActive;
        quest.var1 = MushroomStage::TomeGiven;
        quest.logged = true;
        talk.say(SpeechId::MushroomQuest);
    } else if (quest.state == QuestStateActive) {
        // From TomeGiven to MushroomTaken she wants the mushroom; at other stages of the active
        // quest she looks for the elixir or the brain.
        if (quest.var1 >= MushroomStage::TomeGiven && quest.var1 <= MushroomStage::MushroomTaken)
            AskForMushroom(talk, quest);
        else
            AskForElixir(talk, quest);
    }
}

void TalkAboutWater(const Talk &talk)
{
    Quest &quest = questStates[QuestId::PoisonedWater];
    if (!HasVisited(1))
        return;
    if (quest.state == QuestStateWaiting) {
        quest.state = QuestStateActive;
        quest.speech = SpeechId::WaterQuest;
        quest.var1 = Told;
        quest.logged = true;
        talk.say(SpeechId::WaterQuest);
    } else if (quest.state == QuestStateDone && quest.var1 != Rewarded && talk.canReward()) {
        quest.var1 = Rewarded;
        talk.say(SpeechId::WaterReward);
        PlaceUniqueItemAt(UniqueItemId::RingOfTruth, talk.rewardCell());
    }
}

void TradeBrainForElixir(const Talk &talk)
{
    Quest &quest = questStates[QuestId::BlackMushroom];
    // As in trade, the brain is taken last, after room for the elixir is certain. This step does
    // not ask whether the healer has already spoken.
    if (quest.state != QuestStateActive || quest.speech != SpeechId::MushroomReceived || !talk.canReward()
        || !HandOver(ItemBase::Brain))
        return;
    PlaceQuestItemRandomly(ItemBase::SpectralElixir, talk.rewardCell(), 0, false);
    StartSpeechText(SpeechId::BrainReceived);
    quest.var1 = MushroomStage::BrainGiven;
}

void TalkToElder(const Talk &talk)
{
    Quest &quest = questStates[QuestId::Archbishop];
    if (quest.state == QuestStateDone && quest.var1 == ArchbishopStage::Slain) {
        quest.var1 = KavrothRevealed;
        // Only puts the quest in the log; its state is not changed here.
        questStates[QuestId::Kavroth].logged = true;
        talk.say(SpeechId::KavrothQuest);
        if (!IsSinglePlayer()) {
            SendQuestState(QuestId::Archbishop);
            SendQuestState(QuestId::Kavroth);
        }
    } else if (IsSinglePlayer() && quest.state == QuestStateWaiting && HandOver(ItemBase::StaffOfRodivur)) {
        quest.state = QuestStateActive;
        quest.var1 = ArchbishopStage::StaffGiven;
        quest.logged = true;
        talk.say(SpeechId::RodivurQuest);
    } else if (!IsSinglePlayer() && quest.state == QuestStateActive && !quest.logged) {
        quest.logged = true;
        talk.say(SpeechId::RodivurQuest);
        SendQuestState(QuestId::Archbishop);
    }
}

// From the eighth click on, every fourth makes the hero remark on it.
void PesterCow()
{
    constexpr int BellowClick = 4;
    constexpr int RemarkClick = 8;
    constexpr Point SomeWayOff{0, 5};
    constexpr std::array cowReplySounds = {HeroLine::CowRemark1, HeroLine::CowRemark2, HeroLine::CowRemark3};

    // A click during the last sound is not counted.
    if (cowSound && IsSoundEffectPlaying(*cowSound))
        return;
    const Player &player = MyPlayer();
    // Clicks 1 to 3 play Cow1, click 4 plays Cow2, 5 to 7 play Cow1 and 8 brings a remark. The
    // count then returns to 4, so the next click is number 5 and the next remark comes four clicks
    // later, without another Cow2.
    if (++cowClicks < RemarkClick) {
        cowSound = cowClicks == BellowClick ? Sfx::Cow2 : Sfx::Cow1;
    } else {
        PlaySoundEffectAt(Sfx::Cow1, player.cell() + SomeWayOff);
        cowSound = HeroSound(cowReplySounds[cowMessage], player.heroClass);
        cowClicks = BellowClick;
        cowMessage = (cowMessage + 1) % static_cast<int>(cowReplySounds.size());
    }
    PlaySoundEffectAt(*cowSound, player.cell());
}

// The drunk, the barmaid and the boy have no errands and go straight on to their greeting, as do
// the smith and the healer in multiplayer.
void TalkBusiness(const Talk &talk)
{
    const TownNpcKind kind = talk.npc.kind;
    if (kind == TownNpcKind::Tavern) {
        TalkToInnkeeper(talk);
    } else if (kind == TownNpcKind::DeadGuy) {
        TalkToWoundedTownsman(talk);
    } else if (kind == TownNpcKind::Witch) {
        TalkToWitch(talk);
    } else if (kind == TownNpcKind::Storyteller) {
        TalkToElder(talk);
    } else if (kind == TownNpcKind::Smith && IsSinglePlayer()) {
        TalkAboutRock(talk);
        TalkAboutAnvil(talk);
    } else if (kind == TownNpcKind::Healer && IsSinglePlayer()) {
        TalkAboutWater(talk);
        TradeBrainForElixir(talk);
    } else if (kind == TownNpcKind::Cow) {
        PesterCow();
    }
}

void Greet(TownNpcKind kind)
{
    for (const Greeting &greeting : Greetings) {
        if (greeting.kind != kind)
            continue;
        // Greeting a person starts the cow jokes afresh. A cow has no row in Greetings, so
        // clicking one does not clear its own count.
        cowClicks = 0;
        cowMessage = 0;
        StartSpeechText(greeting.speech);
        ShowShopPage(greeting.page);
    }
}

} // namespace

void TalkToTownNpc(int pnum, int npcIndex)
{
    if (pnum != myPlayerIndex || npcIndex < 0 || npcIndex >= townNpcCount)
        return;
    // Drawn before the distance test, so a click from too far away uses up the same three numbers.
    for (int i = 0; i < DrawsPerTalk; i++)
        NextSeed(); // Unused, but the draws that follow depend on them.

    TownNpc &npc = townNpcs[npcIndex];
    if (CellDistance(MyPlayer().cell(), npc.cell()) > 1 || speechActive)
        return;
    // Has to be cleared before TalkBusiness, or the speech of an earlier talk would silence this
    // one.
    npc.messageSaid = false;
    // Read before the drop, since the Talk must know that an item is on its way to the floor. If
    // the item cannot be dropped, there is no talk.
    const bool wasHolding = IsHoldingItem();
    if (wasHolding && !DropHeldItem())
        return;

    TalkBusiness({npc, wasHolding});
    // Comes after the errands, which may change the stage, and before Greet can open a shop page.
    SyncMushroomQuest();
    if (!speechActive)
        Greet(npc.kind);
}

} // namespace vrk
