// Where the body slots, the pack's grid and the belt lie on the screen.
#pragma once

#include <array>

#include "base/point.h"
#include "world/items/item_graphic_table.h"
#include "world/items/item_ids.h"

namespace vrk {

// Indices into inventoryScreenCells: the body slots' cells come first.
constexpr int FirstGridScreenCell = 25;
constexpr int FirstBeltScreenCell = 65;
constexpr int InventoryScreenCellCount = 73;

constexpr int InventoryCellPitch = InventoryCellPixels + 1;

constexpr std::array<Point, InventoryScreenCellCount> LayOutScreenCells()
{
    std::array<Point, InventoryScreenCellCount> cells;
    int next = 0;
    const auto block = [&](std::initializer_list<int> columns, std::initializer_list<int> rows) {
        for (const int y : rows) {
            for (const int x : columns)
                cells[next++] = {x, y};
        }
    };
    block({452, 480}, {31, 59});        // Head
    block({365, 567}, {205});           // Rings
    block({524}, {59});                 // Amulet
    block({337, 366}, {104, 132, 160}); // Left hand
    block({567, 596}, {104, 132, 160}); // Right hand
    block({452, 480}, {104, 132, 160}); // Chest
    block({337, 366, 394, 423, 451, 480, 509, 538, 567, 596}, {250, 279, 308, 336});
    for (int slot = 0; next < InventoryScreenCellCount; slot++)
        cells[next++] = {205 + InventoryCellPitch * slot, 385};
    return cells;
}

// Each cell's left edge and the row just below it, in pixels of the 640 x 480 screen.
inline constexpr std::array<Point, InventoryScreenCellCount> inventoryScreenCells = LayOutScreenCells();

// The slot that a screen cell below FirstGridScreenCell belongs to.
BodySlot BodySlotOfScreenCell(int screenCell);
// The screen cell under the pointer, or -1.
int ScreenCellAt(Point pointer);
// The carried-item number of the slot or the pack's item there; -1 for a free cell of the grid and for no cell.
int CarriedNumberOnScreenCell(int player, int screenCell);
// The screen cell that a held item is over when its top-left corner is there, or -1.
int ScreenCellUnderItem(Point corner, ItemGraphic graphic);

} // namespace vrk
