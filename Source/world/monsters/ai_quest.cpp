// The quests' monsters. All but the king go from speech to speech, and then fight like one of the others.
#include "world/levels/level.h"
#include "world/levels/lighting.h"
#include "world/levels/quests.h"
#include "world/monsters/ai_routines.h"
#include "world/monsters/combat.h"
#include "world/monsters/talk.h"
#include "world/objects/map_changes.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {
namespace {

// In single player the meeting starts on this exact cell and no other; see `RodivursStory`. A
// player one cell to the side sets off nothing.
constexpr Point RodivursThreshold{35, 46};

void M_SpawnSkeletonAt(Point cell, Direction direction)
{
    // A negative type means there is no skeleton to raise, and nothing is added. The index from
    // `AddMonster` is used unchecked, so the caller must first make sure of a free cell and a free
    // slot, as `RaiseTheDead` does.
    const int type = PickSkeletonType();
    if (type >= 0)
        M_BeginSpStand(AddMonster(direction, type, cell), direction);
}

void RaiseTheDead(Monster &king, Direction toEnemy)
{
    const Point cell = king.cell() + toEnemy;
    if (!MonstPosOK(king.index(), cell) || activeMonsterCount == MaxMonsters)
        return;
    M_SpawnSkeletonAt(cell, toEnemy);
    M_BeginSpStand(king.index(), toEnemy);
}

// A talker keeps its eyes on the player, even as it walks off in another direction.
void RunTalker(int index, const char *routine, void (*story)(Monster &))
{
    Monster &monster = CheckedMonster(index, routine);
    if (!IsStanding(monster))
        return;
    const Direction toEnemy = TowardEnemy(monster);
    story(monster);
    monster.direction = toEnemy;
    // The story may have begun a step, a blow or a death. The standing frames go only over a
    // monster that still stands or talks, so those other animations are left to play.
    if (IsStanding(monster) || monster.mode == MonsterMode::Talk)
        ShowFrames(monster, MonsterAnimId::Stand, toEnemy);
}

// Once the player has heard one speech and walked out of sight, the next is ready.
void MoveOnUnseen(Monster &monster, SpeechId said, SpeechId next)
{
    // A speech cut short counts as heard: what matters here is that the player is out of sight,
    // not whether the monster is still speaking.
    if (monster.talkMessage == said && monster.goal == MonsterGoal::Talking && !IsInSight(monster)) {
        monster.talkMessage = next;
        monster.goal = MonsterGoal::WaitingToTalk;
    }
}

bool HasFinishedSaying(const Monster &monster, SpeechId speech)
{
    // The mirror of `MoveOnUnseen`: here the monster must still be in sight, so one state cannot
    // satisfy both.
    return monster.talkMessage == speech && monster.goal == MonsterGoal::Talking && IsInSight(monster)
           && !IsSpeaking(monster);
}

bool WaitsToSay(const Monster &monster, SpeechId speech)
{
    return monster.talkMessage == speech && monster.goal == MonsterGoal::WaitingToTalk && IsInSight(monster);
}

bool IsHostile(const Monster &monster)
{
    return !CanTalkToMonst(monster.index());
}

void RuvizevsStory(Monster &ruvizev)
{
    // No speech is skipped within one call: the first change sets the goal to WaitingToTalk, while
    // the next line asks for Talking.
    MoveOnUnseen(ruvizev, SpeechId::RuvizevPlea, SpeechId::RuvizevGift);
    MoveOnUnseen(ruvizev, SpeechId::RuvizevGift, SpeechId::RuvizevPromise);
    MoveOnUnseen(ruvizev, SpeechId::RuvizevPromise, SpeechId::RuvizevAttack);
    if (HasFinishedSaying(ruvizev, SpeechId::RuvizevAttack))
        StopTalkingAndFight(ruvizev);
    if (IsHostile(ruvizev))
        MAI_RoundSpecial(ruvizev.index());
}

void VozosStory(Monster &vozo)
{
    MoveOnUnseen(vozo, SpeechId::VozoGreeting, SpeechId::VozoAttack);
    if (HasFinishedSaying(vozo, SpeechId::VozoAttack))
        StopTalkingAndFight(vozo);
    if (IsHostile(vozo))
        MAI_Counselor(vozo.index());
}

void VevaduvezsStory(Monster &vevaduvez)
{
    Quest &quest = questStates[QuestId::ZudersSign];
    MoveOnUnseen(vevaduvez, SpeechId::VevaduvezDemand, SpeechId::VevaduvezReminder);
    // Covers the stage reaching Fighting while he still holds his reminder, without his own
    // betrayal speech below having played out.
    if (vevaduvez.talkMessage == SpeechId::VevaduvezReminder && quest.var1 == SignStage::Fighting) {
        vevaduvez.talkMessage = {}; // The innkeeper has his sign back.
        vevaduvez.goal = MonsterGoal::Normal;
    }
    if (HasFinishedSaying(vevaduvez, SpeechId::VevaduvezBetrayal)) {
        // The rectangle is two larger each way than the set piece, so a width of 7 is changed over
        // 9. The map changes before `MovePlayerVisions`, so that sight is worked out on the new
        // layout.
        ChangeMapRectAndRefresh({setPieceX, setPieceY, setPieceWidth + 2, setPieceHeight + 2});
        quest.var1 = SignStage::Fighting;
        MovePlayerVisions();
        StopTalkingAndFight(vevaduvez);
    }
    // Out of sight `MAI_Fallen` is not called from here, so the countdown of a frenzy stands still
    // meanwhile.
    if (quest.var1 == SignStage::Fighting && IsHostile(vevaduvez) && IsInSight(vevaduvez))
        MAI_Fallen(vevaduvez.index());
}

// He never fights: the elixir lets him die.
void RozivurersStory(Monster &rozivurer)
{
    MoveOnUnseen(rozivurer, SpeechId::RozivurerPlea, SpeechId::RozivurerReminder);
    if (HasFinishedSaying(rozivurer, SpeechId::RozivurerThanks)) {
        // Clearing the speech keeps this branch from passing again on a later call.
        rozivurer.talkMessage = {};
        questStates[QuestId::Rozivurer].state = QuestStateDone;
        M_StartKill(rozivurer.index(), -1);
    }
}

void WarlordsStory(Monster &warlord)
{
    // Sight alone starts his speech. This test needs the goal WaitingToTalk and the next one needs
    // Talking, so one call cannot take both.
    if (WaitsToSay(warlord, SpeechId::WarlordChallenge))
        warlord.mode = MonsterMode::Talk;
    if (HasFinishedSaying(warlord, SpeechId::WarlordChallenge))
        StopTalkingAndFight(warlord);
    if (IsHostile(warlord))
        MAI_SkelSd(warlord.index());
}

void RodivursStory(Monster &rodivur)
{
    Quest &quest = questStates[QuestId::Archbishop];
    const bool waiting = WaitsToSay(rodivur, SpeechId::RodivurGreeting);
    // In multiplayer there is no cutscene and no threshold: he speaks on sight, as long as the
    // quest is no further than PortalOpened.
    if (!IsSinglePlayer()) {
        if (waiting && quest.var1 <= ArchbishopStage::PortalOpened)
            rodivur.mode = MonsterMode::Talk;
    } else if (waiting && MyPlayer().cell() == RodivursThreshold) {
        PlayCutscene("gendata\\fprst3.smk");
        rodivur.mode = MonsterMode::Talk;
        quest.var1 = ArchbishopStage::SceneStarted;
    } else if (HasFinishedSaying(rodivur, SpeechId::RodivurGreeting)) {
        // The chamber is rebuilt before sight is worked out again. The stage set at the end of
        // this branch is what releases the witches in `WitchsStory`.
        RebuildMapRect(RodivursChamber);
        MovePlayerVisions();
        StopTalkingAndFight(rodivur);
        quest.var1 = ArchbishopStage::ChamberOpened;
    }
    if (IsHostile(rodivur)) {
        rodivur.talkMessage = {};
        MAI_Counselor(rodivur.index());
    }
}

// The two witches wait for their master to finish.
void WitchsStory(Monster &witch)
{
    if (IsInSight(witch)) {
        // In multiplayer this is never true, so the witches fight on sight. In single player they
        // hold back until `RodivursStory` sets ChamberOpened.
        const bool waiting = IsSinglePlayer() && questStates[QuestId::Archbishop].var1 < ArchbishopStage::ChamberOpened;
        witch.goal = waiting ? MonsterGoal::WaitingToTalk : MonsterGoal::Normal;
        if (!waiting)
            witch.talkMessage = {};
    }
    if (IsHostile(witch))
        MAI_Succubus(witch.index());
}

} // namespace

// Circles like a goat man, and against a lone hero raises skeletons as he comes.
void MAI_SkelKing(int index)
{
    Monster &king = CheckedMonster(index, "MAI_SkelKing");
    if (!IsReadyToAct(king))
        return;
    const Direction toEnemy = TowardLastSighting(king);
    OpenDoorsIfUnseen(king);
    // One roll decides both raising and striking. Beside the enemy with intelligence 0, 0 to 5
    // raises a skeleton and 6 to 19 strikes; in multiplayer, or without a clear shot, 0 to 19 all
    // strike.
    const int roll = RollPercent();
    const int wit = king.intelligence;

    CircleNowAndThen(king, toEnemy, 3);
    if (king.goal == MonsterGoal::Normal) {
        // From three cells out, intelligence 2 gives 4 * 2 + 35 = 43 in 100. Closer in it is a
        // flat 6, whatever the intelligence.
        const int raiseChance = EnemyDistance(king) >= 3 ? 4 * wit + 35 : 6;
        if (IsSinglePlayer() && roll < raiseChance && HasClearShot(king)) {
            RaiseTheDead(king, toEnemy);
        } else if (IsNextToEnemy(king)) {
            if (roll < wit + 20)
                M_BeginAttack(index);
        } else if (PressesOn(king, wit + 25, wit + 75)) {
            M_WalkToward(king, toEnemy);
        } else {
            Pause(king, 10);
        }
    }
    RefreshStand(king, toEnemy);
}

void MAI_Ruvizev(int index)
{
    RunTalker(index, "MAI_Ruvizev", RuvizevsStory);
}

void MAI_Vozo(int index)
{
    RunTalker(index, "MAI_Vozo", VozosStory);
}

void MAI_Vevaduvez(int index)
{
    RunTalker(index, "MAI_Vevaduvez", VevaduvezsStory);
}

void MAI_Rozivurer(int index)
{
    RunTalker(index, "MAI_Rozivurer", RozivurersStory);
}

void MAI_Warlord(int index)
{
    RunTalker(index, "MAI_Warlord", WarlordsStory);
}

void MAI_Rodivur(int index)
{
    RunTalker(index, "MAI_Rodivur", RodivursStory);
}

void MAI_RodivurHelp(int index)
{
    RunTalker(index, "MAI_RodivurHelp", WitchsStory);
}

} // namespace vrk
