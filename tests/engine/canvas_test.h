// A fixture for drawing small hand-made pictures and reading them back as text.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw_sprite.h"
#include "support/game_test.h"

namespace vrk {

using ByteList = std::vector<uint8_t>;

// Writes the low 32 bits, lowest byte first: 0x0102 becomes 02 01 00 00.
inline void AppendWord(ByteList &bytes, size_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// Lays out the frame count, then one offset more than there are frames, then the frames. Two
// frames of 5 and 3 bytes give the offsets 16, 21 and 24; the last is the file's size and marks
// where the final frame ends.
inline ByteList FrameTable(const std::vector<ByteList> &frames)
{
    ByteList file;
    AppendWord(file, frames.size());
    size_t offset = 4 * (frames.size() + 2);
    AppendWord(file, offset);
    for (const ByteList &frame : frames)
        AppendWord(file, offset += frame.size());
    for (const ByteList &frame : frames)
        file.insert(file.end(), frame.begin(), frame.end());
    return file;
}

inline SpriteFile Parse(const ByteList &file, SpriteFormat format)
{
    return SpriteFile::FromBytes(FileData::CopyOf(file), format);
}

// Colours are letters. Light level 1 turns small letters into capitals.
class CanvasTest : public GameTest {
protected:
    static constexpr uint8_t Blank = '.';
    static constexpr int Capitals = 1;
    using Rows = std::vector<std::string>;

    // The buffer, clip and light settings are globals, so each test starts by resetting what an
    // earlier one may have left.
    CanvasTest()
    {
        Clear();
        ResetClip();
        lightIndex = 0;
        seeThroughActive = false;
        for (int colour = 0; colour < 256; ++colour) {
            lightTable[0][colour] = static_cast<uint8_t>(colour);
            lightTable[Capitals][colour] = static_cast<uint8_t>(std::toupper(colour));
        }
    }

    static void Clear() { std::fill_n(backBuffer, BufferPitch * BufferRows, Blank); }

    // Counts what differs from Blank, so a sprite's own '.' pixels would go uncounted.
    static int PixelsDrawn()
    {
        return BufferPitch * BufferRows
               - static_cast<int>(std::count(backBuffer, backBuffer + BufferPitch * BufferRows, Blank));
    }

    // The right edge is exclusive, and the area must lie within the buffer, since nothing is
    // clipped here.
    static Rows Picture(Rect area)
    {
        Rows rows;
        for (int y = area.y; y < area.y + area.height; ++y)
            rows.emplace_back(backBuffer + BufferOffset({area.x, y}),
                              backBuffer + BufferOffset({area.x + area.width, y}));
        return rows;
    }
};

} // namespace vrk
