// What stands in the town. Each prop is built around its own cell (0, 0), with its front toward +y.
#pragma once

#include "world/scenery.h"

namespace vrk::datagen::world {

struct Prop {
    Scenery scenery{};
    std::vector<Rect> blocked{}; // cells

    // With its front toward +x.
    Prop transposed() const;
};

enum class Roofing { Tiles, Thatch, Slate };
enum class Walling { HalfTimber, Stone, Boards };

struct HousePlan {
    int width; // along x
    int depth;
    double height; // to the eaves
    Walling walling;
    Roofing roofing;
    Ramp sign{0, 0}; // the colour of its sign, if it has one
};

Prop House(const HousePlan &plan);
Prop Forge();
Prop Cauldron();
Prop Stores();
Prop Lantern();
Prop Haystack();
Prop Fence(int length);
Prop Gravestone(int variant);
Prop Well(bool foul);

Prop Broadleaf(Ramp leaves, uint32_t seed);
Prop Fir();
Prop DeadTree();
Prop Bush();
Prop Boulder();
Prop Reeds();

// The ways down. What differs between open and closed stays within the megatiles that the game replaces.
Prop RuinedChapel();
Prop Mausoleum(bool open);
Prop MineHill(bool open);
Prop Fissure();

} // namespace vrk::datagen::world
