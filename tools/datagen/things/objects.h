// The furniture of the dungeon: a model for every frame of every object graphic.
#pragma once

#include "scene/render.h"
#include "world/objects/object_kind.h"

namespace vrk::datagen {

constexpr double RockStandHeight = 24;
constexpr double WallFace = CellSide / 2; // from the middle of a cell

struct ObjectFrame {
    ObjectGraphic graphic;
    int number; // from 1
    int count;

    double loopTime() const { return (number - 1.0) / count; }
    double progress() const { return Progress(number, 1, std::max(count, 2)); }
};

// A pen that faces along one of the map's axes: down the screen to the right (+x) or to the left (+y).
inline Pen Facing(Pen pen, bool right)
{
    return pen.mirrored(right ? 1 : -1).turned(-45);
}

// Each knows one group of graphics, and returns false for all others.
bool SculptFixture(Pen pen, ObjectFrame frame);   // doors, lights, levers and traps
bool SculptFurniture(Pen pen, ObjectFrame frame); // what is opened, read or plundered
bool SculptMonument(Pen pen, ObjectFrame frame);  // shrines, fountains, statues and the dead

// A squat column to put things on.
void SculptPedestal(Pen pen, double height, double radius);

Model ObjectModel(ObjectFrame frame);

} // namespace vrk::datagen
