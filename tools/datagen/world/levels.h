// The files of the world, by job.
#pragma once

#include "core/catalog.h"
#include "world/dungeon_tiles.h"

namespace vrk::datagen::world {

void MakePalettes(Files &files);
void MakeTown(Files &files);
void MakeCathedralTiles(Files &files);
void MakeCatacombsTiles(Files &files);
void MakeCavesTiles(Files &files);
void MakeHellTiles(Files &files);
void MakeSetPieces(Files &files);
void MakeSetLevels(Files &files);

// The groups of megatiles that hand-made maps use as well as the generators.
inline const MegaTileGroup CathedralStairsUp = {{0, 66, 0}, {63, 64, 65}};
inline const MegaTileGroup CathedralStairsDown = {{57, 58}, {59, 60}};
inline const MegaTileGroup CatacombsStairsUp = {{72, 77}, {76, 0}};
inline const MegaTileGroup CatacombsStairsDown = {{71}, {78}};
inline const MegaTileGroup CavesStairsDown = {{47}, {46}};
inline const MegaTileGroup HellStairsDown = {{43, 40}, {42, 39}};

// Numbers that no generator uses, for the hand-made maps alone.
inline const MegaTileGroup KingsTombPorch = {{186, 187}, {188, 189}, {190, 191}};
inline const MegaTileGroup ButcherFloor = {{197}};

// The cave megatile whose top, right, left and bottom corners are rock or lava as the bits 8, 4, 2 and 1 say.
int CaveRockTile(int corners);
int CaveLavaTile(int corners);

} // namespace vrk::datagen::world
