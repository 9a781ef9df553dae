// The rig of everything that walks on two legs. At size 1 it is 62 units high.
#pragma once

#include "base/flags.h"
#include "figures/arms.h"
#include "figures/motion.h"

namespace vrk::datagen {

enum class Face : uint8_t { Human, Bearded, Ghoul, Skull, Imp, Goat, Brute, Demon, Shade };

enum class Trait : uint16_t {
    Robe = 1 << 0,
    Kilt = 1 << 1,
    Cape = 1 << 2,
    Apron = 1 << 3,
    Pauldrons = 1 << 4,
    Belly = 1 << 5,
    Ribs = 1 << 6, // bare bones, which fall apart in death
    Wings = 1 << 7,
    Tail = 1 << 8,
    Horns = 1 << 9,
    Spines = 1 << 10,
    Claws = 1 << 11,
    Boulders = 1 << 12, // made of rocks, which fall apart in death
    Ablaze = 1 << 13,
    Shambling = 1 << 14,
    PegLeg = 1 << 15,
};

using Traits = Flags<Trait>;

struct Biped {
    double size = 1;
    double girth = 1; // of the trunk
    double brawn = 1; // of the limbs
    double headSize = 1;
    double stoop = 0; // degrees
    Face face = Face::Human;
    Material skin = material::Skin;
    Material eyes = material::Soot;
    Material chest = skin;
    Material sleeves = chest;
    Material legs = skin;
    Material boots = legs;
    Material cloth = material::Leather; // robe, kilt, cape, apron and wings
    Material hair = material::DarkLeather;
    Headgear headgear = Headgear::None;
    Traits traits = {};
    Weapon weapon = Weapon::None;
    Shield shield = Shield::None;
    Livery livery = {};
};

void Sculpt(Pen pen, const Biped &biped, const Moment &moment);

// Only the head and what is worn on it, centred on the pen.
void SculptHead(Pen pen, const Biped &biped);

// A leathery wing that reaches out along x from the pen, about 30 units.
void SculptWing(Pen pen, Material bone, Material web);

} // namespace vrk::datagen
