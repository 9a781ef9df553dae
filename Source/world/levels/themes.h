// Theme rooms: carved while a level is generated, given a kind while it is loaded, and furnished last of all.
#pragma once

#include "base/point.h"
#include "world/levels/theme_kind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vrk {

constexpr int MaxThemes = 50;

// A walled room that the catacombs, caves or hell generator carved; in megatiles.
struct ThemeRoom {
    int32_t x;
    int32_t y;
    int32_t region;
    int32_t width;
    int32_t height;
};

struct Theme {
    ThemeKind kind;
    int32_t region; // the transparency region that it fills
};

extern std::array<ThemeRoom, MaxThemes> themeRooms;
extern int themeRoomCount;
extern std::array<Theme, MaxThemes> levelThemes; // outside the cathedral, theme i fills room i
extern int themeCount;
extern int vozoLibraryTheme; // -1 none

// Only the first stand of each sort on a level holds an item.
extern bool armourStandFree;
extern bool weaponStandFree;

// Carves rooms into open floor of `megaMap`. With a `frequency`, one floor megatile in that many is tried.
void FindThemeRooms(int minSize, int floor, int frequency, bool randomSize);

// Whether a plan position lies in a theme room or within two megatiles of one.
bool IsNearThemeRoom(Point position);

// The three steps of a level load. The final level gets no themes: there they do nothing.
void SelectThemes();       // once the monster kinds are chosen
void ReserveThemeCells();  // before the ordinary monsters and objects are placed
void PopulateThemeRooms(); // after them and the items; sets and clears `loadingMapObjects` itself

// Whether a theme may be of this kind; reserves the kinds of which a level has one at most.
bool CheckThemeFit(int theme, ThemeKind kind);

// A cell against a wall that can hold a shrine or a bookcase.
struct WallSpot {
    Point cell;
    bool wallAlongX;
};

// Places for furniture in a theme. The first two draw from the random stream.
std::optional<Point> FitThemeObject3(int theme); // the centre of 3 x 3 free cells
std::optional<Point> FitThemeObject5(int theme); // the centre of 5 x 5 floor cells
std::optional<WallSpot> FitThemeShrine(int theme);

// The first of the level's monster types that can guard a goat shrine, or -1.
int FindGoatMonsterType();

// The cells of a theme that are not solid, row by row.
std::vector<Point> ThemeFloorCells(int theme);

// Whether a cell is a theme's floor, with no object on it.
bool IsClearThemeCell(int theme, Point cell);

// Scatters monsters of one type over a theme: one on every `frequency` cells, on average.
void PlaceThemeMonsters(int theme, int frequency);

} // namespace vrk
