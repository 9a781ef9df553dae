/*
 * Draws two overlays on the view: a row of icons for worn items low on durability, and a framed
 * box for uniqueInfoItem. Both read shared state on each call and keep none of their own. The box
 * uses the text lines of the left side panel, so its backdrop has to come before the text.
 */
#include "ui/item_overlays.h"

#include "engine/draw_sprite.h"
#include "ui/interface_art.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "world/items/item_table.h"
#include "world/items/item_text.h"
#include "world/players/player.h"

namespace vrk {
namespace {

constexpr int WornDurability = 5;
constexpr int CriticalDurability = 2;

// The frames of durabilityIconCel for an item about to break; the milder warnings follow in the same order.
enum DurabilityIcon { Shield = 1, Sword, Armour, Helm, Mace, Axe, Bow, Staff, IconCount = Staff };

DurabilityIcon IconOf(BodySlot slot, const ItemInstance &item)
{
    // Head and chest go by slot, the hands by item kind; a kind not listed gets the shield.
    if (slot == BodySlot::Head)
        return Helm;
    if (slot == BodySlot::Chest)
        return Armour;
    switch (item.kind) {
    case ItemKind::Sword:
        return Sword;
    case ItemKind::Axe:
        return Axe;
    case ItemKind::Bow:
        return Bow;
    case ItemKind::Mace:
        return Mace;
    case ItemKind::Staff:
        return Staff;
    default:
        return Shield;
    }
}

} // namespace

void DrawDurabilityIcons()
{
    constexpr Point FirstIcon = ScreenToBuffer({592, 335});
    constexpr int IconWidth = 32;
    constexpr int IconStep = 40;
    if (IsLeftPanelOpen() && IsRightPanelOpen())
        return;
    Point position = FirstIcon - Point{IsRightPanelOpen() ? RightPanelRect.width : 0, 0};
    for (const BodySlot slot : {BodySlot::Head, BodySlot::Chest, BodySlot::LeftHand, BodySlot::RightHand}) {
        const ItemInstance &item = MyPlayer().bodyItems[slot];
        if (item.isEmpty() || item.durability > WornDurability)
            continue;
        // Durability 3 to 5 takes the milder set, eight frames on: a sword at 4 shows frame 2 + 8
        // = 10, at 2 frame 2.
        const int frame = IconOf(slot, item) + (item.durability > CriticalDurability ? IconCount : 0);
        DrawCel(position, durabilityIconCel, frame, IconWidth);
        // Moves on only after a drawn icon, so the row grows leftwards without gaps.
        position.x -= IconStep;
    }
}

void DrawUniqueItemBox()
{
    constexpr int NameLine = 2;
    constexpr int RuleLine = 5;
    constexpr int MiddleLine = 14;
    if (!uniqueTable.contains(uniqueInfoItem.uniqueNumber))
        return;
    const UniqueItemDef &unique = uniqueTable[uniqueInfoItem.uniqueNumber];
    DrawNarrowTextBackdrop(LeftTextBox);
    DrawSidePanelLine(NameLine, unique.name, PanelTextColour::Gold);
    DrawTextBoxSeparator(LeftTextBox, RuleLine);
    const int count = unique.powerCount();
    for (int power = 0; power < count; power++) {
        DrawSidePanelLine(MiddleLine - count + 2 * power, FormatItemPower(unique.powers[power].power, uniqueInfoItem),
                          PanelTextColour::White);
    }
}

} // namespace vrk
