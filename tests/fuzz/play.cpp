#include "fuzz/play.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fuzz/scene.h"
#include "host/disk.h"
#include "net/downloads.h"
#include "net/net_thread.h"
#include "net/turns.h"
#include "port/messages.h"
#include "saves/fields.h"
#include "saves/hero_slots.h"
#include "saves/packed_hero.h"
#include "saves/save_entries.h"
#include "saves/saved_game.h"
#include "saves/streams.h"
#include "world/items/floor_items.h"
#include "world/items/item_description.h"
#include "world/items/town_stock.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
#include "world/monsters/monster.h"
#include "world/monsters/talk.h"
#include "world/objects/object.h"
#include "world/players/level_change.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk::fuzz {
namespace {

using namespace test;

void LookAtPanels()
{
    constexpr Point WornArmour = {480, 110};
    constexpr Point FirstPackCell = {350, 235};
    for (const char panel : {'Q', 'B', 'C', 'I'}) {
        PressKey(static_cast<VirtualKey>(panel));
        if (panel == 'B' || panel == 'I')
            RunFrames(1);
    }
    MovePointer(WornArmour);
    RunFrames(1);
    RightClick(FirstPackCell);
    Click(WornArmour);
    PressKey(VirtualKey::Space);
    PressKey(VirtualKey::Tab);
}

void UseEveryObject()
{
    const std::vector<int> present(ActiveObjects().begin(), ActiveObjects().end());
    for (const int object : present) {
        ObjectDisplayName(object);
        if (objects[object].selectable != decltype(objects[object].selectable){})
            OperateObjectByPlayer(myPlayerIndex, object, true);
    }
}

bool StartJourney()
{
    if (setLevelActive) {
        StartNewLvl(myPlayerIndex, MessageId::ReturnFromSetLevel, returnLevel);
        return true;
    }
    for (int owner = MaxPlayers - 1; IsInTown() && owner >= 0; owner--) {
        if (townPortals[owner].open) {
            StartPortalTravel(myPlayerIndex, owner);
            return true;
        }
    }
    for (const Quest &quest : questStates) {
        if (quest.level == currentLevel && quest.setLevel != SetLevel::None) {
            PlaceHero(quest.entrance());
            return true;
        }
    }
    return false;
}

Bytes preparedSave;

// A level's stream holds no missiles, which reading it drops.
// Whether a tick has asked the main loop for a level change, by the stairs, a portal or anything else. The posted
// messages are put back as they were.
bool IsLevelChangePosted()
{
    std::vector<WindowMessage> posted;
    for (WindowMessage message; FetchMessage(message);)
        posted.push_back(message);
    for (const WindowMessage &message : posted)
        PostWindowMessage(message.message, message.wParam, message.lParam);
    return std::ranges::any_of(posted,
                               [](const WindowMessage &message) { return IsLevelTransitionMessage(message.message); });
}

void ReadLevelBack()
{
    const Bytes level = WriteLevelStream();
    ResetLevelMissiles();
    Require(ReadLevelStream(level), "the level that was written reads back");
}

bool HasSoundLights()
{
    if (lightCount < 0 || lightCount > MaxLights || visionCount < 0 || visionCount > MaxVisionSources
        || std::abs(nextVisionId) > CounterLimit)
        return false;
    std::array<bool, MaxLights> listed{};
    for (const uint8_t id : activeLightIds) {
        if (id >= MaxLights || std::exchange(listed[id], true))
            return false;
    }
    return std::ranges::all_of(std::span(activeLightIds).first(lightCount),
                               [](uint8_t id) { return ReadsBack(lightSources[id]); })
           && std::ranges::all_of(std::span(visionSources).first(visionCount),
                                  [](LightSource &vision) { return ReadsBack(vision); });
}

// Every slot that play takes to hold a record holds a whole one, by the same judgement that a load makes of a record:
// a load that let an empty or damaged record into such a slot is found at once, without the play that would do the
// harm, and so is a tick that left one that "Save Game" would store and Load Game refuse.
void CheckLiveRecords()
{
    for (const int slot : FloorItemIndices())
        Require(ReadsBack(items[slot]) && IsOnMap(items[slot].cell()) && IsWholeItem(items[slot]),
                "every item on the floor is whole");
    for (const int object : ActiveObjects())
        Require(ReadsBack(objects[object]), "every object on the level is sound");
    // The town stores none of these.
    if (!IsInTown()) {
        for (const int slot : ActiveMonsters())
            Require(ReadsBack(monsters[slot]), "every monster on the level is sound");
        for (const int slot : LiveMissiles())
            Require(ReadsBack(missiles[slot]), "every missile on the level is sound");
        Require(HasSoundLights(), "every light and every sight on the level is sound");
    }
    for (const QuestId id : EnumValues<QuestId>())
        Require(ReadsBack(questStates[id]) && MatchesTemplate(questStates[id], id), "every quest is sound");
    for (TownPortal &portal : townPortals)
        Require(ReadsBack(portal), "every town portal is sound");
    Require(ReadsBack(MyPlayer()), "the hero is sound");
    for (ItemInstance &item : premiumStock)
        Require(ReadsBack(item), "every item in the premium stock is sound");
    for (const Player &player : players) {
        if (!player.active)
            continue;
        Require(AreWholeItems(player.inventoryItems, player.inventoryCount), "every item in a pack is whole");
        for (const ItemInstance &item : player.bodyItems)
            Require(IsSoundItem(item) && PacksAndReadsBack(item), "every item worn is sound");
        for (const ItemInstance &item : std::span(player.inventoryItems).first(player.inventoryCount))
            Require(PacksAndReadsBack(item), "every item in a pack is one that its seed makes");
        for (const ItemInstance &item : player.beltItems)
            Require(IsSoundItem(item) && PacksAndReadsBack(item), "every item on a belt is sound");
    }
}

// Lets the level change that has begun, if one has, take the hero to where he goes.
void Arrive()
{
    RunTicks(1);
    RunUntil([] { return !MyPlayer().levelChanging && MyPlayer().levelLoadCountdown == 0; }, 100);
}

// By the ways that play offers: the entrance of a quest that leads there, on the level that it leads from, which he
// enters by standing on it; or a town portal that leads there. Whether he got there.
bool EnterSetLevel(SetLevel level)
{
    for (const Quest &quest : questStates) {
        if (quest.setLevel != level)
            continue;
        if (setLevelActive || currentLevel != quest.level)
            GoToLevel(quest.level);
        // A blow that he takes on the way in moves him off the entrance.
        for (int attempt = 0; attempt < 3 && gameLoopRunning && !IsOnSetLevel(level); attempt++) {
            PlaceHero(quest.entrance());
            Arrive();
        }
        if (IsOnSetLevel(level) || !gameLoopRunning)
            return true;
    }
    for (int owner = 0; owner < MaxPlayers; owner++) {
        const TownPortal &portal = townPortals[owner];
        if (!portal.open || !portal.onSetLevel || portal.level != ToInt(level))
            continue;
        if (!IsInTown())
            GoToLevel(TownLevel);
        StartPortalTravel(myPlayerIndex, owner);
        Arrive();
        return IsOnSetLevel(level) || !gameLoopRunning;
    }
    return false;
}

} // namespace

int VisitLevelsLeft()
{
    std::vector<int> left;
    for (int level = TownLevel; level < StoredLevelCount; level++) {
        if (HasLeftStoredLevel(level))
            left.push_back(level);
    }
    int outOfReach = 0;
    for (const int level : left) {
        if (level < LevelCount)
            GoToLevel(level);
        else if (!EnterSetLevel(static_cast<SetLevel>(level - LevelCount))) {
            outOfReach++;
            continue;
        }
        Require(gameLoopRunning, "the game goes on at every level that the hero has left");
        // What was stored of the level must be played as it was loaded, and be one that a save would store again.
        RunTicks(1);
        RunFrames(1);
        Require(gameLoopRunning, "the game goes on at every level that the hero has left");
        CheckLiveRecords();
    }
    return outOfReach;
}

bool PassesLaterChecks(DungeonObject &object)
{
    return IsSoundObject(object);
}

bool PassesLaterChecks(Missile &missile)
{
    return RelinkLoadedMissile(missile);
}

bool PassesLaterChecks(Monster &monster)
{
    return IsTalkInStepWithQuests(monster);
}

bool PassesLaterChecks(TownPortal &portal)
{
    return IsSoundPortal(portal);
}

void KeepPreparedSave()
{
    if (LocalHeroSlot() < MaxHeroSlots)
        ReadDiskFile(SaveArchivePath(LocalHeroSlot()), preparedSave);
}

void PutBackPreparedSave()
{
    if (!preparedSave.empty())
        ReplaceDiskFile(SaveArchivePath(LocalHeroSlot()), preparedSave);
}

bool IsHeroListed()
{
    static bool listed;
    listed = false;
    ListSavedHeroes([](const HeroSummary &hero) { listed = listed || hero.slot == LocalHeroSlot(); });
    return listed;
}

void SaveAgain()
{
    const Bytes game = WriteGameStream();
    Require(SaveCurrentGame(), "\"Save Game\" writes the game");
    Require(IsHeroListed(), "the hero that was saved is listed");
    Require(ReadSaveEntry(LocalHeroSlot(), GameEntryName) == game, "the game's entry reads back as it was saved");
}

bool CheckAccepted(ByteSpan input, bool visitLevelsLeft)
{
    AcceptInput();
    if (!gameLoopRunning)
        return false;
    // Played first, as Load Game plays it, with every record that the load took: a record that no load checked does its
    // harm here, and anything read back before would drop the missiles.
    RunTicks(1);
    RunFrames(1);
    if (!gameLoopRunning)
        return false;
    // What the load took and the tick made of it is what a save would store.
    CheckLiveRecords();
    // Aside, so that what follows plays on as Load Game left it.
    if (visitLevelsLeft)
        Require(SurvivesAside([] { VisitLevelsLeft(); }),
                "every level that the hero has left reads and plays as going there reads it");
    const bool playsOn = PlaysOn(input);
    if (!playsOn) {
        ReadLevelBack(); // Nothing follows.
        return false;
    }
    Require(SurvivesAside(ReadLevelBack), "the level that a tick left reads back");
    // A tick that sends the hero to another level leaves the change to the main loop, which makes it before it takes
    // any input, so that no save can come between: what follows plays it.
    if (MyPlayer().isDead() || IsLevelChangePosted() || LocalHeroSlot() >= MaxHeroSlots)
        return true;
    // Aside, as loading makes a game anew and so would change what is played on; and the file is put back for that
    // play.
    const std::string path = SaveArchivePath(LocalHeroSlot());
    Bytes file;
    ReadDiskFile(path, file);
    Require(SurvivesAside([] {
                SaveAgain();
                LoadSavedGame(false);
            }),
            "the game saved after the input loads again");
    ReplaceDiskFile(path, file);
    return true;
}

GameOptions OptionsOfScene(int scene)
{
    constexpr int Levels[GameSceneCount] = {TownLevel, 4, 7, 10, 14, FinalLevel};
    return {.heroClass = static_cast<HeroClass>(scene % ToInt(HeroClass::Count)), .level = Levels[scene]};
}

void StartForkableGame(const GameOptions &options)
{
    StartGame(options);
    StopNetThread();
    StopDownloadThread();
    ResetTurns(); // How far the thread got while the levels loaded is a matter of chance.
}

uint32_t playedShare = 16;

bool PlaysOn(ByteSpan input)
{
    uint32_t hash = 2166136261;
    for (const uint8_t byte : input)
        hash = (hash ^ byte) * 16777619;
    return hash % playedShare == 0 || ReachedNewCode();
}

void PlayOn()
{
    constexpr Point BesideHero = {384, 176};
    RunFrames(1);
    RunTicks(100);
    RightClick(BesideHero);
    RunTicks(10);
    if (gameLoopRunning && !IsInTown())
        UseEveryObject();
    LookAtPanels();
    Click(BesideHero);
    RunTicks(100);
    RunFrames(1);
}

void TravelOn()
{
    if (!gameLoopRunning || MyPlayer().isDead() || !StartJourney())
        return;
    RunTicks(20);
    RunFrames(1);
}

} // namespace vrk::fuzz
