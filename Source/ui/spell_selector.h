// Choosing the current spell: the grid of icons over the view, and the hot keys.
#pragma once

#include <vector>

#include "base/point.h"
#include "world/missiles/spell_id.h"

namespace vrk {

struct SpellSelectorIcon {
    SpellId spell;
    SpellSourceType source;
    Point centre; // on the screen
};

// Everything the local player can cast: skills, spells, scrolls and staff, in rows from the bottom right.
std::vector<SpellSelectorIcon> SpellSelectorIcons();

void OpenSpellSelector(); // also puts the pointer on the current spell
void SelectSpellFromSelector();
void DrawSpellSelector(); // also finds and describes the icon under the pointer

// Keys 0..3 are F5 to F8.
void AssignSpellHotKey(int key);
void SelectHotKeySpell(int key);

} // namespace vrk
