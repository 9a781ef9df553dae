/*
 * Draws the open page of the spell book and handles clicks on its spells and tabs. Drawing and
 * clicking both go through SpellOfEntry and BookSource, so a click picks the spell and source that
 * the row shows. The page number is shared by both, and the choice itself is stored by
 * SetCurrentSpell.
 */
#include "ui/spell_book.h"

#include <optional>

#include "base/text.h"
#include "engine/draw_sprite.h"
#include "ui/interface_art.h"
#include "ui/panel_layout.h"
#include "ui/panel_text.h"
#include "ui/spell_icon_table.h"
#include "ui/spell_icons.h"
#include "world/missiles/spells.h"
#include "world/players/player.h"

namespace vrk {

// From 0 to PageCount - 1; it indexes the page table unchecked.
int spellBookPage;

namespace {

using enum SpellId;

constexpr int PageCount = 4;
constexpr int EntriesPerPage = 7;
constexpr int EntryHeight = 43;
constexpr int TabWidth = 76;

// The very first entry is the hero's skill.
// clang-format off
constexpr SpellId spellBookPages[PageCount][EntriesPerPage] = {
    {None, Firebolt, ChargedBolt, HolyBolt, Healing, HealOther, Inferno},
    {Resurrect, FireWall, Telekinesis, Lightning, TownPortal, Flash, StoneCurse},
    {Phasing, ManaShield, Elemental, Fireball, FlameWave, ChainLightning, Guardian},
    {Nova, Golem, Teleport, Apocalypse, BoneSpirit, BloodStar, Etherealize},
};
// clang-format on

struct DamageRange {
    int min;
    int max;
};

SpellId SpellOfEntry(int entry)
{
    // None is a placeholder for the skill of the hero's class, so the first row differs between
    // classes.
    const SpellId spell = spellBookPages[spellBookPage][entry];
    return spell == None ? ClassSkills[MyPlayer().heroClass] : spell;
}

// The book lists no scrolls, and prefers what costs least.
SpellSourceType BookSource(SpellId spell)
{
    for (const SpellSourceType source : {SpellSourceType::Skill, SpellSourceType::Staff, SpellSourceType::Spell}) {
        if (HasSpell(SpellMask(source), spell))
            return source;
    }
    return SpellSourceType::None;
}

// Expects a spell for which BookSource finds a source. Lack of mana or level matters only for
// memorised spells; the town's ban applies to skills and staffs too.
SpellEntryKind GetSpellBookEntryKind(SpellId spell)
{
    const SpellSourceType source = BookSource(spell);
    if (IsForbiddenHere(spell) || (source == SpellSourceType::Spell && !CanCastFromMemory(spell)))
        return SpellEntryKind::Unusable;
    // The cast relies on both enumerations giving skill, spell and staff the same numbers.
    return static_cast<SpellEntryKind>(source);
}

// These figures are a guide for the reader; the missiles roll their own.
std::optional<DamageRange> ShownDamage(const Player &player, SpellId spell)
{
    const int level = player.spellLevel(spell);
    const int hero = player.charLevel;
    const int magic = player.magic;
    const auto scaled = [level](int value) { return ScaleBySpellLevel(value, level); };

    switch (spell) {
    case Firebolt:
        // At spell level 3 with 40 magic, this shows 9 to 18.
        return {{level + magic / 8 + 1, level + magic / 8 + 10}};
    case Lightning:
        return {{2, hero + 2}};
    case Flash: {
        // The half is rounded down after scaling: a scaled level of 15 gives 22 to 44.
        const int min = scaled(hero) + scaled(hero) / 2;
        return {{min, 2 * min}};
    }
    case FireWall:
        return {{(hero + 2) * 2, 2 * hero + 40}};
    case Fireball:
    case Elemental:
        return {{scaled((hero + 2) * 2), scaled((hero + 2) * 2 + 36)}};
    case Guardian:
        // Halving comes before scaling, so a hero of level 9 counts as 4 here: 5 and 14 are what
        // gets scaled.
        return {{scaled(hero / 2 + 1), scaled(hero / 2 + 10)}};
    case ChainLightning:
        return {{4, (hero + 2) * 2}};
    case FlameWave:
        return {{6 * hero + 6, 6 * hero + 60}};
    case Nova:
        return {{scaled((hero + 5) / 2) * 5, scaled((hero + 30) / 2) * 5}};
    case Inferno:
        return {{3, hero + hero / 2 + 6}};
    case Golem:
        return {{11, 17}};
    case Apocalypse:
        return {{hero, 6 * hero}};
    case ChargedBolt:
        return {{1, magic / 4 + 1}};
    case HolyBolt:
        return {{hero + 9, hero + 18}};
    case BloodStar: {
        // Both fractions round down separately: level 4 with 50 magic gives 12 + 25 - 6 = 31, the
        // same for both ends.
        const int damage = 3 * level + magic / 2 - magic / 8;
        return {{damage, damage}};
    }
    default:
        return std::nullopt;
    }
}

std::string CostAndDamageText(SpellId spell)
{
    // Costs are kept in fractions of a point, and the division drops the remainder.
    // CanCastFromMemory compares the undivided values, so a hero who seems to have just enough
    // mana may still fall short.
    const int mana = SpellManaCost(myPlayerIndex, spell) / OnePoint;
    if (spell == BoneSpirit)
        return Format("Mana: %i  Dam: 1/3 tgt hp", mana);
    if (const std::optional<DamageRange> damage = ShownDamage(MyPlayer(), spell))
        return Format("Mana: %i  Dam: %i - %i", mana, damage->min, damage->max);
    return Format("Mana: %i   Dam: n/a", mana);
}

void DrawEntryLine(int iconRow, int line, std::string_view text)
{
    constexpr int Left = 450;
    constexpr int Width = 222;
    // The three possible lines start 23, 12 and 1 rows above the icon's row.
    DrawPanelGlyphs({Left, iconRow - 23 + 11 * line}, text, PanelTextColour::White, Width);
}

void DrawEntry(SpellId spell, SpellSourceType source, Point icon)
{
    const Player &player = MyPlayer();
    const SpellEntryKind kind = GetSpellBookEntryKind(spell);
    // Must precede DrawSpellIcon, which reads the shared tint table.
    SetSpellIconTint(kind);
    DrawSpellIcon(icon, spellBookIconCel, spellIconFrames[spell], SpellBookIconWidth);
    // Compares the kind, not the source, so a ready spell that has become unusable loses its mark.
    // The mark is drawn over the icon and needs no tint.
    if (spell == player.readySpell && ToInt(kind) == ToInt(player.readySpellType))
        DrawCel(icon, spellBookIconCel, CurrentSpellMarkFrame, SpellBookIconWidth);

    DrawEntryLine(icon.y, 0, spellDefs[spell].name);
    if (source == SpellSourceType::Skill) {
        DrawEntryLine(icon.y, 1, "Skill");
    } else if (source == SpellSourceType::Staff) {
        DrawEntryLine(icon.y, 1, Format("Staff (%i charges)", player.bodyItems[BodySlot::LeftHand].charges));
    } else {
        // BookSource never returns scrolls, so this is a memorised spell.
        DrawEntryLine(icon.y, 1, SpellSupplyText(spell, source));
        DrawEntryLine(icon.y, 2, CostAndDamageText(spell));
    }
}

} // namespace

void DrawSpellBook()
{
    constexpr Point FirstIcon = {395, 215};
    DrawCel(SpriteOrigin(RightPanelRect), spellBookCel, 1, RightPanelRect.width);
    // Tab frames count from 1: page 2 draws frame 3, shifted right by 152 pixels.
    DrawCel(SpriteOrigin(SpellBookTabsRect) + Point{TabWidth * spellBookPage, 0}, spellBookTabCel, spellBookPage + 1,
            TabWidth);
    for (int entry = 0; entry < EntriesPerPage; entry++) {
        const SpellId spell = SpellOfEntry(entry);
        // An unavailable spell leaves its row blank instead of moving the others up, which keeps
        // the rows in step with the division in ClickSpellBook.
        if (const SpellSourceType source = BookSource(spell); source != SpellSourceType::None)
            DrawEntry(spell, source, FirstIcon + Point{0, EntryHeight * entry});
    }
}

void ClickSpellBook(Point pointer)
{
    if (SpellBookIconsRect.contains(pointer)) {
        // A click 100 pixels below the top is entry 2. The area must be no taller than 7 rows of
        // 43, or the index leaves the page.
        const SpellId spell = SpellOfEntry((pointer.y - SpellBookIconsRect.y) / EntryHeight);
        // Unusable spells can be selected too; having a source is enough.
        if (const SpellSourceType source = BookSource(spell); source != SpellSourceType::None)
            SetCurrentSpell(spell, source);
    } else if (SpellBookTabsRect.contains(pointer)) {
        // The tabs must likewise span no more than 4 times 76 pixels to keep the page in range.
        spellBookPage = (pointer.x - SpellBookTabsRect.x) / TabWidth;
    }
}

} // namespace vrk
