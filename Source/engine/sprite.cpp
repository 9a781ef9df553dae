#include "engine/sprite.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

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

// The bytes that follow each code. Loading looks at every run of every frame, and no processor can guess their kinds,
// so these are worked out without a branch. Nor do they look the size up in a table: that load would lengthen the
// chain from one code to the next, which is what a walk waits on.
template <class Runs> constexpr size_t DataSizeOf(uint8_t code);

template <> constexpr size_t DataSizeOf<CelRuns>(uint8_t code)
{
    return code < 0x80 ? code : 0;
}

template <> constexpr size_t DataSizeOf<Cl2Runs>(uint8_t code)
{
    // A literal's code is 256 less its length, and code 0 is a skip of none; each other code from 0x80 is a fill. The
    // compiler picks between two values worked out beforehand without a branch; from a test of the code's kind it made
    // one, in the walk that recolours.
    const size_t literal = static_cast<uint8_t>(-code);
    const size_t fill = code >> 7;
    return literal <= Cl2Runs::LongestLiteral ? literal : fill;
}

template <class Runs> constexpr bool DataSizesMatchCodes()
{
    for (int code = 0; code < 256; ++code) {
        if (DataSizeOf<Runs>(static_cast<uint8_t>(code))
            != static_cast<size_t>(Runs::Decode(static_cast<uint8_t>(code)).dataSize()))
            return false;
    }
    return true;
}
static_assert(DataSizesMatchCodes<CelRuns>() && DataSizesMatchCodes<Cl2Runs>());

template <class Runs> bool RunsEndAt(Bytes runs, size_t position)
{
    const uint8_t *const codes = runs.data();
    while (position < runs.size())
        position += 1 + DataSizeOf<Runs>(codes[position]);
    return position == runs.size();
}

// Each step of a walk waits on the code before it, so two walks side by side take little longer than one.
template <class Runs> bool BothRunsEndWithFrame(Bytes first, Bytes second)
{
    const uint8_t *const firstCodes = first.data();
    const uint8_t *const secondCodes = second.data();
    size_t inFirst = 0;
    size_t inSecond = 0;
    while (inFirst < first.size() && inSecond < second.size()) {
        inFirst += 1 + DataSizeOf<Runs>(firstCodes[inFirst]);
        inSecond += 1 + DataSizeOf<Runs>(secondCodes[inSecond]);
    }
    return RunsEndAt<Runs>(first, inFirst) && RunsEndAt<Runs>(second, inSecond);
}

bool BothRunsEndWithFrame(Bytes first, Bytes second, SpriteFormat format)
{
    return IsCl2(format) ? BothRunsEndWithFrame<Cl2Runs>(first, second) : BothRunsEndWithFrame<CelRuns>(first, second);
}

// The runs of a frame, after its header; nothing if its header does not fit. Tiles are checked elsewhere.
std::optional<Bytes> RunsOf(Bytes frame, SpriteFormat format)
{
    if (frame.empty() || format == SpriteFormat::MicroTiles)
        return Bytes{};
    if (format == SpriteFormat::Cel)
        return frame;
    constexpr size_t LengthFieldSize = 2;
    if (frame.size() < LengthFieldSize)
        return std::nullopt;
    const size_t headerSize = HeaderSizeOf(frame);
    if (headerSize < LengthFieldSize || headerSize > frame.size())
        return std::nullopt;
    return frame.subspan(headerSize);
}

// The bytes run from a frame table to the end of the file.
bool IsWellFormedTable(Bytes bytes, SpriteFormat format)
{
    const size_t words = bytes.size() / WordSize;
    if (words < 2 || WordAt(bytes, 0) > words - 2)
        return false;
    const size_t frameCount = WordAt(bytes, 0);
    const auto runsOf = [&](size_t frame) -> std::optional<Bytes> {
        if (frame > frameCount)
            return Bytes{};
        const size_t start = WordAt(bytes, frame);
        const size_t end = WordAt(bytes, frame + 1);
        if (start > end || end > bytes.size())
            return std::nullopt;
        return RunsOf(bytes.subspan(start, end - start), format);
    };
    for (size_t frame = 1; frame <= frameCount; frame += 2) {
        const std::optional<Bytes> first = runsOf(frame);
        const std::optional<Bytes> second = runsOf(frame + 1);
        if (!first || !second || !BothRunsEndWithFrame(*first, *second, format))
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
        const uint8_t *const codes = table.data();
        for (position += headerSize; position < end; position += 1 + DataSizeOf<Cl2Runs>(codes[position]))
            target[position] = codes[position];
    }
}

// A stretch of a file that one reading of it gives a meaning.
struct Region {
    size_t begin;
    size_t end;
    size_t table; // for a run of frames, where their table starts; otherwise none
};

constexpr size_t NoTable = SIZE_MAX;

// The group's header, each frame table's words and each table's frames, in the order of the file; or nothing if
// any two of them share a byte, as only a crafted file's would.
std::optional<std::vector<Region>> SeparateRegions(Bytes file, SpriteFormat format)
{
    std::vector<Region> regions;
    if (IsGroup(format))
        regions.push_back({0, DirectionsInGroup * WordSize, NoTable});
    for (size_t direction = 0; direction < (IsGroup(format) ? DirectionsInGroup : 1); ++direction) {
        const size_t start = IsGroup(format) ? WordAt(file, direction) : 0;
        const Bytes table = file.subspan(start);
        const size_t frameCount = WordAt(table, 0);
        regions.push_back({start, start + (frameCount + 2) * WordSize, NoTable});
        regions.push_back({start + WordAt(table, 1), start + WordAt(table, frameCount + 1), start});
    }
    std::erase_if(regions, [](const Region &region) { return region.begin == region.end; });
    std::ranges::sort(regions, {}, &Region::begin);
    for (size_t index = 1; index < regions.size(); ++index) {
        if (regions[index - 1].end > regions[index].begin)
            return std::nullopt;
    }
    return regions;
}

void TranslateInPlace(const ColourTable &table, uint8_t *bytes, size_t count)
{
    const uint8_t *const colours = table.data();
#pragma GCC unroll 4
    for (size_t i = 0; i < count; ++i)
        bytes[i] = colours[bytes[i]];
}

// Translating a frame's pixels run by run would end a loop on every run, in a guess that is mostly wrong, and most runs
// are short. So a stretch of runs is walked first, its codes kept aside; then the stretch is translated whole, codes
// and all, and the codes are put back.
constexpr size_t CodesInStretch = 256;

// The codes of a stretch, each with its place from the stretch's first byte.
struct StretchCodes {
    // A stretch spans at most a longest run a code.
    static_assert(CodesInStretch * (1 + Cl2Runs::LongestLiteral) <= UINT16_MAX);
    std::array<uint16_t, CodesInStretch> at;
    std::array<uint8_t, CodesInStretch> codes;

    void keep(size_t count, size_t place, uint8_t code)
    {
        at[count] = static_cast<uint16_t>(place);
        codes[count] = code;
    }

    void putBack(uint8_t *first, size_t count) const
    {
        for (size_t index = 0; index < count; ++index)
            first[at[index]] = codes[index];
    }
};

// Translates the pixels of the runs of a well-formed frame from `position` to `end`.
void TranslateRuns(const ColourTable &colours, uint8_t *table, size_t position, size_t end)
{
    StretchCodes kept;
    while (position < end) {
        const size_t first = position;
        size_t count = 0;
        for (; count < CodesInStretch && position < end; ++count) {
            const uint8_t code = table[position];
            kept.keep(count, position - first, code);
            position += 1 + DataSizeOf<Cl2Runs>(code);
        }
        TranslateInPlace(colours, table + first, position - first);
        kept.putBack(table + first, count);
    }
}

// The same for two frames side by side, whose walks overlap; returns where each stopped, which is the end of one.
std::pair<size_t, size_t> TranslateRunsOfBoth(const ColourTable &colours, uint8_t *table, size_t inFirst,
                                              size_t firstEnd, size_t inSecond, size_t secondEnd)
{
    StretchCodes keptOfFirst;
    StretchCodes keptOfSecond;
    while (inFirst < firstEnd && inSecond < secondEnd) {
        const size_t firstStart = inFirst;
        const size_t secondStart = inSecond;
        size_t count = 0;
        for (; count < CodesInStretch && inFirst < firstEnd && inSecond < secondEnd; ++count) {
            const uint8_t firstCode = table[inFirst];
            const uint8_t secondCode = table[inSecond];
            keptOfFirst.keep(count, inFirst - firstStart, firstCode);
            keptOfSecond.keep(count, inSecond - secondStart, secondCode);
            inFirst += 1 + DataSizeOf<Cl2Runs>(firstCode);
            inSecond += 1 + DataSizeOf<Cl2Runs>(secondCode);
        }
        TranslateInPlace(colours, table + firstStart, inFirst - firstStart);
        keptOfFirst.putBack(table + firstStart, count);
        TranslateInPlace(colours, table + secondStart, inSecond - secondStart);
        keptOfSecond.putBack(table + secondStart, count);
    }
    return {inFirst, inSecond};
}

// Translates the pixels of the frames of one well-formed table, and leaves their headers and codes. Frames are
// taken two at a time, as in checking them.
void TranslateCl2Frames(const ColourTable &colours, std::span<uint8_t> table)
{
    const size_t frameCount = WordAt(table, 0);
    // Where the runs of a frame start and end.
    const auto runsOf = [&](size_t frame) -> std::pair<size_t, size_t> {
        if (frame > frameCount)
            return {0, 0};
        const size_t start = WordAt(table, frame);
        const size_t end = WordAt(table, frame + 1);
        return {start != end ? start + HeaderSizeOf(table.subspan(start)) : end, end};
    };
    for (size_t frame = 1; frame <= frameCount; frame += 2) {
        const auto [firstStart, firstEnd] = runsOf(frame);
        const auto [secondStart, secondEnd] = runsOf(frame + 1);
        const auto [inFirst, inSecond] =
            TranslateRunsOfBoth(colours, table.data(), firstStart, firstEnd, secondStart, secondEnd);
        TranslateRuns(colours, table.data(), inFirst, firstEnd);
        TranslateRuns(colours, table.data(), inSecond, secondEnd);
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
    // Every byte but those of the tables, headers and codes is translated once. Where no byte has two meanings, as in
    // any file the game ships, that takes one walk through the file in place.
    if (const std::optional<std::vector<Region>> regions = SeparateRegions(bytes_.bytes(), format_)) {
        size_t translated = 0;
        for (const Region &region : *regions) {
            TranslateInPlace(table, bytes_.data() + translated, region.begin - translated);
            if (region.table != NoTable)
                TranslateCl2Frames(table, bytes_.bytes().subspan(region.table));
            translated = region.end;
        }
        TranslateInPlace(table, bytes_.data() + translated, bytes_.size() - translated);
        return;
    }
    // Otherwise all is translated, however frames are shared, and then all but the pixels are put back. So the file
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
