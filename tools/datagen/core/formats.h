// Encoders for the game's picture formats: CEL and CL2 sprites, and PCX.
#pragma once

#include "core/image.h"
#include "core/palette.h"

namespace vrk::datagen {

enum class FrameHeader { Without, With };

// A frame count, the offsets, and the already encoded frames.
Bytes EncodeFrameTable(const std::vector<Bytes> &frames);

// Eight offsets, and the frame table of each direction.
Bytes EncodeDirectionGroup(const std::vector<Bytes> &tables);

Bytes EncodeCelFrame(const Image &image, FrameHeader header);
Bytes EncodeCel(const Frames &frames, FrameHeader header);
Bytes EncodeCl2(const Frames &frames);

// Transparent pixels are written as `colourKey`.
Bytes EncodePcx(const Image &image, const Palette &palette, uint8_t colourKey = Black);

} // namespace vrk::datagen
