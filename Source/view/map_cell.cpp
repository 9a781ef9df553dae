/*
 * Draws one map cell and what lies or stands on it, in a fixed order from the ground up.
 * DrawMapCell stores the cell's light in the shared lightIndex, draws the piece's tiles, and then
 * works outwards from the figures: things of the Under layer come before them, things of the Over
 * layer after them. Corpses, objects, items and missiles are found through maps indexed by cell,
 * and their helpers return early when the cell or the layer has nothing to draw. The arch goes
 * last, on top of the rest.
 */
#include "view/map_cell.h"

#include "engine/draw_sprite.h"
#include "engine/micro_tile.h"
#include "ui/cursor.h"
#include "view/cell_figures.h"
#include "world/items/floor_items.h"
#include "world/levels/corpses.h"
#include "world/levels/level.h"
#include "world/levels/tile_data.h"
#include "world/missiles/missile.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

constexpr uint8_t ItemOutlineColour = 181;
constexpr uint8_t ObjectOutlineColour = 194;

// What lies on a cell is drawn either under the figures that stand on it or over them.
enum class Layer { Under, Over };

Layer LayerOf(bool drawFirst)
{
    return drawFirst ? Layer::Under : Layer::Over;
}

// The floor itself is never see-through; a piece's wall class says in which half of the bottom row a wall stands.
MicroMask SeeThroughMask(int piece, int index, MicroTile tile)
{
    constexpr int LeftWall = 1;
    constexpr int RightWall = 2;
    constexpr int BothWalls = 3;
    // Tiles come in pairs, left then right, from the bottom up, so 0 and 1 are the bottom row and
    // the rest is wall above it.
    if (index >= 2)
        return MicroMask::Checkerboard;
    const bool left = index == 0;
    const int wallClass = pieceWallClass[piece];
    // A bottom tile that is just the floor's triangle holds no wall. For the others the class
    // decides: with class 1, tile 0 gets the Left mask while tile 1 stays solid.
    const bool floorOnly =
        tile.encoding() == (left ? MicroEncoding::MicroTriangleRight : MicroEncoding::MicroTriangleLeft);
    if (floorOnly || (wallClass != BothWalls && wallClass != (left ? LeftWall : RightWall)))
        return MicroMask::Solid;
    return left ? MicroMask::Left : MicroMask::Right;
}

bool IsInOpenRegion(Point cell)
{
    return transRegionOpen[static_cast<uint8_t>(transMap[cell])];
}

void DrawPiece(Point cell, Point at)
{
    const int piece = pieceMap[cell];
    const bool seeThrough = IsSeeThrough(cell);
    const LevelPiece &micros = cellMicros[cell];
    const Sprite tiles = levelCel;
    for (int index = 0; index < microsPerPiece; ++index) {
        const MicroTile tile = micros[index];
        if (!tile)
            continue;
        // Tile 5, for example, is in the right column (5 % 2 = 1) and two tiles up (5 / 2 = 2); y
        // shrinks upwards.
        const Point corner = at + Point{index % 2, -(index / 2)} * MicroTileSize;
        // Skips tiles wholly beside the screen. Rows are not tested here, as DrawLevelView sets
        // the clip rows beforehand.
        if (corner.x + MicroTileSize > ScreenLeft && corner.x < ScreenLeft + ScreenWidth)
            DrawMicroTile(corner, tiles, tile, seeThrough ? SeeThroughMask(piece, index, tile) : MicroMask::Solid);
    }
}

void DrawCellCorpse(Point cell, Point at)
{
    const uint8_t entry = corpseMap[cell];
    // In full darkness corpses and objects are left out, whereas items are still drawn.
    if (entry == 0 || lightIndex >= darkestLight)
        return;
    const CorpseType &corpse = corpseTypes[CorpseIndexOf(entry)];
    const Sprite sprite = corpse.frameTables[CorpseDirectionOf(entry)];
    at.x -= corpse.xOffset;
    if (corpse.translation == 0)
        DrawCl2(at, sprite, corpse.frame, corpse.width);
    else
        DrawCl2Translated(at, sprite, corpse.frame, corpse.width, TranslationTable(corpse.translation));
}

void DrawCellItem(Point cell, Point at, Layer layer)
{
    if (itemMap[cell] <= 0)
        return;
    const int index = OccupantIndex(itemMap[cell]);
    const ItemInstance &item = items[index];
    // Quest items rest on stands and are drawn over them; all others lie on the floor.
    if (LayerOf(item.drawPass == 0) != layer)
        return;
    at.x -= item.animXOffset;
    // The outline goes first, so that the item itself then covers all but its rim.
    if (index == hoverItem)
        DrawCelOutline(ItemOutlineColour, at, item.animCel, item.animFrame, item.animWidth);
    DrawCelLit(at, item.animCel, item.animFrame, item.animWidth);
}

void DrawCellObject(Point cell, Point at, Layer layer)
{
    if (objectMap[cell] == 0 || lightIndex >= darkestLight)
        return;
    const int index = OccupantIndex(objectMap[cell]);
    const DungeonObject &object = objects[index];
    if (LayerOf(object.drawFirst) != layer || !IsValidAnimation(object.sprite, object.animFrame))
        return;
    // A large object is drawn from each of its cells, always at its own.
    at += ScreenOffsetOf(object.cell() - cell) - Point{object.xOffset, 0};
    if (index == hoverObject)
        DrawCelOutline(ObjectOutlineColour, at, object.sprite, object.animFrame, object.width);
    if (object.litByLevel)
        DrawCelLit(at, object.sprite, object.animFrame, object.width);
    else
        DrawCel(at, object.sprite, object.animFrame, object.width);
}

void DrawMissileSprite(const Missile &missile, Point at)
{
    if (!IsValidAnimation(missile.animData, missile.animFrame))
        return;
    at += {missile.xOffset - missile.animXOffset, missile.yOffset};
    if (missile.drawTranslation != 0) {
        // Zero means no translation, so the numbers start at 1, and 1 stands for the first unique
        // kind.
        const ColourTable &colours = TranslationTable(FirstUniqueTranslationKind + missile.drawTranslation - 1);
        DrawCl2Translated(at, missile.animData, missile.animFrame, missile.animWidth, colours);
    } else if (missile.drawLit) {
        DrawCl2(at, missile.animData, missile.animFrame, missile.animWidth);
    } else {
        DrawCl2Plain(at, missile.animData, missile.animFrame, missile.animWidth);
    }
}

void DrawCellMissiles(Point cell, Point at, Layer layer)
{
    if (!cellFlags[cell].has(CellFlag::Missile))
        return;
    const auto draw = [&](const Missile &missile) {
        if (missile.drawFlag && LayerOf(missile.drawFirst) == layer)
            DrawMissileSprite(missile, at);
    };
    // A negative entry stands for more than one missile, so the live ones are searched for those
    // in this cell. A positive entry names a single missile directly.
    if (missileMap[cell] < 0) {
        for (const int index : LiveMissiles()) {
            if (missiles[index].cell() == cell)
                draw(missiles[index]);
        }
    } else if (missileMap[cell] > 0 && missileMap[cell] <= MaxMissiles) {
        draw(missiles[OccupantIndex(missileMap[cell])]);
    }
}

void DrawCellArch(Point cell, Point at)
{
    if (archMap[cell] == 0 || IsInTown())
        return;
    // Shared state that is on for this one call; left on, it would carry over to whatever is drawn
    // next.
    seeThroughActive = IsInOpenRegion(cell);
    DrawCelLitTransparent(at, levelArchCel, archMap[cell], CellPixelWidth);
    seeThroughActive = false;
}

} // namespace

bool IsSeeThrough(Point cell)
{
    return pieceTransparent[pieceMap[cell]] && IsInOpenRegion(cell);
}

void DrawMapCell(Point cell, Point at, bool redraw)
{
    // Has to come first: the corpse and object steps below compare this value with darkestLight.
    lightIndex = lightMap[cell];
    DrawPiece(cell, at);
    // When this is off, missiles marked drawFirst are skipped here, because the later call asks
    // for the Over layer alone.
    if (missilesInPrePass)
        DrawCellMissiles(cell, at, Layer::Under);
    DrawCellCorpse(cell, at);
    DrawCellObject(cell, at, Layer::Under);
    DrawCellItem(cell, at, Layer::Under);
    DrawCellFigures(cell, at, redraw);
    DrawCellMissiles(cell, at, Layer::Over);
    DrawCellObject(cell, at, Layer::Over);
    DrawCellItem(cell, at, Layer::Over);
    DrawCellArch(cell, at);
}

} // namespace vrk
