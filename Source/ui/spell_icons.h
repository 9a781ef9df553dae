// What the spell book, the selector and the control panel share: tinted icons, and the words for a castable spell.
#pragma once

#include <string>

#include "base/point.h"
#include "engine/colour_table.h"
#include "engine/sprite.h"
#include "world/missiles/spell_id.h"

namespace vrk {

// How the local player could cast a spell just now. The first four follow SpellSourceType.
enum class SpellEntryKind { Skill, Spell, Scroll, Staff, Unusable };

extern ColourTable spellIconTint;

void SetSpellIconTint(SpellEntryKind kind);
void DrawSpellIcon(Point position, Sprite sprite, int frame, int width); // through spellIconTint

// The local player's spells from that source.
uint64_t SpellMask(SpellSourceType source);

bool IsForbiddenHere(SpellId spell);

// Whether the local player's level and mana allow casting it from memory.
bool CanCastFromMemory(SpellId spell);

void SetCurrentSpell(SpellId spell, SpellSourceType source);
void DrawCurrentSpellIcon();

// "Scroll of Healing", and then "2 Scrolls"; the second is empty for a skill.
std::string SpellTitle(SpellId spell, SpellSourceType source);
std::string SpellSupplyText(SpellId spell, SpellSourceType source);

} // namespace vrk
