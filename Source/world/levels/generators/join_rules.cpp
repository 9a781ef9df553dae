#include "world/levels/generators/join_rules.h"

#include "world/levels/map.h"

namespace vrk {
namespace {

uint8_t *Neighbour(Point position, PlanEdges edges)
{
    if (edges == PlanEdges::ColumnsChained) {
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
    if (uint8_t *target = Neighbour(centre + rule.target, edges))
        *target = rule.to;
}

} // namespace

void ApplyJoinRules(std::span<const JoinRule> rules, PlanEdges edges)
{
    for (const Point centre : PointsIn(WholePlan)) {
        const uint8_t tile = megaMap[centre];
        for (const JoinRule &rule : rules) {
            if (rule.centre == tile)
                ApplyRule(rule, centre, edges);
        }
    }
}

} // namespace vrk
