#include "engine/sprite.h"

#include <array>
#include <cstring>

#include "engine/pixel_ops.h"
#include "engine/sprite_runs.h"
#include "port/fatal.h"

namespace vrk {
namespace {

using Bytes = std::span<const uint8_t>;

constexpr size_t WordSize = 4;
constexpr size_t DirectionsInGroup = 8;

uint32_t WordAt(Bytes bytes, size_t index)
{
    const Bytes word = bytes.subspan(WordSize * index, WordSize);
    return word[0] | word[1] << 8 | word[2] << 16 | static_cast<uint32_t>(word[3]) << 24;
}

size_t HeaderSizeOf(Bytes frame)
{
    return frame[0] | frame[1] << 8;
}

bool IsGroup(SpriteFormat format)
{
    return format == SpriteFormat::HeaderedCelGroup || format == SpriteFormat::Cl2Group;
}

// The bytes that follow each code. Loading looks at every run of every frame, and no processor can guess their kinds.
template <class Runs>
constexpr std::array<uint8_t, 256> DataSizes = [] {
    std::array<uint8_t, 256> sizes{};
    for (size_t code = 0; code < sizes.size(); ++code)
        sizes[code] = static_cast<uint8_t>(Runs::Decode(static_cast<uint8_t>(code)).dataSize());
    return sizes;
}();

template <class Runs> bool RunsEndWithFrame(Bytes runs)
{
    size_t position = 0;
    while (position < runs.size())
        position += 1 + DataSizes<Runs>[runs[position]];
    return position == runs.size();
}

bool IsWellFormedFrame(Bytes frame, SpriteFormat format)
{
    if (frame.empty() || format == SpriteFormat::MicroTiles)
        return true;
    if (format != SpriteFormat::Cel) {
        constexpr size_t LengthFieldSize = 2;
        if (frame.size() < LengthFieldSize)
            return false;
        const size_t headerSize = HeaderSizeOf(frame);
        if (headerSize < LengthFieldSize || headerSize > frame.size())
            return false;
        frame = frame.subspan(headerSize);
    }
    return IsCl2(format) ? RunsEndWithFrame<Cl2Runs>(frame) : RunsEndWithFrame<CelRuns>(frame);
}

// The bytes run from a frame table to the end of the file.
bool IsWellFormedTable(Bytes bytes, SpriteFormat format)
{
    const size_t words = bytes.size() / WordSize;
    if (words < 2 || WordAt(bytes, 0) > words - 2)
        return false;
    const size_t frameCount = WordAt(bytes, 0);
    for (size_t frame = 1; frame <= frameCount; ++frame) {
        const size_t start = WordAt(bytes, frame);
        const size_t end = WordAt(bytes, frame + 1);
        if (start > end || end > bytes.size() || !IsWellFormedFrame(bytes.subspan(start, end - start), format))
            return false;
    }
    return true;
}

bool IsWellFormed(Bytes file, SpriteFormat format)
{
    if (!IsGroup(format))
        return IsWellFormedTable(file, format);
    if (file.size() < DirectionsInGroup * WordSize)
        return false;
    for (size_t direction = 0; direction < DirectionsInGroup; ++direction) {
        const size_t start = WordAt(file, direction);
        if (start > file.size() || !IsWellFormedTable(file.subspan(start), format))
            return false;
    }
    return true;
}

size_t TableOffset(Bytes file, SpriteFormat format, Direction direction)
{
    return IsGroup(format) ? WordAt(file, ToInt(direction) % DirectionsInGroup) : 0;
}

// Copies a well-formed frame table, and its frames' headers and codes.
void CopyCl2Structure(Bytes table, uint8_t *target)
{
    const size_t frameCount = WordAt(table, 0);
    std::memcpy(target, table.data(), (frameCount + 2) * WordSize);
    for (size_t frame = 1; frame <= frameCount; ++frame) {
        size_t position = WordAt(table, frame);
        const size_t end = WordAt(table, frame + 1);
        if (position == end)
            continue;
        const size_t headerSize = HeaderSizeOf(table.subspan(position));
        std::memcpy(target + position, &table[position], headerSize);
        for (position += headerSize; position < end; position += 1 + DataSizes<Cl2Runs>[table[position]])
            target[position] = table[position];
    }
}

} // namespace

SpriteFile SpriteFile::FromBytes(FileData bytes, SpriteFormat format)
{
    SpriteFile file;
    if (IsWellFormed(bytes.bytes(), format)) {
        file.bytes_ = std::move(bytes);
        file.format_ = format;
    }
    return file;
}

Sprite SpriteFile::sprite(Direction direction) const
{
    if (!bytes_)
        return {};
    return {bytes_.data() + TableOffset(bytes_.bytes(), format_, direction), format_};
}

void SpriteFile::recolour(const ColourTable &table)
{
    if (!IsCl2(format_))
        return;
    // Every byte is translated once, however frames are shared, and then all but the pixels are put back. So the file
    // stays well formed even if it was crafted to have one frame's pixels for another's codes.
    const FileData original = FileData::CopyOf(bytes_.bytes());
    TranslatePixels(table).run(bytes_.data(), original.data(), static_cast<int>(original.size()));
    if (IsGroup(format_))
        std::memcpy(bytes_.data(), original.data(), DirectionsInGroup * WordSize);
    for (const Direction direction : AllDirections) {
        const size_t start = TableOffset(original.bytes(), format_, direction);
        CopyCl2Structure(original.bytes().subspan(start), bytes_.data() + start);
    }
}

SpriteFile LoadSprite(std::string_view name, SpriteFormat format)
{
    SpriteFile file = SpriteFile::FromBytes(ReadFileAlloc(name), format);
    if (!file)
        FatalFileError(name);
    return file;
}

DirectionalSprites LoadSpriteWithMem(std::string_view name, SpriteFormat format, std::span<uint8_t> buffer)
{
    const Bytes file = buffer.first(LoadFileWithMem(name, buffer));
    if (!IsWellFormed(file, format))
        FatalFileError(name);
    DirectionalSprites sprites;
    for (const Direction direction : AllDirections)
        sprites[direction] = Sprite(file.data() + TableOffset(file, format, direction), format);
    return sprites;
}

} // namespace vrk
