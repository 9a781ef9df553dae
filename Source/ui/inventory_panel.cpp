/*
 * Draws the inventory panel and the belt into the back buffer. For each occupied slot the box is
 * first tinted on the background already there, then DrawCarriedItem lays the picture over it. The
 * order matters: the tint goes by pixel value and would recolour a picture drawn earlier. Worn,
 * carried and belt items share the one numbering of hoverInventorySlot, which picks the item to
 * outline.
 */
#include "ui/inventory_panel.h"

#include "engine/colour_ramps.h"
#include "engine/draw_sprite.h"
#include "port/controller.h"
#include "ui/control_panel.h"
#include "ui/cursor.h"
#include "ui/interface_art.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "world/items/inventory.h"
#include "world/items/item_graphic_table.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// Turns the blue and the grey ramp of an occupied box into the beige one.
void TintSlotBox(Rect box)
{
    for (const Point point : PointsIn(box)) {
        uint8_t &pixel = backBuffer[BufferOffset(ScreenToBuffer(point))];
        // Relies on the ramps starting at multiples of RampLength: the remainder is the shade,
        // which the move to beige keeps.
        const int shade = pixel % RampLength;
        if (pixel - shade == BlueRamp || pixel - shade == GreyRamp)
            pixel = static_cast<uint8_t>(BeigeRamp + shade);
    }
}

int FrameOf(const ItemInstance &item)
{
    return ToInt(CursorOfItem(item.graphic));
}

uint8_t OutlineColour(const ItemInstance &item)
{
    constexpr uint8_t Plain = 197;
    constexpr uint8_t Magic = 181;
    constexpr uint8_t Unusable = 229;
    // An unmet requirement outweighs quality, so a magic item the hero cannot use gets 229, not
    // 181.
    if (!item.requirementsMet)
        return Unusable;
    return item.quality == ItemQuality::Normal ? Plain : Magic;
}

// Centres what is smaller than a hand's box.
Point HandOrigin(BodySlot slot, ItemSize size)
{
    constexpr int RightHandIndent = 2;
    Point origin = SpriteOrigin(wornSlotRects[ToInt(slot)]);
    // A one-column item moves right by half a cell; a wider one gets only the small indent, and
    // only in the right hand.
    if (size.columns == 1)
        origin.x += InventoryCellPixels / 2;
    else if (slot == BodySlot::RightHand)
        origin.x += RightHandIndent;
    if (size.rows < 3)
        origin.y -= InventoryCellPixels / 2;
    return origin;
}

// A weapon for two hands shows faintly in the second.
void DrawSecondHand(const ItemInstance &weapon)
{
    const Rect box = wornSlotRects[ToInt(BodySlot::RightHand)];
    const int width = cursorWidths[FrameOf(weapon)];
    TintSlotBox(box);
    lightIndex = 0;
    // Switched on for this one picture only. A picture 28 pixels wide starts 14 pixels into the
    // 56-pixel box.
    seeThroughActive = true;
    DrawCelLitTransparent(SpriteOrigin(box) + Point{(box.width - width) / 2, 0}, cursorCel, FrameOf(weapon), width);
    seeThroughActive = false;
}

void DrawWornItem(BodySlot slot, const ItemInstance &item)
{
    // An unknown graphic is turned away before the tint, so its slot looks empty.
    if (item.isEmpty() || !itemGraphicDefs.contains(item.graphic))
        return;
    const Rect box = wornSlotRects[ToInt(slot)];
    const bool inHand = slot == BodySlot::LeftHand || slot == BodySlot::RightHand;
    TintSlotBox(box);
    DrawCarriedItem(item, inHand ? HandOrigin(slot, SizeOf(item.graphic)) : SpriteOrigin(box),
                    hoverInventorySlot == ToInt(slot));
    if (slot == BodySlot::LeftHand && item.equipSlot == EquipSlotKind::TwoHands)
        DrawSecondHand(item);
}

// All boxes come first, since a large item covers several.
void DrawGrid(const Player &player)
{
    for (int cell = 0; cell < InventoryCells; cell++) {
        if (player.inventoryGrid[cell] != 0)
            TintSlotBox(InventoryCellRect(cell));
    }
    for (int cell = 0; cell < InventoryCells; cell++) {
        // A positive entry is an item's index plus one, in the cell that holds the bottom-left
        // corner of its picture; a negative one only marks a cell as occupied. So 3 draws
        // inventoryItems[2], while -3 gives index -4 and is skipped.
        const int index = player.inventoryGrid[cell] - 1;
        if (index >= 0 && index < player.inventoryCount) {
            DrawCarriedItem(player.inventoryItems[index], SpriteOrigin(InventoryCellRect(cell)),
                            hoverInventorySlot == FirstInventoryNumber + index);
        }
    }
}

void DrawBeltItem(int slot, const ItemInstance &item)
{
    const Rect box = BeltSlotRect(slot);
    // With a controller the outline shows only while the inventory is open.
    const bool pointerShown = !uiControllerActive || inventoryOpen;
    TintSlotBox(box);
    DrawCarriedItem(item, SpriteOrigin(box), pointerShown && hoverInventorySlot == FirstBeltNumber + slot);
    if (item.requirementsMet && !item.isGold() && IsUsableBase(item.baseIndex)) {
        // Slot 0 shows the digit 1, set against the right edge of the box.
        const char key = static_cast<char>('1' + slot);
        DrawPanelGlyph(SpriteOrigin(box) + Point{box.width - panelFont.width(key), 0}, panelFont.frame(key));
    }
}

} // namespace

void DrawCarriedItem(const ItemInstance &item, Point origin, bool outlined)
{
    if (!itemGraphicDefs.contains(item.graphic))
        return;
    const int frame = FrameOf(item);
    const int width = cursorWidths[frame];
    if (outlined)
        DrawCelOutline(OutlineColour(item), origin, cursorCel, frame, width);
    if (item.requirementsMet)
        DrawCel(origin, cursorCel, frame, width);
    else
        DrawCelDiz(origin, cursorCel, frame, width);
}

void DrawInventoryPanel()
{
    const Player &player = MyPlayer();
    DrawCel(SpriteOrigin(RightPanelRect), inventoryPanelCel, 1, RightPanelRect.width);
    for (const BodySlot slot : EnumValues<BodySlot>())
        DrawWornItem(slot, player.bodyItems[slot]);
    DrawGrid(player);
}

void DrawBelt()
{
    // Nothing is drawn for an empty slot, so clearing away an item that has left the belt depends
    // on this call.
    RestoreControlPanel(BeltRect);
    for (int slot = 0; slot < BeltSlots; slot++) {
        if (const ItemInstance &item = MyPlayer().beltItems[slot]; !item.isEmpty())
            DrawBeltItem(slot, item);
    }
}

} // namespace vrk
