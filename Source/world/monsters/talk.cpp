/*
 * Carries on the talks of the quest monsters. `TalktoMonster` puts a monster into talk mode and
 * may first trade a quest item for a new speech; `M_DoTalk` then speaks whatever `talkMessage`
 * holds and applies that speech's effect to the quest. The monster's `talkMessage`, `goal` and
 * `QuestEffectGiven` flag, together with `questStates`, are all that links the two, so an exchange
 * must have set its reply before the speech starts. A speech can be asked for again, and the flag
 * keeps its gift or map change from happening twice.
 */
#include "world/monsters/talk.h"

#include "port/fatal.h"
#include "ui/speech.h"
#include "world/items/drops.h"
#include "world/items/inventory.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/monsters/modes.h"
#include "world/objects/map_changes.h"
#include "world/players/player.h"
#include "world/sounds/speech_table.h"

namespace vrk {
namespace {

// Item exchanges are tied to this test, so in a multiplayer game `TalktoMonster` takes nothing
// from the player.
bool IsSoloQuestOnLevel(QuestId quest)
{
    return IsSinglePlayer() && IsQuestOnLevel(quest);
}

// If the player has the item, the monster takes it and answers with the speech.
bool AcceptItem(Monster &monster, ItemBase wanted, SpeechId reply)
{
    // `enemy` is an index into the monsters while `EnemyIsMonster` is set, and would name the
    // wrong player here, so the local player stands in for it.
    const int pnum = monster.flags.has(MonsterFlag::EnemyIsMonster) ? myPlayerIndex : monster.enemy;
    const int item = FindInventoryItem(pnum, wanted);
    // A negative slot means that the player does not carry the item. The monster then keeps its
    // speech and goal as they were.
    if (item < 0)
        return false;
    RemoveInventoryItem(pnum, item);
    // `M_DoTalk` reads `talkMessage` when it runs, so the reply takes the place of the speech the
    // monster had. The goal goes back to waiting, which `CanTalkToMonst` accepts.
    monster.talkMessage = reply;
    monster.goal = MonsterGoal::WaitingToTalk;
    return true;
}

// True the first time that the monster says this speech.
bool SaysForFirstTime(Monster &monster, SpeechId speech)
{
    // There is one flag for the whole monster, not one for each speech. A call with another speech
    // returns before the flag is set: while Ruvizev still makes his plea, asking about the gift
    // gives false and leaves the gift to be given later.
    if (monster.talkMessage != speech || monster.flags.has(MonsterFlag::QuestEffectGiven))
        return false;
    monster.flags.set(MonsterFlag::QuestEffectGiven);
    return true;
}

Point GiftCell(const Monster &monster)
{
    // One step south of the monster's own cell. Nothing here tests whether that cell is free.
    return monster.cell() + Direction::South;
}

void RuvizevSpeaks(Monster &monster)
{
    // The plea can be heard again and calls `StartQuest` each time, whereas the gift is dropped
    // once, under the monster's flag.
    if (monster.talkMessage == SpeechId::RuvizevPlea)
        StartQuest(QuestId::Ruvizev);
    questStates[QuestId::Ruvizev].logged = true;
    if (SaysForFirstTime(monster, SpeechId::RuvizevGift))
        DropMonsterLoot(monster.index(), GiftCell(monster), true);
}

void VozoSpeaks(Monster &monster)
{
    // Unlike Ruvizev's, this whole effect hangs on the flag, so hearing the greeting again neither
    // starts the quest nor makes a second book.
    if (!SaysForFirstTime(monster, SpeechId::VozoGreeting))
        return;
    StartQuest(QuestId::Vozo);
    CreateItemOfKindAt(GiftCell(monster), ItemKind::Misc, ItemUseId::Book, {.send = true});
}

// Opens the way to the chest that holds the sign.
void VevaduvezSpeaks(Monster &monster)
{
    Quest &quest = questStates[QuestId::ZudersSign];
    if (SaysForFirstTime(monster, SpeechId::VevaduvezDemand)) {
        // Both rectangles start at the set piece's corner but end at different points. With the
        // corner at (10, 10) and the centre at (14, 14), the map change spans to (16, 12) and the
        // region fill to (18, 14).
        const Point corner = SetPieceRect().origin();
        const Point centre = SetPieceRect().centre();
        ChangeMapRectAndRefresh(Rect::Spanning(corner, centre + Point{2, -2}));
        FillTransRect(Rect::Spanning(corner, centre + Point{4, 0}), QuestTransRegion);
        quest.var1 = SignStage::ChestReachable;
        // Only a waiting quest becomes active; one that is already active or done keeps its state.
        if (quest.state == QuestStateWaiting)
            quest.state = QuestStateActive;
    }
    // The demand has just set the stage if this was its first time. The check therefore fails when
    // he has spoken before, or is on a later speech, while the quest's stage lags behind.
    // `IsTalkInStepWithQuests` tests the same agreement without stopping the game.
    if (quest.var1 < SignStage::ChestReachable)
        FatalError("SS Talk = %i, Flags = %i", ToInt(monster.talkMessage), static_cast<int>(monster.flags.bits));
}

void RozivurerSpeaks(Monster &monster)
{
    // The thanks become the current speech through `AcceptItem`, once the elixir has been handed
    // over, so the reward can follow only from that exchange or from a monster stored with that
    // speech.
    if (monster.talkMessage == SpeechId::RozivurerPlea)
        StartQuest(QuestId::Rozivurer);
    if (SaysForFirstTime(monster, SpeechId::RozivurerThanks))
        PlaceUniqueItemAt(UniqueItemId::VeilOfSteel, GiftCell(monster));
}

} // namespace

bool CanTalkToMonst(int index)
{
    // `Talking` counts too, because `M_DoTalk` sets that goal at the first talk; without it a hero
    // could not ask to hear the speech again.
    const MonsterGoal goal = CheckedMonster(index, "CanTalkToMonst").goal;
    return goal == MonsterGoal::WaitingToTalk || goal == MonsterGoal::Talking;
}

void TalktoMonster(int index)
{
    Monster &monster = CheckedMonster(index, "TalktoMonster");
    if (monster.isDead())
        return;
    // The mode is set before the test of the routine, so every living monster passed in starts to
    // talk; the return below only skips the item exchanges.
    monster.mode = MonsterMode::Talk;
    if (monster.aiSlot != MonsterAi::Vevaduvez && monster.aiSlot != MonsterAi::Rozivurer)
        return;

    Quest &sign = questStates[QuestId::ZudersSign];
    // `AcceptItem` must stay last in this condition, since it removes the item as it tests for it.
    // Tested earlier, it would take the sign even when the quest is not at the stage for it.
    if (IsSoloQuestOnLevel(QuestId::ZudersSign) && sign.var1 == SignStage::ChestReachable
        && AcceptItem(monster, ItemBase::TavernSign, SpeechId::VevaduvezBetrayal))
        sign.state = QuestStateDone;
    // The comparison relies on the order of `SpeechId`: a speech that comes before the plea leaves
    // the elixir with the player. The result is not needed, because no quest state changes here.
    if (IsSoloQuestOnLevel(QuestId::Rozivurer) && monster.talkMessage >= SpeechId::RozivurerPlea)
        AcceptItem(monster, ItemBase::GoldenElixir, SpeechId::RozivurerThanks);
}

bool IsSpeaking(const Monster &monster)
{
    // The sound is looked up from the current `talkMessage`. After `AcceptItem` has changed the
    // speech, this asks about the reply, not about the older speech that may still be sounding.
    return IsSoundEffectPlaying(speechTable[monster.talkMessage].sound);
}

void StopTalkingAndFight(Monster &monster)
{
    // Clearing the speech and the goal together ends the talk for good: `CanTalkToMonst` is false
    // for a monster whose goal is `Normal`, and full activity makes it awake to its enemy at once.
    monster.talkMessage = {};
    monster.activity = FullyAlert;
    monster.goal = MonsterGoal::Normal;
}

bool IsTalkInStepWithQuests(const Monster &monster)
{
    if (!monster.is(UniqueMonster::Vevaduvez))
        return true;
    // The demand with the flag unset is the state before his first word. The same demand with the
    // flag set, or any other speech, means that he has spoken and that the chest must be
    // reachable.
    const bool hasSpoken =
        monster.talkMessage != SpeechId::VevaduvezDemand || monster.flags.has(MonsterFlag::QuestEffectGiven);
    return !hasSpoken || questStates[QuestId::ZudersSign].var1 >= SignStage::ChestReachable;
}

void M_DoTalk(int index)
{
    Monster &monster = CheckedTypedMonster(index, "M_DoTalk");
    M_BeginStand(index, monster.direction);
    monster.goal = MonsterGoal::Talking;
    // The monster already stands and has its goal by now. Returning here keeps a repeated request
    // from restarting the speech, or its quest effect, while its sound still plays.
    if (IsSpeaking(monster))
        return;

    // The speech must start before the effects below, because Rodivur's clears `talkMessage`
    // through `StopTalkingAndFight`.
    StartSpeechText(monster.talkMessage);
    if (monster.is(UniqueMonster::Ruvizev)) {
        RuvizevSpeaks(monster);
    } else if (monster.is(UniqueMonster::Vozo)) {
        VozoSpeaks(monster);
    } else if (monster.is(UniqueMonster::Vevaduvez)) {
        VevaduvezSpeaks(monster);
    } else if (monster.is(UniqueMonster::Rozivurer)) {
        RozivurerSpeaks(monster);
    } else if (monster.is(UniqueMonster::Warlord)) {
        questStates[QuestId::Warlord].var1 = WarlordStage::Challenged;
    } else if (monster.is(UniqueMonster::Rodivur) && !IsSinglePlayer()) {
        // In a multiplayer game he turns to fighting as soon as his speech has started, without
        // waiting for it to end. In a single player game this function only speaks for him.
        StopTalkingAndFight(monster);
        questStates[QuestId::Archbishop].var1 = ArchbishopStage::ChamberOpened;
    }
}

} // namespace vrk
