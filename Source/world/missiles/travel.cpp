// Getting elsewhere: the two kinds of portal, phasing and teleport.
#include <algorithm>

#include "engine/viewport.h"
#include "net/send.h"
#include "world/levels/map.h"
#include "world/levels/triggers.h"
#include "world/missiles/procedures.h"
#include "world/objects/object.h"
#include "world/players/player_grid.h"
#include "world/players/player_walk.h"

namespace vrk {
namespace {

constexpr int PortalStartRange = 100;
constexpr int PortalOpenFile = 1;
constexpr int portalLightRadii[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15};

// The caster moves in the first tick, and the missile ends in the second.
constexpr int JumpTicks = 2;

// The range runs down to 1 and stays there; setting it to 0 closes the portal.
// var1: the range at which it stands open; var2: the step of its light.
void StartOpening(Missile &portal)
{
    portal.range = PortalStartRange;
    // With an opening animation of 16 frames var1 becomes 84, so the portal stands open 16 ticks
    // after it was made.
    portal.var1 = portal.range - portal.animFrames;
    MarkMissileCell(portal);
}

void KeepOpening(Missile &portal)
{
    // Stopping at 1 keeps MarkOrEnd from ending an open portal. A range that was set to 0
    // elsewhere is not raised again, so the MarkOrEnd of the same tick closes it.
    if (portal.range > 1)
        portal.range--;
    // The light grows only while the opening file is shown. A portal that OpenPortalAt has already
    // switched to the open file skips that branch and keeps the full light it was given.
    if (portal.range == portal.var1)
        SetMissileDirection(portal, PortalOpenFile);
    else if (currentLevel != TownLevel && portal.direction != PortalOpenFile && portal.range != 0)
        StepLight(portal, portal.var2, portalLightRadii);
}

bool IsFitForPortal(Point cell)
{
    const std::span<const Trigger> stairs = ActiveTriggers();
    // A cell on a staircase or touching one is refused too, so that the portal and the trigger do
    // not compete for the same step.
    return playerMap[cell] == 0 && missileMap[cell] == 0 && objectMap[cell] == 0 && !IsCellSolid(cell)
           && !CellBlocksMissile(cell) && std::none_of(stairs.begin(), stairs.end(), [cell](const Trigger &trigger) {
                  return CellDistance(trigger.cell(), cell) <= 1;
              });
}

void AnnouncePortal(Point cell)
{
    const int level = setLevelActive ? ToInt(setLevelNumber) : currentLevel;
    SendCellCommand(CommandId::CmdPortalOpened, cell, {level, ToInt(levelType), setLevelActive ? 1 : 0});
}

void SendTravellersThrough(const Missile &portal)
{
    for (int index = 0; index < MaxPlayers; index++) {
        Player &player = players[index];
        const bool present = player.active && player.dungeonLevel == currentLevel && !player.levelChanging;
        // Only a player who has come to rest on the portal's cell is taken, so walking across it
        // does nothing.
        if (!present || player.mode != PlayerMode::Stand || player.cell() != portal.cell())
            continue;
        ClrPlrPath(index);
        // Every player's path is cleared here, but the command goes out only for the local one.
        // Leaving Stand also keeps the next tick from sending it again.
        if (index == myPlayerIndex) {
            SendCommandParam(CommandId::CmdUsePortal, portal.casterIndex);
            player.mode = PlayerMode::NewLevel;
        }
    }
}

bool IsFreeToLandOn(Point cell)
{
    // Players are not looked at; AddTeleport adds that test itself.
    return !IsCellSolid(cell) && objectMap[cell] == 0 && monsterMap[cell] == 0;
}

// Four to six cells away along both axes.
Point RollPhasingCell(Point start)
{
    constexpr int Tries = 500;
    for (int attempt = 0; attempt < Tries; attempt++) {
        Point jump;
        jump.x = RollBetween(4, 6);
        jump.y = RollBetween(4, 6);
        // The signs are drawn apart from the lengths: lengths 5 and 4 with draws 1 and 0 give a
        // jump of (-5, 4).
        if (RandomBelow(2) == 1)
            jump.x = -jump.x;
        if (RandomBelow(2) == 1)
            jump.y = -jump.y;
        if (IsFreeToLandOn(start + jump))
            return start + jump;
    }
    // After 500 misses the start cell is returned, and the jump leads nowhere.
    return start;
}

Point FindStandingRoom(Point centre)
{
    constexpr int MaxRadius = 49;
    // The radius widens from 0, so near cells win over far ones. If nothing fits, the centre is
    // returned untested.
    for (int radius = 0; radius <= MaxRadius; radius++) {
        for (const Point cell : PointsAround(centre, radius)) {
            if (PlrPosOK(myPlayerIndex, cell))
                return cell;
        }
    }
    return centre;
}

void MovePlayerTo(int index, Point cell)
{
    Player &player = players[index];
    // The old cell has to be cleared before setCell, since player.cell() gives the new one
    // afterwards and the old mark would stay on the map.
    playerMap[player.cell()] = 0;
    ClearPlrTransparency(player.cell());
    player.setCell(cell);
    // Current, future and old cell are made equal, so that no half-finished step is left between
    // two places.
    player.setFutureCell(cell);
    player.setOldCell(cell);
    SetPlrTransparency(cell);
    MarkPlayerCell(index);
    if (!IsInTown()) {
        MoveLightSource(player.lightId, cell);
        MoveVisionSource(player.visionId, cell);
    }
    if (index == myPlayerIndex)
        SetViewCell(cell - viewScroll.cellDelta);
}

} // namespace

void AddTownPortal(Missile &portal, const Launch &launch)
{
    const bool inTown = currentLevel == TownLevel;
    // In town the target is taken as it is. In a dungeon the nearest fit cell is used, and the
    // cast fails if there is none within five rings.
    const std::optional<Point> cell = inTown ? launch.target : FindCellNear(launch.target, IsFitForPortal);
    if (!cell)
        return EndMissile(portal);

    // This comes after the search, so a failed cast leaves the caster's older portal standing. It
    // also has to come before StartOpening, which gives the new portal its range even if the loop
    // has just set it to 0.
    for (const int index : LiveMissiles()) {
        if (Missile &older = missiles[index]; older.kind == portal.kind && older.casterIndex == portal.casterIndex)
            older.range = 0;
    }
    PlaceMissile(portal, *cell);
    StartOpening(portal);
    // Only the caster's own machine announces the portal; otherwise each machine would send the
    // same message.
    if (portal.casterIndex == myPlayerIndex && !inTown)
        AnnouncePortal(*cell);
}

void TickTownPortal(Missile &portal)
{
    KeepOpening(portal);
    SendTravellersThrough(portal);
    MarkOrEnd(portal);
}

void OpenPortalAt(int player, Point cell)
{
    // The result of CreateSilentMissile is used as an index straight away, so a full pool has to
    // be caught first.
    if (activeMissileCount == MaxMissiles || !IsOnMap(cell))
        return;
    // A missile mark left here would make IsFitForPortal refuse the cell and push the portal to a
    // neighbour.
    missileMap[cell] = 0;
    Missile &portal =
        missiles[CreateSilentMissile({0, 0}, cell, 0, MissileId::TownPortal, CasterKind::Player, player, 0, 0)];
    SetMissileDirection(portal, PortalOpenFile);
    // The portal may have been ended at once for want of a cell, and then it must not get a light.
    if (currentLevel != TownLevel && !portal.deleteFlag)
        portal.lightId = AddLightSource(portal.cell(), MaxLightRadius);
}

void ClearPlayerPortal(int player)
{
    RemovePlayerMissiles(player, MissileId::TownPortal);
}

void AddDizPortal(Missile &portal, const Launch &)
{
    StartOpening(portal);
}

void TickDizPortal(Missile &portal)
{
    KeepOpening(portal);
    MarkOrEnd(portal);
}

// In the archbishop's lair it is the magic circles that phase the hero, and the spell leads nowhere else.
void AddPhasing(Missile &jump, const Launch &launch)
{
    // The cell is rolled even in the lair, where the result goes unused.
    const Point cell = RollPhasingCell(launch.start);
    jump.range = JumpTicks;
    if (!IsOnSetLevel(SetLevel::UnholyAltar)) {
        jump.setCell(cell);
        PayForCast(jump, SpellId::Phasing);
    } else if (const DungeonObject *object = ObjectAt(launch.target); object != nullptr && object->isMagicCircle()) {
        jump.setCell(FindStandingRoom(launch.target));
    }
}

void AddTeleport(Missile &jump, const Launch &launch)
{
    const std::optional<Point> cell =
        FindCellNear(launch.target, [](Point near) { return IsFreeToLandOn(near) && playerMap[near] == 0; });
    if (!cell)
        return EndMissile(jump);
    // Cell and cost come after the search, so a teleport with nowhere to land costs nothing.
    PlaceMissile(jump, *cell);
    PayForCast(jump, SpellId::Teleport);
    jump.range = JumpTicks;
}

void TickTeleportMove(Missile &jump)
{
    if (--jump.range <= 0)
        return EndMissile(jump);
    MovePlayerTo(jump.casterIndex, jump.cell());
}

} // namespace vrk
