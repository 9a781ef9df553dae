// Furnishing the theme rooms of a level and putting their guards in.
#include "engine/random.h"
#include "world/items/drops.h"
#include "world/items/floor_animation.h"
#include "world/items/floor_items.h"
#include "world/items/gold.h"
#include "world/levels/map.h"
#include "world/levels/themes.h"
#include "world/monsters/monster.h"
#include "world/monsters/monster_types.h"
#include "world/monsters/population.h"
#include "world/objects/object.h"

#include <algorithm>

namespace vrk {
namespace {

// One in how many cells gets something, in the cathedral, the catacombs, the caves and hell.
struct Rarity {
    // Entry 0 belongs to the cathedral, so nothing here may be asked in town: its level type comes
    // first and would index before the array.
    std::array<int, 4> byType;

    int here() const { return byType[ToInt(levelType) - ToInt(LevelType::Cathedral)]; }
    // Takes a draw from the random stream at each call. Peers build the level from the same seed,
    // so an added, dropped or reordered call changes what follows it.
    bool strikes() const { return RandomBelow(here()) == 0; }
};

// clang-format off
constexpr Rarity Barrels        = {2, 6, 4,  8};
constexpr Rarity Treasure       = {4, 9, 7, 10};
constexpr Rarity Books          = {1, 2, 2,  5};
constexpr Rarity Banners        = {6, 7, 3,  9};
constexpr Rarity Bodies         = {6, 8, 3,  8};
constexpr Rarity ArmourStands   = {6, 8, 3,  8};
constexpr Rarity WeaponRacks    = {6, 8, 5,  8};
constexpr Rarity Crosses        = {5, 7, 3,  8};

constexpr Rarity StoreGuards    = {5, 7, 3,  9};
constexpr Rarity ShrineGuards   = {6, 6, 3,  9};
constexpr Rarity UsualGuards    = {6, 7, 3,  9};
constexpr Rarity GoreGuards     = {6, 8, 3,  9};
constexpr Rarity TreasureGuards = {6, 8, 3,  7};
// clang-format on

bool IsClearAllAround(int theme, Point centre)
{
    // Radius 1 covers nine cells, the centre included, so the centre itself must be free floor of
    // the theme too.
    for (const Point cell : PointsAround(centre, 1)) {
        if (!IsClearThemeCell(theme, cell))
            return false;
    }
    return true;
}

void Scatter(int theme, ObjectKind kind, const Rarity &rarity)
{
    for (const Point cell : ThemeFloorCells(theme)) {
        // Clearance is tested first, so cells that fail it take no draw. It reads the object map
        // afresh for each cell, so what was placed earlier in this loop keeps later objects from
        // standing next to it.
        if (IsClearAllAround(theme, cell) && rarity.strikes())
            CreateObject(kind, cell);
    }
}

// What fitted when the theme was chosen may no longer fit, now that the level has its objects.
void PlaceAgainstWall(int theme, ObjectKind alongX, ObjectKind alongY, ObjectKind candle)
{
    const std::optional<WallSpot> spot = FitThemeShrine(theme);
    if (!spot)
        return;
    // With the spot at (40, 30) and the wall along x, the candles go to (39, 30) and (41, 30).
    // CanHoldShrine has checked that both are floor of this theme.
    const Point along = spot->wallAlongX ? Point{1, 0} : Point{0, 1};
    CreateObject(candle, spot->cell - along);
    CreateObject(spot->wallAlongX ? alongX : alongY, spot->cell);
    CreateObject(candle, spot->cell + along);
}

std::optional<Point> PlaceCentrepiece(int theme, ObjectKind kind)
{
    // Takes one draw even if nothing fits, and looks only for floor: objects already standing
    // there are not considered.
    const std::optional<Point> centre = FitThemeObject5(theme);
    if (centre)
        CreateObject(kind, *centre);
    return centre;
}

void FurnishBarrels(int theme)
{
    for (const Point cell : ThemeFloorCells(theme)) {
        // The first draw decides whether the cell gets anything, the second what it gets. In the
        // cathedral half of the cells are filled, half of those with plain barrels. In hell one in
        // eight is filled, and only one in eight of those is plain.
        if (Barrels.strikes())
            CreateObject(Barrels.strikes() ? ObjectKind::Barrel : ObjectKind::ExplosiveBarrel, cell);
    }
}

void Land(int item)
{
    // A negative index means that no item was made, and there is nothing to land.
    if (item >= 0)
        LandFloorItem(item);
}

void FurnishGuardedItem(int theme)
{
    // Drawn before the cells are known, so the stream moves on equally for a room of any size,
    // even an empty one. With 7 cells, a choice of 40 takes index 5.
    const size_t choice = RandomBelow(100);
    const std::vector<Point> cells = ThemeFloorCells(theme);
    if (!cells.empty())
        Land(DropGoodItem(cells[choice % cells.size()], {.placedByLevel = true}));
}

void FurnishSkeletonRoom(int theme)
{
    // Around the fire, row by row: the banner that may stand in a skeleton's place.
    constexpr ObjectKind NoBanner = ObjectKind::Count;
    // Nine entries in the order in which PointsAround visits the cells; the middle one is the
    // fire's own cell.
    constexpr std::array Surroundings = {
        ObjectKind::BannerLeft,   NoBanner, ObjectKind::BannerRight,  //
        ObjectKind::BannerMiddle, NoBanner, ObjectKind::BannerMiddle, //
        ObjectKind::BannerRight,  NoBanner, ObjectKind::BannerLeft,
    };

    const std::optional<Point> fire = PlaceCentrepiece(theme, ObjectKind::SkullFire);
    if (!fire)
        return;
    const ObjectKind *banner = Surroundings.data();
    for (const Point cell : PointsAround(*fire, 1)) {
        // Only cells with a banner entry take the banner draw. The cells directly above and below
        // the fire have none and go straight to a skeleton, as does a corner or side cell whose
        // draw fails.
        if (*banner != NoBanner && Banners.strikes())
            CreateObject(*banner, cell);
        else if (cell != *fire)
            RaiseMonsterNear(ReserveSkeleton(), cell);
        // Must advance for the fire's cell too, or the later entries would slip by one.
        banner++;
    }
    for (const Point outward : {Point{0, -1}, Point{0, 1}}) {
        // With the fire at (50, 50) the tomes go to (50, 48) and (50, 52), each only if the next
        // cell outward, (50, 47) or (50, 53), holds no object.
        if (ObjectAt(*fire + outward * 3) == nullptr)
            CreateObject(ObjectKind::SkeletonTome, *fire + outward * 2);
    }
}

// Any other item would get its full price back the first time that it was rebuilt from its seed.
void HalveIfGold(ItemInstance &item)
{
    // The minimum keeps a pile from vanishing: 7 becomes 3, but 1 stays 1 instead of 0.
    if (item.isGold())
        SetGoldAmount(item, std::max(item.value / 2, 1));
}

void FurnishTreasure(int theme)
{
    NextSeed(); // Unused, but peers build this level from its seed: the draw must stay.
    for (const Point cell : ThemeFloorCells(theme)) {
        // Drawn before the gold draw and used twice below: 0 drops an item, and the two highest
        // values touch up the newest one. In the cathedral the rolls run from 0 to 3, so 2 and 3
        // go on past the test below.
        const int itemRoll = RandomBelow(Treasure.here());
        if (Treasure.strikes())
            Land(CreateItemOfKindAt(cell, ItemKind::Gold, ItemUseId::None, {.placedByLevel = true}));
        if (itemRoll == 0)
            Land(DropRandomItemOrGold(cell, {.placedByLevel = true}));
        // The count test also protects the call to back(), which needs a list that is not empty.
        if (itemRoll < Treasure.here() - 2 || floorItemCount == 0)
            continue;
        // This may be gold just dropped on this cell or something from an earlier one, so a pile
        // can be halved more than once.
        const int latest = FloorItemIndices().back();
        LandFloorItem(latest);
        if (levelType != LevelType::Cathedral)
            HalveIfGold(items[latest]);
    }
}

void FurnishLibrary(int theme)
{
    constexpr int TakenBookFrames = 2;
    // The bookcase and candles come first, so that the clearance test below keeps books away from
    // them.
    PlaceAgainstWall(theme, ObjectKind::BookcaseRight, ObjectKind::BookcaseLeft, ObjectKind::LibraryCandle);
    for (const Point cell : ThemeFloorCells(theme)) {
        // The draw comes last, so only usable cells take one. In the cathedral the rarity is 1 and
        // each usable cell gets a book; in hell one in five does.
        if (!IsClearAllAround(theme, cell) || monsterMap[cell] != 0 || !Books.strikes())
            continue;
        DungeonObject *book = CreateObject(ObjectKind::LibraryBook, cell);
        // The draw is made before the null test, so it is spent even when no book was created. In
        // the cathedral one book in two stays readable, in hell one in ten.
        if (RandomBelow(2 * Books.here()) != 0 && book != nullptr) {
            book->selectable = ObjectSelection::None;
            book->animFrame += TakenBookFrames;
        }
    }
}

void FurnishStands(int theme, bool &standFree, ObjectKind full, ObjectKind empty, const Rarity &rarity)
{
    // The flag belongs to one sort of stand, and only the first room of that sort finds it set. It
    // is cleared below even if no place was found, so a later room does not get the full stand
    // instead.
    if (standFree) {
        if (const std::optional<Point> cell = FitThemeObject3(theme))
            CreateObject(full, *cell);
    }
    // Runs after the full stand is placed, so the empty ones keep their distance from it.
    Scatter(theme, empty, rarity);
    standFree = false;
}

void FurnishGoatShrine(int theme)
{
    const std::optional<Point> shrine = PlaceCentrepiece(theme, ObjectKind::GoatShrine);
    if (!shrine)
        return;
    // Not tested for -1, because CheckThemeFit accepts this kind only when the level has a goat
    // type.
    const int goats = FindGoatMonsterType();
    for (const Point cell : PointsAround(*shrine, 1)) {
        if (cell != *shrine && monsterMap[cell] == 0)
            AddMonster(Direction::SouthWest, goats, cell);
    }
}

// Returns how rare its guards are; null for a room that gets none.
const Rarity *Furnish(int theme)
{
    // Null means that PlaceThemeMonsters is not called: skeleton rooms and goat shrines have
    // already placed their own monsters, and the reserved library gets no random guards.
    switch (levelThemes[theme].kind) {
    case ThemeBarrels:
        FurnishBarrels(theme);
        return &StoreGuards;
    case ThemeShrine:
        PlaceAgainstWall(theme, ObjectKind::ShrineRight, ObjectKind::ShrineLeft, ObjectKind::ShrineCandle);
        return &ShrineGuards;
    case ThemeGuardedItem:
        FurnishGuardedItem(theme);
        return &UsualGuards;
    case ThemeSkeletonRoom:
        FurnishSkeletonRoom(theme);
        return nullptr;
    case ThemeTreasure:
        FurnishTreasure(theme);
        return &TreasureGuards;
    case ThemeLibrary:
        FurnishLibrary(theme);
        return theme != vozoLibraryTheme ? &StoreGuards : nullptr;
    case ThemeTNudeM:
        Scatter(theme, ObjectKind::TorturedMan2, Bodies);
        return &GoreGuards;
    case ThemeBloodFountain:
        PlaceCentrepiece(theme, ObjectKind::BloodFountain);
        return &GoreGuards;
    case ThemeDecap:
        Scatter(theme, ObjectKind::DecapitatedBody, Bodies);
        return &GoreGuards;
    case ThemePFountain:
        PlaceCentrepiece(theme, ObjectKind::PurifyingSpring);
        return &UsualGuards;
    case ThemeArmourStand:
        FurnishStands(theme, armourStandFree, ObjectKind::ArmourStand, ObjectKind::EmptyArmourStand, ArmourStands);
        return &UsualGuards;
    case ThemeGoatShrine:
        FurnishGoatShrine(theme);
        return nullptr;
    case ThemeCauldron:
        PlaceCentrepiece(theme, ObjectKind::Cauldron);
        return &UsualGuards;
    case ThemeMFountain:
        PlaceCentrepiece(theme, ObjectKind::MurkyPool);
        return &UsualGuards;
    case ThemeTFountain:
        PlaceCentrepiece(theme, ObjectKind::TearFountain);
        return &UsualGuards;
    case ThemeBurningCross:
        Scatter(theme, ObjectKind::RoomBurningCross, Crosses);
        return &GoreGuards;
    case ThemeWeaponStand:
        FurnishStands(theme, weaponStandFree, ObjectKind::WeaponRack, ObjectKind::EmptyWeaponRack, WeaponRacks);
        return &UsualGuards;
    default:
        return nullptr;
    }
}

// The rooms of hell have no doors, so once they are furnished they are seen as one.
void MergeRegions()
{
    for (const Point cell : PointsIn(WholeMap))
        transMap[cell] = transMap[cell] != 0;
}

} // namespace

void PlaceThemeMonsters(int theme, int frequency)
{
    std::vector<int> types;
    for (int type = 0; type < monsterTypeCount; type++) {
        if (monsterTypes[type].placement.has(PlacementFlags::Scatter))
            types.push_back(type);
    }
    if (types.empty())
        return;

    // One type is drawn for the whole room, so its guards are of a single type.
    const int type = types[RandomBelow(static_cast<int>(types.size()))];
    for (const Point cell : ThemeFloorCells(theme)) {
        if (itemMap[cell] != 0 || objectMap[cell] != 0 || RandomBelow(frequency) != 0)
            continue;
        // Taken before the occupancy test, so a cell that already holds a monster uses up the
        // direction as well.
        const Direction direction = RandomDirection();
        if (monsterMap[cell] == 0)
            AddMonster(direction, type, cell);
    }
}

void PopulateThemeRooms()
{
    loadingMapObjects = true;
    for (int theme = 0; theme < themeCount; theme++) {
        // Guards follow the furniture of their own room, because their placement skips cells that
        // hold an object or an item.
        if (const Rarity *guards = Furnish(theme))
            PlaceThemeMonsters(theme, guards->here());
    }
    loadingMapObjects = false;
    if (levelType == LevelType::Hell && themeCount > 0)
        MergeRegions();
}

} // namespace vrk
