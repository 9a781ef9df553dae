// Every machine must find the same path, so the wrapping 8-bit costs, the estimate that is too high,
// the order of the neighbours and the way ties fall all have to stay as they are.
#include "world/players/path.h"

#include <cstdlib>

#include "world/levels/map.h"

namespace vrk {
namespace {

constexpr int StraightCost = 2;
constexpr int DiagonalCost = 3;

// The start, and the cells that one search may reach.
constexpr int MaxPathNodes = 298;

constexpr Point pathNeighbours[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};

// clang-format off
// By (dy + 1, dx + 1).
constexpr PathStep pathStepCodes[3][3] = {
    {PathStep::North,     PathStep::NorthEast, PathStep::East},
    {PathStep::NorthWest, PathStep::None,      PathStep::SouthEast},
    {PathStep::West,      PathStep::SouthWest, PathStep::South},
};
// clang-format on

struct PathNode {
    int8_t total;
    int8_t estimate;
    int8_t cost;
    bool closed;
    Point cell;
    PathNode *parent;
    std::array<PathNode *, DirectionCount> children;
    int childCount;
    PathNode *next; // In the open list.
};

std::array<PathNode, MaxPathNodes> pathNodes;

// The node of each cell. An entry counts only if it is below the search's node count and points back at the cell,
// so the grid never needs clearing.
Grid<uint16_t> nodeOfCell;

// Taken depth first, the pending nodes are the siblings along one chain of improvements.
std::array<PathNode *, MaxPathNodes * DirectionCount> improvedNodes;

int8_t CostVia(const PathNode &from, Point to)
{
    return static_cast<int8_t>(from.cost + (from.cell.x == to.x || from.cell.y == to.y ? StraightCost : DiagonalCost));
}

void Link(PathNode &node, PathNode &parent)
{
    node.parent = &parent;
    node.cost = CostVia(parent, node.cell);
    node.total = static_cast<int8_t>(node.cost + node.estimate);
}

bool TakeShortcut(PathNode &node, PathNode &via)
{
    if (CostVia(via, node.cell) >= node.cost || !PathDiagonalOK(via.cell, node.cell))
        return false;
    Link(node, via);
    return true;
}

void PassOnShortcut(PathNode &first)
{
    size_t pending = 0;
    improvedNodes[pending++] = &first;
    while (pending > 0) {
        PathNode &node = *improvedNodes[--pending];
        for (int i = 0; i < node.childCount; i++) {
            if (TakeShortcut(*node.children[i], node) && pending < improvedNodes.size())
                improvedNodes[pending++] = node.children[i];
        }
    }
}

class PathSearch {
public:
    PathSearch(CellTest canStand, int walker, Point destination)
        : canStand_(canStand), walker_(walker), destination_(destination)
    {
    }

    // The destination's node, or null.
    const PathNode *run(Point start)
    {
        PathNode *current = &addNode(start);
        while (current->cell != destination_) {
            current->closed = true;
            if (!expand(*current) || open_ == nullptr)
                return nullptr;
            current = open_;
            open_ = current->next;
        }
        return current;
    }

private:
    PathNode &addNode(Point cell)
    {
        nodeOfCell[cell] = static_cast<uint16_t>(nodeCount_);
        PathNode &node = pathNodes[nodeCount_++];
        node = {};
        node.cell = cell;
        node.estimate =
            static_cast<int8_t>(2 * (std::abs(cell.x - destination_.x) + std::abs(cell.y - destination_.y)));
        return node;
    }

    PathNode *findNode(Point cell) const
    {
        const int index = nodeOfCell[cell];
        return index < nodeCount_ && pathNodes[index].cell == cell ? &pathNodes[index] : nullptr;
    }

    void insertOpen(PathNode &node)
    {
        PathNode **place = &open_;
        while (*place != nullptr && (*place)->total < node.total)
            place = &(*place)->next;
        node.next = *place;
        *place = &node;
    }

    bool mayStep(Point from, Point to) const
    {
        if (!IsOnMap(to))
            return false;
        return canStand_(walker_, to) ? PathDiagonalOK(from, to) : to == destination_;
    }

    // False when the nodes have run out.
    bool expand(PathNode &current)
    {
        for (const Point step : pathNeighbours) {
            const Point cell = current.cell + step;
            if (!mayStep(current.cell, cell))
                continue;
            PathNode *node = findNode(cell);
            if (node == nullptr) {
                if (nodeCount_ == MaxPathNodes)
                    return false;
                node = &addNode(cell);
                Link(*node, current);
                insertOpen(*node);
            }
            current.children[current.childCount++] = node;
            if (TakeShortcut(*node, current) && node->closed)
                PassOnShortcut(*node);
        }
        return true;
    }

    CellTest canStand_;
    int walker_;
    Point destination_;
    PathNode *open_ = nullptr;
    int nodeCount_ = 0;
};

// 0 for a chain that is too long. Wrapped costs can tie it into a loop, so it is not followed to its end.
int CountLinks(const PathNode &last)
{
    int links = 0;
    for (const PathNode *node = &last; node->parent != nullptr; node = node->parent) {
        if (++links > MaxPathLength)
            return 0;
    }
    return links;
}

} // namespace

Direction PathStepDirection(PathStep step)
{
    constexpr Direction directions[] = {Direction::NorthEast, Direction::NorthWest, Direction::SouthEast,
                                        Direction::SouthWest, Direction::North,     Direction::East,
                                        Direction::South,     Direction::West};
    return directions[ToInt(step) - ToInt(PathStep::NorthEast)];
}

bool PathDiagonalOK(Point from, Point to)
{
    return from.x == to.x || from.y == to.y || (!IsCellSolid({from.x, to.y}) && !IsCellSolid({to.x, from.y}));
}

int SearchPath(CellTest canStand, int walker, Point start, Point destination, WalkPath &steps)
{
    if (!IsOnMap(start) || !IsOnMap(destination) || CellDistance(start, destination) > MaxPathLength)
        return 0;
    const PathNode *node = PathSearch(canStand, walker, destination).run(start);
    if (node == nullptr)
        return 0;

    const int length = CountLinks(*node);
    for (int i = length - 1; i >= 0; i--, node = node->parent) {
        const Point step = node->cell - node->parent->cell;
        steps[i] = pathStepCodes[step.y + 1][step.x + 1];
    }
    return length;
}

} // namespace vrk
