// Which cells of the current level can be walked to.
#pragma once

#include <algorithm>
#include <vector>

#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/levels/pieces.h"
#include "world/objects/object.h"

namespace vrk {

// With every door open, and with barrels and monsters out of the way. Other objects block.
class Flood {
public:
    // Fills outward from the start with a stack of cells still to be expanded. If the start itself
    // cannot be entered, nothing is reached.
    explicit Flood(Point start)
    {
        std::vector<Point> pending;
        const auto visit = [&](Point cell) {
            // A cell is marked when it is pushed, not when it is popped, so it enters the stack at
            // most once and the loop ends.
            if (IsPassable(cell) && !std::exchange(reached_[cell], true))
                pending.push_back(cell);
        };
        for (visit(start); !pending.empty();) {
            const Point cell = pending.back();
            pending.pop_back();
            for (const Point next : PointsAround(cell, 1)) {
                // A diagonal step may not cut the corner of a wall.
                if (IsOpenPiece({next.x, cell.y}) && IsOpenPiece({cell.x, next.y}))
                    visit(next);
            }
        }
    }

    // Cells off the map count as not reached.
    bool reaches(Point cell) const { return reached_.valueOr(cell, false); }

    // For a target that itself blocks the way, such as a solid object.
    bool reachesBeside(Point cell) const
    {
        return std::ranges::any_of(AllDirections, [&](Direction direction) { return reaches(cell + direction); });
    }

private:
    static bool IsDoorPiece(int piece)
    {
        // Door pieces are told apart by level type, and level types not listed have none.
        switch (levelType) {
        case LevelType::Cathedral:
            return IsAnyOf(piece, {CathedralPiece::ClosedDoor1, CathedralPiece::ClosedDoor2});
        case LevelType::Catacombs:
            return IsAnyOf(piece, {CatacombsPiece::Doorway1, CatacombsPiece::Doorway2, CatacombsPiece::ClosedDoor1,
                                   CatacombsPiece::ClosedDoor2});
        case LevelType::Caves:
            return IsAnyOf(piece, {CavesPiece::ClosedDoor1, CavesPiece::ClosedDoor2});
        default:
            return false;
        }
    }

    // Judges the piece alone, so an object at the corner does not stop a diagonal step. Piece 0
    // counts as closed, and IsOnMap must come before the lookups.
    static bool IsOpenPiece(Point cell)
    {
        return IsOnMap(cell) && pieceMap[cell] != 0 && (!IsCellSolid(cell) || IsDoorPiece(pieceMap[cell]));
    }

    static bool IsPassable(Point cell)
    {
        const DungeonObject *object = ObjectAt(cell);
        return IsOpenPiece(cell) && (object == nullptr || !object->solid || object->isBarrel());
    }

    Grid<bool> reached_{};
};

} // namespace vrk
