// The rivers of a caves level: random walks from the shore of a pool that happen to end at a rock face.
#include "world/levels/generators/caves.h"
#include "world/levels/generators/plan.h"
#include "world/levels/pieces.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vrk {
namespace {

using namespace CavesTile;

constexpr int MaxRivers = 4;
constexpr int MaxRiverTries = 200;
constexpr int SourceSearches = 100;
constexpr int BridgeTries = 30;
constexpr size_t MinRiverLength = 7;
constexpr size_t MaxRiverLength = 100;

// In the order in which a blocked river tries them.
enum Heading : uint8_t { Up, Down, Rightward, Leftward, HeadingCount, NoHeading = HeadingCount };

struct HeadingDef {
    Point step;
    Heading opposite;
    uint8_t shore; // the shore of a pool that faces this way
    uint8_t mouth; // that shore with a river leaving it
    uint8_t straight;
    uint8_t rockFace;                               // the face that lies ahead
    uint8_t sink;                                   // that face with the river entering it
    std::array<uint8_t, HeadingCount + 1> bendFrom; // by the heading before; 0 none
};

// clang-format off
constexpr std::array<HeadingDef, HeadingCount> Headings = {{
    {Above, Down,      26, 38, RiverY, TopFace,    24, { 0,  0, 22, 21}},
    {Below, Up,        27, 41, RiverY, BottomFace, 42, { 0,  0, 20, 19}},
    {Right, Leftward,  28, 39, RiverX, RightFace,  43, {19, 21,  0,  0}},
    {Left,  Rightward, 25, 40, RiverX, LeftFace,   23, {20, 22,  0,  0}},
}};
// clang-format on

constexpr NumberRange Shores{25, 28};

struct RiverTile {
    Point position;
    uint8_t tile;
};

using River = std::vector<RiverTile>;

// The first shore from a random position on, in reading order.
std::optional<Point> RandomShore()
{
    const auto [x, y] = RandomPointIn(WholePlan);
    for (int index = y * PlanSize + x; index < PlanSize * PlanSize; index++) {
        const Point position{index % PlanSize, index / PlanSize};
        if (Shores.contains(megaMap[position]))
            return position;
    }
    return std::nullopt;
}

Heading HeadingFromShore(Point shore)
{
    const auto *def = std::find_if(Headings.begin(), Headings.end(),
                                   [&](const HeadingDef &heading) { return heading.shore == megaMap[shore]; });
    return static_cast<Heading>(def - Headings.begin());
}

Heading NextHeading(Heading heading)
{
    return static_cast<Heading>((heading + 1) % HeadingCount);
}

// Extends the river until it is boxed in or too long; returns the heading tried last.
Heading WalkRiver(River &river, Heading outward, Heading &previous)
{
    const Heading backToPool = Headings[outward].opposite;
    Heading backFromBend = NoHeading;
    Heading heading = outward;
    for (int tried = 0; tried < HeadingCount && river.size() < MaxRiverLength;) {
        heading = tried == 0 ? static_cast<Heading>(RandomBelow(HeadingCount)) : NextHeading(heading);
        for (tried++; heading == backToPool || heading == backFromBend; tried++)
            heading = NextHeading(heading);

        const HeadingDef &def = Headings[heading];
        const Point next = river.back().position + def.step;
        if (MegaTileAt(next) != Floor)
            continue;
        if (const uint8_t bend = def.bendFrom[previous]; bend != 0) {
            if (river.size() > 1)
                river.back().tile = bend;
            backFromBend = def.opposite;
        }
        river.push_back({next, static_cast<uint8_t>(def.straight + Coin())});
        previous = heading;
        tried = 0;
    }
    return heading;
}

bool TryBridge(River &river)
{
    RiverTile &span = river[RandomBelow(static_cast<int>(river.size()))];
    const bool alongX = NumberRange{RiverX, RiverX + 1}.contains(span.tile);
    if (!alongX && !NumberRange{RiverY, RiverY + 1}.contains(span.tile))
        return false;

    const Point across = alongX ? Below : Right;
    for (const Point bank : {span.position - across, span.position + across}) {
        const bool flooded = std::any_of(river.begin(), river.end(), [&](RiverTile t) { return t.position == bank; });
        if (flooded || MegaTileAt(bank) != Floor)
            return false;
    }
    span.tile = alongX ? BridgeOverRiverX : BridgeOverRiverY;
    return true;
}

bool TryRiverFrom(Point shore, Heading &previous)
{
    const Heading outward = HeadingFromShore(shore);
    River river = {{shore, Headings[outward].mouth}};
    const HeadingDef &last = Headings[WalkRiver(river, outward, previous)];

    const Point sink = river.back().position + last.step;
    if (MegaTileAt(sink) != last.rockFace || MegaTileAt(sink + last.step) != Rock || river.size() < MinRiverLength)
        return false;
    if (const uint8_t bend = last.bendFrom[previous]; bend != 0)
        river.back().tile = bend;

    for (int tried = 0; tried < BridgeTries; tried++) {
        if (!TryBridge(river))
            continue;
        river.push_back({sink, last.sink});
        for (const RiverTile &part : river)
            megaMap[part.position] = part.tile;
        return true;
    }
    return false;
}

} // namespace

void CreateCavesRiver()
{
    Heading previous = NoHeading; // Carries over from one river to the next. Stored seeds rely on it.
    int rivers = 0;
    for (int tried = 0; tried < MaxRiverTries && rivers < MaxRivers; tried++) {
        std::optional<Point> shore;
        int searches = 0;
        for (; !shore && searches < SourceSearches; searches++)
            shore = RandomShore();
        if (shore && searches == SourceSearches)
            return;
        if (shore && TryRiverFrom(*shore, previous))
            rivers++;
    }
}

} // namespace vrk
