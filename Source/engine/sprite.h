// Sprite files. They are checked once, when loaded; after that any frame can be drawn at any width and place.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/direction.h"
#include "base/enum_array.h"
#include "base/grid.h"
#include "engine/colour_table.h"
#include "engine/files.h"

namespace vrk {

// Nothing in a file tells its format: its owner knows.
enum class SpriteFormat : uint8_t {
    Cel,              // panels, fonts, pictures
    HeaderedCel,      // items, objects, cursors, townsfolk, arches
    HeaderedCelGroup, // eight directions of HeaderedCel
    Cl2,              // missiles
    Cl2Group,         // eight directions of Cl2: heroes and monsters
    MicroTiles,       // a level's tiles; each frame is checked against its use, see IsDrawable
};

constexpr bool IsCl2(SpriteFormat format)
{
    return format == SpriteFormat::Cl2 || format == SpriteFormat::Cl2Group;
}

// How far to the left of its cell a sprite of that width is drawn, so that it stands in the middle.
constexpr int CentringOffset(int width)
{
    return (width - CellPixelWidth) / 2;
}

class Sprite;
using DirectionalSprites = EnumArray<Direction, Sprite, DirectionCount>;

// A view of one frame table of a SpriteFile, or nothing. Valid for as long as the file stays loaded.
class Sprite {
public:
    constexpr Sprite() = default;

    explicit operator bool() const { return table_ != nullptr; }
    bool operator==(const Sprite &) const = default;

    int frameCount() const { return table_ != nullptr ? static_cast<int>(word(0)) : 0; }
    // Frames count from 1.
    bool hasFrame(int frame) const { return frame >= 1 && frame <= frameCount(); }
    SpriteFormat format() const { return format_; }

    // The pixel data of a frame, without its header; empty if there is no such frame.
    std::span<const uint8_t> frameData(int frame) const
    {
        if (!hasFrame(frame))
            return {};
        const uint8_t *first = table_ + word(frame);
        const uint8_t *end = table_ + word(frame + 1);
        if (hasFrameHeaders() && first != end)
            first += first[0] | first[1] << 8;
        return {first, end};
    }

private:
    friend class SpriteFile;
    friend DirectionalSprites LoadSpriteWithMem(std::string_view name, SpriteFormat format, std::span<uint8_t> buffer);
    Sprite(const uint8_t *table, SpriteFormat format) : table_(table), format_(format) {}

    bool hasFrameHeaders() const { return format_ != SpriteFormat::Cel && format_ != SpriteFormat::MicroTiles; }
    uint32_t word(int index) const
    {
        const uint8_t *bytes = table_ + 4 * static_cast<size_t>(index);
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    }

    const uint8_t *table_ = nullptr;
    SpriteFormat format_ = SpriteFormat::Cel;
};

// Owns a checked sprite file, or nothing. Assign {} to free it.
class SpriteFile {
public:
    SpriteFile() = default;
    // Nothing if the bytes are not a well-formed file of that format.
    static SpriteFile FromBytes(FileData bytes, SpriteFormat format);

    explicit operator bool() const { return static_cast<bool>(bytes_); }

    // One direction of a group. A file that is no group has the same frames for every direction.
    Sprite sprite(Direction direction = Direction::South) const;
    operator Sprite() const { return sprite(); }

    // Passes every pixel of a CL2 file through the table, in place.
    void recolour(const ColourTable &table);

private:
    FileData bytes_;
    SpriteFormat format_ = SpriteFormat::Cel;
};

// A missing or malformed file is fatal.
SpriteFile LoadSprite(std::string_view name, SpriteFormat format);
// The same into the caller's buffer, which it must fit. The sprites last until the buffer is used again.
DirectionalSprites LoadSpriteWithMem(std::string_view name, SpriteFormat format, std::span<uint8_t> buffer);

} // namespace vrk
