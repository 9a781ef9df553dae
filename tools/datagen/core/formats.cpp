/*
 * Turns images into run-length coded frames and packs them behind offsets. The sprite encoders go
 * from the bottom row up and code holes as skips, while PCX goes from the top down and paints the
 * holes. Each loop advances by the run it has just measured, so a run must be at least one pixel
 * long. Encoded frames are joined by EncodeFrameTable, and such tables by EncodeDirectionGroup.
 */
#include "core/formats.h"

#include <algorithm>

namespace vrk::datagen {
namespace {

// A CEL control byte of 1 to 127 counts the pixels that follow, and 129 to 255 is a skip of 256
// minus the byte.
constexpr int LongestCelRun = 127;
constexpr int LongestCl2Skip = 127;
// These limits keep the CL2 control bytes apart: skips take 1 to 127, fills 191 - length (129 to
// 188), and literals 256 - length (191 to 255).
constexpr int LongestCl2Literal = 65;
constexpr int LongestCl2Fill = 62;
// A fill costs two bytes, so a shorter repeat gains nothing over two pixels inside a literal.
constexpr int ShortestCl2Fill = 3;
constexpr int LongestPcxRun = 63;
constexpr uint8_t PcxRunMark = 0xC0;

// Holds its own length; nothing reads the rest.
Bytes NewFrameHeader()
{
    constexpr uint8_t Size = 10;
    Bytes header(Size);
    header[0] = Size;
    return header;
}

// The number of pixels from `x` on, at most `limit`, that pass the test.
template <class Test> int RunLength(const Image &image, int x, int y, int limit, Test test)
{
    const uint8_t *start = image.row(y) + x;
    // The limit is cut at the right edge, so a run never spills into the next row.
    return static_cast<int>(std::find_if_not(start, start + std::min(limit, image.width - x), test) - start);
}

// The pixel at `x` matches itself, so the result is at least 1 if `x` is inside the row and
// `limit` is positive.
int RepeatLength(const Image &image, int x, int y, int limit)
{
    return RunLength(image, x, y, limit, [first = image.row(y)[x]](uint8_t pixel) { return pixel == first; });
}

void AppendPixels(Bytes &bytes, const Image &image, int x, int y, int count)
{
    Append(bytes, {image.row(y) + x, static_cast<size_t>(count)});
}

void AppendCl2Skip(Bytes &bytes, int count)
{
    // A skip of 300 becomes 127, 127 and 46; a skip of 0 writes nothing.
    for (; count > 0; count -= LongestCl2Skip)
        Append8(bytes, std::min(count, LongestCl2Skip));
}

// Appends one fill or literal, starting at an opaque pixel, and returns its length.
int AppendCl2Run(Bytes &bytes, const Image &image, int x, int y)
{
    if (const int fill = RepeatLength(image, x, y, LongestCl2Fill); fill >= ShortestCl2Fill) {
        Append8(bytes, 256 - LongestCl2Literal - fill);
        Append8(bytes, image.row(y)[x]);
        return fill;
    }
    int run = 1;
    // Stops where a fill could start: 5 5 7 7 7 gives a literal of two and then a fill of three.
    // `get` finds Transparent past the right edge, which ends the loop before RepeatLength could
    // read there.
    while (run < LongestCl2Literal && image.get(x + run, y) != Transparent
           && RepeatLength(image, x + run, y, ShortestCl2Fill) < ShortestCl2Fill)
        run++;
    Append8(bytes, 256 - run);
    AppendPixels(bytes, image, x, y, run);
    return run;
}

Bytes EncodeCl2Frame(const Image &image)
{
    Bytes bytes = NewFrameHeader();
    int skipped = 0; // Skips run on from row to row.
    for (int y = image.height - 1; y >= 0; y--) {
        for (int x = 0, run = 0; x < image.width; x += run) {
            if (image.row(y)[x] == Transparent) {
                run = RepeatLength(image, x, y, image.width);
                skipped += run;
            } else {
                // The pending skip must be written before the pixels, or they would land too early
                // in the frame.
                AppendCl2Skip(bytes, skipped);
                skipped = 0;
                run = AppendCl2Run(bytes, image, x, y);
            }
        }
    }
    // Holes at the end are written too, so that the runs add up to the whole frame.
    AppendCl2Skip(bytes, skipped);
    return bytes;
}

// Appends the offset of each part, the first being `offset`, and returns where the last one ends.
uint32_t AppendOffsets(Bytes &bytes, const std::vector<Bytes> &parts, size_t offset)
{
    for (const Bytes &part : parts) {
        Append32(bytes, static_cast<uint32_t>(offset));
        offset += part.size();
    }
    return static_cast<uint32_t>(offset);
}

Bytes PcxHeader(const Image &image)
{
    constexpr size_t PlanesOffset = 65;
    constexpr size_t Size = 128;
    Bytes bytes{10, 5, 1, 8}; // maker, version, run-length coded, bits a pixel
    for (const int field : {0, 0, image.width - 1, image.height - 1, image.width, image.height})
        Append16(bytes, field);
    // Sixteen bytes are written so far; resizing pads with zeros up to the plane count, and later
    // to the full header.
    bytes.resize(PlanesOffset);
    Append8(bytes, 1);
    Append16(bytes, image.width);
    bytes.resize(Size);
    return bytes;
}

} // namespace

Bytes EncodeFrameTable(const std::vector<Bytes> &frames)
{
    Bytes bytes;
    Append32(bytes, static_cast<uint32_t>(frames.size()));
    // The count, one offset a frame and the end offset come first: with two frames, the first
    // starts at byte 16. The end offset gives the last frame its size.
    const uint32_t end = AppendOffsets(bytes, frames, (frames.size() + 2) * sizeof(uint32_t));
    Append32(bytes, end);
    bytes.reserve(end);
    for (const Bytes &frame : frames)
        Append(bytes, frame);
    return bytes;
}

Bytes EncodeDirectionGroup(const std::vector<Bytes> &tables)
{
    Bytes bytes;
    // The offsets are appended before `reserve` runs, as its argument. For eight tables the first
    // offset is 32.
    bytes.reserve(AppendOffsets(bytes, tables, tables.size() * sizeof(uint32_t)));
    for (const Bytes &table : tables)
        Append(bytes, table);
    return bytes;
}

Bytes EncodeCelFrame(const Image &image, FrameHeader header)
{
    Bytes bytes = header == FrameHeader::With ? NewFrameHeader() : Bytes{};
    for (int y = image.height - 1; y >= 0; y--) {
        for (int x = 0, run = 0; x < image.width; x += run) {
            if (image.row(y)[x] == Transparent) {
                run = RepeatLength(image, x, y, LongestCelRun);
                Append8(bytes, 256 - run);
            } else {
                run = RunLength(image, x, y, LongestCelRun, [](uint8_t pixel) { return pixel != Transparent; });
                Append8(bytes, run);
                AppendPixels(bytes, image, x, y, run);
            }
        }
    }
    return bytes;
}

Bytes EncodeCel(const Frames &frames, FrameHeader header)
{
    std::vector<Bytes> encoded;
    for (const Image &frame : frames)
        encoded.push_back(EncodeCelFrame(frame, header));
    return EncodeFrameTable(encoded);
}

Bytes EncodeCl2(const Frames &frames)
{
    std::vector<Bytes> encoded;
    for (const Image &frame : frames)
        encoded.push_back(EncodeCl2Frame(frame));
    return EncodeFrameTable(encoded);
}

Bytes EncodePcx(const Image &image, const Palette &palette, uint8_t colourKey)
{
    constexpr uint8_t PaletteMark = 12;
    Bytes bytes = PcxHeader(image);
    for (int y = 0; y < image.height; y++) {
        for (int x = 0, run = 0; x < image.width; x += run) {
            // Runs are measured on the original pixels, so a hole beside real pixels of the key
            // colour just makes two runs of one colour.
            const uint8_t colour = image.row(y)[x] == Transparent ? colourKey : image.row(y)[x];
            run = RepeatLength(image, x, y, LongestPcxRun);
            // A lone colour from 0xC0 up would read as a run mark, so it gets a count of one: 200
            // is written as 0xC1, 200, but a lone 5 as just 5.
            if (run > 1 || colour >= PcxRunMark)
                Append8(bytes, PcxRunMark + run);
            Append8(bytes, colour);
        }
    }
    Append8(bytes, PaletteMark);
    Append(bytes, EncodePalette(palette));
    return bytes;
}

} // namespace vrk::datagen
