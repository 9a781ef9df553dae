// What all missiles of a kind have in common.
#pragma once

#include <cstdint>

#include "base/enum_array.h"
#include "world/missiles/missile_id.h"
#include "world/sounds/sfx.h"

namespace vrk {

enum class MissileClass : uint8_t {
    Physical, // hits by dexterity against armour
    Magical,  // hits by magic
    Effect,   // hits as a magical one, if it hits at all
};

enum class ResistKind : uint8_t { None, Fire, Lightning, Magic, Acid };

struct MissileKind {
    MissileId id;
    bool drawFlag;
    MissileClass missileClass;
    ResistKind resistKind;
    MissileSpriteId spriteId;
    Sfx launchSound;
    Sfx impactSound;
};

extern const EnumArray<MissileId, MissileKind> missileKinds;

} // namespace vrk
