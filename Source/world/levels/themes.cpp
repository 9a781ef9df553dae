// Choosing what each theme room of a level is to be.
#include "world/levels/themes.h"

#include "engine/random.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"
#include "world/monsters/monster_types.h"

#include <algorithm>
#include <utility>

namespace vrk {

std::array<Theme, MaxThemes> levelThemes;
// Only the entries of levelThemes below this count are valid.
int themeCount;
int vozoLibraryTheme = -1;
bool armourStandFree;
bool weaponStandFree;

namespace {

constexpr size_t MinRegionCells = 9;
constexpr size_t MaxRegionCells = 100;
constexpr Point AlongX{1, 0};
constexpr Point AlongY{0, 1};

// Set once a level has its one theme of a kind that it may have only once.
EnumArray<ThemeKind, bool, ThemeKindCount> themeKindTaken;

std::vector<Point> RegionCells(int region)
{
    std::vector<Point> cells;
    for (const Point cell : PointsIn(WholeMap)) {
        if (transMap[cell] == region)
            cells.push_back(cell);
    }
    return cells;
}

bool IsThemeFloor(int theme, Point cell)
{
    return !IsCellSolid(cell) && transMap[cell] == levelThemes[theme].region;
}

bool IsFloorAllAround(int theme, Point centre, int radius)
{
    for (const Point cell : PointsAround(centre, radius)) {
        if (!IsThemeFloor(theme, cell))
            return false;
    }
    return true;
}

// Each of the nine cells must also pass a draw, which keeps the result from always being the first corner.
bool PassesThreeByThree(int theme, Point centre)
{
    // Indexed by level type, with the town's 0 never to be used as a divisor. In the cathedral a
    // clear block passes with a chance of (3/4)^9, about 7.5%, and in the caves (2/3)^9, about
    // 2.6%. A room with space can therefore still fail, and asking again can give another answer.
    constexpr EnumArray<LevelType, int> RejectOneIn = {0, 4, 4, 3, 5};
    for (const Point cell : PointsAround(centre, 1)) {
        if (!IsClearThemeCell(theme, cell) || RandomBelow(RejectOneIn[levelType]) == 0)
            return false;
    }
    return true;
}

bool CanHoldShrine(int theme, Point cell, Point along)
{
    // Swapping the coordinates steps across the wall's direction: for cell (40, 30) the wall is
    // (40, 29) when it runs along x and (39, 30) when it runs along y. Off the map it counts as
    // piece 0.
    const Point wall = cell - Point{along.y, along.x};
    return pieceTrap[pieceMap.valueOr(wall, 0)] && IsThemeFloor(theme, cell - along)
           && IsThemeFloor(theme, cell + along) && objectMap[wall - along] == 0 && objectMap[wall + along] == 0;
}

int FindMonsterType(bool (*wanted)(MonsterKind))
{
    for (int index = 0; index < monsterTypeCount; index++) {
        if (wanted(monsterTypes[index].kindId))
            return index;
    }
    return -1;
}

bool TakeOnce(ThemeKind kind)
{
    // The exchange returns the old flag, so the first call for a kind succeeds and later ones fail
    // until SelectThemes clears the flags.
    return !std::exchange(themeKindTaken[kind], true);
}

bool FitsFountain(int theme, ThemeKind kind)
{
    // The order matters. A kind already taken costs no draw, and the kind is reserved last, so a
    // room too small for it does not use it up.
    return !themeKindTaken[kind] && FitThemeObject5(theme) && TakeOnce(kind);
}

ThemeKind ChooseThemeKind(int theme)
{
    constexpr std::array FirstChoices = {ThemeGoatShrine, ThemeShrine, ThemeSkeletonRoom, ThemeLibrary};
    ThemeKind kind = FirstChoices[RandomBelow(FirstChoices.size())];
    // After the first choice, any of the 17 kinds may be drawn until one fits. The loop ends
    // because barrels and guarded items are accepted without conditions. A successful check may
    // have reserved the kind, so it must not be repeated for the same room.
    while (!CheckThemeFit(theme, kind))
        kind = static_cast<ThemeKind>(RandomBelow(ThemeKindCount));
    return kind;
}

bool OpensOntoAnotherRegion(Point cell)
{
    if (IsCellSolid(cell))
        return false;
    for (const Point neighbour : {cell - AlongX, cell + AlongX, cell - AlongY, cell + AlongY}) {
        // A wall between two regions does not count; only walkable cells that touch do, as in a
        // doorway.
        if (!IsCellSolid(neighbour) && transMap[neighbour] != transMap[cell])
            return true;
    }
    return false;
}

// A small closed room without stairs or a set piece.
bool CanHoldTheme(int region)
{
    for (const Trigger &trigger : ActiveTriggers()) {
        if (transMap[trigger.cell()] == region)
            return false;
    }
    const std::vector<Point> cells = RegionCells(region);
    // Both limits are inclusive, and solid cells that carry the region's number are counted as
    // well.
    return cells.size() >= MinRegionCells && cells.size() <= MaxRegionCells
           && std::none_of(cells.begin(), cells.end(), [](Point cell) {
                  return cellFlags[cell].has(CellFlag::Populated) || OpensOntoAnotherRegion(cell);
              });
}

void SelectCathedralThemes()
{
    for (int region = 0; region < nextTransRegion && themeCount < MaxThemes; region++) {
        if (!CanHoldTheme(region))
            continue;
        // Must be set before the kind is chosen, since the fit checks find the room through this
        // field.
        levelThemes[themeCount].region = region;
        levelThemes[themeCount].kind = ChooseThemeKind(themeCount);
        themeCount++;
    }
}

void ReserveVozoLibrary()
{
    for (int theme = 0; theme < themeCount; theme++) {
        // The first room with a usable wall wins. If none has one, vozoLibraryTheme stays -1 and
        // the rooms are chosen as usual.
        if (FitThemeShrine(theme)) {
            levelThemes[theme].kind = ThemeLibrary;
            vozoLibraryTheme = theme;
            return;
        }
    }
}

void SelectCarvedThemes()
{
    themeCount = themeRoomCount;
    for (int theme = 0; theme < themeCount; theme++)
        levelThemes[theme] = {ThemeNone, themeRooms[theme].region};
    // Done before the general choice, which then skips the reserved room and leaves its kind
    // alone.
    if (IsQuestOnLevel(QuestId::Vozo) && levelType == LevelType::Catacombs)
        ReserveVozoLibrary();
    for (int theme = 0; theme < themeCount; theme++) {
        if (theme != vozoLibraryTheme)
            levelThemes[theme].kind = ChooseThemeKind(theme);
    }
}

} // namespace

std::vector<Point> ThemeFloorCells(int theme)
{
    std::vector<Point> cells = RegionCells(levelThemes[theme].region);
    std::erase_if(cells, IsCellSolid);
    return cells;
}

bool IsClearThemeCell(int theme, Point cell)
{
    return IsThemeFloor(theme, cell) && objectMap[cell] == 0;
}

std::optional<Point> FitThemeObject3(int theme)
{
    // Starting at 1 and stopping one short of the far edge keeps the block around each centre on
    // the map.
    for (const Point centre : PointsIn({1, 1, MapSize - 2, MapSize - 2})) {
        if (PassesThreeByThree(theme, centre))
            return centre;
    }
    return std::nullopt;
}

std::optional<Point> FitThemeObject5(int theme)
{
    // One draw is taken whether or not anything fits. With 3 centres the choices 0 to 4 give 0, 1,
    // 2, 0, 1; with more than five, only the first five can be picked.
    const size_t choice = RandomBelow(5);
    std::vector<Point> centres = ThemeFloorCells(theme);
    std::erase_if(centres, [&](Point centre) { return !IsFloorAllAround(theme, centre, 2); });
    if (centres.empty())
        return std::nullopt;
    return centres[choice % centres.size()];
}

std::optional<WallSpot> FitThemeShrine(int theme)
{
    for (const Point cell : RegionCells(levelThemes[theme].region)) {
        // For a cell in a corner the wall along x is preferred. No random draw is involved, so the
        // answer repeats until the map or its objects change.
        for (const Point along : {AlongX, AlongY}) {
            if (CanHoldShrine(theme, cell, along))
                return WallSpot{cell, along == AlongX};
        }
    }
    return std::nullopt;
}

int FindGoatMonsterType()
{
    return FindMonsterType([](MonsterKind kind) {
        return FamilyOf(kind) == MonsterFamily::MaceGoat || FamilyOf(kind) == MonsterFamily::BowGoat;
    });
}

bool CheckThemeFit(int theme, ThemeKind kind)
{
    const bool builtOfStone = levelType == LevelType::Cathedral || levelType == LevelType::Catacombs;
    switch (kind) {
    case ThemeShrine:
    case ThemeLibrary:
        return builtOfStone && FitThemeShrine(theme);
    case ThemeSkeletonRoom:
        return builtOfStone && FindMonsterType(IsSkeleton) >= 0 && FitThemeObject5(theme);
    // Accepted without a look at the room, and taken from then on.
    case ThemeTreasure:
        return TakeOnce(kind);
    case ThemeTNudeM:
    case ThemeDecap:
    case ThemeBurningCross:
        return FitThemeObject3(theme).has_value();
    case ThemeArmourStand:
    case ThemeWeaponStand:
        return levelType != LevelType::Cathedral && FitThemeObject3(theme);
    case ThemeBloodFountain:
    case ThemePFountain:
    case ThemeMFountain:
    case ThemeTFountain:
        return FitsFountain(theme, kind);
    case ThemeCauldron:
        return levelType == LevelType::Hell && FitsFountain(theme, kind);
    case ThemeGoatShrine:
        return FindGoatMonsterType() >= 0 && FitThemeObject5(theme);
    default:
        return true;
    }
}

void SelectThemes()
{
    themeCount = 0;
    vozoLibraryTheme = -1;
    // Clears what the previous level reserved; without this, its fountains and treasure room would
    // be refused here.
    themeKindTaken.fill(false);
    armourStandFree = true;
    weaponStandFree = true;

    if (levelType == LevelType::Cathedral)
        SelectCathedralThemes();
    else
        SelectCarvedThemes();
}

void ReserveThemeCells()
{
    for (int theme = 0; theme < themeCount; theme++) {
        if (levelType != LevelType::Cathedral) {
            const ThemeRoom &room = themeRooms[theme];
            // Leaves out the room's last column and row: a room of 6 by 5 megatiles marks 5 by 4.
            // Theme and room share an index here because SelectCarvedThemes pairs them.
            MarkCellsPopulated(CellsOfMegaTiles({room.x, room.y, room.width - 1, room.height - 1}));
            continue;
        }
        for (const Point cell : RegionCells(levelThemes[theme].region))
            cellFlags[cell].set(CellFlag::Populated);
    }
}

} // namespace vrk
