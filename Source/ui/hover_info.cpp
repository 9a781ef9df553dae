/*
 * Chooses and writes the info box text for whatever the pointer is on, then draws it. Control
 * panel texts are written by DescribeControlPanelAt, which sets panelHover so that the later
 * ComposeInfoBox does not clear them. For the view, ComposeInfoBox puts a held item before any
 * target, and DescribeTargets lets later kinds of target replace earlier ones. The text itself
 * lives in the shared state of the info box.
 */
#include "ui/hover_info.h"

#include <algorithm>

#include "base/text.h"
#include "ui/control_panel.h"
#include "ui/cursor.h"
#include "ui/info_box.h"
#include "ui/panel_state.h"
#include "ui/spell_icons.h"
#include "world/items/floor_items.h"
#include "world/items/item_text.h"
#include "world/levels/triggers.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/players/player.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

using enum MonsterResistance;
using Resistances = Flags<MonsterResistance>;

// Resistances become known before hit points: after 20 kills the box lists the first but not the
// second.
constexpr int KillsToKnowResistances = 15;
constexpr int KillsToKnowHitPoints = 30;

constexpr Resistances AnyResistance = {ResistMagic, ResistFire, ResistLightning};
constexpr Resistances AnyImmunity = {ImmuneMagic, ImmuneFire, ImmuneLightning};

struct ButtonText {
    const char *name;
    const char *hotKey;
};

// Looked up by PanelButton, so the rows have to follow the order of that enum.
constexpr EnumArray<PanelButton, ButtonText> panelButtonNames = {{{
    {"Character Information", "'c'"},
    {"Quests log", "'q'"},
    {"Automap", "Tab"},
    {"Main Menu", "Esc"},
    {"Inventory", "'i'"},
    {"Spell book", "'b'"},
    {"Send Message", "Enter"},
    {"Player attack", nullptr},
}}};

// The colour is set last because ClearInfoBox turns it back to white.
void StartDescription(std::string_view title, PanelTextColour colour = PanelTextColour::White)
{
    ClearInfoBox();
    SetInfoBoxTitle(title);
    infoBoxColour = colour;
}

void DescribeButton(ButtonText text)
{
    StartDescription(text.name);
    if (text.hotKey != nullptr)
        AddInfoBoxLine(Format("Hotkey : %s", text.hotKey));
    panelHover = true;
}

void DescribeCurrentSpell(const Player &player)
{
    // Comes first because it clears the box; the spell's lines are then appended below the hotkey.
    DescribeButton({"Select current spell button", "'s'"});
    if (!IsSpell(player.readySpell))
        return;
    for (const std::string &line : {SpellTitle(player.readySpell, player.readySpellType),
                                    SpellSupplyText(player.readySpell, player.readySpellType)}) {
        if (!line.empty())
            AddInfoBoxLine(line);
    }
}

void DescribeHeldItem(const ItemInstance &item)
{
    // Gold is named whatever its requirementsMet says.
    if (item.isGold() || item.requirementsMet)
        return NameItemInInfoBox(item);
    infoBoxLineCount = 0;
    AddInfoBoxLine("Requirements not met");
}

void NameObject(int object)
{
    const std::string name = ObjectDisplayName(object);
    // Only a Rogue is told of the trap; other classes see the plain name.
    const bool trapSeen = objects[object].trapped && MyPlayer().heroClass == HeroClass::Rogue;
    SetInfoBoxTitle(trapSeen ? Format("Trapped %s", name.c_str()) : name);
    if (trapSeen)
        infoBoxColour = PanelTextColour::Red;
}

// Single player halves the template's value, with at least 1, before the difficulty is applied. A
// template value of 5 gives 2, then 7 on Nightmare and 11 on Hell; in multiplayer the same 5 gives
// 5, 16 and 23.
int ShownHitPoints(int templateHitPoints)
{
    const int hitPoints = IsSinglePlayer() ? std::max(templateHitPoints / 2, 1) : templateHitPoints;
    switch (gameDifficulty) {
    case Difficulty::Nightmare:
        return 3 * hitPoints + 1;
    case Difficulty::Hell:
        return 4 * hitPoints + 3;
    default:
        return hitPoints;
    }
}

// Each element name brings its own trailing space, so any mix joins up, as in "Resists : Magic
// Fire ". With no element set, no line is used up.
void ListElements(const char *heading, bool magic, bool fire, bool lightning)
{
    if (magic || fire || lightning)
        AddInfoBoxLine(
            Format("%s%s%s%s", heading, magic ? "Magic " : "", fire ? "Fire " : "", lightning ? "Lightning " : ""));
}

void ListResistances(Resistances flags)
{
    if (!flags.hasAny(AnyResistance | AnyImmunity))
        AddInfoBoxLine("No magic resistance");
    ListElements("Resists : ", flags.has(ResistMagic), flags.has(ResistFire), flags.has(ResistLightning));
    ListElements("Immune : ", flags.has(ImmuneMagic), flags.has(ImmuneFire), flags.has(ImmuneLightning));
}

// The more of a kind the hero has killed, the more he knows about it.
void DescribeCommonMonster(const Monster &monster)
{
    const MonsterTemplate &kind = *monster.templ;
    const int kills = monsterKillCounts[monster.kind()];
    StartDescription(monster.name);
    // When all is known, the kills, the hit points, the resistances and the immunities make four
    // lines, which is as many as the box accepts below its title.
    AddInfoBoxLine(Format("Total kills : %i", kills));
    if (kills >= KillsToKnowHitPoints)
        AddInfoBoxLine(
            Format("Hit Points : %i-%i", ShownHitPoints(kind.minHitPoints), ShownHitPoints(kind.maxHitPoints)));
    if (kills >= KillsToKnowResistances)
        ListResistances(gameDifficulty == Difficulty::Hell ? kind.hellResistance : kind.resistance);
}

// Reads the flags of the monster itself and not those of its template. Kills play no part, and the
// text never says which elements are meant.
void DescribeUniqueMonster(const Monster &monster)
{
    StartDescription(monster.name, PanelTextColour::Gold);
    AddInfoBoxLine(monster.resistance.hasAny(AnyResistance) ? "Some Magic Resistances" : "No resistances");
    AddInfoBoxLine(monster.resistance.hasAny(AnyImmunity) ? "Some Magic Immunities" : "No Immunities");
}

void DescribePlayer(const Player &player)
{
    StartDescription(player.name, PanelTextColour::Gold);
    AddInfoBoxLine(Format("Level : %i", player.charLevel));
    // Hit points are stored in fractions of a point; the division drops the fraction.
    AddInfoBoxLine(Format("Hit Points %i of %i", player.hitPoints / OnePoint, player.maxHitPoints / OnePoint));
}

void DescribeTargets()
{
    if (hoverItem != NoHover)
        NameItemInInfoBox(items[hoverItem]);
    else if (hoverObject != NoHover)
        NameObject(hoverObject);

    // In town hoverMonster is an index into townNpcs, not into monsters, so the two cases must
    // stay apart. An item under the pointer keeps its name ahead of a townsperson's.
    if (hoverMonster != NoHover && IsInTown()) {
        if (hoverItem == NoHover)
            SetInfoBoxTitle(townNpcs[hoverMonster].name);
    } else if (hoverMonster != NoHover) {
        const Monster &monster = monsters[hoverMonster];
        monster.isUnique() ? DescribeUniqueMonster(monster) : DescribeCommonMonster(monster);
    }

    // Comes last, and DescribePlayer clears the box, so a player replaces any other target.
    if (hoverPlayer != NoHover)
        DescribePlayer(players[hoverPlayer]);
}

void ComposeInfoBox()
{
    // The selector and the triggers have written their own texts.
    if (spellListOpen || pointerOnLevelTrigger) {
        infoBoxColour = PanelTextColour::White;
        return;
    }
    // Text about a panel button or an inventory item was written before this point and has to
    // survive; anything else is left from an earlier frame.
    if (!panelHover && hoverInventorySlot == NoHover)
        ClearInfoBox();
    if (IsHoldingItem())
        DescribeHeldItem(MyPlayer().heldItem);
    else
        DescribeTargets();
}

} // namespace

void DescribeControlPanelAt(Point pointer)
{
    infoBoxLineCount = 0;
    for (int index = 0; index < panelButtonCount; index++) {
        const auto button = static_cast<PanelButton>(index);
        if (!panelButtonRects[index].contains(pointer))
            continue;
        const bool friendly = button == PanelButton::Friendly && playerFriendly;
        DescribeButton(friendly ? ButtonText{"Player friendly", nullptr} : panelButtonNames[button]);
    }
    // Checked after the buttons, so the spell's text wins if both areas contain the pointer.
    if (CurrentSpellRect.contains(pointer))
        DescribeCurrentSpell(MyPlayer());
}

void DrawHoverInfo()
{
    // Runs even while chat is open, so the text stays current although it is not drawn.
    ComposeInfoBox();
    if (chatOpen)
        return;
    // Puts the panel's background back first; otherwise the new text would be drawn over the old.
    RestoreControlPanel(InfoBoxRect);
    DrawInfoBox();
}

} // namespace vrk
