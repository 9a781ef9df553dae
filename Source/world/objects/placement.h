// Finding places for objects, and creating those of a hand-made map.
#pragma once

#include "world/objects/object.h"

#include <optional>

namespace vrk {

// The searches that could otherwise run for ever stop after this many tries.
constexpr int PatientSearch = 100000;

// Draws cells of the plan until the `footprint` around one is free.
std::optional<Point> FindFreeArea(Rect footprint, int tries = PatientSearch);

// A cell anywhere on the map with free floor up to two cells above and left of it, and at first below and right too.
std::optional<Point> FindRandomObjectCell();

// From `min` up to, but not including, `max` objects, each with free floor around it.
void PlaceObjectsOfKind(int min, int max, ObjectKind kind);

void PlaceBarrelGroups();

// Creates the object layer of a map whose top corner lies on a plan position, except where objects stand already.
void LoadSetPieceObjects(const DunFile &dun, Point corner);
void LoadSetPieceObjects(const char *fileName, Point corner);

} // namespace vrk
