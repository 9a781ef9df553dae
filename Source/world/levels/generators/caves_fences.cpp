// The fences of a caves level: along rock faces, and across the floor with a gate.
#include "world/levels/generators/caves.h"
#include "world/levels/generators/plan.h"
#include "world/levels/pieces.h"
#include "world/levels/themes.h"

#include <algorithm>
#include <span>

namespace vrk {
namespace {

using namespace CavesTile;

// The fenced rock faces, 121 to 129, lie outside this range. IsFence sees only fences across the
// floor, their joined ends and their gates.
constexpr NumberRange Fences{130, 152};
constexpr uint8_t FencedCorner = 125;

// A straight rock face and its fenced forms.
struct FencedFace {
    Point step;
    uint8_t face;
    uint8_t first;
    std::array<uint8_t, 2> middle; // by a coin
    uint8_t last;
};

// A run of four top faces becomes 127, two middles and 128. A run of two has no middle.
constexpr FencedFace FaceAlongX = {Right, TopFace, 127, {129, 126}, 128};
constexpr FencedFace FaceAlongY = {Below, LeftFace, 123, {124, 121}, 122};

// What a fence across the floor can begin or end on, and what that becomes.
struct Anchor {
    uint8_t tile;
    // Replaces the anchor once a fence is joined to it, so that a fence crossing another leaves
    // FenceCrossing.
    uint8_t joined;
    bool atStart;
    bool atEnd;
};

struct FenceAxis {
    Point step;
    std::array<uint8_t, 2> fence; // by a coin
    std::array<Anchor, 6> anchors;
    uint8_t gate;
    // At least one neighbour of a gate, before or after it on the axis, must be one of these, or
    // HangGates takes it down.
    std::array<uint8_t, 7> gateposts;
};

// clang-format off
constexpr FenceAxis AlongX = {
    Right, {136, FenceX},
    {{{LeftFace,  130,           true,  false},
      {121,       132,           true,  false},
      {124,       132,           true,  false},
      {RightFace, 140,           false, true},
      {135,       FenceCrossing, true,  true},
      {FenceY,    FenceCrossing, true,  true}}},
    GateX, {130, 132, 133, FenceX, 136, FenceCrossing, 140}};

constexpr FenceAxis AlongY = {
    Below, {FenceY, 135},
    {{{TopFace,    131,           true,  false},
      {126,        133,           true,  false},
      {129,        133,           true,  false},
      {BottomFace, 139,           false, true},
      {FenceX,     FenceCrossing, true,  true},
      {136,        FenceCrossing, true,  true}}},
    GateY, {131, 132, 133, 135, FenceY, FenceCrossing, 139}};
// clang-format on

bool IsFence(Point position)
{
    return Fences.contains(MegaTileAt(position));
}

// Fences the face that follows `start`, if there is any.
bool FenceFaceAfter(Point start, const FencedFace &face)
{
    Point position = start + face.step;
    // A face that stands alone is left as it was, since a fence needs both a first and a last
    // piece.
    if (MegaTileAt(position) != face.face)
        return false;
    for (; MegaTileAt(position + face.step) == face.face; position += face.step)
        megaMap[position] = face.middle[Coin()];
    megaMap[position] = face.last;
    return true;
}

void FenceRockFaces()
{
    for (const Point p : PointsIn(PlanInterior)) {
        for (const FencedFace &face : {FaceAlongX, FaceAlongY}) {
            // The coin is tossed only on a matching face. If it fails, the next face of the run
            // gets its own toss, so a fence may begin partway along the rock.
            if (megaMap[p] == face.face && Coin() && FenceFaceAfter(p, face))
                megaMap[p] = face.first;
        }
        // Both neighbours are checked before the corner changes, so each of the two calls below
        // has at least one face to fence.
        if (megaMap[p] == TopLeftCorner && megaMap[p + Right] == TopFace && megaMap[p + Below] == LeftFace && Coin()) {
            megaMap[p] = FencedCorner;
            FenceFaceAfter(p, FaceAlongX);
            FenceFaceAfter(p, FaceAlongY);
        }
    }
}

const Anchor *FindAnchor(const FenceAxis &axis, int tile)
{
    const auto *anchor = std::find_if(axis.anchors.begin(), axis.anchors.end(),
                                      [&](const Anchor &candidate) { return candidate.tile == tile; });
    return anchor != axis.anchors.end() ? anchor : nullptr;
}

// How many megatiles a fence can cover from `from` on, that one included, towards its start or its end.
int MeasureFence(Point from, const FenceAxis &axis, bool towardEnd)
{
    const Point step = towardEnd ? axis.step : -axis.step;
    const Point side = Transposed(axis.step);
    int count = 0;
    // A fence on either side ends the count, which keeps parallel fences from touching. An anchor
    // that is allowed does not end it, so the count can pass through a crossing fence and go on
    // behind it.
    for (Point p = from; !IsFence(p - side) && !IsFence(p + side); p += step, count++) {
        const Anchor *anchor = FindAnchor(axis, MegaTileAt(p));
        if (MegaTileAt(p) != Floor && (anchor == nullptr || !(towardEnd ? anchor->atEnd : anchor->atStart)))
            break;
    }
    return count;
}

void TryFenceThrough(Point position, const FenceAxis &axis)
{
    // The position is in both counts, so one is taken off. With faces at x = 4 and 10, floor
    // between them and the position at 7, both counts are 4. That gives 3 before, a length of 7
    // and a start at 4.
    const int before = MeasureFence(position, axis, false) - 1;
    const int length = before + MeasureFence(position, axis, true);
    const Point start = position - axis.step * before;
    // An end that is still floor has no anchor, so the fence would stop in the open. If a fence
    // lies beside the position, both counts are 0 and the length is -1, which is rejected before
    // any megatile is read.
    if (length < 3 || megaMap[start] == Floor || megaMap[start + axis.step * (length - 1)] == Floor)
        return;

    // The gap is never at an end: with length 7 it is 1 to 5. It stays as it is, and HangGates
    // later finds it if it is floor.
    const int gap = 1 + RandomBelow(length - 2);
    for (int i = 0; i < length; i++) {
        uint8_t &tile = megaMap[start + axis.step * i];
        // MeasureFence let through only floor and known anchors, so the lookup finds an entry for
        // every megatile that is not floor.
        if (i != gap)
            tile = tile == Floor ? axis.fence[Coin()] : FindAnchor(axis, tile)->joined;
    }
}

void FenceFloors()
{
    for (const Point position : PointsIn(PlanWithoutFirstLines)) {
        if (megaMap[position] != Floor)
            continue;
        NextSeed(); // Unused, but saved games rebuild this level from its seed: the draw must stay.
        // One direction is tried for each position, by a coin that is tossed only away from theme
        // rooms. Those must have been found before the fences are built.
        if (!IsNearThemeRoom(position))
            TryFenceThrough(position, Coin() ? AlongX : AlongY);
    }
}

bool IsBetweenFences(Point position, const FenceAxis &axis)
{
    return IsFence(position - axis.step) && IsFence(position + axis.step);
}

bool HasGatepost(Point gate, const FenceAxis &axis)
{
    // Being between two fences is not enough. For a gate along x, FenceY on both sides passes
    // IsBetweenFences but is not among the posts.
    return std::any_of(axis.gateposts.begin(), axis.gateposts.end(), [&](int post) {
        return MegaTileAt(gate - axis.step) == post || MegaTileAt(gate + axis.step) == post;
    });
}

void HangGates()
{
    for (const Point position : PointsIn(WholePlan)) {
        for (const FenceAxis *axis : {&AlongX, &AlongY}) {
            if (megaMap[position] == Floor && IsBetweenFences(position, *axis))
                megaMap[position] = axis->gate;
        }
    }
    // The second sweep waits until all gates hang, because a gate counts as a fence for its
    // neighbours. Gates that fail the test become floor again.
    for (const Point position : PointsIn(WholePlan)) {
        for (const FenceAxis *axis : {&AlongX, &AlongY}) {
            if (megaMap[position] == axis->gate && !(IsBetweenFences(position, *axis) && HasGatepost(position, *axis)))
                megaMap[position] = Floor;
        }
    }
}

} // namespace

void BuildCavesFences()
{
    // The faces come first because some of their fenced forms, such as 121 and 126, are anchors
    // for the fences across the floor. Gates come last, as they fill the gaps those fences leave.
    FenceRockFaces();
    FenceFloors();
    HangGates();
}

} // namespace vrk
