/*
 * Rewrites neighbouring megatiles in megaMap by a table of rules. A counting sort first groups the
 * rules by centre, and the plan is then walked once, with ApplyRule running the group of the
 * megatile found at each position. Holds checks the old value and the extra tests, and Neighbour
 * resolves positions for both reading and writing, so the two treat the plan's edges alike.
 */
#include "world/levels/generators/join_rules.h"

#include <array>
#include <vector>

#include "world/levels/map.h"

namespace vrk {
namespace {

uint8_t *Neighbour(Point position, PlanEdges edges)
{
    if (edges == PlanEdges::ColumnsChained) {
        // One step below the bottom of column 3 the index is 4 * PlanSize, which gives (4, 0).
        // Above the top of column 0 it is -1, which stays outside the plan.
        const int index = position.x * PlanSize + position.y;
        position = {index / PlanSize, index % PlanSize};
    }
    return Plan::contains(position) ? &megaMap[position] : nullptr;
}

bool Holds(const NeighbourTest &test, Point centre, PlanEdges edges)
{
    if (test.tile == AnyTile)
        return true;
    const uint8_t *neighbour = Neighbour(centre + test.offset, edges);
    return neighbour != nullptr && *neighbour == test.tile;
}

void ApplyRule(const JoinRule &rule, Point centre, PlanEdges edges)
{
    for (const NeighbourTest &test :
         {NeighbourTest{rule.target, rule.from}, rule.when, rule.andWhen, rule.andAlsoWhen}) {
        if (!Holds(test, centre, edges))
            return;
    }
    // The target can still be outside here: with AnyTile as `from`, Holds passes without looking
    // at it.
    if (uint8_t *target = Neighbour(centre + rule.target, edges))
        *target = rule.to;
}

} // namespace

void ApplyJoinRules(std::span<const JoinRule> rules, PlanEdges edges)
{
    // The rules sorted by their centre, each tile's in their order, so that a megatile only meets its own.
    constexpr size_t TileCount = 256;
    std::array<size_t, TileCount + 1> firstOf{};
    for (const JoinRule &rule : rules)
        ++firstOf[rule.centre + 1];
    for (size_t tile = 1; tile <= TileCount; ++tile)
        firstOf[tile] += firstOf[tile - 1];
    std::vector<const JoinRule *> byCentre(rules.size());
    std::array<size_t, TileCount> placed = {};
    for (const JoinRule &rule : rules)
        byCentre[firstOf[rule.centre] + placed[rule.centre]++] = &rule;

    for (const Point centre : PointsIn(WholePlan)) {
        const uint8_t tile = megaMap[centre];
        for (size_t index = firstOf[tile]; index < firstOf[tile + 1]; ++index)
            ApplyRule(*byCentre[index], centre, edges);
    }
}

} // namespace vrk
