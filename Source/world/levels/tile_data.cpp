/*
 * Loads the tile set of the current level type and turns the plan's megatiles into map pieces, and
 * those into micro tiles to draw. levelType must be set first, as it selects the file names.
 * LoadLvlGFX fills the sprites and tile vectors, BuildPieceMap writes pieceMap from megaMap, and
 * FillMicroMap derives cellMicros from that. Piece and megatile numbers start at 1, with 0 for
 * none, and one beyond the loaded vectors ends the game.
 */
#include "world/levels/tile_data.h"

#include "engine/files.h"
#include "port/fatal.h"
#include "port/files.h"
#include "world/levels/level.h"

namespace vrk {

SpriteFile levelCel;
SpriteFile levelArchCel;
std::vector<MegaTile> levelTileFile;
std::vector<LevelPiece> levelPieceFile;
int microsPerPiece;

namespace {

struct TileSet {
    const char *celFile;
    const char *minFile;
    const char *tilFile;
    const char *solFile;
    const char *ampFile; // null: no automap
    const char *archFile;
    int microsInFile;
    // May be lower than the number stored for each piece: hell's file has 16, of which 12 are
    // drawn.
    int microsDrawn;
};

// clang-format off
constexpr EnumArray<LevelType, TileSet> TileSets = {{{
    {"Levels\\TownData\\Town.CEL", "Levels\\TownData\\Town.MIN", "Levels\\TownData\\Town.TIL",
     "Levels\\TownData\\Town.SOL", nullptr, "Levels\\TownData\\TownS.CEL", 16, 16},
    {"Levels\\L1Data\\L1.CEL", "Levels\\L1Data\\L1.MIN", "Levels\\L1Data\\L1.TIL",
     "Levels\\L1Data\\L1.SOL", "Levels\\L1Data\\L1.AMP", "Levels\\L1Data\\L1S.CEL", 10, 10},
    {"Levels\\L2Data\\L2.CEL", "Levels\\L2Data\\L2.MIN", "Levels\\L2Data\\L2.TIL",
     "Levels\\L2Data\\L2.SOL", "Levels\\L2Data\\L2.AMP", "Levels\\L2Data\\L2S.CEL", 10, 10},
    {"Levels\\L3Data\\L3.CEL", "Levels\\L3Data\\L3.MIN", "Levels\\L3Data\\L3.TIL",
     "Levels\\L3Data\\L3.SOL", "Levels\\L3Data\\L3.AMP", "Levels\\L1Data\\L1S.CEL", 10, 10},
    {"Levels\\L4Data\\L4.CEL", "Levels\\L4Data\\L4.MIN", "Levels\\L4Data\\L4.TIL",
     "Levels\\L4Data\\L4.SOL", "Levels\\L4Data\\L4.AMP", "Levels\\L2Data\\L2S.CEL", 16, 12},
}}};
// clang-format on

void RequireLevelType(const char *operation)
{
    // Callers index TileSets with the level type straight after this.
    if (!TileSets.contains(levelType))
        FatalError("%s", operation);
}

template <class Parse, class... Limits> auto ReadTileFile(const char *name, Parse parse, Limits... limits)
{
    auto parsed = parse(ReadFileAlloc(name).bytes(), limits...);
    if (!parsed)
        FatalFileError(name);
    return std::move(*parsed);
}

int PieceCount()
{
    return static_cast<int>(levelPieceFile.size());
}

} // namespace

void LoadLvlGFX()
{
    RequireLevelType("LoadLvlGFX");
    const TileSet &tileSet = TileSets[levelType];
    levelCel = LoadSprite(tileSet.celFile, SpriteFormat::MicroTiles);
    // The order is fixed: pieces are checked against the sprite just loaded, and megatiles against
    // the count of pieces just read.
    levelPieceFile = ReadTileFile(tileSet.minFile, ParseMinFile, tileSet.microsInFile, levelCel.sprite());
    levelTileFile = ReadTileFile(tileSet.tilFile, ParseTilFile, PieceCount());
    levelArchCel = LoadSprite(tileSet.archFile, SpriteFormat::HeaderedCel);
}

int PieceCountOfTileSet(LevelType type)
{
    const TileSet &tileSet = TileSets[type];
    // With 10 micro tiles of two bytes each, a file of 1600 bytes holds 80 pieces. A file that
    // cannot be opened counts as 0.
    const std::unique_ptr<VFile> file = VFileOpenFile(tileSet.minFile);
    // A file of another size does not parse, and no level of its type is built.
    return file ? static_cast<int>(file->size() / (tileSet.microsInFile * sizeof(uint16_t))) : 0;
}

void FreeLevelTiles()
{
    levelCel = {};
    levelArchCel = {};
    levelTileFile.clear();
    levelPieceFile.clear();
}

AutomapWords ReadAutomapFile()
{
    const char *name = TileSets[levelType].ampFile;
    return name != nullptr ? ReadTileFile(name, ParseAmpFile) : AutomapWords{};
}

void FillSolidBlockTbls()
{
    RequireLevelType("FillSolidBlockTbls");
    std::vector<PieceProperties> pieces = ReadTileFile(TileSets[levelType].solFile, ParseSolFile, PieceCount());
    // Pads with default properties, so that entries left from a larger tile set are overwritten.
    pieces.resize(MaxPieces);
    for (int piece = 1; piece <= MaxPieces; piece++) {
        const PieceProperties &properties = pieces[piece - 1];
        pieceSolid[piece] = properties.solid;
        pieceBlocksLight[piece] = properties.blocksLight;
        pieceBlocksMissile[piece] = properties.blocksMissile;
        pieceTransparent[piece] = properties.transparent;
        pieceTrap[piece] = properties.trap;
        pieceWallClass[piece] = properties.wallClass;
    }
}

void FillMicroMap()
{
    microsPerPiece = TileSets[levelType].microsDrawn;
    // Goes through SetCellPiece for its range check; the piece itself is written back unchanged.
    for (const Point cell : PointsIn(WholeMap))
        SetCellPiece(cell, pieceMap[cell]);
}

void PlaceMegaTile(Point cell, int megaTile)
{
    // The generators name megatiles by number, so a tile set that ends early shows up only here.
    if (megaTile > static_cast<int>(levelTileFile.size()))
        FatalFileError(TileSets[levelType].tilFile);
    const MegaTile pieces = megaTile != 0 ? levelTileFile[megaTile - 1] : MegaTile{};
    // Entries run row by row: 0 and 1 are the upper pair, 2 and 3 the lower.
    for (const Point offset : PointsIn({0, 0, 2, 2}))
        pieceMap[cell + offset] = pieces[2 * offset.y + offset.x];
}

void BuildPieceMap(int borderMegaTile)
{
    // Half the cell offset, as a megatile is two cells wide. Positions count from the plan's
    // corner, so the rim before it has negative ones.
    constexpr int Rim = PlanOrigin / 2;
    for (const Point position : PointsIn({-Rim, -Rim, MapSize / 2, MapSize / 2}))
        PlaceMegaTile(CellOfMegaTile(position), Plan::contains(position) ? megaMap[position] : borderMegaTile);
}

void FatalTileFileError()
{
    FatalFileError(TileSets[levelType].tilFile);
}

void SetCellPiece(Point cell, int piece)
{
    if (piece > PieceCount())
        FatalFileError(TileSets[levelType].minFile);
    pieceMap[cell] = piece;
    // Updated together with pieceMap, so that what is drawn matches the piece.
    cellMicros[cell] = piece != 0 ? levelPieceFile[piece - 1] : LevelPiece{};
}

} // namespace vrk
