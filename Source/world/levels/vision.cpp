/*
 * Tracks the sources of sight on the level and marks the cells that they reveal. Adding, moving or
 * resizing a source only records the change and raises visionsChanged; the cells follow when
 * ProcessVisionSources runs. That pass hides the old surroundings of moved and deleted sources,
 * closes the map's regions, and then casts the rays of each remaining source again, which reopens
 * the regions they reach. Sources are addressed by id, because their positions in the array shift
 * when one is removed.
 */
#include <algorithm>
#include <span>

#include "world/levels/automap_seen.h"
#include "world/levels/level.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/players/player.h"

namespace vrk {

std::array<LightSource, MaxVisionSources> visionSources;
int visionCount;
bool visionsChanged;
int nextVisionId = 1;

namespace {

// Diagonal steps are longer, so the rays near the diagonal take fewer of them.
constexpr std::array<int, VisionRayCount> RayShortening = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4,
                                                           3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0};

std::span<LightSource> VisionsInUse()
{
    return {visionSources.data(), static_cast<size_t>(visionCount)};
}

template <class Change> void AlterVision(int id, Change change)
{
    for (LightSource &vision : VisionsInUse()) {
        if (vision.id != id)
            continue;
        // Must come before the change, while the source still holds its old cell and radius;
        // ProcessVisionSources hides the cells around those. An unknown id changes nothing.
        vision.beginChange();
        change(vision);
        visionsChanged = true;
    }
}

void HideAround(Point centre, int radius)
{
    for (const Point cell :
         PointsIn(Rect::Spanning(centre - Point{radius + 1, radius + 1}, centre + Point{radius, radius}))) {
        // Explored is kept, so that the player's knowledge of the map outlasts the sight of it.
        if (IsOnMap(cell))
            cellFlags[cell].clear({CellFlag::Visible, CellFlag::Lit});
    }
}

void RemoveDeletedVisions()
{
    // The last source fills the gap, so the position does not advance after a removal: the source
    // moved in may be deleted too.
    for (int position = 0; position < visionCount;) {
        if (visionSources[position].deleted)
            visionSources[position] = visionSources[--visionCount];
        else
            ++position;
    }
}

bool BlocksSight(Point cell)
{
    return !IsOnMap(cell) || pieceBlocksLight[pieceMap[cell]];
}

void MarkSeen(Point cell, Flags<CellFlag> marks)
{
    // Has to precede the set below, which would hide that this is the first time the cell is
    // explored.
    if (marks.has(CellFlag::Explored) && !cellFlags[cell].has(CellFlag::Explored))
        MarkAutomapSeen(cell);
    cellFlags[cell].set(marks);
}

// `sign` mirrors the ray into its quadrant.
void CastRay(Point origin, std::span<const RayStep> steps, Point sign, Flags<CellFlag> marks)
{
    for (const RayStep step : steps) {
        const Point cell = origin + Point{sign.x * step.x, sign.y * step.y};
        if (!IsOnMap(cell))
            continue;
        const bool blocks = BlocksSight(cell);
        // Off the axes, a cell is hidden when both neighbours on the side of the origin block
        // sight, so nobody looks through the gap between two walls that touch at a corner. On an
        // axis the cell itself decides.
        const bool hidden = step.x != 0 && step.y != 0
                                ? BlocksSight({cell.x - sign.x, cell.y}) && BlocksSight({cell.x, cell.y - sign.y})
                                : blocks;
        if (!hidden)
            MarkSeen(cell, marks);
        if (blocks)
            return;
        if (!hidden && transMap[cell] != 0)
            transRegionOpen[static_cast<uint8_t>(transMap[cell])] = true;
    }
}

} // namespace

int AddVisionSource(Point cell, int radius, bool mine)
{
    if (visionCount >= MaxVisionSources)
        return NoVision;
    visionSources[visionCount++] = {.x = cell.x, .y = cell.y, .radius = radius, .id = nextVisionId, .mine = mine};
    visionsChanged = true;
    return nextVisionId++;
}

void MoveVisionSource(int id, Point cell)
{
    AlterVision(id, [cell](LightSource &vision) { vision.setCell(cell); });
}

void SetVisionRadius(int id, int radius)
{
    AlterVision(id, [radius](LightSource &vision) { vision.radius = radius; });
}

void MovePlayerVisions()
{
    for (const Player &player : players) {
        if (player.active && player.dungeonLevel == currentLevel)
            MoveVisionSource(player.visionId, player.cell());
    }
}

void CloseTransRegions()
{
    // Only region numbers handed out so far need closing, and the clamp keeps the count within the
    // array.
    std::fill_n(transRegionOpen.begin(), std::clamp<int>(nextTransRegion, 0, transRegionOpen.size()), false);
}

void ProcessVisionSources()
{
    if (!visionsChanged)
        return;
    // All hiding is done before any revealing. Where two areas overlap, hiding one source later
    // would wipe out cells that another had just revealed.
    for (LightSource &vision : VisionsInUse()) {
        if (vision.deleted)
            HideAround(vision.cell(), vision.radius);
        if (vision.moved)
            HideAround(vision.oldCell(), vision.oldRadius);
        vision.moved = false;
    }
    CloseTransRegions();
    for (const LightSource &vision : VisionsInUse()) {
        // Sources that are not the local player's make cells visible but neither explore nor light
        // them.
        if (!vision.deleted)
            RevealFromPoint(vision.cell(), vision.radius, vision.mine, vision.mine);
    }
    RemoveDeletedVisions();
    visionsChanged = false;
}

void RevealFromPoint(Point cell, int radius, bool explore, bool lit)
{
    Flags<CellFlag> marks = CellFlag::Visible;
    marks.set(CellFlag::Explored, explore);
    marks.set(CellFlag::Lit, lit);
    if (IsOnMap(cell))
        MarkSeen(cell, marks);
    for (const Point sign : {Point{1, 1}, Point{-1, -1}, Point{1, -1}, Point{-1, 1}}) {
        for (int ray = 0; ray < VisionRayCount; ++ray) {
            // The lower bound keeps the count valid for first(): radius 3 on ray 11, which is
            // shortened by 4, would give -1 and becomes 0.
            const int steps = std::max(std::min(radius, VisionRayLength) - RayShortening[ray], 0);
            CastRay(cell, std::span(visionRayTable[ray]).first(steps), sign, marks);
        }
    }
}

} // namespace vrk
