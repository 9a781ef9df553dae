// The caves: low crags, lava, and the timber that miners left. Each corner of a megatile is rock, lava or floor, and
// decides the cell that lies in it.
#include "core/noise.h"
#include "world/levels.h"
#include "world/stairs.h"

namespace vrk::datagen::world {
namespace {

constexpr int LastMegaTile = 156;
// Nothing in the caves turns see-through, so the rock stays lower than a hero.
constexpr double RockHeight = 1.15;

// Corners, and the cells in them.
constexpr int T = 8;
constexpr int R = 4;
constexpr int L = 2;
constexpr int B = 1;
// The map reader builds the same sums by doubling and adding in the order top, right, left,
// bottom, so rock at the top and left is 8 + 2 = 10 in both places. A change to one side alone
// would pick the wrong megatiles.
constexpr int All = T | R | L | B;
constexpr std::pair<int, Point> CornerCells[] = {{T, TopCell}, {R, RightCell}, {L, LeftCell}, {B, BottomCell}};

// The ways from the middle of a megatile, or of its top cell, to its neighbours.
using Arms = std::vector<Vec>;
constexpr Vec Left{-1, 0, 0};
constexpr Vec Right{1, 0, 0};
constexpr Vec Up{0, -1, 0};
constexpr Vec Down{0, 1, 0};

// Maps look a megatile up by its two corner sums alone, and the first match in the table wins. So
// bare rock or bare lava has to stand above the entries that add a stream, a fence or shoring to
// the same corners: 9 comes before 23, 121 and 130.
struct CaveTile {
    Numbers numbers;
    int rock = 0;
    int lava = 0;
    Arms stream{};
    Arms fence{};
    bool shored = false;
};

// clang-format off
const std::vector<CaveTile> CaveTiles = {
    {{{8}, {84}, {86}, {89, 90}, {92}, {95, 100}}, All},
    {{{9}, {68}, {109}}, T | L},
    {{{10}, {69}, {88}, {94}, {110}}, T | R},
    {{{2}, {102}}, L | B},
    {{{4}, {104}}, R | B},
    {{{11}, {87}, {93}}, T | R | L},
    {{{1}}, T | L | B},
    {{{3}, {103}}, T | R | B},
    {{{6}, {105}}, R | L | B},
    {{{12}}, T}, {{{13}}, R}, {{{14}}, L}, {{{5}}, B},

    {{{33}}, 0, All},
    {{{28}}, 0, T | L}, {{{27}}, 0, T | R}, {{{26}}, 0, L | B}, {{{25}}, 0, R | B},
    {{{37}}, 0, T | R | L}, {{{35}}, 0, T | L | B}, {{{36}}, 0, T | R | B}, {{{34}}, 0, R | L | B},
    {{{32}}, 0, T}, {{{31}}, 0, R}, {{{30}}, 0, L}, {{{29}}, 0, B},

    {{{15, 16}, {44}}, 0, 0, {Left, Right}},
    {{{17, 18}, {45}}, 0, 0, {Up, Down}},
    {{{19}}, 0, 0, {Right, Down}}, {{{20}}, 0, 0, {Left, Down}}, {{{21}}, 0, 0, {Right, Up}}, {{{22}}, 0, 0, {Left, Up}},
    {{{23}}, T | L, 0, {Right}}, {{{24}}, T | R, 0, {Down}}, {{{42}}, L | B, 0, {Up}}, {{{43}}, R | B, 0, {Left}},
    {{{39}}, 0, T | L, {Left, Right}}, {{{41}}, 0, T | R, {Up, Down}},
    {{{38}}, 0, L | B, {Up, Down}}, {{{40}}, 0, R | B, {Left, Right}},

    {{{121, 124}}, T | L, 0, {}, {}, true},
    {{{126, 129}}, T | R, 0, {}, {}, true},
    {{{125}}, T | R | L, 0, {}, {}, true},
    {{{130}, {132}}, T | L, 0, {}, {Right}},
    {{{131}, {133}}, T | R, 0, {}, {Down}},
    {{{139}}, L | B, 0, {}, {Up, Down}},
    {{{140}}, R | B, 0, {}, {Left, Right}},
    {{{134}, {136}}, 0, 0, {}, {Left, Right}},
    {{{135}, {137}}, 0, 0, {}, {Up, Down}},
    {{{138}}, 0, 0, {}, {Left, Right, Up, Down}},
    {{{150}}, 0, 0, {}, {Right, Down}},
    {{{151}}, 0, 0, {}, {Left, Down}},
    {{{152}}, 0, 0, {}, {Up, Right}},
};
// clang-format on

constexpr int BridgeAcrossX = 44;
constexpr int BridgeAcrossY = 45;

// 1 in the given corners and 0 in the others. Neighbours agree along the edge between them.
double CornerField(int corners, Vec point)
{
    const double u = Ease(point.x, 0, MegaTileSide);
    const double v = Ease(point.y, 0, MegaTileSide);
    const auto at = [corners](int corner) { return (corners & corner) != 0 ? 1.0 : 0.0; };
    // With T and L given, both inner blends come to 1 - u, so the field falls from 1 to 0 along x
    // and doesn't change along y: a face that runs along y.
    return Lerp(Lerp(at(T), at(R), u), Lerp(at(L), at(B), u), v);
}

Paint CaveFloor(const Spot &spot)
{
    const Stone pebble = RubbleStone(spot, 9);
    const double stony = Blotch(spot, 1.3);
    // The blotch sets how many stones lie loose: at 0.5 those with a chance below 0.025 show, so
    // pebbles gather in patches.
    if (pebble.chance < 0.05 * stony && pebble.margin > 0.025)
        return {ramp::Wall, 0.66 + 0.16 * pebble.relief};
    if (RubbleStone(spot, 4).margin < 0.03 * (stony + Grain(spot, 3) - 0.2))
        return {ramp::Floor, 0.55};
    return {ramp::Floor, 0.72 + 0.1 * Grain(spot, 3) + 0.08 * Grain(spot, 8) + 0.12 * Grain(spot, 18) - 0.05 * stony};
}

Paint Crag(const Spot &spot)
{
    const double strata = Wave(spot.at.z * 3.3 + 0.9 * Grain(spot, 2));
    const double top = Progress(spot.at.z, RockHeight - 0.3, RockHeight - 0.05);
    const double side = 0.8 + 0.06 * strata;
    const Stone facet = RubbleStone(spot, 4);
    const double cleft = facet.margin < 0.025 ? -0.13 : 0.04 * facet.relief;
    return {ramp::Wall, Lerp(side, 0.33, top * Progress(spot.normal.z, 0.6, 0.95)) + cleft + 0.12 * Grain(spot, 12)};
}

Shape Rock(int corners, uint32_t seed)
{
    const Box bounds{{0, 0, 0}, {MegaTileSide, MegaTileSide, RockHeight + 0.25}};
    return {bounds, [=](Vec p) {
                const double own = Blotch({p, {0, 0, 1}, seed}, 1.5) * 0.22;
                const double lumps = 0.3 * SolidNoise(p, 2, 0, MegaTileSide) + 0.13 * SolidNoise(p, 5, 1, MegaTileSide);
                // Negative is inside. At the ground and without noise, a corner of rock gives (0.5
                // - 1) * 1.3 - 0.2 = -0.85 and one of floor 0.65 - 0.2 = 0.45. The term with p.z
                // narrows the crag as it rises, and the maximum below cuts it off at the top.
                const double side = (0.5 - CornerField(corners, p)) * 1.3 + 0.2 * p.z + lumps - 0.2 - own;
                return 0.8 * std::max(side, p.z - RockHeight + 0.6 * (lumps - own) - 0.1);
            }};
}

// How far a spot is inside the lava; negative on the bank.
double LavaDepth(const CaveTile &tile, const Spot &spot)
{
    const double ragged = 0.2 * Grain(spot, 3) + 0.1 * Grain(spot, 8);
    // Lava ends where the field is 0.62, not 0.5, which holds it back from the floor. A tile
    // without lava corners starts from -1, so that its streams alone decide.
    double depth = tile.lava != 0 ? (CornerField(tile.lava, spot.at) - 0.62) * 1.3 + ragged : -1;
    for (const Vec arm : tile.stream) {
        const Vec middle{1, 1, 0};
        // An arm is 2 long though the edge of the megatile is 1 away, so its end lies outside and
        // the stream leaves at full width. The cap of 0.12 keeps streams well under the depth of
        // 0.3 where crust stops forming.
        depth = std::max(depth, std::min(ragged - Rod(middle, middle + arm * 2, 0.3).distance(spot.at), 0.12));
    }
    return depth;
}

// Streams can be waded, and look it: they are mostly crust.
Surface LavaGround(const CaveTile &tile)
{
    return [=](const Spot &spot) {
        const double depth = LavaDepth(tile, spot);
        if (depth < 0) {
            Paint bank = CaveFloor(spot);
            bank.tone -= 0.35 * Progress(depth, -0.25, 0);
            return bank;
        }
        const Stone crust = RubbleStone(spot, 7);
        // The deeper the lava, the wider the gaps between the plates: with a chance of 1, a plate
        // begins at a margin of 0.03 at the bank and of 0.07 at depth 0.1.
        if (crust.margin > 0.03 + 0.4 * depth * crust.chance && depth < 0.3)
            return Paint{ramp::Wall, 0.22 + 0.08 * crust.relief};
        // It wells up in cells, each in its own time.
        const Stone well = RubbleStone(spot, 4);
        return Flowing(2.6 * well.margin + 0.35 * well.chance + 0.3 * Grain(spot, 3) + 0.1 * Grain(spot, 10));
    };
}

void AddStake(Scenery &scenery, Vec base, double height, double radius)
{
    scenery.add(Cylinder(base, height, radius), Timber());
    scenery.add(Cone(base + Vec{0, 0, height}, 0.16, radius, 0.01), Timber());
}

// From the middle of the top cell to the edge of the megatile.
void AddFence(Design &design, Vec arm)
{
    const Vec hub{0.5, 0.5, 0};
    const double length = arm.x + arm.y > 0 ? 1.5 : 0.5;
    // A long arm gets five stakes, from 0.375 to 1.375, and a short one gets one. The last of the
    // five stands at 1.875 and the first in the neighbour at 2.125, so the spacing of 0.25 holds
    // across the edge.
    for (double along = 0.375; along < length; along += 0.25)
        AddStake(design.scenery, hub + arm * along, 0.75 + 0.2 * WhiteNoise(static_cast<int>(along * 4), 0), 0.075);
    for (const double z : {0.25, 0.62})
        design.scenery.add(Rod(hub + Vec{0.05, 0.05, z}, hub + arm * length + Vec{0.05, 0.05, z}, 0.04), Timber());
    AddStake(design.scenery, hub, 1.05, 0.12);
    // A cell that already has a footing keeps it. Rock is added before the fences, so a fence that
    // runs into a crag doesn't turn the rock into a mere obstacle.
    design.footings.try_emplace({0, 0}, Footing::Obstacle);
    if (length > 1)
        design.footings.try_emplace({static_cast<int>(arm.x), static_cast<int>(arm.y)}, Footing::Obstacle);
}

// Props and a beam against a rock face that runs along y.
Scenery Shoring(double from)
{
    Scenery shoring;
    shoring.add(Post({0.9, 1.5, 0}, 0.09, RockHeight), Timber());
    shoring.add(Block({0.8, from, RockHeight - 0.12}, {0.99, 2, RockHeight + 0.06}), Timber());
    return shoring;
}

uint16_t AutomapOf(const CaveTile &tile)
{
    using enum AutomapShape;
    constexpr std::pair<int, AutomapShape> Outlines[] = {
        {T | L, LeftWall},  {T | R, RightWall},     {T | R | L, BothWalls},       {L | B, LeftCave},
        {R | B, RightCave}, {R | L | B, BothCaves}, {T | L | B, LeftWallAndCave}, {T | R | B, RightWallAndCave},
    };
    int blocked = tile.rock | tile.lava;
    if (blocked == All)
        return Automap(None, {AutomapFeature::Rubble});
    // A fence counts as if it were rock: Right adds T and R, Down adds T and L, the short arms
    // just T. Megatile 134, fenced to the left and right, thus shows a RightWall, and 138, fenced
    // all four ways, shows BothWalls.
    for (const Vec arm : tile.fence)
        blocked |= arm.x > 0 ? T | R : arm.y > 0 ? T | L : T;
    const auto *outline = std::ranges::find(Outlines, blocked, &std::pair<int, AutomapShape>::first);
    return Automap(outline != std::end(Outlines) ? outline->second : None);
}

void AddRock(Design &design, int corners, uint32_t seed, Point origin = {})
{
    const bool straight = corners == (T | L) || corners == (T | R);
    if (corners != 0)
        design.scenery.add(Rock(corners, seed).moved(Vec(origin.x, origin.y, 0)), Crag);
    for (const auto &[corner, cell] : CornerCells) {
        if ((corners & corner) != 0)
            design.block(origin + cell, straight ? Footing::RockFace : Footing::Rock);
    }
}

// Hands out the piece numbers that glow. Every cell that shows lava needs one: darkened, its colours turn black.
class LavaLights {
public:
    // Has to run before the design is added to the tile set, which reads the pinned numbers. In a
    // megatile with a stream, each cell whose corner isn't rock gets a number too: R and B in
    // megatile 23.
    void light(Design &design, const CaveTile &tile)
    {
        for (const auto &[corner, cell] : CornerCells) {
            if ((tile.lava & corner) == 0 && (tile.stream.empty() || (tile.rock & corner) != 0))
                continue;
            // Steps at least once, so that no number is given out twice. The loop ends at a
            // glowing number or on reaching StairsDown, and the test after it tells which of the
            // two it was.
            do
                ++lastPiece_;
            while (!CavesPiece::IsLava(lastPiece_) && lastPiece_ < CavesPiece::StairsDown);
            if (!CavesPiece::IsLava(lastPiece_))
                Fail("the caves have too many cells of lava");
            design.pin(cell, lastPiece_);
        }
    }

private:
    int lastPiece_ = 0;
};

Design CaveDesign(const CaveTile &tile, int number)
{
    Design design{.automap = AutomapOf(tile)};
    AddRock(design, tile.rock, static_cast<uint32_t>(number));
    if (tile.lava != 0 || !tile.stream.empty())
        design.ground = LavaGround(tile);
    for (const auto &[corner, cell] : CornerCells) {
        if ((tile.lava & corner) != 0)
            design.block(cell, Footing::Obstacle);
    }
    for (const Vec arm : tile.fence)
        AddFence(design, arm);
    // With rock on both sides each beam starts at 0.8, near where the two faces meet, instead of
    // at the edge of the megatile.
    if (tile.shored && (tile.rock & L) != 0)
        design.scenery.add(Shoring((tile.rock & R) != 0 ? 0.8 : 0));
    if (tile.shored && (tile.rock & R) != 0)
        design.scenery.add(Shoring((tile.rock & L) != 0 ? 0.8 : 0).transposed());
    // The names tell which way the stream runs. In megatile 45 it runs along y, so the deck spans
    // x from 0.15 to 1.85 as built; 44 needs it transposed.
    if (number == BridgeAcrossX || number == BridgeAcrossY) {
        const Shape deck = Block({0.15, 0.35, 0}, {1.85, 1.65, 0.09});
        design.scenery.add(number == BridgeAcrossY ? deck : deck.transposed(), Planks(0.75));
    }
    return design;
}

// The gate itself is an object.
Design GateDesign(Vec along, int piece)
{
    const Point cell = along.x > 0 ? RightCell : LeftCell;
    Design design{.automap = along.x > 0 ? Automap(AutomapShape::RightWall, {AutomapFeature::RightDoor})
                                         : Automap(AutomapShape::LeftWall, {AutomapFeature::LeftDoor})};
    AddFence(design, along * -1);
    AddStake(design.scenery, Vec{0.5, 0.5, 0} + along * 0.38, 1.3, 0.11);
    design.block(cell, Footing::Gate);
    design.pin(cell, piece);
    return design;
}

Design StalagmiteDesign(int variant)
{
    Dice dice(static_cast<uint32_t>(variant));
    // One variant in six is crystal. The count runs on over both ranges of numbers, so the first
    // is megatile 52 + 5 = 57 and the third is 75.
    const bool crystal = variant % 6 == 5;
    const Surface surface = crystal ? Plain(ramp::Accent, 0.95) : Plain(ramp::Wall, 0.8, 0.2);
    Design design{.automap = Automap(AutomapShape::None)};
    for (int spike = 0; spike < 3; ++spike) {
        const Vec base = Vec{1.5, 1.5, 0} + Around(dice.between(0, 360), spike == 0 ? 0 : 0.26);
        const Shape cone = Cone(base, dice.between(0.7, 1.4) / (1 + spike * 0.5), spike == 0 ? 0.32 : 0.17, 0.03);
        design.scenery.add(crystal ? cone : cone.roughened(0.12, 5, variant), surface);
    }
    design.block(BottomCell, Footing::Obstacle);
    return design;
}

// Cut into a rock face that runs along x.
Design StairsUpDesign(int trigger, const Numbers &pointerPieces, Ramp light)
{
    constexpr Rect PointerCells{0, 0, 3, 3};
    Design design{.automap = StairsOnAutomap};
    for (const Point place : PointsIn({0, 0, 2, 2}))
        AddRock(design, place.y == 0 ? All : T | R, 0, place * MegaTileSide);
    // The carving comes while the design holds nothing but rock; stairs added earlier would be cut
    // away with it.
    for (Solid &rock : design.scenery.solids)
        rock.shape = rock.shape.carved(Block({0.6, 0.7, -1}, {2.4, 4, 3}));
    Scenery stairs;
    stairs.add(AscendingStairs(1.8, 2.7, RockHeight + 0.1, Timber(), Rubble(ramp::Trim, 0.75, 6), light),
               {0.6, 0.4, 0});
    design.scenery.add(LitOnlyOver(stairs, {PointerCells}, light));
    design.block(Point{1, 2}, Footing::Open);
    design.pin({1, 2}, trigger);
    // The trigger is pinned first and keeps its cell. The range fills the other eight, with 172 to
    // 179 for the lamplit stairs.
    design.pin(PointerCells, pointerPieces);
    return design;
}

// A mine shaft in a rock face that runs along y.
Design StairsDownDesign()
{
    Design design{.automap = StairsOnAutomap};
    for (const Point origin : {Point{0, 0}, Point{0, MegaTileSide}})
        AddRock(design, T | L, 0, origin);
    for (Solid &rock : design.scenery.solids)
        rock.shape = rock.shape.carved(Block({0.1, 0.6, -1}, {3, 2.4, 3}));
    design.scenery.add(DescendingStairs(1.8, 1.6, Timber(), Rubble(ramp::Trim, 0.75, 6)).transposed(), {0, 0.6, 0});
    for (const double y : {0.7, 2.3})
        design.scenery.add(Post({0.3, y, 0}, 0.11, 1.6), Timber());
    design.scenery.add(Block({0.15, 0.4, 1.5}, {0.45, 2.6, 1.72}), Timber());
    // Boarded up where it would stand over the cells behind: the pointer finds the stairs on their own cells and on the
    // two before each along x.
    constexpr Rect PointerCells{-2, 0, 4, 3};
    design.scenery.add(Block({0.05, 0.7, -2}, {0.26, 2.3, 1.5}), DarkOnlyOver({PointerCells}, Planks(0.45)));
    design.block(LeftCell, Footing::Open);
    design.pin(LeftCell, CavesPiece::StairsDown);
    design.pin({0, 0, 2, 3}, {{162, 166}});
    return design;
}

int TileWith(int rock, int lava)
{
    for (const CaveTile &tile : CaveTiles) {
        if (tile.rock == rock && tile.lava == lava)
            return tile.numbers.front().first;
    }
    Fail("no cave megatile has corners that touch only diagonally");
}

} // namespace

// The corners must not be 0: the first entry without rock or lava is a stream, so 0 would give
// megatile 15 and not floor.
int CaveRockTile(int corners)
{
    return TileWith(corners, 0);
}

int CaveLavaTile(int corners)
{
    return TileWith(0, corners);
}

void MakeCavesTiles(Files &files)
{
    using namespace CavesPiece;
    DungeonTiles tiles(DungeonPieceRows, CaveFloor);
    // One serves the whole set: a second would start over and give the same glowing numbers out
    // again.
    LavaLights lights;
    for (const CaveTile &tile : CaveTiles) {
        for (const int number : Expand(tile.numbers)) {
            Design design = CaveDesign(tile, number);
            lights.light(design, tile);
            tiles.add(design, {{number}});
        }
    }
    tiles.add(GateDesign(Right, ClosedDoor1), {{146}});
    tiles.add(GateDesign(Down, ClosedDoor2), {{147}});
    tiles.addVariants({{52, 67}, {74, 83}}, StalagmiteDesign);
    tiles.add(StairsUpDesign(StairsUp, {{172, 183}}, Lamplight), {{51, 50}, {48, 49}});
    tiles.add(StairsUpDesign(TownWarp, {{550, 560}}, Daylight), {{156, 155}, {153, 154}});
    tiles.add(StairsDownDesign(), CavesStairsDown);
    // Has to follow the other additions, since it claims each number that is still free. The
    // floors that maps pick from, 7 and 106 to 108, get their pictures here.
    tiles.fillUp(LastMegaTile, [](int) { return Design{}; });
    // The gates must have been added by now, as their pictures are copied.
    tiles.copyPiece(ClosedDoor1, OpenDoor1, Footing::Open);
    tiles.copyPiece(ClosedDoor2, OpenDoor2, Footing::Open);
    tiles.write(files, "Levels\\L3Data\\L3");
}

} // namespace vrk::datagen::world
