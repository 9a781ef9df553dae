// A level must come out the same for every player and every visit: the order of the calls in this file, and of the
// reseeds and discarded draws between them, is part of the save and network formats.
#include "game/level_loading.h"

#include "engine/light_table.h"
#include "engine/random.h"
#include "engine/viewport.h"
#include "game/loading_screen.h"
#include "net/deltas.h"
#include "saves/saved_game.h"
#include "ui/cursor.h"
#include "ui/interface_art.h"
#include "ui/shops/shops.h"
#include "world/items/drops.h"
#include "world/items/floor_animation.h"
#include "world/items/town_stock.h"
#include "world/levels/automap_seen.h"
#include "world/levels/corpses.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/levels/themes.h"
#include "world/levels/tile_data.h"
#include "world/missiles/missile.h"
#include "world/missiles/missile_sprites.h"
#include "world/monsters/monster.h"
#include "world/monsters/population.h"
#include "world/objects/object.h"
#include "world/players/hero_speech.h"
#include "world/players/player.h"
#include "world/players/player_graphics.h"
#include "world/players/player_grid.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

// The two arguments of LoadCurrentLevel, kept together so that every stage of the load decides
// from the same pair. firstEntry also brings in what lasts for the whole game.
struct Arrival {
    bool firstEntry;
    LevelEntry entry;

    bool loadsGame() const { return entry == EntryLoadGame; }
};

// Puts the generator back to the seed of currentLevel, so that the next step draws the same
// numbers however many the steps before it used up. currentLevel must already name the level being
// loaded.
void Reseed()
{
    SetSeed(levelSeeds[currentLevel]);
}

// Whether the hero left this level earlier, so that a stored copy takes the place of what the seed gives.
bool IsStored(Arrival arrival)
{
    // Neither the first level of a game nor a level out of a saved game takes the LoadSavedLevel
    // path in this file.
    if (arrival.firstEntry || arrival.loadsGame())
        return false;
    if (setLevelActive)
        return MyPlayer().setLevelsVisited[ToInt(setLevelNumber)];
    // A multiplayer game builds its ordinary levels afresh on each visit and lets ApplyLevelDelta
    // change them, so it has no stored copy to look for.
    return IsSinglePlayer() && MyPlayer().levelsVisited[currentLevel];
}

void LoadGameResources()
{
    LoadInventoryArt();
    LoadItemGraphics();
    for (int player = 0; player < maxPlayers; player++)
        InitPlrGFXMem(player);
    ResetShops();
}

// Runs for generated and quest levels alike, before either is built. It only reads the level
// identity, which the caller has set.
void PrepareLevel(Arrival arrival)
{
    StopMusic();
    ClearHoverTargets(); // The first frame is drawn before the pointer has looked at the new level.
    // An item in the hand comes along; it lives nowhere else.
    if (arrival.firstEntry || arrival.loadsGame() || !IsHoldingItem())
        SetCursorGraphic(CursorId::Hand);
    Reseed();
    AdvanceProgressBar();

    BuildLightTables(levelType == LevelType::Hell);
    LoadLvlGFX();
    AdvanceProgressBar();
    if (arrival.firstEntry)
        LoadGameResources();

    // Starts the town stock from the level seed again. Draws made by the loads above, some of
    // which happen only on a first entry, would otherwise change what the shops offer.
    Reseed();
    if (IsInTown())
        SetUpTownStock();
    AdvanceProgressBar();

    InitAutomapLevel();
    // The town needs no reset, because PopulateTown marks every cell as lit.
    if (!IsInTown() && !arrival.loadsGame())
        ResetLightsAndVision();
    ResetMonsterTable();
    AdvanceProgressBar();
}

void SetUpPlayers(Arrival arrival)
{
    if (arrival.entry == EntryPortal)
        SetPortalArrivalView();
    for (int player = 0; player < MaxPlayers; player++) {
        if (!IsOnThisLevel(players[player]))
            continue;
        InitPlayerGFX(player);
        if (!arrival.loadsGame())
            InitPlayer(player, arrival.firstEntry);
    }
    // Read after the loop, so that a cell changed by InitPlayer counts and the view starts on the
    // hero.
    SetViewCell(MyPlayer().cell());
    AdvanceProgressBar();
}

void PopulateTown(Arrival arrival)
{
    for (const Point cell : PointsIn(WholeMap))
        cellFlags[cell].set(CellFlag::Lit);
    InitTownNpcs();
    InitLevelItems();
    ResetLevelMissiles();
    AdvanceProgressBar();
    // The stored copy goes over the items set up above, so InitLevelItems has to come first.
    if (IsStored(arrival))
        LoadSavedLevel();
    if (!IsSinglePlayer())
        ApplyLevelDelta();
}

void PopulateDungeon()
{
    // Set aside before monsters and objects are placed; PopulateThemeRooms fills the rooms only
    // after both.
    ReserveThemeCells();
    // The number drawn is dropped, but the draw still moves the generator on, and everything
    // placed later depends on that. Removing one of these calls would give a different level.
    NextSeed();
    PopulateLevelMonsters();
    NextSeed();
    AdvanceProgressBar();

    PopulateLevelObjects();
    InitLevelItems();
    PopulateThemeRooms();
    AdvanceProgressBar();

    NextSeed();
    ResetLevelMissiles();
    InitCorpseTable();
    NextSeed();
    if (!IsSinglePlayer())
        ApplyLevelDelta();
    SaveStaticLight();
}

// The monsters placed here are replaced at once, but the kinds, colours and lights that they bring are not stored.
void RestoreDungeon()
{
    // Must come before LoadSavedLevel. The other way round, the newly placed monsters would
    // overwrite the stored ones.
    PopulateLevelMonsters();
    ResetLevelMissiles();
    InitCorpseTable();
    AdvanceProgressBar();
    LoadSavedLevel();
}

void LoadGeneratedLevel(Arrival arrival)
{
    CreateLevel(arrival.entry);
    AdvanceProgressBar();
    FillSolidBlockTbls();
    // Choosing monsters and themes starts from the level seed, not from wherever CreateLevel left
    // the generator.
    Reseed();

    if (!IsInTown()) {
        ChooseLevelMonsterTypes();
        SelectThemes();
        AdvanceProgressBar();
        LoadObjectGraphics();
    }
    AdvanceProgressBar();
    LoadAllMissileSprites();
    AdvanceProgressBar();

    // AimAtDestination applied this once already, before the level existed. It is applied again
    // now that CreateLevel has run, and ahead of the players' set-up.
    if (arrival.entry == EntryReturnFromSetLevel)
        ApplySetLevelReturn();
    SetUpPlayers(arrival);
    PlayDungMsgs();

    // What SetUpPlayers draws can depend on who is here and how they came. Reseeding keeps that
    // from shifting the monsters, objects and items placed next.
    Reseed();
    if (IsInTown())
        PopulateTown(arrival);
    else if (IsStored(arrival))
        RestoreDungeon();
    else
        PopulateDungeon();
    AdvanceProgressBar();

    if (IsSinglePlayer())
        ResyncQuestEffects();
    else
        SyncMultiplayerQuests();
}

void LoadQuestLevel(Arrival arrival)
{
    FillSolidBlockTbls(); // First, because the map's own monsters look for free cells.
    LoadSetLevel();
    AdvanceProgressBar();
    ChooseLevelMonsterTypes();
    AdvanceProgressBar();
    PopulateLevelMonsters();
    AdvanceProgressBar();
    LoadAllMissileSprites();
    InitCorpseTable();
    AdvanceProgressBar();
    SetUpPlayers(arrival);

    // The monsters were chosen and placed above in both cases. A stored copy then replaces that
    // state, as in RestoreDungeon.
    if (IsStored(arrival)) {
        LoadSavedLevel();
    } else {
        InitLevelItems();
        SaveStaticLight();
    }
    ResetLevelMissiles();
    AdvanceProgressBar();
}

void MarkPlayersOnMap()
{
    for (int index = 0; index < MaxPlayers; index++) {
        const Player &player = players[index];
        // Another player who is still changing levels does not stand here yet. The local hero is
        // marked even while his own change is under way.
        if (!IsOnThisLevel(player) || (player.levelChanging && index != myPlayerIndex))
            continue;
        if (player.hitPoints <= 0)
            cellFlags[player.cell()].set(CellFlag::DeadPlayer);
        else if (IsSinglePlayer())
            MarkPlayerCell(index);
        else
            PlacePlrNearStart(index);
    }
}

MusicTrack MusicOf(LevelType type)
{
    // Indexed by level type, so the tracks must stand in the order of LevelType.
    constexpr EnumArray<LevelType, MusicTrack> Tracks = {
        MusicTrack::Town, MusicTrack::Cathedral, MusicTrack::Catacombs, MusicTrack::Caves, MusicTrack::Hell,
    };
    return Tracks[type];
}

void FinishLevel(Arrival arrival)
{
    RestorePortals();
    MarkPlayersOnMap();
    if (!IsInTown())
        FillMicroMap();
    AdvanceProgressBar();
    if (arrival.firstEntry)
        LoadInterfaceArt();

    // Works out light and sight once by hand, because RevealLevel draws a frame before the first
    // tick would do it.
    if (!IsInTown()) {
        ProcessLightSources();
        ProcessVisionSources();
    }
    StartMusic(MusicOf(levelType));
    // Branches of the load take different numbers of steps, so whatever is left of the bar is
    // filled here. The loop ends because each call lengthens the bar up to its cap.
    while (!AdvanceProgressBar()) {
    }

    if (IsOnSetLevel(SetLevel::KingsTomb) && questStates[QuestId::KingVadidi].state == QuestStateActive)
        PlaySoundEffect(Sfx::SkeletonKingGreeting);
}

} // namespace

// The caller must have freed the old level and set currentLevel, levelType and the set level
// globals; nothing here changes them directly. Travel and LoadFirstLevel show the order.
void LoadCurrentLevel(bool firstEntry, LevelEntry entry)
{
    const Arrival arrival{firstEntry, entry};
    PrepareLevel(arrival);
    if (setLevelActive)
        LoadQuestLevel(arrival);
    else
        LoadGeneratedLevel(arrival);
    FinishLevel(arrival);
}

void FreeLevelResources()
{
    // LoadFirstLevel calls this before the game has loaded any level, so each of these calls has
    // to cope with having nothing to free.
    StopMusic();
    FreeLevelTiles();
    FreeMissileSprites();
    FreeMonsterTypes();
    FreeObjectGraphics();
    FreeTownNpcs();
}

void FreeGameResources()
{
    FreeInterfaceArt();
    FreePlayerGraphics();
    FreeItemGraphics();
}

} // namespace vrk
