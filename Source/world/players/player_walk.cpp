/*
 * Plans a player's path and carries out its steps from cell to cell. StartPlayerStep sets the
 * speed, the starting offset and one of three walk modes by direction; ContinuePlayerStep then
 * shifts the sprite each tick until FinishStep settles the player on the new cell. While a step
 * lasts, the player holds both its cells in playerMap, so nobody else can take either. The mode
 * cell changes meaning with the mode: an offset to the next cell for Walk, the cell left behind
 * for Walk2, the cell ahead for Walk3.
 */
#include "world/players/player_walk.h"

#include "engine/viewport.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/players/player_graphics.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

constexpr int TicksPerStep = 8;
constexpr int FinePerPixel = 256;

// Eight ticks of velocity must match the distance to cover. South moves 1024 / 256 = 4 pixels a
// tick, 32 in all, which brings its start offset of -32 to 0. East moves 8 a tick and runs from
// -32 to 32, past the side cell it is drawn from.
struct WalkStep {
    PlayerMode mode;
    Point velocity;    // In 256ths of a pixel a tick; the same for all classes.
    Point startOffset; // In pixels, from the cell that the step is drawn from.
    ScrollDirection scroll;
};

// clang-format off
constexpr EnumArray<Direction, WalkStep> walkSteps = {{{
    {PlayerMode::Walk2, {    0,  1024}, {  0, -32}, ScrollDirection::South},
    {PlayerMode::Walk2, {-1024,   512}, { 32, -16}, ScrollDirection::SouthWest},
    {PlayerMode::Walk3, {-2048,     0}, { 32, -16}, ScrollDirection::West},
    {PlayerMode::Walk,  {-1024,  -512}, {  0,   0}, ScrollDirection::NorthWest},
    {PlayerMode::Walk,  {    0, -1024}, {  0,   0}, ScrollDirection::North},
    {PlayerMode::Walk,  { 1024,  -512}, {  0,   0}, ScrollDirection::NorthEast},
    {PlayerMode::Walk3, { 2048,     0}, {-32, -16}, ScrollDirection::East},
    {PlayerMode::Walk2, { 1024,   512}, {-32, -16}, ScrollDirection::SouthEast},
}}};
// clang-format on

void ClaimCell(int pnum, Point cell)
{
    // A claim is negative, and the shift by one keeps 0 for an empty cell: player 0 writes -1,
    // player 1 writes -2.
    playerMap[cell] = static_cast<int8_t>(-(pnum + 1));
}

// Has the player's light follow its sprite between two cells.
void PM_ChangeLightOff(int pnum)
{
    constexpr int PixelsPerEighth = 8;
    constexpr int NotWorthRelighting = 2; // In eighths of a cell.

    const Player &player = players[pnum];
    if (player.lightId == NoLight)
        return;
    // Turns the screen offset into eighths of a cell along the map's axes. The start of a step
    // south, (0, -32), gives (-8, -8): one whole cell back on both.
    const Point offset{(player.offsetX + 2 * player.offsetY) / PixelsPerEighth,
                       (2 * player.offsetY - player.offsetX) / PixelsPerEighth};
    const LightSource &light = lightSources[player.lightId];
    // The comparison is with the offset last given to the light, so small moves add up until they
    // are worth a change.
    if (CellDistance(offset, {light.xOffset, light.yOffset}) > NotWorthRelighting)
        SetLightOffset(player.lightId, offset);
}

void CarryLightTo(int pnum, Point cell)
{
    MoveLightSource(players[pnum].lightId, cell);
    PM_ChangeLightOff(pnum);
}

// For steps up the screen. The player stays on its old cell until the step ends and only claims
// the next one.
void StartWalk(int pnum, Direction direction)
{
    Player &player = players[pnum];
    ClaimCell(pnum, player.futureCell());
    player.setModeCell(Step(direction));
    player.overlapFlag = IsOverlapped(player.cell());
}

// For steps down the screen. The player belongs to the new cell from the start, so the old cell
// must be claimed and remembered before setCell replaces it.
void StartWalk2(int pnum, Direction direction)
{
    Player &player = players[pnum];
    ClaimCell(pnum, player.cell());
    player.setModeCell(player.cell());
    player.setCell(player.futureCell());
    MarkPlayerCell(pnum);
    CarryLightTo(pnum, player.cell());

    player.overlapFlag = IsOverlapped(player.cell());
    // Coming from the upper left, the sprite still reaches behind the wall one cell further on.
    if (direction == Direction::SouthEast && player.overlapFlag != 0 && !HasUpperTiles(player.cell() + Point{0, 2})
        && HasUpperTiles(player.cell() + Point{-2, 1}))
        player.overlapFlag = 2;
}

// For steps straight across. The player keeps its old cell and claims the one ahead, but is drawn
// from a third cell below both, which is flagged so that the drawing finds it there.
void StartWalk3(int pnum, Direction direction)
{
    Player &player = players[pnum];
    ClaimCell(pnum, player.cell());
    ClaimCell(pnum, player.futureCell());
    player.setModeCell(player.futureCell());
    player.setSideCell(SideCellOf(player.cell(), direction));
    cellFlags[player.sideCell()].set(CellFlag::PlayerDrawnHere);
    if (!IsInTown())
        CarryLightTo(pnum, player.sideCell());
    player.overlapFlag = IsOverlapped(player.cell());
}

// The view scrolls with the player only if it is on the player to begin with.
void StartViewScroll(Point from, ScrollDirection direction)
{
    viewScroll.cellDelta = from - ViewCell();
    // The unzoomed view allows a distance of 2, the zoomed one only 1.
    const bool onPlayer = CellDistance(from, ViewCell()) <= (unzoomedView ? 2 : 1);
    viewScroll.direction = onPlayer ? direction : ScrollDirection::None;
}

void PM_ChangeOffset(int pnum)
{
    Player &player = players[pnum];
    const Point before = player.offset();
    // Movement is summed in 256ths of a pixel, and the whole-pixel offset is derived from that sum
    // each time.
    const Point fine = player.fineOffset() + Point{player.velocityX, player.velocityY};
    player.setFineOffset(fine);
    player.setOffset({fine.x / FinePerPixel, fine.y / FinePerPixel});
    player.modeTicks()++;
    // The view takes the opposite of the sprite's movement: if the player goes 4 pixels down, the
    // scroll offset changes by -4, and the player keeps its place on the screen.
    if (pnum == myPlayerIndex && viewScroll.direction != ScrollDirection::None)
        viewScroll.offset += before - player.offset();
    PM_ChangeLightOff(pnum);
}

bool IsFootfall(const Player &player)
{
    constexpr int FirstFoot = 3;
    constexpr int SecondFoot = 7; // Every walk has eight frames.
    return player.animFrame == FirstFoot || player.animFrame == SecondFoot;
}

void TakeCellAhead(int pnum)
{
    Player &player = players[pnum];
    // Walk2 moved the player when the step began, so only the cell behind is left to free.
    if (player.mode == PlayerMode::Walk2) {
        if (IsOnMap(player.modeCell()))
            playerMap[player.modeCell()] = 0;
        return;
    }
    if (player.mode == PlayerMode::Walk3 && IsOnMap(player.sideCell()))
        cellFlags[player.sideCell()].clear(CellFlag::PlayerDrawnHere);
    // Another machine's report may have moved the player since the step began.
    const Point ahead = player.mode == PlayerMode::Walk ? player.cell() + player.modeCell() : player.modeCell();
    if (!IsOnMap(ahead))
        return;
    // The old cell is found through the player, so it must be emptied before setCell. Marking then
    // turns the claim ahead into the player's own mark.
    playerMap[player.cell()] = 0;
    player.setCell(ahead);
    MarkPlayerCell(pnum);
}

void FinishStep(int pnum)
{
    const Player &player = players[pnum];
    TakeCellAhead(pnum);
    if (!IsInTown()) {
        MoveLightSource(player.lightId, player.cell());
        SetLightOffset(player.lightId, {});
        MoveVisionSource(player.visionId, player.cell());
    }
    // With path left, the walk animation runs on into the next step; otherwise the standing one
    // begins. The mode variables are cleared last, because the cell and direction in them are
    // needed until here.
    if (player.hasPath())
        StartWalkStand(pnum);
    else
        StartStand(pnum, player.modeDirection());
    ClearPlrPVars(pnum);
}

} // namespace

void MakePlrPath(int pnum, Point target, PathEnd end)
{
    Player &player = CheckedPlayer(pnum, "MakePlrPath");
    player.setTargetCell(target);
    // Starting from the future cell lets a new path be set in mid-step: it takes over where the
    // current step will arrive. The target cell has been changed by now even if no path is found.
    int length = SearchPath(PlrPosOK, pnum, player.futureCell(), target, player.walkPath);
    if (length == 0)
        return;
    // Drops the last step and moves the target back by it. A path of 5 steps keeps 4, with the end
    // mark in entry 4; a path of 1 becomes empty.
    if (end == PathEnd::BesideTarget) {
        length--;
        player.setTargetCell(target - Step(PathStepDirection(player.walkPath[length])));
    }
    player.walkPath[length] = PathStep::End;
}

void ClrPlrPath(int pnum)
{
    CheckedPlayer(pnum, "ClrPlrPath").walkPath.fill(PathStep::End);
}

void StartPlayerStep(int pnum, Direction direction)
{
    Player &player = CheckedPlayer(pnum, "StartWalk");
    if (DieIfOverdue(pnum))
        return;
    SetPlayerOld(pnum);
    if (!PlrDirOK(pnum, direction))
        return;

    const WalkStep &step = walkSteps[direction];
    // Needs the cell that the step leaves, so it must run before StartWalk2 can move the player.
    if (pnum == myPlayerIndex)
        StartViewScroll(player.cell(), step.scroll);
    player.mode = step.mode;
    player.direction = direction;
    // The three starters below read the future cell, so it has to be set before them.
    player.setFutureCell(player.cell() + direction);
    player.velocityX = step.velocity.x;
    player.velocityY = step.velocity.y;
    player.setOffset(step.startOffset);
    player.setFineOffset(step.startOffset * FinePerPixel);
    player.setModeDirection(direction);
    player.modeTicks() = 0;
    StartPlayerAnim(pnum, PlayerAnim::Walk, direction);

    if (step.mode == PlayerMode::Walk)
        StartWalk(pnum, direction);
    else if (step.mode == PlayerMode::Walk2)
        StartWalk2(pnum, direction);
    else
        StartWalk3(pnum, direction);
}

bool ContinuePlayerStep(int pnum)
{
    const Player &player = players[pnum];
    if (IsFootfall(player))
        PlaySoundEffectAt(Sfx::Walk1, player.cell());
    // Counts 0 to 7 move the sprite and the call after them arrives. As RunModes starts the
    // following step in the same tick, a continuous walk still takes eight ticks a cell.
    if (player.modeTicks() < TicksPerStep) {
        PM_ChangeOffset(pnum);
        return false;
    }
    FinishStep(pnum);
    return true;
}

} // namespace vrk
