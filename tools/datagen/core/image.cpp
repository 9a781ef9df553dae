/*
 * Paints, copies and joins pictures; `fill`, `draw` and `cut` reach the target or source through
 * the clipping `set` and `get`, so their rectangles may hang over an edge.
 */
#include "core/image.h"

namespace vrk::datagen {

void Image::fill(int left, int top, int columns, int rows, uint8_t colour)
{
    for (int y = top; y < top + rows; y++) {
        for (int x = left; x < left + columns; x++)
            set(x, y, colour);
    }
}

void Image::draw(const Image &picture, int left, int top)
{
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) {
            if (const uint8_t colour = picture.row(y)[x]; colour != Transparent)
                set(left + x, top + y, colour);
        }
    }
}

Image Image::cut(int left, int top, int columns, int rows) const
{
    Image part(columns, rows);
    for (int y = 0; y < rows; y++) {
        // A cut starting at left -2 begins with two transparent columns.
        for (int x = 0; x < columns; x++)
            part.row(y)[x] = get(left + x, top + y);
    }
    return part;
}

Image Stacked(const Frames &frames)
{
    // Needs at least one frame. Rows are simply appended, which works only while the widths are
    // equal.
    Image sheet(frames.front().width, 0);
    for (const Image &frame : frames) {
        Append(sheet.pixels, frame.pixels);
        sheet.height += frame.height;
    }
    return sheet;
}

} // namespace vrk::datagen
