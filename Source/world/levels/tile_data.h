// The tile set of the current level type, and turning megatiles into pieces and pieces into micro tiles.
#pragma once

#include "engine/sprite.h"
#include "world/levels/level.h"
#include "world/levels/level_files.h"
#include "world/levels/map.h"

#include <vector>

namespace vrk {

extern SpriteFile levelCel; // every micro tile of `levelPieceFile` can be drawn from it
extern SpriteFile levelArchCel;
extern std::vector<MegaTile> levelTileFile;    // megatile n is entry n - 1
extern std::vector<LevelPiece> levelPieceFile; // piece n is entry n - 1
extern int microsPerPiece;                     // how many micro tiles of a cell are drawn

// Loads and checks the four tile files of `levelType`.
void LoadLvlGFX();
void FreeLevelTiles();

// How many pieces `levelPieceFile` holds once a level of the type is built, from the size of its file alone.
int PieceCountOfTileSet(LevelType type);

// The checked .AMP file of `levelType`; all 0 in town.
AutomapWords ReadAutomapFile();

// Fills the per-piece property tables for `levelType`.
void FillSolidBlockTbls();

// Fills `cellMicros` and `microsPerPiece` from the finished `pieceMap`.
void FillMicroMap();

// Writes the four pieces of a megatile (0: none) from its top cell on; leaves `cellMicros` alone.
void PlaceMegaTile(Point cell, int megaTile);

// Fills `pieceMap` from `megaMap`, and the rim around the plan with one megatile.
void BuildPieceMap(int borderMegaTile);

// Ends the game with the data file error of the tile file of `levelType`, for what its megatiles put where no level
// has it.
[[noreturn]] void FatalTileFileError();

// Changes the piece of a cell on a level that is being played.
void SetCellPiece(Point cell, int piece);

} // namespace vrk
