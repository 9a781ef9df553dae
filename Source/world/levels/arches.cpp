/*
 * Looks up the piece of each given cell in a table for the level type and writes the arch frame to
 * `archMap`, or 0 if the table has none. The public functions differ in the table they pass to
 * `SetArches`, and the catacombs add a second pass for arches that reach over neighbouring cells.
 * `pieceMap` must hold its pieces beforehand.
 */
#include "world/levels/arches.h"

#include "world/levels/map.h"

#include <span>

namespace vrk {
namespace {

struct Arch {
    int piece;
    int8_t frame;
};

// An archway of the catacombs covers the two cells after its post.
struct WideArch {
    int piece;
    Point step;
    int8_t frames[2];
};

// clang-format off
constexpr Arch TownArches[] = {
    {360, 1}, {358, 2}, {129, 6}, {130, 7}, {128, 8}, {117, 9}, {157, 10}, {158, 11}, {156, 12}, {162, 13}, {160, 14},
    {214, 15}, {212, 16}, {217, 17}, {216, 18},
};

constexpr Arch CathedralArches[] = {
    {12, 1}, {71, 1}, {211, 1}, {321, 1}, {341, 1}, {418, 1},
    {11, 2}, {249, 2}, {325, 2}, {331, 2}, {344, 2}, {421, 2},
    {255, 4},
    {259, 5},
};

constexpr Arch CatacombsArches[] = {
    {13, 5}, {178, 5}, {541, 5}, {551, 5},
    {17, 6}, {542, 6}, {553, 6},
};

constexpr WideArch CatacombsWideArches[] = {
    {132, {0, 1}, {2, 1}},
    {135, {1, 0}, {3, 4}},
    {139, {1, 0}, {3, 4}},
};
// clang-format on

void SetArches(Rect cells, std::span<const Arch> arches)
{
    for (const Point cell : PointsIn(cells)) {
        archMap[cell] = 0;
        for (const Arch &arch : arches) {
            if (arch.piece == pieceMap[cell])
                archMap[cell] = arch.frame;
        }
    }
}

void SetWideArch(Point post, const WideArch &arch)
{
    // A post with piece 132 at (10, 10) puts frame 2 at (10, 11) and frame 1 at (10, 12); this
    // leaves the post's own cell alone.
    Point cell = post;
    for (const int8_t frame : arch.frames) {
        cell += arch.step;
        if (IsOnMap(cell))
            archMap[cell] = frame;
    }
}

} // namespace

void SetTownSpecialTiles(Rect cells)
{
    SetArches(cells, TownArches);
}

void SetCathedralSpecialTiles(Rect cells)
{
    SetArches(cells, CathedralArches);
}

void SetCatacombSpecialTiles(Rect cells)
{
    SetArches(cells, CatacombsArches);
    // A separate pass, since `SetArches` zeroes every cell it visits and would wipe frames written
    // ahead of it.
    for (const Point cell : PointsIn(cells)) {
        for (const WideArch &arch : CatacombsWideArches) {
            if (arch.piece == pieceMap[cell])
                SetWideArch(cell, arch);
        }
    }
}

} // namespace vrk
