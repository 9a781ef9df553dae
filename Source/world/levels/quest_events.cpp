// What the quests do to a level that is being played: on loading it, on every tick, and when a quest monster dies.
#include "engine/palette.h"
#include "net/send.h"
#include "world/items/drops.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"
#include "world/missiles/missile.h"
#include "world/monsters/monster.h"
#include "world/objects/map_changes.h"
#include "world/objects/object.h"
#include "world/players/hero_speech.h"
#include "world/players/level_change.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"
#include "world/town/npc_talk.h"

#include <cstdlib>

namespace vrk {
namespace {

constexpr int WaterCleansingTicks = 32;
constexpr int VictoryRemarkDelay = 30;
constexpr int QuestItemClearing = 5;
constexpr Point MultiplayerAltarCell{4, 6}; // of the set piece

// Above 0 while the water's palette is blending. A level load in single player clears it, so that
// an unfinished blend does not run on elsewhere.
int waterCleansingTicksLeft;

bool IsUnderWayOrDone(const Quest &quest)
{
    return quest.state == QuestStateActive || quest.state == QuestStateDone;
}

// A loaded game may have brought the portal along.
void OpenRedPortal(Point cell)
{
    for (const int index : LiveMissiles()) {
        if (missiles[index].kind == MissileId::RedPortal && missiles[index].cell() == cell)
            return;
    }
    CreateMissile(cell, cell, Direction::South, MissileId::RedPortal, CasterKind::Player, myPlayerIndex, 0, 0);
}

// Reached from the level load as well as from the quest tick, hence the call that creates the
// object just once.
void PlaceMultiplayerAltar()
{
    CreateObjectOnce(ObjectKind::Altar, SetPieceCell(MultiplayerAltarCell));
}

// `InitQuests` starts a multiplayer game at `StaffGiven`, so the first tick on the archbishop's
// level gets past the test. Raising the stage ends the repeat, and sending it tells the other
// players.
void CheckMultiplayerAltar()
{
    Quest &quest = questStates[QuestId::Archbishop];
    if (!IsQuestOnLevel(QuestId::Archbishop) || quest.var1 != ArchbishopStage::StaffGiven)
        return;
    PlaceMultiplayerAltar();
    quest.var1 = ArchbishopStage::PortalOpened;
    SendQuestState(QuestId::Archbishop);
}

// The portal is due when it has not stood here yet (`None`) or when a return to the level marked
// it again. `OpenInDungeon` stops further ticks from coming back here, and is also the stage that
// `IsEntranceOpen` asks for.
void CheckPortalToAltar()
{
    Quest &quest = questStates[QuestId::Archbishop];
    const bool due = quest.var2 == RedPortalStage::None || quest.var2 == RedPortalStage::DueInDungeon;
    if (quest.level != currentLevel || quest.var1 < ArchbishopStage::StaffGiven || !IsUnderWayOrDone(quest) || !due)
        return;
    // The generator has left the plan position of the pentagram here.
    if (Plan::contains(quest.entrance()))
        quest.setEntrance(CellOfMegaTile(quest.entrance()));
    // Missiles are placed by cell, so this has to follow the conversion from the plan position.
    OpenRedPortal(quest.entrance());
    quest.var2 = RedPortalStage::OpenInDungeon;
    // Only ever raised: the later stages hold the altar's walls open.
    if (quest.state == QuestStateActive && quest.var1 < ArchbishopStage::PortalOpened)
        quest.var1 = ArchbishopStage::PortalOpened;
}

// `DueAtAltar` comes either from loading the altar after the quest is done or from the
// archbishop's death. In the second case the portal already stands at the exit, `OpenRedPortal`
// returns early, and just the stage moves on.
void CheckPortalFromAltar()
{
    Quest &quest = questStates[QuestId::Archbishop];
    if (quest.state != QuestStateDone || quest.var2 != RedPortalStage::DueAtAltar)
        return;
    OpenRedPortal(AltarExit);
    quest.var2 = RedPortalStage::OpenAtAltar;
}

void CheckWaterCleansed()
{
    Quest &quest = questStates[QuestId::PoisonedWater];
    // The golems' slots are part of the active count, so a count equal to `GolemSlots` means that
    // no other monster is left.
    if (quest.state == QuestStateActive && activeMonsterCount == GolemSlots) {
        quest.state = QuestStateDone;
        PlaySoundEffectAt(Sfx::QuestDone, MyPlayer().cell());
        ReadPaletteFile(CleanWaterPalette);
        waterCleansingTicksLeft = WaterCleansingTicks;
    }
    // The blend gets 32 on the very tick of the cleansing, then 31, and so on down to 1. The quest
    // is done by then, so the block above does not restart it.
    if (waterCleansingTicksLeft > 0)
        BlendQuestPalette(waterCleansingTicksLeft--);
}

// The archbishop's entrance is a portal rather than stairs, so it also needs the portal to be
// standing. For the other quests with a set level, being on the right level is enough.
bool IsEntranceOpen(QuestId id)
{
    const Quest &quest = questStates[id];
    if (!IsQuestOnLevel(id) || quest.setLevel == SetLevel::None)
        return false;
    return id != QuestId::Archbishop || quest.var2 == RedPortalStage::OpenInDungeon;
}

void CheckQuestEntrances()
{
    for (const QuestId id : EnumValues<QuestId>()) {
        const Quest &quest = questStates[id];
        // A player who is still walking does not count; the step onto the entrance has to be
        // finished.
        if (MyPlayer().mode == PlayerMode::Stand && MyPlayer().cell() == quest.entrance() && IsEntranceOpen(id)) {
            // The message carries the number of the set level but not its type, so the type is
            // left in the global first.
            setLevelType = quest.setLevelType;
            StartNewLvl(myPlayerIndex, MessageId::EnterSetLevel, ToInt(quest.setLevel));
        }
    }
}

void ResyncWater()
{
    const QuestState state = questStates[QuestId::PoisonedWater].state;
    if (state == QuestStateWaiting)
        return;
    // Loading the set level puts the foul palette in place even after the quest is done, so the
    // clean one has to be chosen again here. Passing 0 skips the gradual blend.
    ReadPaletteFile(state == QuestStateDone ? CleanWaterPalette : FoulWaterPalette);
    BlendQuestPalette(0);
}

// Works in plan positions, derived from the recorded set piece. A piece of 8 by 8 at {10, 10}
// gives a middle of {14, 14} and a last corner of {19, 19}. `Untouched` then rebuilds from {16,
// 16} to {19, 19}, `ChestReachable` adds {10, 10} to {16, 12}, and `Fighting` rebuilds the whole
// piece with its margin.
void ResyncSign()
{
    const Point first = SetPieceRect().origin();
    const Point size{setPieceWidth, setPieceHeight};
    const Point middle = first + Point{size.x / 2, size.y / 2};
    const Point last = first + size + Point{1, 1};

    const int stage = questStates[QuestId::ZudersSign].var1;
    if (stage == SignStage::Untouched || stage == SignStage::ChestReachable)
        RebuildMapRect(Rect::Spanning(last - Point{3, 3}, last));
    if (stage == SignStage::ChestReachable)
        RebuildMapRect(Rect::Spanning(first, middle + Point{2, -2}));
    if (stage == SignStage::Fighting)
        RebuildMapRect(Rect::Spanning(first, last));
    if (stage == SignStage::ChestReachable || stage == SignStage::Fighting) {
        RestoreAllObjectStates();
        FillTransRect(Rect::Spanning(first, middle + Point{4, 0}), QuestTransRegion);
    }
}

// Without room for the item the quest stays as it is, and the next visit tries again.
void PlaceQuestItemOnce(Quest &quest, QuestState neededState, ItemBase item)
{
    // The state and `var1` are tested before the placement is tried, so a second visit cannot add
    // another item. For the mushroom quest the 1 is `MushroomStage::TomePlaced`.
    if (quest.state == neededState && quest.var1 == 0 && PlaceQuestItemRandomly(item, {}, QuestItemClearing, true) >= 0)
        quest.var1 = 1;
}

void ResyncAltar()
{
    // The stages are in order and the tests use `>=`, so the effects add up: `ChamberOpened`
    // rebuilds both areas, and `Slain` also brings back the exit. Reordering the enum would break
    // this.
    const int stage = questStates[QuestId::Archbishop].var1;
    if (stage >= ArchbishopStage::AltarReached)
        RebuildMapRect(AltarAntechamber);
    if (stage >= ArchbishopStage::ChamberOpened)
        RebuildMapRect(RodivursChamber);
    if (stage >= ArchbishopStage::Slain)
        SetExitTrigger(AltarExit);
    RestoreAllObjectStates();
}

// The portal is a missile, and did not outlast the last visit.
void ResyncPortalToAltar()
{
    // Marking the portal as due leaves its creation to `CheckPortalToAltar` on the next tick.
    // `None` is kept, because that check treats it as due as well.
    Quest &quest = questStates[QuestId::Archbishop];
    if (!setLevelActive && quest.level == currentLevel && IsUnderWayOrDone(quest) && quest.var2 != RedPortalStage::None)
        quest.var2 = RedPortalStage::DueInDungeon;
}

// Just a waiting quest is started and sent. Coming back to the level therefore sends nothing more,
// and a finished quest is not set back to active.
void StartMultiplayerQuest(QuestId id)
{
    if (questStates[id].state != QuestStateWaiting)
        return;
    questStates[id].state = QuestStateActive;
    SendQuestState(id);
}

void CompleteQuest(QuestId id, HeroLine remark, bool send)
{
    questStates[id].state = QuestStateDone;
    QueueHeroLine(remark, VictoryRemarkDelay);
    if (send)
        SendQuestState(id);
}

void ApplyArchbishopDeath(bool send)
{
    Quest &quest = questStates[QuestId::Archbishop];
    // Set before `CompleteQuest`, which may send the quest, so that the other players receive the
    // final stage with it.
    quest.var1 = ArchbishopStage::Slain;
    questStates[QuestId::Kavroth].state = QuestStateActive;
    CompleteQuest(QuestId::Archbishop, HeroLine::RodivurSlain, send && !IsSinglePlayer());

    if (IsSinglePlayer()) {
        // The portal is opened right below, yet the stage says due: the next tick finds the portal
        // standing and settles on `OpenAtAltar`.
        quest.var2 = RedPortalStage::DueAtAltar;
        SetExitTrigger(AltarExit);
        OpenRedPortal(AltarExit);
        return;
    }
    // Multiplayer meets the archbishop on the dungeon level itself, so the way on is the pentagram
    // and not a portal back.
    AddPentagramTriggers();
    if (send)
        SendQuestState(QuestId::Kavroth);
}

} // namespace

void CheckQuests()
{
    if (!IsSinglePlayer()) {
        CheckMultiplayerAltar();
    } else if (!setLevelActive) {
        // With the portal checked first, a player who already stands on its cell can enter on the
        // tick that opens it.
        CheckPortalToAltar();
        CheckQuestEntrances();
    } else if (setLevelNumber == SetLevel::UnholyAltar) {
        CheckPortalFromAltar();
    } else if (setLevelNumber == SetLevel::PoisonedWater) {
        CheckWaterCleansed();
    }
}

void ResyncQuestEffects()
{
    waterCleansingTicksLeft = 0;
    if (IsOnSetLevel(SetLevel::PoisonedWater))
        ResyncWater();
    if (IsQuestOnLevel(QuestId::ZudersSign))
        ResyncSign();
    if (Quest &mushroom = questStates[QuestId::BlackMushroom]; currentLevel == mushroom.level)
        PlaceQuestItemOnce(mushroom, QuestStateWaiting, ItemBase::FungalTome);
    SyncMushroomQuest();
    // The elixir lies one level below its quest: Rozivurer is on 14, so it is placed on 15.
    if (Quest &rozivurer = questStates[QuestId::Rozivurer]; currentLevel == rozivurer.level + 1)
        PlaceQuestItemOnce(rozivurer, QuestStateActive, ItemBase::GoldenElixir);
    if (IsOnSetLevel(SetLevel::UnholyAltar))
        ResyncAltar();
    ResyncPortalToAltar();
}

void SyncMultiplayerQuests()
{
    // Being one level away is enough. With the Butcher on 2, his quest starts on levels 1 to 3,
    // and the king's, on 3, starts on levels 2 to 4. The archbishop's starts just on the level
    // above his, 14.
    for (const QuestId id : {QuestId::KingVadidi, QuestId::Butcher}) {
        if (std::abs(currentLevel - questStates[id].level) <= 1)
            StartMultiplayerQuest(id);
    }
    if (currentLevel == questStates[QuestId::Archbishop].level - 1)
        StartMultiplayerQuest(QuestId::Archbishop);
    if (IsQuestOnLevel(QuestId::Archbishop))
        PlaceMultiplayerAltar();
}

// The quests completed with `false` have no part in multiplayer according to `questTemplates`, so
// there is nobody to tell.
void ApplyMonsterKillQuest(int monster, bool send)
{
    const Monster &slain = monsters[monster];
    if (slain.kind() == MonsterKind::SkeletonKing)
        CompleteQuest(QuestId::KingVadidi, HeroLine::SkeletonKingSlain, send);
    else if (slain.kind() == MonsterKind::Butcher)
        CompleteQuest(QuestId::Butcher, HeroLine::ButcherSlain, send);
    else if (slain.is(UniqueMonster::Ruvizev))
        CompleteQuest(QuestId::Ruvizev, HeroLine::RuvizevSlain, false);
    else if (slain.is(UniqueMonster::Vozo))
        CompleteQuest(QuestId::Vozo, HeroLine::VozoSlain, false);
    else if (slain.is(UniqueMonster::Rodivur))
        ApplyArchbishopDeath(send);
    else if (slain.is(UniqueMonster::Warlord))
        CompleteQuest(QuestId::Warlord, HeroLine::WarlordSlain, false);
}

} // namespace vrk
