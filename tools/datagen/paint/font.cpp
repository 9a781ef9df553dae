#include "paint/font.h"

#include "core/catalog.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <span>

namespace vrk::datagen {
namespace {

constexpr int Subpixels = 64; // FreeType's unit of length

// The upright strokes of the bold faces, in parts of their size.
constexpr double SansStem = 0.14;
constexpr double SerifStem = 0.15;

// Moves each point sideways away from the middle, by `spread` at the top and less on the way down, so that the two
// halves part while their strokes keep their width. Points within half a stroke of the middle move less.
void Spread(FT_Outline &outline, double spread, double stem)
{
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    if (box.yMax <= 0)
        return;
    const double middle = (box.xMin + box.xMax) / 2.0;
    for (FT_Vector &point : std::span(outline.points, static_cast<size_t>(outline.n_points))) {
        const double height = std::clamp(static_cast<double>(point.y) / static_cast<double>(box.yMax), 0.0, 1.0);
        const double side = std::clamp((static_cast<double>(point.x) - middle) / (stem / 2), -1.0, 1.0);
        point.x += static_cast<FT_Pos>(std::lround(spread / 2 * height * side));
    }
}

} // namespace

Font::Font(Typeface typeface, int size) : size_(size), stem_(size * (typeface == Typeface::Sans ? SansStem : SerifStem))
{
    const std::string path = std::string(LIBERATION_FONT_FOLDER)
                             + (typeface == Typeface::Sans ? "/LiberationSans-Bold.ttf" : "/LiberationSerif-Bold.ttf");
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path.c_str(), 0, &face_) != 0)
        Fail("cannot open the font " + path);
}

Font::~Font()
{
    FT_Done_FreeType(library_);
}

Glyph Font::glyph(unsigned char character, const GlyphShape &shape) const
{
    const double stretch = shape.stretch, size = size_ * shape.scale;
    FT_Set_Char_Size(face_, static_cast<FT_F26Dot6>(size * stretch * Subpixels),
                     static_cast<FT_F26Dot6>(size * Subpixels), 0, 0);
    FT_GlyphSlotRec &slot = *face_->glyph;
    if (FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT) != 0)
        Fail("cannot draw the character " + std::to_string(character));
    if (shape.spread != 0)
        Spread(slot.outline, shape.spread * Subpixels, stem_ * Subpixels);
    // Stretching thins or thickens the upright strokes: give them back the weight of the others.
    if (const double strength = (1 - stretch) * stem_ * shape.scale * Subpixels; strength != 0)
        FT_Outline_EmboldenXY(&slot.outline, static_cast<FT_Pos>(strength), 0);
    FT_Outline_Translate(&slot.outline, static_cast<FT_Pos>(std::lround(shape.shift * Subpixels)), 0);
    if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0)
        Fail("cannot draw the character " + std::to_string(character));
    Glyph glyph{Mask(static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)), slot.bitmap_left,
                slot.bitmap_top, static_cast<int>(slot.advance.x / Subpixels)};
    for (const Point pixel : PointsIn(glyph.mask.area()))
        glyph.mask[pixel] = slot.bitmap.buffer[pixel.y * slot.bitmap.pitch + pixel.x] / 255.0;
    return glyph;
}

Mask Font::line(std::string_view text, int spacing) const
{
    std::vector<Glyph> glyphs;
    int width = 1 - spacing;
    for (const char character : text) {
        glyphs.push_back(glyph(static_cast<unsigned char>(character)));
        glyphs.back().advance += character == ' ' ? 1 : 0; // Small capitals would run their words together.
        width += glyphs.back().advance + spacing;
    }

    Mask line(width, size_ + size_ / 4);
    Point pen{0, (line.height + glyph('H').ascent) / 2};
    for (const Glyph &letter : glyphs) {
        for (const Point pixel : PointsIn(letter.mask.area())) {
            if (const Point at = pen + Point{letter.left, -letter.ascent} + pixel; line.area().contains(at))
                line[at] = std::max(line[at], letter.mask.get(pixel));
        }
        pen.x += letter.advance + spacing;
    }
    return line;
}

} // namespace vrk::datagen
