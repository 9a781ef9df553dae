/*
 * Lays the local player's castable spells out as a grid of icons and lets him pick one with the
 * pointer or tie it to a hot key. SpellSelectorIcons rebuilds the grid on each call, so opening
 * and drawing share one layout. DrawSpellSelector finds the icon under the pointer while painting
 * and leaves it in hoveredIcon, which picking and binding read afterwards. Opening clears it, so a
 * frame must be drawn before either has an icon to act on.
 */
#include "ui/spell_selector.h"

#include <optional>

#include "base/text.h"
#include "port/messages.h"
#include "port/video.h"
#include "ui/info_box.h"
#include "ui/interface_art.h"
#include "ui/panel_state.h"
#include "ui/spell_icon_table.h"
#include "ui/spell_icons.h"
#include "world/players/player.h"

namespace vrk {
namespace {

constexpr Point FirstIconCentre = {600, 307};
constexpr int IconsPerRow = 11;
constexpr int HalfIcon = SpellIconSize / 2;
constexpr int FirstHotKeyNumber = 5;

constexpr EnumArray<SpellSourceType, int, 4> HoverFrames = {SkillHoverFrame, SpellHoverFrame, ScrollHoverFrame,
                                                            StaffHoverFrame};

std::optional<SpellSelectorIcon> hoveredIcon;

bool IsPointedAt(const SpellSelectorIcon &icon)
{
    return Rect{icon.centre.x - HalfIcon, icon.centre.y - HalfIcon, SpellIconSize, SpellIconSize}.contains(
        PointerPosition());
}

bool IsBoundTo(int key, const SpellSelectorIcon &icon)
{
    return MyPlayer().hotKeySpells[key] == icon.spell && MyPlayer().hotKeySpellTypes[key] == icon.source;
}

SpellEntryKind KindOf(const SpellSelectorIcon &icon)
{
    // Only the Spell source asks for a level; a scroll or staff serves without one. The cast below
    // relies on both enums keeping the same order.
    const bool unlearnt = icon.source == SpellSourceType::Spell && MyPlayer().spellLevel(icon.spell) == 0;
    return unlearnt || IsForbiddenHere(icon.spell) ? SpellEntryKind::Unusable
                                                   : static_cast<SpellEntryKind>(icon.source);
}

void DrawIconFrame(const SpellSelectorIcon &icon, int frame)
{
    DrawSpellIcon(ScreenToBuffer(icon.centre + Point{-HalfIcon, HalfIcon}), spellIconCel, frame, SpellIconSize);
}

void ShowHoveredIcon(const SpellSelectorIcon &icon)
{
    DrawIconFrame(icon, HoverFrames[icon.source]);
    SetInfoBoxTitle(SpellTitle(icon.spell, icon.source));
    if (icon.source == SpellSourceType::Spell && icon.spell == SpellId::HolyBolt)
        AddInfoBoxLine("Damages undead only");
    if (icon.source != SpellSourceType::Skill)
        AddInfoBoxLine(SpellSupplyText(icon.spell, icon.source));
    for (int key = 0; key < HotKeyCount; key++) {
        if (IsBoundTo(key, icon)) {
            DrawIconFrame(icon, FirstHotKeyMarkFrame + key);
            AddInfoBoxLine(Format("Spell Hot Key #F%i", FirstHotKeyNumber + key));
        }
    }
}

} // namespace

std::vector<SpellSelectorIcon> SpellSelectorIcons()
{
    using enum SpellSourceType;
    std::vector<SpellSelectorIcon> icons;
    int slot = 0;
    for (const SpellSourceType source : {Skill, Spell, Scroll, Staff}) {
        // Remembered so that a source without spells adds no second gap.
        const int firstSlot = slot;
        for (const SpellId spell : EnumValues<SpellId>()) {
            if (!HasSpell(SpellMask(source), spell))
                continue;
            // Slot 13 gives place (2, 1), which is two icons left of the first and one row up.
            const Point place = {slot % IconsPerRow, slot / IconsPerRow};
            icons.push_back({spell, source, FirstIconCentre - place * SpellIconSize});
            slot++;
        }
        // A gap sets the groups apart, unless the next starts a row anyway.
        if (slot != firstSlot && slot % IconsPerRow != 0)
            slot++;
    }
    return icons;
}

void OpenSpellSelector()
{
    spellListOpen = true;
    hoveredIcon.reset();
    // Stays the focus if the current spell has no icon.
    Point focus = FirstIconCentre;
    for (const SpellSelectorIcon &icon : SpellSelectorIcons()) {
        if (icon.spell == MyPlayer().readySpell && icon.source == MyPlayer().readySpellType)
            focus = icon.centre;
    }
    WarpMouse(focus);
}

void SelectSpellFromSelector()
{
    // A click beside the icons still closes the selector and keeps the current spell.
    spellListOpen = false;
    if (!hoveredIcon)
        return;
    SetCurrentSpell(hoveredIcon->spell, hoveredIcon->source);
    ClearInfoBox();
}

void DrawSpellSelector()
{
    hoveredIcon.reset();
    ClearInfoBox();
    for (const SpellSelectorIcon &icon : SpellSelectorIcons()) {
        // The tint is shared state, and the hover frame and hot key marks use it too, so an icon
        // is finished before the next one's tint is set.
        SetSpellIconTint(KindOf(icon));
        DrawIconFrame(icon, spellIconFrames[icon.spell]);
        if (IsPointedAt(icon)) {
            hoveredIcon = icon;
            ShowHoveredIcon(icon);
        }
    }
}

void AssignSpellHotKey(int key)
{
    if (!hoveredIcon)
        return;
    Player &player = MyPlayer();
    // Taking the spell off its old key first keeps it on one key: moved from F5 to F7, it leaves
    // F5 with None.
    for (int other = 0; other < HotKeyCount; other++) {
        if (IsBoundTo(other, *hoveredIcon))
            player.hotKeySpells[other] = SpellId::None;
    }
    player.hotKeySpells[key] = hoveredIcon->spell;
    player.hotKeySpellTypes[key] = hoveredIcon->source;
}

void SelectHotKeySpell(int key)
{
    const SpellId spell = MyPlayer().hotKeySpells[key];
    const SpellSourceType source = MyPlayer().hotKeySpellTypes[key];
    // A binding outlasts its supply. The key of a used-up scroll does nothing until the mask holds
    // that spell again.
    if (HasSpell(SpellMask(source), spell))
        SetCurrentSpell(spell, source);
}

} // namespace vrk
