#include "fuzz/play.h"

#include "fuzz/scene.h"
#include "host/disk.h"
#include "net/downloads.h"
#include "net/net_thread.h"
#include "net/turns.h"
#include "saves/hero_slots.h"
#include "saves/packed_hero.h"
#include "saves/save_entries.h"
#include "saves/saved_game.h"
#include "saves/streams.h"
#include "world/items/floor_items.h"
#include "world/items/item_description.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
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

void ReadLevelBack()
{
    const Bytes level = WriteLevelStream();
    ResetLevelMissiles();
    Require(ReadLevelStream(level), "the level that was written reads back");
}

// Every slot that play takes to hold a record holds a whole one, by the same judgement that a load makes of a record:
// a load that let an empty or damaged record into such a slot is found at once, without the play that would do the
// harm.
void CheckLiveRecords()
{
    for (const int slot : FloorItemIndices())
        Require(IsWholeItem(items[slot]), "every item on the floor is whole");
    for (const int object : ActiveObjects())
        Require(IsSoundObject(objects[object]), "every object on the level is sound");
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

} // namespace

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

void CheckAccepted(ByteSpan input)
{
    AcceptInput();
    if (!gameLoopRunning)
        return;
    CheckLiveRecords();
    ReadLevelBack();
    RunTicks(1);
    RunFrames(1);
    if (!gameLoopRunning)
        return;
    // What a tick made of the level is what a save would store of it.
    CheckLiveRecords();
    ReadLevelBack();
    if (MyPlayer().isDead() || LocalHeroSlot() >= MaxHeroSlots || !PlaysOn(input))
        return;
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
