#include "world/levels/tile_data.h"

#include "base/text.h"
#include "engine/files.h"
#include "port/fatal.h"
#include "world/levels/level.h"

namespace vrk {

SpriteFile levelCel;
SpriteFile levelArchCel;
std::vector<MegaTile> levelTileFile;
std::vector<LevelPiece> levelPieceFile;
int microsPerPiece;

namespace {

struct TileSet {
    const char *stem;
    const char *archFile;
    int microsInFile;
    int microsDrawn;
};

// clang-format off
constexpr EnumArray<LevelType, TileSet> TileSets = {{{
    {"Levels\\TownData\\Town", "Levels\\TownData\\TownS.CEL", 16, 16},
    {"Levels\\L1Data\\L1",     "Levels\\L1Data\\L1S.CEL",     10, 10},
    {"Levels\\L2Data\\L2",     "Levels\\L2Data\\L2S.CEL",     10, 10},
    {"Levels\\L3Data\\L3",     "Levels\\L1Data\\L1S.CEL",     10, 10},
    {"Levels\\L4Data\\L4",     "Levels\\L2Data\\L2S.CEL",     16, 12},
}}};
// clang-format on

void RequireLevelType(const char *operation)
{
    if (!TileSets.contains(levelType))
        FatalError("%s", operation);
}

std::string TileFileName(const char *extension)
{
    return Format("%s.%s", TileSets[levelType].stem, extension);
}

template <class Parse, class... Limits> auto ReadTileFile(const char *extension, Parse parse, Limits... limits)
{
    const std::string name = TileFileName(extension);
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
    levelCel = LoadSprite(TileFileName("CEL"), SpriteFormat::MicroTiles);
    levelPieceFile = ReadTileFile("MIN", ParseMinFile, tileSet.microsInFile, levelCel.sprite());
    levelTileFile = ReadTileFile("TIL", ParseTilFile, PieceCount());
    levelArchCel = LoadSprite(tileSet.archFile, SpriteFormat::HeaderedCel);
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
    return IsInTown() ? AutomapWords{} : ReadTileFile("AMP", ParseAmpFile);
}

void FillSolidBlockTbls()
{
    RequireLevelType("FillSolidBlockTbls");
    std::vector<PieceProperties> pieces = ReadTileFile("SOL", ParseSolFile, PieceCount());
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
    for (const Point cell : PointsIn(WholeMap))
        SetCellPiece(cell, pieceMap[cell]);
}

void PlaceMegaTile(Point cell, int megaTile)
{
    // The generators name megatiles by number, so a tile set that ends early shows up only here.
    if (megaTile > static_cast<int>(levelTileFile.size()))
        FatalFileError(TileFileName("TIL"));
    const MegaTile pieces = megaTile != 0 ? levelTileFile[megaTile - 1] : MegaTile{};
    for (const Point offset : PointsIn({0, 0, 2, 2}))
        pieceMap[cell + offset] = pieces[2 * offset.y + offset.x];
}

void BuildPieceMap(int borderMegaTile)
{
    constexpr int Rim = PlanOrigin / 2;
    for (const Point position : PointsIn({-Rim, -Rim, MapSize / 2, MapSize / 2}))
        PlaceMegaTile(CellOfMegaTile(position), Plan::contains(position) ? megaMap[position] : borderMegaTile);
}

void SetCellPiece(Point cell, int piece)
{
    if (piece > PieceCount())
        FatalFileError(TileFileName("MIN"));
    pieceMap[cell] = piece;
    cellMicros[cell] = piece != 0 ? levelPieceFile[piece - 1] : LevelPiece{};
}

} // namespace vrk
