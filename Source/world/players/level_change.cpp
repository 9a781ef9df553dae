/*
 * Takes a player off his level and, if he is the local one, has the next level loaded. Stairs,
 * shortcuts and the like go through StartNewLvl, and portals through StartPortalTravel; both call
 * PrepareLevelChange before they change the player's level number. For other players only the
 * records on this machine change. The local player is also put into the NewLevel mode, and a
 * window message asks for the load.
 */
#include "world/players/level_change.h"

#include "net/send.h"
#include "port/fatal.h"
#include "ui/cursor.h"
#include "ui/speech.h"
#include "world/items/floor_items.h"
#include "world/items/pickup.h"
#include "world/levels/corpses.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/missiles/missile.h"
#include "world/monsters/combat.h"
#include "world/monsters/modes.h"
#include "world/monsters/monster.h"
#include "world/players/player_graphics.h"
#include "world/players/player_grid.h"
#include "world/players/player_walk.h"

namespace vrk {
namespace {

constexpr uint8_t ArrivalTicks = 10;

// A monster that was cursed twice has stone as the later curse's "earlier mode".
void LiftStoneCurse(Missile &curse)
{
    const auto earlier = static_cast<MonsterMode>(curse.modeBeforeCurse());
    Monster &monster = monsters[curse.cursedMonster()];
    // Putting stone back would leave the monster petrified after the curse is lifted.
    if (earlier != MonsterMode::Stone)
        monster.mode = earlier;
}

void OpenTownShortcut()
{
    Flags<TownShortcut> &shortcuts = MyPlayer().townShortcuts;
    // The level type is still that of the level being left, and decides which shortcut opens.
    if (levelType == LevelType::Catacombs)
        shortcuts.set(TownShortcut::Catacombs);
    else if (levelType == LevelType::Caves)
        shortcuts.set(TownShortcut::Caves);
    else if (levelType == LevelType::Hell)
        shortcuts.set(TownShortcut::Hell);
}

// The other machines have already moved the player on by now and would book a dropped item to the wrong level,
// so in company an item that doesn't fit travels in the hand.
void EmptyHandAtPortal()
{
    // PutAwayHeldItem does its work inside this test: what fits goes into the pack, and only an
    // item that doesn't fit gets past it in a single-player game.
    if (!IsHoldingItem() || PutAwayHeldItem() || !IsSinglePlayer())
        return;
    Player &player = MyPlayer();
    if (const std::optional<Point> cell = FindPutDownCell(myPlayerIndex, player.cell() + Direction::South)) {
        DropItemRecordOnFloor(player.heldItem, *cell);
        SetCursorGraphic(CursorId::Hand);
    }
}

} // namespace

bool IsLevelChangeMessage(MessageId message)
{
    return IsLevelTransitionMessage(message) && message != MessageId::ThroughPortal;
}

void StartNewLvl(int pnum, MessageId message, int level)
{
    Player &player = CheckedPlayer(pnum, "StartNewLvl");
    if (!IsLevelChangeMessage(message))
        FatalError("StartNewLvl");
    // Has to run before the level number changes, because it marks a remote player's current
    // number as visited.
    PrepareLevelChange(pnum);

    // A quest level is recorded only in setLevelNumber; the player's dungeon level stays, as it
    // does on a restart in town.
    if (message == MessageId::EnterSetLevel)
        setLevelNumber = static_cast<SetLevel>(level);
    else if (message != MessageId::RestartInTown)
        player.dungeonLevel = level;
    if (message == MessageId::TownShortcutUp)
        OpenTownShortcut();

    if (pnum != myPlayerIndex)
        return;
    RequestLevelChange(message);
    if (!IsSinglePlayer())
        SendCommand(CommandId::CmdNewLevel, {ToInt(message), level});
}

void StartPortalTravel(int pnum, int portalOwner)
{
    Player &player = CheckedPlayer(pnum, "StartPortalTravel");
    if (pnum == myPlayerIndex)
        EmptyHandAtPortal();
    PrepareLevelChange(pnum);
    // A portal works both ways: from any level but the town it leads to the town, and from the
    // town to the level of its owner's portal.
    if (!IsSinglePlayer())
        player.dungeonLevel = player.dungeonLevel != TownLevel ? TownLevel : townPortals[portalOwner].level;
    if (pnum == myPlayerIndex) {
        portalUsed = portalOwner;
        RequestLevelChange(MessageId::ThroughPortal);
    }
}

void RequestLevelChange(MessageId message)
{
    MyPlayer().mode = PlayerMode::NewLevel;
    MyPlayer().invincible = true;
    PostWindowMessage(message);
}

void PrepareLevelChange(int pnum)
{
    Player &player = CheckedPlayer(pnum, "SetPlayerOld");
    DropPlrGolemAndMissiles(pnum);
    ClearPlrFromGrid(pnum);
    SetPlayerOld(pnum);
    ClrPlrPath(pnum);
    player.destAction = DestinationAction::None;
    player.levelChanging = true;

    if (pnum != myPlayerIndex) {
        player.levelsVisited[player.dungeonLevel] = true;
        return;
    }
    if (speechActive)
        StopSpeech();
    // The local player was taken off the grid above and is marked on it again here, as he stays on
    // this level until the load.
    MarkPlayerCell(pnum);
    player.levelLoadCountdown = ArrivalTicks;
}

void DropPlrGolemAndMissiles(int pnum)
{
    if (pnum == myPlayerIndex && currentLevel != TownLevel)
        DismissGolem(pnum);

    for (const int index : LiveMissiles()) {
        // The curse is lifted from monsters this player has petrified, as he is leaving them
        // behind.
        if (missiles[index].kind == MissileId::StoneCurse && missiles[index].casterIndex == pnum)
            LiftStoneCurse(missiles[index]);
    }
    RemovePlayerMissiles(pnum, MissileId::ManaShield);
    RemovePlayerMissiles(pnum, MissileId::Etherealize);
}

void DismissGolem(int pnum)
{
    // A player's golem has the monster slot with the player's own number.
    Monster &golem = monsters[pnum];
    if (golem.isParked() || golem.type == nullptr)
        return;
    M_StartKill(pnum, pnum);
    // The corpse and the map need the golem's cell, type and direction, so the slot is freed last.
    AddCorpse(golem.cell(), golem.type->corpseType, golem.direction);
    monsterMap[golem.cell()] = 0;
    golem.deleteFlag = true;
    DeleteMarkedMonsters();
}

bool PutAwayHeldItem()
{
    // AutoPickUpItem works on an entry of the items array, so the held item is copied into a
    // scratch entry. The hand is emptied only after that has succeeded, so a full pack loses
    // nothing.
    items[ScratchItem] = MyPlayer().heldItem;
    if (!AutoPickUpItem(myPlayerIndex, ScratchItem))
        return false;
    MyPlayer().heldItem.clear();
    SetCursorGraphic(CursorId::Hand);
    return true;
}

void SyncInitPlr(int pnum)
{
    CheckedPlayer(pnum, "SyncInitPlr");
    SetPlrAnims(pnum);
    PlacePlrNearStart(pnum);
}

} // namespace vrk
