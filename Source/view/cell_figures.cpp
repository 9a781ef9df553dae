/*
 * Draws whoever stands in, walks through or lies dead in a map cell. DrawCellFigures picks them
 * from the cell's flags and the occupancy maps, and the functions for each kind then check sight
 * and animation before drawing a hovered figure's outline and the sprite over it. Colours come
 * from the cell's light, from infravision or from the figure's own state. When asked to redraw,
 * they also repaint cells to the left that a wide sprite has covered. All of this reads the shared
 * lightIndex, which must still be the cell's for each figure.
 */
#include "view/cell_figures.h"

#include "engine/draw_sprite.h"
#include "ui/cursor.h"
#include "view/map_cell.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/missiles/missile_sprites.h"
#include "world/monsters/monster.h"
#include "world/players/player.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

constexpr uint8_t PlayerOutlineColour = 165;
constexpr uint8_t NpcOutlineColour = 166;
constexpr uint8_t MonsterOutlineColour = 233;

bool IsLit(Point cell)
{
    return cellFlags[cell].has(CellFlag::Lit);
}

// Infravision shows in red whoever is out of sight or in deep shadow.
bool IsSeenByInfravision(Point cell)
{
    constexpr int DeepShadow = 9;
    // A higher lightIndex is darker. For monsters, an unlit cell is enough here because
    // DrawCellMonster has already turned away a viewer without infravision.
    return !IsLit(cell) || (MyPlayer().infravision && lightIndex >= DeepShadow);
}

// Draws a cell to the left again, whose walls a wide sprite has been drawn over.
void RedrawNeighbour(Point cell, Point at, Point step)
{
    if (!IsOnMap(cell + step))
        return;
    // Drawing another cell may change lightIndex, and figures still to come in this cell need its
    // own value.
    const int cellLight = lightIndex;
    DrawMapCell(cell + step, at + ScreenOffsetOf(step), false);
    lightIndex = cellLight;
}

// Null for full brightness, which is how the local player is always drawn.
const ColourTable *ColoursOfPlayer(int index, Point cell)
{
    constexpr int OwnGlow = 5;
    if (index == myPlayerIndex)
        return nullptr;
    if (IsSeenByInfravision(cell))
        return &lightTable[InfravisionRow];
    // Other players look five steps brighter than their cell: light 8 uses row 3, and 5 or less
    // means full brightness.
    return lightIndex > OwnGlow ? &lightTable[lightIndex - OwnGlow] : nullptr;
}

void DrawPlayerSprite(int index, Point cell, Point at)
{
    // In town, players are drawn even in cells that are not lit.
    const bool inTown = currentLevel == TownLevel && !setLevelActive;
    if (!IsLit(cell) && !MyPlayer().infravision && !inTown)
        return;
    const Player &player = players[index];
    const ColourTable *colours = ColoursOfPlayer(index, cell);
    const auto draw = [&](Sprite sprite, int frame, int width, int xOffset) {
        const Point corner = at + player.offset() - Point{xOffset, 0};
        if (colours != nullptr)
            DrawCl2Translated(corner, sprite, frame, width, *colours);
        else
            DrawCl2Plain(corner, sprite, frame, width);
    };

    // The outline goes first, so that the sprite covers all of it but the rim.
    if (index == hoverPlayer) {
        DrawCl2Outline(PlayerOutlineColour, at + player.offset() - Point{player.animXOffset, 0}, player.animData,
                       player.animFrame, player.animWidth);
    }
    draw(player.animData, player.animFrame, player.animWidth, player.animXOffset);
    // The shield has its own width and offset but shares the player's position and colours, and
    // goes on top of him.
    if (player.manaShieldActive) {
        const MissileSprite &shield = missileSprites[MissileSpriteId::ManaShield];
        draw(MissileFrames(MissileSpriteId::ManaShield), 1, shield.widths[0], shield.xOffset(0));
    }
}

// `home` is the cell that holds the player in playerMap.
void DrawCellPlayer(Point cell, Point home, Point at, bool redraw)
{
    // The cell behind is off the map when the cell is in row 0; the 0 read there means nobody.
    const int index = OccupantIndex(playerMap.valueOr(home, 0));
    if (!IsPlayerIndex(index))
        return;
    const Player &player = players[index];
    // Without a valid frame only the sprite is left out; the neighbours below are still redrawn.
    if (IsValidAnimation(player.animData, player.animFrame))
        DrawPlayerSprite(index, home, at);
    if (!redraw || player.overlapFlag == 0)
        return;
    // A flag of 2 repaints two cells, the farther one first; any other value but 0 repaints just
    // the nearer.
    if (player.overlapFlag == 2)
        RedrawNeighbour(cell, at, {-2, 1});
    RedrawNeighbour(cell, at, {-1, 1});
}

// The cell's mark lasts for as long as someone is found lying there.
void DrawDeadPlayers(Point cell, Point at)
{
    cellFlags[cell].clear(CellFlag::DeadPlayer);
    // The dead are found by their position rather than through playerMap, so several can lie in
    // one cell.
    for (int index = 0; index < MaxPlayers; ++index) {
        const Player &player = players[index];
        if (!player.active || player.hitPoints != 0 || player.dungeonLevel != currentLevel || player.cell() != cell)
            continue;
        if (!IsValidAnimation(player.animData, player.animFrame))
            return;
        cellFlags[cell].set(CellFlag::DeadPlayer);
        DrawPlayerSprite(index, cell, at);
    }
}

void DrawTownNpc(int index, Point at)
{
    const TownNpc &npc = townNpcs[index];
    at.x -= npc.drawOffset;
    // In town, hoverMonster holds the index of a townsperson.
    if (index == hoverMonster)
        DrawCelOutline(NpcOutlineColour, at, npc.animFrames, npc.frame, npc.width);
    DrawCel(at, npc.animFrames, npc.frame, npc.width);
}

// Null for the light of the cell.
const ColourTable *ColoursOfMonster(const Monster &monster, Point cell)
{
    // The order sets the precedence: infravision hides the grey of stone, and stone hides a unique
    // monster's own colours. Each of these tables replaces the cell's light.
    if (IsSeenByInfravision(cell))
        return &lightTable[InfravisionRow];
    if (monster.mode == MonsterMode::Stone)
        return &lightTable[StoneRow];
    return monster.isUnique() ? &TranslationTable(FirstUniqueTranslationKind + monster.uniqueTrans) : nullptr;
}

void DrawMonsterSprite(const Monster &monster, Point cell, Point at)
{
    const int width = monster.type->width;
    at += monster.offset() - Point{monster.type->drawOffsetX, 0};
    if (monster.index() == hoverMonster)
        DrawCl2Outline(MonsterOutlineColour, at, monster.animData, monster.animFrame, width);
    if (const ColourTable *colours = ColoursOfMonster(monster, cell))
        DrawCl2Translated(at, monster.animData, monster.animFrame, width, *colours);
    else
        DrawCl2(at, monster.animData, monster.animFrame, width);
}

// `entry` is of monsterMap.
void DrawCellMonster(Point cell, int entry, Point at, bool redraw)
{
    const int index = OccupantIndex(entry);
    // The same map holds townsfolk in town and monsters elsewhere, so the limit depends on where
    // the player is.
    if (index >= (IsInTown() ? MaxTownNpcs : MaxMonsters) || (!IsLit(cell) && !MyPlayer().infravision))
        return;
    if (IsInTown())
        return DrawTownNpc(index, at);
    const Monster &monster = monsters[index];
    if (monster.flags.has(MonsterFlag::Hidden))
        return;
    // The type is checked here because DrawMonsterSprite reads its width and offset unchecked.
    if (monster.type != nullptr && IsValidAnimation(monster.animData, monster.animFrame))
        DrawMonsterSprite(monster, cell, at);
    if (redraw && monster.overlapFlag)
        RedrawNeighbour(cell, at, {-1, 1});
}

} // namespace

void DrawCellFigures(Point cell, Point at, bool redraw)
{
    // Whoever walks sideways is drawn from the cell in front of the two that the step joins.
    const Point behind = cell + Point{0, -1};
    const Flags<CellFlag> flags = cellFlags[cell];
    if (flags.has(CellFlag::PlayerDrawnHere))
        DrawCellPlayer(cell, behind, at, redraw);
    // A negative entry marks a monster on the move. A positive one behind is standing there and is
    // drawn with its own cell. The test with valueOr also keeps the plain lookup below on the map.
    if (flags.has(CellFlag::MonsterDrawnHere) && monsterMap.valueOr(behind, 0) < 0)
        DrawCellMonster(cell, monsterMap[behind], at, redraw);
    if (flags.has(CellFlag::DeadPlayer))
        DrawDeadPlayers(cell, at);
    if (playerMap[cell] > 0)
        DrawCellPlayer(cell, cell, at, redraw);
    if (monsterMap[cell] > 0)
        DrawCellMonster(cell, monsterMap[cell], at, redraw);
}

} // namespace vrk
