#include "world/town_ground.h"

#include "base/enum_array.h"
#include "core/noise.h"
#include "world/shapes.h"

namespace vrk::datagen::world {
namespace {

constexpr Vec Square{61, 69.5, 0};
constexpr double SquareRadius = 5.8;

// clang-format off
const std::vector<Point> Paths[] = {
    {{61, 69}, {70, 69}, {76, 68}, {76, 66}},                              // to the hero's hut
    {{59, 66}, {59, 52}, {60, 45}, {52, 40}, {40, 38}, {30, 35}, {26, 33}, {26, 30}}, // to the chapel
    {{52, 40}, {50, 32}, {49, 23}},                                        // to the mausoleum
    {{60, 45}, {70, 37}, {76, 27}, {79, 21}},                              // to the witch
    {{58, 69}, {50, 68}, {40, 68}, {30, 66}, {22, 69}, {19, 70}},          // to the mine
    {{30, 66}, {22, 58}, {13, 54}},                                        // to the boy
    {{59, 73}, {57, 78}, {55, 79}},                                        // to the healer
    {{64, 73}, {70, 78}, {71, 83}},                                        // to the shore
    {{59, 63}, {54, 62}},                                                  // to the tavern
    {{60, 64}, {63, 62}},                                                  // to the smithy
};
// clang-format on

// The map ends at 96, and the view must never reach that far.
bool IsLake(Point corner)
{
    constexpr Point Shore{85, 86};
    constexpr int Landing = 71; // someone stands here, at the water's edge
    const double bayAlongX = 3.5 * SmoothNoise(corner.x / 7.0F, 0, 5) * Progress(std::abs(corner.x - Landing), 3, 8);
    const double bayAlongY = 3.5 * SmoothNoise(0, corner.y / 7.0F, 6) * Progress(std::abs(corner.y - 19), 5, 10);
    return corner.y >= Shore.y - std::floor(bayAlongX) || corner.x >= Shore.x - std::floor(bayAlongY)
           || corner.x + corner.y > 162 + 5 * SmoothNoise((corner.x - corner.y) / 3.0F, 0, 7);
}

Terrain TerrainAt(Point corner)
{
    const Vec here(corner.x, corner.y, 0);
    if (IsLake(corner))
        return Terrain::Water;
    if ((here - Square).length() < SquareRadius)
        return Terrain::Paving;
    for (const std::vector<Point> &path : Paths) {
        for (size_t i = 1; i < path.size(); ++i) {
            if (Rod(Vec(path[i - 1].x, path[i - 1].y, 0), Vec(path[i].x, path[i].y, 0), 1.15).distance(here) < 0)
                return Terrain::Path;
        }
    }
    return Terrain::Grass;
}

// From -0.5 to 0.5. Different for each seed, but the same along the edges of the cell.
double Mottle(const Spot &spot, int frequency)
{
    const double edge = 0.5 - std::max(std::abs(spot.at.x - 0.5), std::abs(spot.at.y - 0.5));
    return Lerp(SolidNoise(spot.at, frequency, 0, 1), SolidNoise(spot.at, frequency, spot.seed, 1), Ease(edge, 0, 0.15))
           - 0.5;
}

Paint Grass(const Spot &spot)
{
    // Blades stand up, so they are drawn in the screen's terms.
    const int column = Floor((spot.at.x - spot.at.y) * 32);
    const auto row = static_cast<int>((spot.at.x + spot.at.y) * 16 + 3 * WhiteNoise(column, 0, spot.seed));
    const double blade = WhiteNoise(column, row / 3, spot.seed);
    const bool blooms = spot.seed % 16 >= 14 && WhiteNoise(column / 2, row, spot.seed) > 0.985;
    if (blooms)
        return {spot.seed % 2 == 0 ? ramp::Yellow : ramp::Violet, 0.85};
    return {ramp::Floor, 0.6 + 0.16 * blade + 0.11 * Mottle(spot, 3) + 0.08 * Mottle(spot, 7)};
}

Paint Earth(const Spot &spot)
{
    const double grit = Mottle(spot, 14);
    return grit > 0.42 ? Paint{ramp::Wall, 0.7} : Paint{ramp::Trim, 0.66 + 0.1 * Mottle(spot, 3) + 0.13 * grit};
}

Paint Paving(const Spot &spot)
{
    // At half size the pattern repeats with every cell.
    const Spot shrunk{spot.at * MegaTileSide, spot.normal, spot.seed};
    Stone stone = RubbleStone(shrunk, 3);
    stone.margin /= MegaTileSide;
    return Dressed(stone, shrunk, ramp::Wall, 0.62, 0.2);
}

Paint Ripples(const Spot &spot)
{
    const double crest = Wave((spot.at.x + spot.at.y) * 2 + 1.1 * Mottle(spot, 2));
    return {ramp::Water, 0.58 + 0.04 * crest + (crest > 0.9 && Mottle(spot, 4) > 0.12 ? 0.17 : 0)};
}

} // namespace

CellTerrain TerrainOf(Point cell)
{
    return {TerrainAt(cell), TerrainAt(cell + Point{1, 0}), TerrainAt(cell + Point{0, 1}),
            TerrainAt(cell + Point{1, 1})};
}

Surface GroundSurface(CellTerrain corners)
{
    return [corners](const Spot &spot) {
        EnumArray<Terrain, double> share{};
        for (int corner = 0; corner < 4; ++corner)
            share[corners[corner]] +=
                (corner % 2 != 0 ? spot.at.x : 1 - spot.at.x) * (corner / 2 != 0 ? spot.at.y : 1 - spot.at.y);
        const double ragged = 0.3 * Mottle(spot, 3) + 0.35 * Mottle(spot, 12);
        const double wet = share[Terrain::Water] + 0.4 * ragged;
        if (wet > 0.55) {
            Paint water = Ripples(spot);
            water.tone += 0.2 * (1 - Progress(wet, 0.55, 0.85));
            return water;
        }
        if (share[Terrain::Paving] + 0.5 * ragged > 0.55)
            return Paving(spot);
        const double bare = share[Terrain::Path] + 1.4 * (share[Terrain::Paving] + share[Terrain::Water]) + ragged;
        return bare > 0.45 ? Earth(spot) : Grass(spot);
    };
}

} // namespace vrk::datagen::world
