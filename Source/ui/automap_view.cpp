/*
 * Draws the automap as line figures, one set for each megatile, and captions it. DrawMegaTiles
 * lays the plan out in staggered rows, asks GetAutomapCellKind for each type and hands it to
 * DrawAutomapCell, which mirrors a few basic figures with a Pen. Sizes come from the shared zoom
 * through Lengths, and both the plan and the hero's arrow are placed from MapCentre. The plan must
 * come before the arrow, since laying it out also limits the scroll that the arrow reads.
 */
#include "ui/automap.h"

#include <algorithm>

#include "base/text.h"
#include "engine/draw_line.h"
#include "engine/draw_state.h"
#include "net/net_state.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "world/levels/map.h"
#include "world/players/player.h"

namespace vrk {
namespace {

constexpr uint8_t WallColour = 200;
constexpr uint8_t DetailColour = 144;
constexpr uint8_t HeroColour = 153;

constexpr Point ViewCentre = ScreenToBuffer({ScreenWidth / 2, ControlPanelRect.y / 2});

constexpr EnumArray<SetLevel, const char *> SetLevelNames = {
    "", "Skeleton King's Lair", "Bone Chamber", "Maze", "Poisoned Water Supply", "Archbishop Rodivur' Lair",
};

// The width of a megatile's diamond at the current zoom, and its halves.
struct Lengths {
    // Each division drops its fraction, so two halves may fall short of the whole: at 55 percent
    // the five lengths are 35, 17, 8, 4 and 2.
    int l64 = automapScale * 64 / 100;
    int l32 = l64 / 2;
    int l16 = l64 / 4;
    int l8 = l64 / 8;
    int l4 = l64 / 16;
};

// Draws figures about a centre. Each is given for the upper right edge of the diamond; `flip` mirrors it onto another.
struct Pen : Lengths {
    Point centre;
    Point flip;

    explicit Pen(Point at, Point mirror = {1, 1}) : centre(at), flip(mirror) {}

    void line(Point from, Point to, uint8_t colour = WallColour) const
    {
        DrawLineClipped(centre + Point{from.x * flip.x, from.y * flip.y}, centre + Point{to.x * flip.x, to.y * flip.y},
                        colour);
    }

    void dot(Point at) const { line(at, at); }

    // The small diamond whose top corner lies at (x, -l16).
    void diamond(int x, uint8_t colour) const
    {
        // x must be 0 or l16, as the side corners are written out for those two. For l16 the right
        // corner is l32 and not 2 * l16, which can miss the end of the edge: 16 against 17 at 55
        // percent.
        for (const int y : {-l16, 0}) {
            line({x, y}, {x == 0 ? -l16 : 0, -l8}, colour);
            line({x, y}, {x == 0 ? l16 : l32, -l8}, colour);
        }
    }

    void pillar() const { diamond(0, WallColour); }
    void wall() const { line({0, -l16}, {l32, 0}); }
    // Covers the outer half of the edge, from where the right corner of the pillar that DrawWall
    // adds touches it.
    void grate() const { line({l16, -l8}, {l32, 0}); }

    void door() const
    {
        line({0, -l16}, {l8, l4 - l16});
        line({l32, 0}, {l32 - l8, -l4});
        diamond(l16, DetailColour);
    }

    // One half of the pattern.
    void rubble() const
    {
        const Point dots[] = {{0, 0},   {0, -l8}, {0, l8},        {0, l16},       {l8, -l4},
                              {l8, l4}, {l16, 0}, {l32 - l8, l4}, {l8, l16 - l4}, {l16, l8}};
        for (const Point at : dots)
            dot(at);
    }

    void stairs() const
    {
        line({-l8, -l8 - l4}, {l8 + l16, l4}, DetailColour);
        line({-l16, -l8}, {l16, l8}, DetailColour);
        line({-l16 - l8, -l4}, {l8, l8 + l4}, DetailColour);
        line({-l32, 0}, {0, l16}, DetailColour);
    }
};

// Factors for Pen's flip, not steps between megatiles. Screen y grows downwards, so a y of -1
// takes {0, -l16} to {0, l16}, on the lower edge.
constexpr Point UpperRight = {1, 1};
constexpr Point UpperLeft = {-1, 1};
constexpr Point LowerRight = {1, -1};
constexpr Point LowerLeft = {-1, -1};

void DrawWall(const Pen &pen, bool door, bool grate = false, bool arch = false)
{
    if (door)
        pen.door();
    if (grate)
        pen.grate();
    if (grate || arch)
        pen.pillar();
    // An arch alone leaves its edge open, with just the pillar to mark it.
    if (!door && !grate && !arch)
        pen.wall();
}

void DrawAutomapCell(Point centre, AutomapFlags type)
{
    using enum AutomapFeature;
    using enum AutomapShape;
    const AutomapShape shape = type.shape();

    if (type.has(Rubble)) {
        Pen(centre, UpperLeft).rubble();
        Pen(centre, UpperRight).rubble();
    }
    if (type.has(Stairs))
        Pen(centre).stairs();
    if (shape == Pillar)
        Pen(centre).pillar();
    if (shape == LeftWall || shape == LeftWallEnd || shape == BothWalls || shape == LeftWallAndCave)
        DrawWall(Pen(centre, UpperLeft), type.has(LeftDoor), type.has(LeftGrate), type.has(LeftArch));
    if (shape == RightWall || shape == RightWallEnd || shape == BothWalls || shape == RightWallAndCave)
        DrawWall(Pen(centre, UpperRight), type.has(RightDoor), type.has(RightGrate), type.has(RightArch));
    if (shape == LeftCave || shape == BothCaves || shape == LeftWallAndCave)
        DrawWall(Pen(centre, LowerLeft), type.has(LeftDoor));
    if (shape == RightCave || shape == BothCaves || shape == RightWallAndCave)
        DrawWall(Pen(centre, LowerRight), type.has(RightDoor));
}

// A pixel offset of the view, as it shows on the map.
Point Scaled(Point offset)
{
    // At 100 percent the map shows offsets at half size: 32 pixels become 16, and 8 at 50 percent.
    return {automapScale * offset.x / 100 / 2, automapScale * offset.y / 100 / 2};
}

// The middle of what the side panels leave of the view, following the view as it scrolls.
Point MapCentre()
{
    // With panels open on both sides the shifts cancel out.
    const int shift = (IsLeftPanelOpen() ? SidePanelViewShift : 0) - (IsRightPanelOpen() ? SidePanelViewShift : 0);
    return ViewCentre + Scaled(viewScroll.offset) + Point{shift, 0};
}

// Stops the scroll at the edge of the plan.
Point CentreMegaTile()
{
    const Point view = MegaTileOfCell(ViewCell());
    // The limited value is written back, so scrolling on past the edge does not pile up steps to
    // undo. With the view at 10, a scroll of -15 becomes -10.
    automapOffsetX = std::clamp(view.x + automapOffsetX, 0, AutomapSize - 1) - view.x;
    automapOffsetY = std::clamp(view.y + automapOffsetY, 0, AutomapSize - 1) - view.y;
    return view + Point{automapOffsetX, automapOffsetY};
}

int MegaTilesPerRow(const Lengths &size)
{
    constexpr int HalfScreen = ScreenWidth / 2;
    const int remainder = HalfScreen % size.l64;
    int count = 2 * (HalfScreen / size.l64) + 1;
    if (remainder != 0)
        count++;
    // A remainder of half a diamond or more shows part of one more megatile. Were half the screen
    // 320 pixels, 75 percent would give l64 = 48, a remainder of 32 and 13 + 1 + 1 = 15.
    if (remainder >= 32 * automapScale / 100)
        count++;
    // While the view scrolls the plan is shifted with it, and the extra megatile fills the gap at
    // the side.
    return viewScroll.offset != Point{} ? count + 1 : count;
}

Point FirstMegaTileCentre(const Lengths &size, int count)
{
    Point start = MapCentre() - Point{size.l64, size.l32} * (count / 2);
    // An odd count puts the centre megatile in one of the main rows, an even one in a row between
    // them, so the start differs by half a diamond each way.
    start += count % 2 != 0 ? Point{0, -size.l32} : Point{size.l32, -size.l16};
    // A megatile is two cells wide each way. If the view stands on the odd cell, the plan moves
    // back by one cell's step, which is half a megatile's.
    if (viewCellX % 2 != 0)
        start += {-size.l16, -size.l8};
    if (viewCellY % 2 != 0)
        start += {size.l16, -size.l8};
    return start;
}

void DrawRow(Point megatile, Point centre, int count, int step)
{
    for (int i = 0; i < count; i++) {
        // One megatile to the right on the screen is one more in x and one less in y.
        if (const AutomapFlags type = GetAutomapCellKind(megatile + Point{i, -i}, true); type.bits != 0)
            DrawAutomapCell(centre + Point{i * step, 0}, type);
    }
}

void DrawMegaTiles()
{
    const Lengths size;
    const int count = MegaTilesPerRow(size);
    // This start must agree with FirstMegaTileCentre. For a count of 11, row 6 and i = 5 give -11
    // + 6 + 5 = 0 and -1 + 6 - 5 = 0, the centre megatile, drawn exactly at MapCentre.
    Point megatile = CentreMegaTile() - Point{count, 1};
    Point centre = FirstMegaTileCentre(size, count);
    for (int row = 0; row <= count + 1; row++) {
        DrawRow(megatile, centre, count, size.l64);
        // The row between two main ones lies half a diamond lower and further left, and takes one
        // more megatile to reach as far right.
        DrawRow(megatile + Point{0, 1}, centre + Point{-size.l32, size.l16}, count + 1, size.l64);
        megatile += {1, 1};
        centre.y += size.l32;
    }
}

void DrawHeroArrow()
{
    const Player &player = MyPlayer();
    // Bound by position, so the names must follow the order of the members of Lengths.
    const auto [l64, l32, l16, l8, l4] = Lengths{};
    const Point cell = player.mode == PlayerMode::Walk3 ? player.sideCell() : player.cell();
    // The scroll counts megatiles, hence the doubling into cells.
    const auto [u, v] = cell - ViewCell() - Point{automapOffsetX, automapOffsetY} * 2;
    // A step in x goes right and down, one in y left and down. The last l8 lifts the arrow from
    // the middle of the megatile to that of its top cell.
    const Pen pen(MapCentre() + Scaled(player.offset()) + Point{(u - v) * l16, (u + v) * l8 - l8});

    struct Arrow {
        Point tip;
        Point barbs[2];
    };
    // Indexed by Direction, so the rows must keep its order: they begin straight down and turn
    // clockwise on the screen.
    const EnumArray<Direction, Arrow> arrows = {{{
        {{0, l16}, {{l4, l8}, {-l4, l8}}},
        {{-l16, l8}, {{-l8 - l4, 0}, {-l8, l8}}},
        {{-l16, 0}, {{-l8, -l4}, {-l8, l4}}},
        {{-l16, -l8}, {{-l8, -l8}, {-l8 - l4, 0}}},
        {{0, -l16}, {{-l4, -l8}, {l4, -l8}}},
        {{l16, -l8}, {{l8, -l8}, {l8 + l4, 0}}},
        {{l16, 0}, {{l8, -l4}, {l8, l4}}},
        {{l16, l8}, {{l8 + l4, 0}, {l8, l8}}},
    }}};
    const Arrow &arrow = arrows[player.direction];
    pen.line({0, 0}, arrow.tip, HeroColour);
    for (const Point barb : arrow.barbs)
        pen.line(arrow.tip, barb, HeroColour);
}

void DrawAutomapCaption()
{
    Point position = {8, 20};
    const auto print = [&position](std::string_view text) {
        DrawPanelText(position, text, PanelTextColour::Gold);
        position.y += 15;
    };
    if (!IsSinglePlayer()) {
        print(Format("game: %s", netGameName));
        if (netGamePasswordMask[0] != '\0')
            print(Format("password: %s", netGamePasswordMask));
    }
    if (setLevelActive)
        print(SetLevelNames[setLevelNumber]);
    else if (currentLevel != TownLevel)
        print(Format("Level: %i", currentLevel));
}

} // namespace

void DrawAutomapView()
{
    if (!IsInTown()) {
        // Keeps the lines off the control panel. The clip is lifted again before the caption and
        // whatever is drawn later.
        SetClipRows(ScreenTop, ScreenTop + ControlPanelRect.y);
        DrawMegaTiles();
        DrawHeroArrow();
        ResetClip();
    }
    DrawAutomapCaption();
}

} // namespace vrk
