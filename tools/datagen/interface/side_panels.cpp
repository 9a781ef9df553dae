// The half-screen panels: character, quests, spell book and inventory.
#include "figures/heroes.h"
#include "groups.h"
#include "interface/cel.h"
#include "paint/decor.h"

#include "ui/panel_layout.h"

#include <algorithm>

namespace vrk::datagen {
namespace {

// Panels for the right side use this too, which relies on both sides having the same size.
Image BlankPanel()
{
    return Plate(LeftPanelRect.width, LeftPanelRect.height);
}

// Turns screen coordinates into coordinates on the panel. With the panel's origin at (320, 0), a
// slot at x 330 would land at 10.
constexpr Rect OnRightPanel(Rect onScreen)
{
    return Moved(onScreen, -RightPanelRect.origin());
}

// Where the game writes a value: between two columns, with the bottom of its line on `row`.
struct Field {
    // Both columns and the row are pixels on the panel, not on the screen.
    int left;
    int right;
    int row;
    // Empty where the value has no caption of its own, as for those that stand under a heading.
    std::string_view caption;
};

// clang-format off
constexpr Field CharacterFields[] = {
    {20, 151, 32, ""},            {168, 299, 32, ""},
    {66, 109, 69, "Level"},       {216, 300, 69, "Experience"},
                                  {216, 300, 97, "Next level"},
                                  {216, 300, 146, ""},
    {95, 126, 155, "Strength"},   {143, 173, 155, ""},
    {95, 126, 183, "Magic"},      {143, 173, 183, ""},  {257, 301, 183, "Armor"},
    {95, 126, 211, "Dexterity"},  {143, 173, 211, ""},  {257, 301, 211, "To hit"},
    {95, 126, 239, "Vitality"},   {143, 173, 239, ""},  {257, 301, 239, "Damage"},
    {95, 126, 266, "To spend"},                         {257, 301, 276, "Magic"},
    {95, 126, 304, "Life"},       {143, 173, 304, ""},  {257, 301, 304, "Fire"},
    {95, 126, 332, "Mana"},       {143, 173, 332, ""},  {257, 301, 332, "Lightning"},
};
// clang-format on

Image CharacterPanel()
{
    constexpr int Height = 19;
    Image panel = BlankPanel();
    for (const Field &field : CharacterFields) {
        // Leaves 3 pixels to the left of the text and 3 rows below its line. Level, at {66, 109,
        // 69}, gets a well at (63, 54) that is 49 wide and 19 high.
        const Rect well{field.left - 3, field.row - 15, field.right - field.left + 6, Height};
        PaintWell(panel, well);
        // The caption's box runs from the panel's left edge to 4 pixels short of the well. For the
        // right-hand columns it crosses other wells, and the right alignment is what keeps the
        // words beside their own.
        PaintCaption(panel, {0, well.y, well.x - 4, Height}, field.caption, Align::Right);
    }
    const std::pair<Point, std::string_view> headings[] = {{{110, 130}, "Base"}, {{158, 130}, "Now"},
                                                           {{258, 122}, "Gold"}, {{110, 281}, "Full"},
                                                           {{158, 281}, "Now"},  {{279, 252}, "Resists"}};
    // A box without size centres the heading on the point itself.
    for (const auto &[centre, heading] : headings)
        PaintCentred(panel, Font(Typeface::Sans, 11).line(heading), {centre.x, centre.y, 0, 0},
                     {ramp::Grey, 0.85, 0.75});
    PaintBevel(panel, {16, 113, panel.width - 32, 2}, ramp::Gold.step(13), ramp::Gold.step(8));
    return panel;
}

// An unused frame, then up and pressed for each of the four attributes.
Frames PlusButtons()
{
    // Even frames are up and odd ones pressed. With four attributes the count is 9: frame 1 is the
    // unused one, 2 and 3 belong to the first attribute, 8 and 9 to the last.
    const Mask plus = Trace("W 22 L 50 14 50 86 L 14 50 86 50", 14);
    const Rect rect = statButtonRects[0];
    Frames frames;
    for (size_t frame = 1; frame <= 2 * statButtonRects.size() + 1; frame++)
        frames.push_back(Button(rect.width - 1, rect.height - 1, plus,
                                frame % 2 == 0 ? ButtonState::Up : ButtonState::Pressed, ramp::Red));
    return frames;
}

Image QuestPanel()
{
    Image panel = BlankPanel();
    PaintCentred(panel, Font(Typeface::Serif, 19).line("QUEST LOG", 1), {0, 4, panel.width, 26}, CastGold);
    // Starting at 31 and 45 less than the panel in height, the well ends 14 above the foot,
    // matching its side margins.
    PaintWell(panel, {14, 31, panel.width - 28, panel.height - 45});
    return panel;
}

constexpr std::array PageNames{"I", "II", "III", "IV"};
// Whole division: any pixels left over stay free to the right of the last tab.
constexpr int TabWidth = SpellBookTabsRect.width / std::ssize(PageNames);

// The top of the mana flask is drawn over the view, and so over the foot of the third tab: the names stand above it.
Mask AboveFlaskTop(const Mask &name)
{
    constexpr int FlaskTopRows = 13;
    // Counts the tab rows that lie under the flask. It must not be negative, or the lifted mask
    // would be too small for the copy below.
    constexpr int Hidden = SpellBookTabsRect.y + SpellBookTabsRect.height - (ControlPanelRect.y - FlaskTopRows);
    // Adds the hidden rows as blank space under the name, so that centring the mask lifts the
    // letters by half as much. The width stays the same, which lets the cover be copied in one
    // run.
    Mask lifted(name.width, name.height + Hidden);
    std::copy(name.cover.begin(), name.cover.end(), lifted.cover.begin());
    return lifted;
}

// All tabs are lifted alike, so the names stay in line although the flask reaches just one of
// them.
Image PageTab(const char *name, bool selected)
{
    return Button(TabWidth, SpellBookTabsRect.height, AboveFlaskTop(Font(Typeface::Serif, 17).line(name, 1)),
                  selected ? ButtonState::Up : ButtonState::Pressed, selected ? ramp::Red : ramp::Grey);
}

Image SpellBookPanel()
{
    constexpr int EntryPitch = 43;
    Image panel = BlankPanel();
    const Rect icons = OnRightPanel(SpellBookIconsRect);
    // Entries repeat every 43 rows and their wells are 38 high, which leaves 5 rows between them.
    // The narrow well holds the icon, the wide one beside it the text.
    for (int top = icons.y; top < icons.y + icons.height; top += EntryPitch) {
        PaintWell(panel, {icons.x, top, icons.width, 38});
        PaintWell(panel, {icons.x + 44, top, 254, 38});
    }
    int left = OnRightPanel(SpellBookTabsRect).x;
    for (const char *name : PageNames) {
        // The panel carries all tabs unselected; SelectedTabs makes the lit ones in the same size
        // and order, to be laid over them.
        panel.draw(PageTab(name, false), left, SpellBookTabsRect.y);
        left += TabWidth;
    }
    return panel;
}

Frames SelectedTabs()
{
    Frames frames;
    for (const char *name : PageNames)
        frames.push_back(PageTab(name, true));
    return frames;
}

// A banner in the class's colour, with its device, hangs behind the middle slots.
void PaintBanner(Image &panel, HeroClass heroClass)
{
    // In the order of HeroClass, by which it is indexed.
    constexpr EnumArray<HeroClass, std::string_view> Devices = {
        "P 50 0 58 12 58 64 42 64 42 12 W 9 L 26 68 74 68 L 50 68 50 94",
        "W 8 L 30 4 56 24 64 50 56 76 30 96 W 4 L 30 4 30 96 L 10 50 84 50 P 80 40 100 50 80 60",
        "D 46 50 44 E D 64 42 36 E S 68 42 22 4",
    };
    constexpr Rect Cloth{121, 3, 80, 212};
    const Ramp colour = TypicalHero(heroClass).cloth.ramp;
    for (const Point pixel : PointsIn(Cloth)) {
        // Distance to the nearer side: 0 at the edges, 39 in the middle.
        const int across = std::min(pixel.x - Cloth.x, Cloth.x + Cloth.width - 1 - pixel.x);
        // The hem sinks towards the middle: at the sides the last row is 195, in the middle 195 +
        // 39 * 2 / 5 = 210. Pixels below it keep the panel's ground, and those within 2 of a side
        // or the hem turn gold.
        const int aboveHem = Cloth.y + Cloth.height - 20 + across * 2 / 5 - pixel.y;
        const double fold = 0.3 + 0.05 * Wave(pixel.x / 24.0) - 0.08 * Progress(pixel.y, 0, Cloth.height);
        if (aboveHem >= 0)
            panel.set(pixel.x, pixel.y,
                      std::min(across, aboveHem) < 2
                          ? ramp::Gold.step(7)
                          : colour.shade(static_cast<float>(fold), Dither(pixel.x, pixel.y)));
    }
    PaintCentred(panel, Trace(Devices[heroClass], 34), {Cloth.x, 168, Cloth.width, 34}, CastGold);
}

Image InventoryPanel(HeroClass heroClass)
{
    constexpr int GridCells = 40;
    // Matched to wornSlotRects by index, so a new slot needs a name here as well.
    constexpr std::array SlotNames{"", "Ring", "Ring", "Neck", "Hand", "Hand", ""};
    Image panel = BlankPanel();
    // The banner must come before the wells, which then cut into it.
    PaintBanner(panel, heroClass);
    for (size_t slot = 0; slot < wornSlotRects.size(); slot++) {
        const Rect rect = OnRightPanel(wornSlotRects[slot]);
        PaintWell(panel, rect);

        PaintCentred(panel, Font(Typeface::Sans, 11).line(SlotNames[slot]), {rect.x, rect.y - 15, rect.width, 14},
                     {ramp::Gold, 0.8, 0.7});
    }
    // Spans from the corner of the first cell to the last pixel of the final one; the "- 1" keeps
    // the far corner inside that cell.
    const Rect grid = OnRightPanel(
        Rect::Spanning(InventoryCellRect(0).origin(), InventoryCellRect(GridCells - 1).origin()
                                                          + Point{InventoryCellPixels - 1, InventoryCellPixels - 1}));
    // The trim reaches 4 pixels beyond the grid. The well is painted inside it next, and the cell
    // edges last, as the well would cover them.
    PaintTrim(panel, Grown(grid, 4));
    PaintWell(panel, grid);
    for (int cell = 0; cell < GridCells; cell++)
        PaintBevel(panel, OnRightPanel(InventoryCellRect(cell)), ramp::Grey.step(14), ramp::Grey.step(10));
    return panel;
}

} // namespace

void AddSidePanels(Catalog &catalog)
{
    AddCel(catalog, "Data\\Char.CEL", CharacterPanel);
    AddCel(catalog, "Data\\CharBut.CEL", PlusButtons);
    AddCel(catalog, "Data\\Quest.CEL", QuestPanel);
    AddCel(catalog, "Data\\SpellBk.CEL", SpellBookPanel);
    AddCel(catalog, "Data\\SpellBkB.CEL", SelectedTabs);
    AddCel(catalog, "Data\\Inv\\Inv.CEL", [] { return InventoryPanel(HeroClass::Warrior); });
    AddCel(catalog, "Data\\Inv\\Inv_rog.CEL", [] { return InventoryPanel(HeroClass::Rogue); });
    AddCel(catalog, "Data\\Inv\\Inv_Sor.CEL", [] { return InventoryPanel(HeroClass::Sorcerer); });
}

} // namespace vrk::datagen
