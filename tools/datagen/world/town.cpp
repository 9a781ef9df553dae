// The town's plan, and its tile set. Each prop is rendered once, and every cell of the town is put together from
// the ground and the props that reach it; cells that come out alike share their piece.
#include "core/formats.h"
#include "core/noise.h"
#include "world/hand_made_map.h"
#include "world/levels.h"
#include "world/town_ground.h"
#include "world/town_props.h"

#include <memory>

namespace vrk::datagen::world {
namespace {

constexpr int TownSide = 96;
constexpr int ForestEdge = 10; // the first cell, on either axis, that can be walked on
constexpr int GroundVariants = 16;

// The megatiles that the game lays itself.
constexpr int FirstFreeMegaTile = 343;
constexpr Point WellCell{60, 70};
constexpr int CleanWell = 71;
constexpr int FoulWell = 342;
// Each number goes with the top cell of the megatile that it replaces. The mausoleum at {47, 16}
// has its stairs from its own cell {1, 4} on, which gives {48, 20}. The mine's mouth, once
// transposed, covers the cells 16..17 by 68..71, and so takes two megatiles.
constexpr std::pair<int, Point> ClosedEntrances[] = {{320, {48, 20}}, {332, {16, 68}}, {331, {16, 70}}};

// Where the pointer finds each way down.
const std::pair<Rect, Numbers> Entrances[] = {
    {{24, 27, 3, 3}, {{715, 716}, {719, 721}, {723, 727}}},
    {{47, 19, 4, 3}, {{1171, 1179}, {1181}, {1183}, {1185}}},
    {{14, 67, 4, 5}, {{1199, 1220}}},
    {{37, 78, 8, 2}, {{1240, 1255}}},
};
// The game takes these for arches.
const Numbers ArchPieces = {{117}, {128, 130}, {156, 162}, {212, 217}, {358, 360}};

// No tree or bush grows on or just before these: townsfolk, cows, portals and cells of arrival.
constexpr Rect KeptClear[] = {{54, 11, 10, 13}, {54, 37, 15, 9}, {10, 50, 7, 9},   {35, 76, 13, 9}, {52, 60, 28, 26},
                              {40, 64, 9, 8},   {76, 18, 9, 9},  {21, 27, 11, 11}, {46, 20, 8, 8},  {16, 66, 8, 9}};

// `area` and `blocked` count cells from the prop's own origin, and `views` holds the cells of
// `area` row by row. All placements of a prop share one rendering through PropHandle.
struct RenderedProp {
    Rect area;
    std::vector<CellView> views;
    std::vector<Rect> blocked;
};

using PropHandle = std::shared_ptr<const RenderedProp>;

PropHandle Render(const Prop &prop)
{
    const Rect area = prop.scenery.reach();
    return std::make_shared<RenderedProp>(
        RenderedProp{area, RenderCells(prop.scenery, area, Sky::Sunny, 1), prop.blocked});
}

struct Placement {
    PropHandle prop;
    Point origin;
};

using Layout = std::vector<Placement>;

void PlaceAll(Layout &layout, const Prop &prop, const std::vector<Point> &origins)
{
    const PropHandle rendered = Render(prop);
    for (const Point origin : origins)
        layout.push_back({rendered, origin});
}

Layout Buildings()
{
    using enum Walling;
    using enum Roofing;
    // Each origin is the town cell on which the prop's own cell {0, 0} lands. With() sorts the
    // layout later, so the order here decides only between props with an equal x + y.
    Layout layout;
    PlaceAll(layout, House({7, 5, 2.5, HalfTimber, Tiles, ramp::Green}), {{50, 56}});             // the tavern
    PlaceAll(layout, House({5, 4, 2.2, Stone, Slate, ramp::Red}), {{61, 57}});                    // the smithy
    PlaceAll(layout, House({5, 4, 2.2, HalfTimber, Slate, ramp::Blue}).transposed(), {{50, 76}}); // the healer's
    PlaceAll(layout, House({5, 3, 2.1, HalfTimber, Thatch}), {{41, 62}, {73, 62}, {64, 48}});
    PlaceAll(layout, House({3, 3, 2, Boards, Thatch}), {{77, 16}, {65, 79}, {49, 47}});
    PlaceAll(layout, RuinedChapel(), {{21, 19}});
    PlaceAll(layout, Forge(), {{64, 62}});
    PlaceAll(layout, Cauldron(), {{81, 19}});
    PlaceAll(layout, Stores(), {{57, 57}, {66, 58}, {68, 80}, {72, 63}, {46, 62}});
    PlaceAll(layout, Lantern(), {{67, 66}, {73, 72}, {54, 71}, {62, 50}, {29, 32}});
    PlaceAll(layout, Haystack(), {{61, 14}, {79, 61}});
    PlaceAll(layout, Fence(4), {{54, 12}, {58, 12}, {78, 64}});
    PlaceAll(layout, Fence(4).transposed(), {{53, 13}});
    PlaceAll(layout, Gravestone(0), {{33, 22}, {36, 26}, {33, 30}, {42, 18}, {17, 28}});
    PlaceAll(layout, Gravestone(1), {{36, 22}, {33, 26}, {39, 24}, {42, 22}, {19, 32}});
    PlaceAll(layout, DeadTree(), {{38, 30}, {74, 14}, {32, 76}});
    return layout;
}

bool IsAll(CellTerrain corners, Terrain terrain)
{
    return std::ranges::count(corners, terrain) == std::ssize(corners);
}

Rect AreaOf(const Placement &placement)
{
    const Rect area = placement.prop->area;
    return {area.x + placement.origin.x, area.y + placement.origin.y, area.width, area.height};
}

const CellView *ViewAt(const Placement &placement, Point cell)
{
    const Rect area = AreaOf(placement);
    if (!area.contains(cell))
        return nullptr;
    // Views are found by row: in an area 3 cells wide, the cell 1 to the right of and 2 below its
    // corner is view 2 * 3 + 1 = 7.
    const CellView &view = placement.prop->views[(cell.y - area.y) * area.width + cell.x - area.x];
    // A cell inside the area that has neither floor light nor solids counts as untouched, so
    // another prop may use it and its ground stays plain.
    return view.floorLight.empty() && view.solids.pixels.empty() ? nullptr : &view;
}

// A plant that shares no cell with anything else needs no pieces of its own, and there are not many to be had.
bool HasRoomFor(const Layout &layout, const Placement &plant, Terrain terrain)
{
    for (const Point cell : PointsIn(AreaOf(plant))) {
        if (ViewAt(plant, cell) == nullptr)
            continue;
        const bool taken =
            std::ranges::any_of(layout, [cell](const Placement &other) { return ViewAt(other, cell) != nullptr; });
        if (taken || !IsAll(TerrainOf(cell), terrain))
            return false;
    }
    return true;
}

// Its pattern repeats, to save pieces again.
void PlantForest(Layout &layout, const PropHandle &fir, const PropHandle &oak)
{
    constexpr int Spacing = 3;
    constexpr int LastBeforeShore = 80;
    // Forest trees are tested against this copy and not against each other, so neighbouring crowns
    // may share cells without leaving holes in the pattern.
    const Layout buildings = layout;
    for (const Point cell : PointsIn(Rect::Spanning({0, 0}, {LastBeforeShore, LastBeforeShore}))) {
        const bool inForest = cell.x < ForestEdge || cell.y < ForestEdge;
        if (!inForest || (cell.x + 1) % Spacing != 0 || (cell.y + 1) % Spacing != 0)
            continue;
        // The cells 2, 5, 8 and so on are used on both axes. A step of 3 flips the parity, so firs
        // and oaks alternate: {2, 2} gets a fir, while {5, 2} gets an oak that is moved to {6, 3}.
        const bool even = (cell.x + cell.y) % 2 == 0;
        const Placement tree{even ? fir : oak, even ? cell : cell + Point{1, 1}};
        if (HasRoomFor(buildings, tree, Terrain::Grass))
            layout.push_back(tree);
    }
}

void PlantNature(Layout &layout)
{
    const PropHandle fir = Render(Fir());
    const PropHandle oak = Render(Broadleaf(ramp::Growth, 1));
    const PropHandle maple = Render(Broadleaf(ramp::Autumn, 2));
    const PropHandle bush = Render(Bush());
    const PropHandle boulder = Render(Boulder());
    const PropHandle reeds = Render(Reeds());

    for (const Point cell : {Point{70, 65}, Point{78, 66}, Point{79, 69}, Point{71, 74}, Point{52, 64}, Point{53, 73}})
        layout.push_back({bush, cell});
    // These are placed by hand without a test for room. As they come first, the forest and the
    // scattered plants give way to them.
    layout.insert(layout.end(), {{maple, {69, 61}}, {oak, {61, 80}}, {boulder, {78, 73}}});

    PlantForest(layout, fir, oak);

    // A fixed seed gives the same town on each run. All the scattering draws from this one
    // sequence, so a change to one count or to the order also moves the plants that come after it.
    Dice dice(1);
    const auto scatter = [&](const PropHandle &prop, int tries, Terrain terrain, Rect within) {
        for (; tries > 0; --tries) {
            const int x = within.x + dice.below(within.width);
            const Placement plant{prop, {x, within.y + dice.below(within.height)}};
            // Only the origin is held against KeptClear; the plant's other cells may reach into a
            // kept area. A failed try is not repeated, so `tries` is the most that can grow, not
            // the number that will.
            const bool clear = std::ranges::none_of(KeptClear, [&](Rect kept) { return kept.contains(plant.origin); });
            if (clear && HasRoomFor(layout, plant, terrain))
                layout.push_back(plant);
        }
    };
    const Rect meadows = Rect::Spanning({ForestEdge, ForestEdge}, {83, 83});
    scatter(oak, 90, Terrain::Grass, meadows);
    scatter(maple, 90, Terrain::Grass, meadows);
    scatter(fir, 50, Terrain::Grass, meadows);
    scatter(bush, 220, Terrain::Grass, meadows);
    scatter(boulder, 90, Terrain::Grass, meadows);
    scatter(reeds, 50, Terrain::Water, {4, 84, 84, 4});
    scatter(reeds, 50, Terrain::Water, {83, 4, 4, 80});
}

Footing FootingOf(const Layout &layout, Point cell)
{
    for (const Placement &placement : layout) {
        for (const Rect cells : placement.prop->blocked) {
            if (cells.contains(cell - placement.origin))
                return Footing::Gate;
        }
    }
    // Two wet corners are enough to block a cell on the shore.
    const bool wet = std::ranges::count(TerrainOf(cell), Terrain::Water) >= 2;
    return wet || cell.x < ForestEdge || cell.y < ForestEdge ? Footing::Gate : Footing::Open;
}

// The layout runs from the back to the front.
Image PictureOf(const Layout &layout, Point cell)
{
    std::vector<const CellView *> views;
    FloorLight light;
    for (const Placement &placement : layout) {
        if (const CellView *view = ViewAt(placement, cell)) {
            views.push_back(view);
            // New samples start at 1, which is full light. A view without floor light changes
            // nothing, since transform then has no elements to go through.
            light.resize(std::max(light.size(), view->floorLight.size()), 1);
            // Taking the lower value keeps overlapping shadows from adding up: 0.6 and 0.8 give
            // 0.6, not 0.48.
            std::ranges::transform(view->floorLight, light, light.begin(),
                                   [](float a, float b) { return std::min(a, b); });
        }
    }
    const CellTerrain terrain = TerrainOf(cell);
    // The ground varies only where it is of one terrain and no prop touches it. Elsewhere the
    // fixed variant 0 lets cells with the same props and terrain come out equal and share a piece.
    const bool varies = views.empty() && IsAll(terrain, terrain[0]);
    Image picture =
        PaintFloor({}, GroundSurface(terrain), Sky::Sunny, varies ? Hash(cell.x, cell.y) % GroundVariants : 0, light);
    for (const CellView *view : views)
        picture.draw(view->solids, 0, 0);
    return picture;
}

// Gives the town's pieces and megatiles their numbers. Replacements and sectors have to be added
// first and write called last, because it fills the low megatile numbers that are still free with
// grass.
class TownTiles {
public:
    TownTiles() : tiles_(TallPieceRows)
    {
        Design entrances;
        for (const auto &[cells, pieces] : Entrances) {
            entrances.pin(cells, pieces);
            reserve(pieces);
        }
        // These numbers are reserved but not pinned, so no cell of the town gets them.
        reserve(ArchPieces);
        pinned_ = entrances.pinned;
    }

    // One that the game puts in the place of what the sectors have there.
    void addReplacement(int number, const Layout &layout, Point topCell)
    {
        // Pins are off because setPiece keeps the first picture it is given: a closed entrance
        // would otherwise claim the numbers of the open one, which the sectors lay on the same
        // cells.
        tiles_.setMegaTile(number, piecesAt(layout, topCell, false));
    }

    Bytes encodeSector(const Layout &layout, Rect cells)
    {
        const Rect places{0, 0, cells.width / MegaTileSide, cells.height / MegaTileSide};
        std::vector<int> numbers;
        for (const Point place : PointsIn(places)) {
            const MegaTilePieces pieces = piecesAt(layout, cells.origin() + place * MegaTileSide, true);
            // The size is read before the insertion, so new megatiles get 343, 344 and so on. A
            // known combination of pieces keeps its number, and `next` goes unused.
            const int next = FirstFreeMegaTile + static_cast<int>(megaTiles_.size());
            numbers.push_back(megaTiles_.try_emplace(pieces, next).first->second);
            tiles_.setMegaTile(numbers.back(), pieces);
        }
        return EncodeDun(places.width, places.height, numbers);
    }

    void write(Files &files)
    {
        // The first few cover the fissure until it opens; the game lays none of the others.
        const auto grass = [this](int variant) {
            return tiles_.addPiece(PaintFloor({}, GroundSurface({}), Sky::Sunny, variant % GroundVariants),
                                   Footing::Open);
        };
        // TileSet::write needs every megatile number from 1 on, so those that are not replacements
        // are filled here. Variants repeat after 16, which keeps all this grass to 16 pieces at
        // most; number 1 takes the variants 1, 5, 9 and 3.
        for (int number = 1; number < FirstFreeMegaTile; ++number) {
            if (!tiles_.hasMegaTile(number))
                tiles_.setMegaTile(number, {grass(number), grass(number + 4), grass(number + 8), grass(number + 2)});
        }
        tiles_.write(files, "Levels\\TownData\\Town");
    }

private:
    void reserve(const Numbers &pieces)
    {
        for (const NumberRange range : pieces)
            tiles_.reservePieces(range.first, range.last);
    }

    MegaTilePieces piecesAt(const Layout &layout, Point topCell, bool withPins)
    {
        return {pieceAt(layout, topCell, withPins), pieceAt(layout, topCell + RightCell, withPins),
                pieceAt(layout, topCell + LeftCell, withPins), pieceAt(layout, topCell + BottomCell, withPins)};
    }

    int pieceAt(const Layout &layout, Point cell, bool withPins)
    {
        const Image picture = PictureOf(layout, cell);
        const auto pin = pinned_.find({cell.x, cell.y});
        if (!withPins || pin == pinned_.end())
            return tiles_.addPiece(picture, FootingOf(layout, cell));
        // A pinned cell gets its fixed number even if it looks like some other cell. Sharing
        // through addPiece would lose the number by which the entrance is found.
        tiles_.setPiece(pin->second, picture, FootingOf(layout, cell));
        return pin->second;
    }

    TileSet tiles_;
    std::map<std::pair<int, int>, int> pinned_;
    std::map<MegaTilePieces, int> megaTiles_;
};

Layout With(Layout layout, const Layout &more)
{
    layout.insert(layout.end(), more.begin(), more.end());
    // A higher x + y is nearer to the viewer and has to be drawn later. On a tie the stable sort
    // keeps `layout` before `more`.
    std::ranges::stable_sort(layout, {},
                             [](const Placement &placement) { return placement.origin.x + placement.origin.y; });
    return layout;
}

// What a quest or a hero's progress changes.
Layout Changeable(bool open, bool foul)
{
    return {{Render(Mausoleum(open)), {47, 16}},
            {Render(MineHill(open).transposed()), {11, 66}},
            {Render(Well(foul)), WellCell},
            {Render(Fissure()), {37, 78}}};
}

} // namespace

void MakeTown(Files &files)
{
    const Layout opened = Changeable(true, false);
    const Layout buildings = Buildings();
    Layout grown = With(buildings, opened);
    // PlantNature only appends, so everything from this index on is a plant. The plants have to be
    // taken out before `grown` is sorted again, or the index would mean nothing.
    const auto built = std::ssize(grown);
    PlantNature(grown);
    const Layout lasting = With(buildings, Layout(grown.begin() + built, grown.end()));
    const Layout town = With(lasting, opened);
    // Both towns have the same buildings and plants, so laying a replacement changes only what
    // Changeable builds.
    const Layout troubled = With(lasting, Changeable(false, true));

    TownTiles tiles;
    tiles.addReplacement(CleanWell, town, WellCell);
    tiles.addReplacement(FoulWell, troubled, WellCell);
    for (const auto &[number, cell] : ClosedEntrances)
        tiles.addReplacement(number, troubled, cell);
    // Both 46 and the remaining 50 are even, so no megatile is cut by the border between two
    // sectors.
    constexpr int Split = 46;
    constexpr int Rest = TownSide - Split;
    files.push_back({"Levels\\TownData\\Sector1s.DUN", tiles.encodeSector(town, {Split, Split, Rest, Rest})});
    files.push_back({"Levels\\TownData\\Sector2s.DUN", tiles.encodeSector(town, {Split, 0, Rest, Split})});
    files.push_back({"Levels\\TownData\\Sector3s.DUN", tiles.encodeSector(town, {0, Split, Split, Rest})});
    files.push_back({"Levels\\TownData\\Sector4s.DUN", tiles.encodeSector(town, {0, 0, Split, Split})});
    tiles.write(files);
    files.push_back({"Levels\\TownData\\TownS.CEL", EncodeCel({Image(PictureWidth, 1)}, FrameHeader::With)});
}

} // namespace vrk::datagen::world
