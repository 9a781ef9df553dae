// Letters from the Liberation fonts.
#pragma once

#include "paint/mask.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace vrk::datagen {

enum class Typeface { Sans, Serif };

struct Glyph {
    Mask mask;
    int left = 0;   // of the mask, from the pen
    int ascent = 0; // rows of the mask above the baseline
    int advance = 0;
};

struct GlyphShape {
    double stretch = 1; // narrower or wider, with upright strokes as thick as when it is not
    double spread = 0;  // pixels by which the two halves part at the top, and none at the baseline
    double shift = 0;   // a part of a pixel to the right, which decides which columns a stroke covers
    double scale = 1;   // of the whole letter
};

// Each font has a FreeType of its own, so that jobs need not share one.
class Font {
public:
    Font(Typeface typeface, int size);
    Font(const Font &) = delete;
    Font &operator=(const Font &) = delete;
    ~Font();

    // Of a Latin-1 character, as its outline is, or shaped by `shape`.
    Glyph glyph(unsigned char character, const GlyphShape &shape = {}) const;

    double stem() const { return stem_; }

    // One line, as high as the font's size and a quarter more, with the capitals in the middle.
    Mask line(std::string_view text, int spacing = 0) const;

private:
    FT_LibraryRec_ *library_ = nullptr;
    FT_FaceRec_ *face_ = nullptr;
    int size_;
    double stem_; // the width of an upright stroke, in pixels
};

} // namespace vrk::datagen
