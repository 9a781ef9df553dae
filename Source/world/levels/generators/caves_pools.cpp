// Lava pools: small pockets of rock that the cave encloses.
#include "world/levels/generators/caves.h"
#include "world/levels/generators/plan.h"
#include "world/levels/pieces.h"

#include <algorithm>
#include <vector>

namespace vrk {
namespace {

using namespace CavesTile;

constexpr size_t MinPocket = 5;
constexpr size_t MaxPocket = 40;
constexpr int LavaPercent = 25;
constexpr uint8_t Lava = 33;
constexpr NumberRange LavaShapes{25, 41};

// For each rock shape, the sides on which its pocket goes on: bits 3 to 0 along the edge, in the order of `Sides`, and
// bits 7 to 4 into the rock. The second table is for a shape that was reached along the edge.
constexpr std::array<Point, 4> Sides = {Above, Below, Right, Left};
constexpr std::array<uint8_t, 16> cavesSpawnTable = {0, 10, 3, 5, 12, 6, 9, 0, 0, 18, 3, 6, 9, 10, 5, 0};
constexpr std::array<uint8_t, 16> cavesSpawnEdgeTable = {0, 10, 67, 5, 44, 6, 9, 0, 0, 28, 131, 6, 9, 10, 5, 0};

// The lava form of each rock shape; 0 none.
constexpr std::array<uint8_t, 16> cavesLavaTable = {0, 35, 26, 36, 25, 29, 34, 7, 33, 28, 27, 37, 32, 31, 30, 0};

// Collects a pocket, and stops as soon as it proves too large or touches something other than rock.
class Pocket {
public:
    explicit Pocket(Point start) : tiles_{start}
    {
        enclosed_ = !(start.x + 1 >= PlanSize || CheckCavesSpawn(start + Right) || //
                      start.x <= 1 || CheckCavesSpawn(start + Left) ||             //
                      start.y + 1 >= PlanSize || CheckCavesSpawn(start + Below) || //
                      start.y <= 1 || CheckCavesSpawn(start + Above));
    }

    bool enclosed() const { return enclosed_; }
    const std::vector<Point> &tiles() const { return tiles_; }

private:
    enum class Visit : uint8_t { Leaks, Known, New };

    Visit visit(Point position)
    {
        if (tiles_.size() > MaxPocket || !Plan::contains(position))
            return Visit::Leaks;
        if (std::find(tiles_.begin(), tiles_.end(), position) != tiles_.end())
            return Visit::Known;
        if (megaMap[position] > LastRockShape)
            return Visit::Leaks;
        tiles_.push_back(position);
        return Visit::New;
    }

    bool leaksOnSides(Point position, int sideBits, bool (Pocket::*leaks)(Point))
    {
        for (size_t i = 0; i < Sides.size(); i++) {
            if ((sideBits & (8 >> i)) != 0 && (this->*leaks)(position + Sides[i]))
                return true;
        }
        return false;
    }

    bool CheckCavesSpawn(Point position)
    {
        if (const Visit result = visit(position); result != Visit::New)
            return result == Visit::Leaks;
        if (megaMap[position] != Rock)
            return leaksOnSides(position, cavesSpawnTable[megaMap[position]], &Pocket::CheckCavesSpawnEdge);
        return CheckCavesSpawn(position + Right) || CheckCavesSpawn(position + Left)
               || CheckCavesSpawn(position + Below) || CheckCavesSpawn(position + Above);
    }

    bool CheckCavesSpawnEdge(Point position)
    {
        if (const Visit result = visit(position); result != Visit::New)
            return result == Visit::Leaks;
        const int sides = cavesSpawnEdgeTable[megaMap[position]];
        return leaksOnSides(position, sides, &Pocket::CheckCavesSpawnEdge)
               || leaksOnSides(position, sides >> 4, &Pocket::CheckCavesSpawn);
    }

    std::vector<Point> tiles_;
    bool enclosed_;
};

bool TryPoolAt(Point start)
{
    const Pocket pocket(start);
    const bool lucky = RandomBelow(100) < LavaPercent;
    if (!lucky || !pocket.enclosed() || pocket.tiles().size() < MinPocket)
        return false;
    for (const Point position : pocket.tiles()) {
        if (const uint8_t lava = cavesLavaTable[megaMap[position]]; lava != 0)
            megaMap[position] = lava;
    }
    return true;
}

void MeltSurroundedRock()
{
    for (const Point position : PointsIn(PlanInterior)) {
        if (megaMap[position] != Rock)
            continue;
        int lavaAround = 0;
        for (const Point neighbour : PointsAround(position, 1))
            lavaAround += LavaShapes.contains(megaMap[neighbour]);
        if (lavaAround == 8)
            megaMap[position] = Lava;
    }
}

} // namespace

bool CreateCavesPools()
{
    bool lavaFound = false;
    for (const Point position : PointsIn(WholePlan)) {
        if (megaMap[position] == Rock && TryPoolAt(position))
            lavaFound = true;
    }
    if (lavaFound)
        MeltSurroundedRock();
    return lavaFound;
}

} // namespace vrk
