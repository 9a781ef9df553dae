/*
 * Takes the hero from one level to another, or into the first, behind a loading screen.
 * RunLevelTransition picks the picture and loads; for ordinary travel the old level is stored and
 * freed, then the globals that identify the level are pointed at the destination, and
 * LoadCurrentLevel builds what they name. That order matters, since storing needs the old identity
 * that aiming overwrites. New and loaded games take branches of their own and store nothing.
 * ChangeLevel wraps the same work for the middle of play.
 */
#include "game/level_transition.h"

#include "engine/palette.h"
#include "game/loading_screen.h"
#include "game/session.h"
#include "net/deltas.h"
#include "net/net_game.h"
#include "net/net_state.h"
#include "net/send.h"
#include "port/clock.h"
#include "port/fatal.h"
#include "saves/saved_game.h"
#include "ui/cursor.h"
#include "ui/player_messages.h"
#include "world/levels/portals.h"
#include "world/players/player.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

LoadingPicture PictureOfLevel(int level)
{
    constexpr EnumArray<LevelType, LoadingPicture> Pictures = {
        LoadingPicture::Town,  LoadingPicture::Cathedral, LoadingPicture::Catacombs,
        LoadingPicture::Caves, LoadingPicture::Hell,
    };
    return Pictures[levelTypes[level]];
}

LoadingPicture PictureOfSetLevel(SetLevel level)
{
    if (level == SetLevel::BoneChamber)
        return LoadingPicture::Catacombs;
    return level == SetLevel::UnholyAltar ? LoadingPicture::Altar : LoadingPicture::Cathedral;
}

// Called before AimAtDestination, so currentLevel is still the level being left. For set levels,
// setLevelNumber must already be right.
LoadingPicture ChoosePicture(MessageId message)
{
    switch (message) {
    case MessageId::NextLevel:
        return currentLevel >= ArchbishopLevel ? LoadingPicture::Gate : PictureOfLevel(currentLevel);
    case MessageId::PreviousLevel:
        // Going up shows the picture of the level being left, unless the level above is the town.
        return levelTypes[currentLevel - 1] == LevelType::Town ? LoadingPicture::Town : PictureOfLevel(currentLevel);
    case MessageId::ReturnFromSetLevel:
    case MessageId::EnterSetLevel:
        return PictureOfSetLevel(setLevelNumber);
    case MessageId::ThroughPortal:
        return LoadingPicture::Portal;
    case MessageId::TownShortcutDown:
    case MessageId::TownShortcutUp:
        return PictureOfLevel(MyPlayer().dungeonLevel);
    case MessageId::RestartInTown:
        return LoadingPicture::Town;
    case MessageId::NewGame:
    case MessageId::LoadGame:
        return LoadingPicture::Start;
    default:
        FatalError("Unknown progress mode");
    }
}

void LeaveCurrentLevel()
{
    // Single player stores the level for LoadSavedLevel to bring back on a later visit.
    // Multiplayer keeps only what changed about the monsters, as the level itself comes from its
    // seed again.
    if (IsSinglePlayer())
        SaveCurrentLevel();
    else
        StoreLevelMonsterDelta();
    AdvanceProgressBar();
    FreeLevelResources();
}

void AimAtLevel(int level)
{
    currentLevel = level;
    levelType = levelTypes[level];
    setLevelActive = false;
}

void AimAtDungeonEnd(TownPortal &portal)
{
    currentLevel = portal.level;
    levelType = portal.levelType;
    setLevelActive = portal.onSetLevel;
    if (portal.onSetLevel) {
        // For a portal on a set level, portal.level holds a SetLevel number, so the one field
        // serves both kinds of level.
        setLevelNumber = static_cast<SetLevel>(portal.level);
        RememberSetLevelReturn();
    }
    // Portals are indexed by the player who owns them. Only the owner's trip back into the dungeon
    // closes one; others who borrow it leave it open.
    if (portalUsed == myPlayerIndex) {
        SendCommand(CommandId::CmdPortalClosed);
        portal.open = false;
    }
}

void AimThroughPortal()
{
    if (IsInTown())
        AimAtDungeonEnd(townPortals[portalUsed]);
    else
        AimAtLevel(TownLevel);
    // Set after aiming, since this is the level that RunLevelTransition reports to the other
    // players on arrival.
    MyPlayer().dungeonLevel = currentLevel;
}

// Changes the level identity to where the message leads, and tells how that level is entered.
LevelEntry AimAtDestination(MessageId message)
{
    switch (message) {
    case MessageId::NextLevel:
        AimAtLevel(currentLevel + 1);
        return EntryMain;
    case MessageId::PreviousLevel:
        AimAtLevel(currentLevel - 1);
        return EntryPrevious;
    case MessageId::ReturnFromSetLevel:
        setLevelActive = false;
        ApplySetLevelReturn();
        return EntryReturnFromSetLevel;
    case MessageId::EnterSetLevel:
        // Comes before the two assignments below, so that the way back describes the level being
        // left and not the set level.
        RememberSetLevelReturn();
        setLevelActive = true;
        levelType = setLevelType;
        return EntrySetLevel;
    case MessageId::ThroughPortal:
        AimThroughPortal();
        return EntryPortal;
    case MessageId::TownShortcutDown:
        AimAtLevel(MyPlayer().dungeonLevel);
        return EntryTownWarpDown;
    case MessageId::TownShortcutUp:
        AimAtLevel(MyPlayer().dungeonLevel);
        return EntryTownWarpUp;
    // Of the messages that ChoosePicture accepts, only RestartInTown ends up here, and it relies
    // on dungeonLevel having been set beforehand.
    default:
        AimAtLevel(MyPlayer().dungeonLevel);
        return EntryMain;
    }
}

void LoadFirstLevel()
{
    FreeLevelResources();
    AdvanceProgressBar();
    if (IsSinglePlayer())
        DropTempLevels();
    AdvanceProgressBar();
    LoadCurrentLevel(true, EntryMain);
}

void Travel(MessageId message)
{
    LeaveCurrentLevel();
    const LevelEntry entry = AimAtDestination(message);
    AdvanceProgressBar();
    LoadCurrentLevel(false, entry);
}

void LoadBehindPicture(MessageId message)
{
    const InputDisabledScope inputDisabled;
    // Input that was waiting before the load is drained through the disabled window procedure, so
    // it cannot act on the new level.
    PumpLoadingMessages();
    ShowLoadingScreen(ChoosePicture(message));
    AdvanceProgressBar();
    LoadLevelSounds();
    AdvanceProgressBar();

    AdvanceProgressBar();
    if (message == MessageId::NewGame)
        LoadFirstLevel();
    else if (message == MessageId::LoadGame)
        LoadSavedGame(true);
    else
        Travel(message);
    AdvanceProgressBar();
    HideLoadingScreen();
}

} // namespace

void RunLevelTransition(MessageId message)
{
    // Cleared first, so that the test below sees only a departure that happened during this load.
    bossKillerLeft = false;
    const uint32_t transitionTicks = GetTicks();
    LoadBehindPicture(message);
    SendCellCommand(CommandId::CmdPlayerArrived, MyPlayer().cell(), {MyPlayer().dungeonLevel});
    // Gives the messages back the time spent loading, or they could expire before the player has
    // seen them.
    DelayPlayerMessages(GetTicks() - transitionTicks);

    // Somebody won while we were on the stairs to the last level.
    if (bossKillerLeft && MyPlayer().dungeonLevel == FinalLevel)
        HandOffToEnding();
    bossKillerLeft = false;
}

void ChangeLevel(MessageId message)
{
    SaveMultiplayerHero();
    // The lock is given up for the whole load and taken back once the new level is showing, so the
    // two calls must stay paired.
    ReleaseNetLock();
    FadeScreenOut();
    HaltAllChannels();
    StopMusic();
    // A button still held from the old level must not send the hero walking on the new one.
    SetRepeatWalk(false);
    pointerButtonDown = PointerButton::None;

    RunLevelTransition(message);
    RevealLevel();
    ReacquireNetLock();
}

} // namespace vrk
