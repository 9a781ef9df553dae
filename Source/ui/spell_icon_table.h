// Which frame of the two spell icon files shows what.
#pragma once

#include <cstdint>

#include "base/enum_array.h"
#include "world/missiles/spell_id.h"

namespace vrk {

constexpr int SpellIconSize = 56;
constexpr int SpellBookIconWidth = 37;

extern const EnumArray<SpellId, uint8_t> spellIconFrames;

constexpr int NoSpellIconFrame = 27;
constexpr int CurrentSpellMarkFrame = 43; // in the book
constexpr int ScrollHoverFrame = 44;
constexpr int StaffHoverFrame = 45;
constexpr int SkillHoverFrame = 46;
constexpr int SpellHoverFrame = 47;
constexpr int FirstHotKeyMarkFrame = 48; // F5, then F6 to F8

} // namespace vrk
