#include "engine/sprite.h"

#include <cstring>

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

bool IsGroup(SpriteFormat format)
{
    return format == SpriteFormat::HeaderedCelGroup || format == SpriteFormat::Cl2Group;
}

template <class Runs> bool RunsEndWithFrame(Bytes runs)
{
    size_t position = 0;
    while (position < runs.size())
        position += 1 + Runs::Decode(runs[position]).dataSize();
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
        const size_t headerSize = frame[0] | frame[1] << 8;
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
    // Read from the untouched file: directions may share frames, and no pixel may be translated twice.
    FileData result = FileData::CopyOf(bytes_.bytes());
    for (const Direction direction : AllDirections) {
        const Sprite frames = sprite(direction);
        for (int frame = 1; frame <= frames.frameCount(); ++frame) {
            const Bytes runs = frames.frameData(frame);
            uint8_t *target = result.data() + (runs.data() - bytes_.data());
            for (size_t position = 0; position < runs.size();) {
                const int pixels = Cl2Runs::Decode(runs[position++]).dataSize();
                for (int i = 0; i < pixels; ++i, ++position)
                    target[position] = table[runs[position]];
            }
        }
    }
    // In a crafted file one frame's pixels may be another's run codes.
    if (IsWellFormed(result.bytes(), format_))
        std::memcpy(bytes_.data(), result.data(), result.size());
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
