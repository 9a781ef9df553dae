// The signs of the spells, as drawings for Trace.
#pragma once

#include "world/missiles/spell_id.h"

#include <string>

namespace vrk::datagen {

std::string SpellSign(SpellId spell);

} // namespace vrk::datagen
