// The rigs of things that do not walk upright: on four legs, on the wing, and on the belly.
#pragma once

#include "figures/motion.h"
#include "scene/model.h"

namespace vrk::datagen {

struct Quadruped {
    enum class Breed : uint8_t { Hound, Toad, Charger, Cow };

    Breed breed = Breed::Hound;
    double size = 1;
    double girth = 1;
    double legLength = 16;
    Material hide = {};
    Material markings = material::Bone; // spines, blisters, plates or patches
    Material eyes = material::Spark;
};

struct Flier {
    double size = 1;
    Material hide = {};
};

struct Serpent {
    double size = 1;
    double girth = 1;
    bool hooded = false; // a snake's hood and fangs; otherwise a worm's round maw
    Material hide = {};
    Material belly = material::Bone;
};

void Sculpt(Pen pen, const Quadruped &beast, const Moment &moment);
void Sculpt(Pen pen, const Flier &flier, const Moment &moment);
void Sculpt(Pen pen, const Serpent &serpent, const Moment &moment);

} // namespace vrk::datagen
