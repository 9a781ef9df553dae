// Scenery, and the ray caster that turns it into one picture for each cell.
#pragma once

#include "base/point.h"
#include "core/image.h"
#include "world/shapes.h"
#include "world/surfaces.h"

namespace vrk::datagen::world {

// A cell's picture: its floor diamond at the bottom, and room above for what stands on it.
constexpr int PictureWidth = 64;
constexpr int PictureHeight = 256;
constexpr int DiamondHeight = 32;

struct Solid {
    Shape shape;
    Surface surface;
};

struct Scenery {
    std::vector<Solid> solids;
    std::vector<Box> pits; // where the ground is open and what lies below it shows

    void add(Shape shape, Surface surface) { solids.push_back({std::move(shape), std::move(surface)}); }
    void add(const Scenery &other, Vec offset = {});
    Scenery transposed() const;
    // The cells over which it stands or casts a shadow.
    Rect reach() const;
};

// Only outdoors do things cast shadows: a dungeon tile cannot know what its shadow would fall on.
enum class Sky { Roofed, Sunny };

// How much light reaches each pixel of a cell's floor diamond, top row first. Empty if nothing dims it.
using FloorLight = std::vector<float>;

struct CellView {
    Image solids; // what is seen of the scenery within the cell; without pixels if nothing is
    FloorLight floorLight;
};

// The views of an area's cells, row by row. Each visible point goes to the cell that it stands over, so figures are
// hidden by what is in front of them and by nothing else.
std::vector<CellView> RenderCells(const Scenery &scenery, Rect area, Sky sky, uint32_t seed);

// The ground that the screen shows a point of the scenery over: the game takes the pointer to be there.
Vec DrawnOver(Vec point);

// A whole picture with nothing but the floor diamond.
Image PaintFloor(Point cell, const Surface &surface, Sky sky, uint32_t seed, const FloorLight &light = {});

} // namespace vrk::datagen::world
