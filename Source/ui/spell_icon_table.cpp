/*
 * Holds one frame number per spell in the order of SpellId, so inserting or moving a spell means
 * changing both together.
 */
#include "ui/spell_icon_table.h"

namespace vrk {

const EnumArray<SpellId, uint8_t> spellIconFrames = {1,  1,  2,  3,  4,  5,  6,  7,  8,  9,  28, 13, 12,
                                                     18, 16, 14, 18, 19, 11, 20, 15, 21, 23, 24, 25, 22,
                                                     26, 29, 37, 38, 39, 42, 41, 40, 10, 36, 30};

} // namespace vrk
