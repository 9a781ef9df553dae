/*
 * Draws spell icons tinted by how the spell can be cast, and answers the questions about sources,
 * mana and supply that the spell displays share. The tint is a single colour table:
 * SetSpellIconTint rewrites it, and DrawSpellIcon uses whatever it holds, so the tint must be set
 * before an icon of another kind is drawn. Spells, mana and staff charges are read from the local
 * player.
 */
#include "ui/spell_icons.h"

#include <algorithm>

#include "base/text.h"
#include "engine/colour_ramps.h"
#include "engine/draw_sprite.h"
#include "ui/interface_art.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/spell_icon_table.h"
#include "world/missiles/spells.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// Maps each palette index to itself, so a colour that no tint touches is drawn unchanged.
constexpr ColourTable Untinted()
{
    ColourTable table{};
    for (int index = 0; index < 256; index++)
        table[index] = static_cast<uint8_t>(index);
    return table;
}

// Icons are painted in three yellows and the beige, gold and orange ramps.
constexpr int FirstYellow = 144;

void TintIconsTo(int ramp)
{
    // The three yellows, 144 to 146, go to shades 1, 3 and 5 of the ramp.
    for (int shade = 0; shade < 3; shade++)
        spellIconTint[FirstYellow + shade] = static_cast<uint8_t>(ramp + 2 * shade + 1);
    for (const int source : {BeigeRamp, GoldRamp, OrangeRamp}) {
        // Shades keep their position within the ramp, so light and dark survive the change of
        // colour.
        for (int shade = 0; shade < RampLength; shade++)
            spellIconTint[source + shade] = static_cast<uint8_t>(ramp + shade);
    }
}

int CountScrolls(const Player &player, SpellId spell)
{
    const auto matches = [spell](const ItemInstance &item) {
        return !item.isEmpty() && item.isScroll() && item.spell == spell;
    };
    const auto pack = player.inventoryItems.begin();
    // The pack is counted up to inventoryCount, while the belt is searched in full, its empty
    // cells being skipped by the test.
    return static_cast<int>(std::count_if(pack, pack + player.inventoryCount, matches)
                            + std::count_if(player.beltItems.begin(), player.beltItems.end(), matches));
}

SpellEntryKind CurrentSpellKind(const Player &player)
{
    const SpellId spell = player.readySpell;
    const SpellSourceType source = player.readySpellType;
    // IsSpell comes first because IsForbiddenHere uses the spell as an index. The range test
    // relies on Skill and Staff being the first and last castable sources.
    if (!IsSpell(spell) || source < SpellSourceType::Skill || source > SpellSourceType::Staff || IsForbiddenHere(spell))
        return SpellEntryKind::Unusable;
    if (source == SpellSourceType::Spell && !CanCastFromMemory(spell))
        return SpellEntryKind::Unusable;
    return static_cast<SpellEntryKind>(source);
}

} // namespace

ColourTable spellIconTint = Untinted();

void SetSpellIconTint(SpellEntryKind kind)
{
    // Starts from the plain table, or colours from the previous tint would remain.
    spellIconTint = Untinted();
    switch (kind) {
    // Skills keep the painted colours, apart from the replacement of 255 below.
    case SpellEntryKind::Skill:
        break;
    case SpellEntryKind::Spell:
        TintIconsTo(BlueRamp);
        break;
    case SpellEntryKind::Scroll:
        TintIconsTo(BeigeRamp);
        break;
    case SpellEntryKind::Staff:
        TintIconsTo(OrangeRamp);
        break;
    case SpellEntryKind::Unusable:
        TintIconsTo(GreyRamp);
        break;
    }
    // The last entry of the palette is white, not the darkest grey.
    std::replace(spellIconTint.begin(), spellIconTint.end(), uint8_t{255}, uint8_t{0});
}

void DrawSpellIcon(Point position, Sprite sprite, int frame, int width)
{
    DrawCelLit(position, sprite, frame, width, spellIconTint);
}

// The result is a set of spells to be tested with HasSpell. A source without a set gives 0, which
// contains no spell.
uint64_t SpellMask(SpellSourceType source)
{
    const Player &player = MyPlayer();
    switch (source) {
    case SpellSourceType::Skill:
        return player.skillSpells;
    case SpellSourceType::Spell:
        return player.memorisedSpells;
    case SpellSourceType::Scroll:
        return player.scrollSpells;
    case SpellSourceType::Staff:
        return player.staffSpells;
    default:
        return 0;
    }
}

bool IsForbiddenHere(SpellId spell)
{
    // Applies in town alone, and there to spells whose definition does not allow casting.
    return currentLevel == TownLevel && !spellDefs[spell].townCast;
}

bool CanCastFromMemory(SpellId spell)
{
    // Both mana figures are in the same fractions of a point, so nothing is rounded. Level 0 rules
    // out a memorised spell however much mana there is.
    return MyPlayer().spellLevel(spell) > 0 && MyPlayer().mana >= SpellManaCost(myPlayerIndex, spell);
}

void SetCurrentSpell(SpellId spell, SpellSourceType source)
{
    MyPlayer().readySpell = spell;
    MyPlayer().readySpellType = source;
    // Has the screen redrawn, so that the icon of the current spell follows the change.
    fullRedraw = true;
}

void DrawCurrentSpellIcon()
{
    const Player &player = MyPlayer();
    // A value that is no spell must not index the frame table. It gets the blank frame, and
    // CurrentSpellKind makes it grey.
    const int frame = IsSpell(player.readySpell) ? spellIconFrames[player.readySpell] : NoSpellIconFrame;
    SetSpellIconTint(CurrentSpellKind(player));
    DrawSpellIcon(SpriteOrigin(CurrentSpellRect), spellIconCel, frame, SpellIconSize);
}

std::string SpellTitle(SpellId spell, SpellSourceType source)
{
    // Looked up before the source is examined, so the spell must be a valid one even when the
    // title comes out empty.
    const SpellDef &def = spellDefs[spell];
    switch (source) {
    case SpellSourceType::Skill:
        return Format("%s Skill", def.skillName);
    case SpellSourceType::Spell:
        return Format("%s Spell", def.name);
    case SpellSourceType::Scroll:
        return Format("Scroll of %s", def.name);
    case SpellSourceType::Staff:
        return Format("Staff of %s", def.name);
    default:
        return {};
    }
}

std::string SpellSupplyText(SpellId spell, SpellSourceType source)
{
    const Player &player = MyPlayer();
    switch (source) {
    case SpellSourceType::Spell: {
        const int level = player.spellLevel(spell);
        // A memorised spell can stand at level 0, and the text says so instead of showing a bare
        // number.
        return level == 0 ? "Spell Level 0 - Unusable" : Format("Spell Level %i", level);
    }
    case SpellSourceType::Scroll: {
        const int scrolls = CountScrolls(player, spell);
        return scrolls == 1 ? "1 Scroll" : Format("%i Scrolls", scrolls);
    }
    case SpellSourceType::Staff: {
        // The charges are those of the item in the left hand, whatever spell was passed, so ask
        // only for the spell of the staff held there.
        const int charges = player.bodyItems[BodySlot::LeftHand].charges;
        return charges == 1 ? "1 Charge" : Format("%i Charges", charges);
    }
    default:
        return {};
    }
}

} // namespace vrk
