// Spell icons, cursors and the icons of worn-out equipment.
#include "interface/icons.h"

#include "base/text.h"
#include "core/formats.h"
#include "groups.h"
#include "interface/emblems.h"
#include "paint/decor.h"
#include "scene/render.h"
#include "things/item_models.h"
#include "things/items.h"
#include "ui/cursor.h"
#include "ui/spell_icon_table.h"

namespace vrk::datagen {
namespace {

// The signs below are joined to others by plain concatenation, so each begins and ends with a
// space. Without it, the last number of one would run into the first letter of the next, as in Eye
// followed by "W 9". Coordinates count on a sheet 100 wide and 100 high.
const std::string Flame = " P 52 2 60 28 70 18 82 50 82 72 68 92 50 98 30 92 18 72 20 48 32 28 38 42 "
                          "E P 50 52 62 74 58 88 50 91 41 87 39 74 E ";
const std::string Bolt = " P 50 0 76 0 56 38 80 38 30 100 44 54 22 54 ";
const std::string Cross = " P 37 8 63 8 63 37 92 37 92 63 63 63 63 92 37 92 37 63 8 63 8 37 37 37 ";
const std::string Eye = " W 7 L 3 50 24 29 50 21 76 29 97 50 76 71 50 79 24 71 3 50 D 50 50 17 ";
const std::string Skull = " D 50 40 36 P 30 60 70 60 68 94 32 94 "
                          "E D 35 46 10 D 65 46 10 P 50 57 56 69 44 69 W 4 L 43 82 43 96 L 57 82 57 96 E ";
const std::string Person = " D 50 16 14 P 26 35 74 35 82 64 66 62 66 100 54 100 50 72 46 100 34 100 34 62 18 64 ";
const std::string Snake = " W 12 L 20 90 62 90 74 78 64 64 38 56 28 40 38 22 56 18 P 52 6 76 10 92 24 56 32 ";
const std::string Drop = " P 50 2 76 54 24 54 D 50 66 29 ";
const std::string Hand = " W 11 L 26 54 22 22 L 41 50 39 10 L 56 50 58 8 L 69 54 75 20 L 34 80 8 58 D 49 68 26 ";
const std::string Ring = " W 6 O 50 50 45 ";

// Shrinks a sign to `size` of the sheet, with its corner at (x, y).
std::string At(int x, int y, int size, const std::string &sign)
{
    // The second T puts the whole sheet back, so whatever is appended is drawn at full size again.
    // It does not bring back an earlier T, so results are joined side by side and not passed
    // through At again. At(28, 28, 44, Skull) moves the middle of the sheet to 28 + 50 * 44 / 100
    // = 50, which keeps the skull centred.
    return Format(" T %d %d %d %s T 0 0 100 ", x, y, size, sign.c_str());
}

// All in the gold ramp, which the game tints by the spell's source.
Image Tile(int width, int height, const std::string &sign)
{
    // Painted from the back to the front: ground, trim, then the sign at three quarters of the
    // width. An empty sign leaves a bare tile, which SpellTiles uses as its filler.
    Image tile(width, height);
    PaintSlate(tile, AreaOf(tile), ramp::Gold, 0.22);
    PaintTrim(tile, AreaOf(tile));
    PaintCentred(tile, Trace(sign, width * 3 / 4), AreaOf(tile), {ramp::Gold, 1, 0.72, 0.12});
    return tile;
}

// Frames count from 1 and the vector from 0, hence the "- 1" at each index. The result has exactly
// CurrentSpellMarkFrame entries, the highlight being the last.
Frames SpellTiles(int width, int height)
{
    // Bare tiles fill the list first, so a frame that no spell claims still has a picture and the
    // later frames keep their numbers.
    Frames tiles(CurrentSpellMarkFrame - 1, Tile(width, height, ""));
    // Where an unused spell shares the frame of a real one, the real one has the lower number.
    for (int id = SpellCount - 1; id > 0; id--) {
        const auto spell = static_cast<SpellId>(id);
        tiles[spellIconFrames[spell] - 1] = Tile(width, height, SpellSign(spell));
    }
    // The highlight gets no ground, just two nested bevels one pixel apart. The inner one starts
    // at the yellow step where the outer one ends.
    Image highlight(width, height);
    for (int ring = 0; ring < 2; ring++)
        PaintBevel(highlight, Grown(AreaOf(highlight), -ring), ramp::Yellow.step(ring), ramp::Yellow.step(ring + 1));
    tiles.push_back(highlight);
    return tiles;
}

// Frame numbers follow from the order of the pushes: spells, highlight, filler, then the marks for
// the four hot keys starting at FirstHotKeyMarkFrame.
Bytes MakeSpellIcons()
{
    Frames icons = SpellTiles(SpellIconSize, SpellIconSize);
    // Repeats the highlight up to the frame before the first hot key mark. That constant must lie
    // above CurrentSpellMarkFrame, or the resize would cut finished icons off. The filler is a
    // separate copy, not a reference into the vector being resized.
    icons.resize(FirstHotKeyMarkFrame - 1, Image(icons.back()));
    for (const char *key : {"F5", "F6", "F7", "F8"}) {
        // Starting 23 from the right with a width of 20 leaves 3 pixels free beside the tag, the
        // same as above it.
        constexpr Rect Tag{SpellIconSize - 23, 3, 20, 13};
        Image mark(SpellIconSize, SpellIconSize);
        mark.fill(Tag.x, Tag.y, Tag.width, Tag.height, Black);
        PaintCentred(mark, ButtonLabel(key), Tag, {ramp::Grey, 1, 1});
        icons.push_back(mark);
    }
    return EncodeCel(icons, FrameHeader::Without);
}

// Hand fills the whole cursor with the pointer; the others shrink the pointer to make room for a
// sign.
Image Cursor(CursorId id)
{
    using enum SpellId;
    // Indexed by cursor id, so the order must follow CursorId. The entries of Hand and Waiting are
    // not read, as both are dealt with apart. For the rest, Empty has no sign in SpellSign, which
    // leaves a small pointer alone.
    constexpr EnumArray<CursorId, SpellId, FirstItemCursor> Spells = {Empty,         Empty,      Identify, ItemRepair,
                                                                      StaffRecharge, TrapDisarm, Empty,    Telekinesis,
                                                                      Resurrect,     Flash,      Healing,  Empty};
    // The sizes come from the cursor tables, so the picture and the tables cannot drift apart.
    const int width = cursorWidths[ToInt(id)];
    const int height = cursorHeights[ToInt(id)];
    if (id == CursorId::Hand)
        return Pointer(width, height);
    const std::string sign = id == CursorId::Waiting ? "L 16 6 84 6 L 16 94 84 94 P 24 8 76 8 55 50 76 92 24 92 45 50"
                                                     : SpellSign(Spells[id]);
    Image cursor(width, height);
    cursor.draw(Pointer(width / 2, height / 2), 0, 0);
    // The sign takes 22 pixels from (9, 9), so it reaches pixel 30 both ways. It is painted after
    // the pointer and covers it where they meet.
    PaintMask(cursor, Trace(sign, 22), {9, 9}, CastSilver);
    return cursor;
}

// A frame's place is its cursor id less that of Hand, with the item pictures following on from
// FirstItemCursor in the order of ItemGraphic. Leaving a cursor out would shift all the frames
// behind it.
Bytes MakeCursors()
{
    Frames frames;
    for (int id = ToInt(CursorId::Hand); id < FirstItemCursor; id++)
        frames.push_back(Cursor(static_cast<CursorId>(id)));
    for (const ItemGraphic graphic : EnumValues<ItemGraphic>())
        frames.push_back(InventoryPicture(graphic));
    return EncodeCel(frames, FrameHeader::With);
}

// Eight that are about to break, and the same eight that are only worn.
Bytes MakeDurabilityIcons()
{
    using enum ItemShape;
    constexpr int Size = 32;
    Frames icons;
    // The warning colour is the outer loop, so the second set repeats the shapes in the same order
    // and an icon's gold twin lies eight frames after its red one.
    for (const Ramp warning : {ramp::Red, ramp::Gold}) {
        for (const ItemShape shape : {KiteShield, Sword, Plate, ClosedHelm, Mace, Axe, Bow, Staff}) {
            // Long thin shapes are rolled by 45 degrees to lie along the diagonal, where a square
            // of 32 has about 45 pixels of room. The shield, the armour and the helm stay upright.
            const bool slender = shape != KiteShield && shape != Plate && shape != ClosedHelm;
            const Model model =
                Sculpted([&](Pen pen) { SculptItem(pen.rolled(slender ? 45 : 0), shape, ItemTint::Silver); });
            Image icon(Size, Size);
            // The ground and its bevel carry the warning colour; the item itself is silver in both
            // sets and goes on top.
            PaintSlate(icon, AreaOf(icon), warning, 0.42);
            PaintBevel(icon, AreaOf(icon), warning.step(2), warning.step(5));
            icon.draw(RenderFitted(model, {0, 5, 2}, Size, Size), 0, 0);
            icons.push_back(icon);
        }
    }
    return EncodeCel(icons, FrameHeader::Without);
}

} // namespace

// Builds the table anew on each call and searches it in order. The shared pieces, such as Flame,
// are strings constructed at program start, so this must not be called while another file's
// globals are being initialised.
std::string SpellSign(SpellId spell)
{
    using enum SpellId;
    // clang-format off
    const std::pair<SpellId, std::string> signs[] = {
        {Firebolt,       "D 70 30 17 P 58 17 83 42 8 92 W 4 L 44 20 22 42 L 80 56 58 78"},
        {Healing,        Cross},
        {Lightning,      Bolt},
        {Flash,          "S 50 50 50 8"},
        {Identify,       "W 9 O 40 40 29 W 14 L 64 64 89 89 S 40 40 17 4"},
        {FireWall,       At(-6, 24, 54, Flame) + At(20, 10, 64, Flame) + At(52, 24, 54, Flame) + "W 9 L 4 88 96 88"},
        {TownPortal,     "D 50 42 38 P 12 42 88 42 88 98 12 98 E D 50 42 26 P 24 42 76 42 76 99 24 99 E S 50 60 24 4"},
        {StoneCurse,     "P 6 92 12 44 38 10 72 16 94 56 88 92 E W 5 L 46 8 56 38 38 56 54 74 48 94 L 56 38 86 46"},
        {Infravision,    Eye},
        {Phasing,        At(-8, 14, 76, Person) + "D 70 24 5 D 84 40 5 D 68 52 5 D 90 66 5 D 74 82 5 D 94 16 4"},
        {ManaShield,     "P 50 2 90 14 86 60 50 99 14 60 10 14 E" + At(26, 20, 48, Drop)},
        {Fireball,       "D 60 60 34 P 2 2 50 28 40 6 80 32 32 80 6 40 28 50 E O 62 62 16"},
        {Guardian,       Snake},
        {ChainLightning, At(-10, 4, 62, Bolt) + At(20, 20, 62, Bolt) + At(48, 36, 62, Bolt)},
        {FlameWave,      At(30, 4, 74, Flame) + "W 7 L 4 34 30 34 L 4 56 26 56 L 4 92 24 84 46 94 70 84 94 92"},
        {BloodRitual,    Ring + At(22, 20, 56, Drop)},
        {Nova,           Ring + "O 50 50 28 S 50 50 18 4"},
        {Invisibility,   Eye + "W 9 L 14 90 86 10"},
        {Inferno,        Flame},
        {Golem,          "P 38 2 62 2 62 24 38 24 "
                         "P 6 28 94 28 94 72 76 72 76 48 70 48 72 98 54 98 50 74 46 98 28 98 30 48 24 48 24 72 6 72"},
        {BloodBoil,      At(4, 20, 76, Drop) + "W 5 O 78 24 11 O 86 54 6"},
        {Teleport,       "W 7 O 18 78 13 D 82 78 16 L 18 56 30 26 52 16 72 28 P 58 38 88 18 84 56"},
        {Apocalypse,     "S 50 50 56 12 E D 50 50 27 E" + At(28, 28, 44, Skull)},
        {Etherealize,    "D 50 36 32 P 18 36 82 36 86 96 68 82 50 96 32 82 14 96 E D 38 38 7 D 62 38 7"},
        {ItemRepair,     "W 11 L 14 90 58 38 P 30 22 50 2 96 44 78 66"},
        {StaffRecharge,  "W 9 L 10 94 58 42 S 68 32 32 4 S 22 26 14 4 S 80 80 14 4"},
        {TrapDisarm,     "W 9 O 28 28 19 L 42 42 90 90 L 82 82 68 96 L 68 68 56 80"},
        {Elemental,      At(12, 26, 74, Person) + At(30, -2, 38, Flame) + At(-4, 26, 32, Flame)
                         + At(70, 26, 32, Flame)},
        {ChargedBolt,    "S 26 28 26 5 S 76 42 22 5 S 40 78 22 5"},
        {HolyBolt,       "S 50 50 52 4 W 5 O 50 50 31"},
        {Resurrect,      At(16, 30, 68, Person)
                         + "W 6 L 50 4 50 20 L 20 14 30 28 L 80 14 70 28 L 4 44 18 48 L 96 44 82 48"},
        {Telekinesis,    Hand},
        {HealOther,      At(-12, 14, 80, Person) + At(50, 6, 50, Cross)},
        {BloodStar,      "S 50 54 52 5 E D 50 54 9"},
        {BoneSpirit,     Skull},
        {DoomSerpents,   At(-4, 20, 60, Snake) + At(42, 20, 60, Snake)},
    };
    // clang-format on
    for (const auto &[candidate, sign] : signs) {
        if (candidate == spell)
            return sign;
    }
    // A spell without an entry is no error: callers trace the empty drawing and get a tile or a
    // cursor without a sign.
    return "";
}

// Hands over the makers themselves, not finished bytes. The book's icons share SpellTiles with the
// panel's and differ in size, being one pixel higher than wide.
void AddIcons(Catalog &catalog)
{
    catalog.add("CtrlPan\\SpelIcon.CEL", MakeSpellIcons);
    catalog.add("Data\\SpellI2.CEL",
                [] { return EncodeCel(SpellTiles(SpellBookIconWidth, SpellBookIconWidth + 1), FrameHeader::Without); });
    catalog.add("Data\\Inv\\Objcurs.CEL", MakeCursors);
    catalog.add("Items\\DurIcons.CEL", MakeDurabilityIcons);
}

} // namespace vrk::datagen
