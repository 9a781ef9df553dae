/*
 * Converts between 8-bit PCX files and images in memory; LoadPcxImage adds the reading from disk.
 * Decoding reads the header, refuses a size that the data could not fill, unpacks the runs row by
 * row and takes the palette from the file's end. Encoding writes the parts in that same order
 * through the same header and palette templates, so a change of layout reaches both.
 */
#include "engine/pcx.h"

#include <algorithm>
#include <cstdio>

#include "base/bytes.h"
#include "base/text.h"
#include "port/files.h"

namespace vrk {
namespace {

constexpr size_t PcxHeaderSize = 128;
constexpr size_t PaletteBytes = 3 * PaletteSize;
constexpr uint8_t PaletteMarker = 12;

// A byte with both top bits set holds the length of a run, and the next byte its colour.
constexpr uint8_t RunMarker = 0xC0;
constexpr int LongestRun = 0x3F;

// The defaults are what EncodePcx writes. DecodePcx overwrites them, then looks only at
// bitsPerPixel and the two corners.
struct PcxHeader {
    uint8_t manufacturer = 10;
    uint8_t version = 5;
    uint8_t encoding = 1;
    uint8_t bitsPerPixel = 8;
    Point first;
    Point last;
    Point resolution;
    uint8_t planes = 1;
    int bytesPerLine = 0;
};

// Fills the fields from a reader or emits them to a writer. The sizes must add up to
// PcxHeaderSize: 4 + 12 + 49 + 1 + 2 + 60 = 128.
template <class Stream> void Transfer(Stream &stream, PcxHeader &header)
{
    stream.uint8(header.manufacturer);
    stream.uint8(header.version);
    stream.uint8(header.encoding);
    stream.uint8(header.bitsPerPixel);
    for (Point *point : {&header.first, &header.last, &header.resolution}) {
        stream.uint16(point->x);
        stream.uint16(point->y);
    }
    stream.skip(49); // a palette of 16 colours, and a reserved byte
    stream.uint8(header.planes);
    stream.uint16(header.bytesPerLine);
    stream.skip(60);
}

template <class Stream, class Colours> void TransferPalette(Stream &stream, Colours &palette)
{
    for (auto &entry : palette) {
        stream.uint8(entry.red);
        stream.uint8(entry.green);
        stream.uint8(entry.blue);
    }
}

// Rows hold exactly their width, whatever the header says of bytes per line. A run is cut at the row's end.
bool DecodeRows(ByteSpan encoded, PcxImage &image)
{
    const uint8_t *in = encoded.data();
    const uint8_t *const inEnd = in + encoded.size();
    uint8_t *out = image.pixels.data();
    for (int row = 0; row < image.height; row++) {
        uint8_t *const rowEnd = out + image.width;
        while (out != rowEnd) {
            if (in == inEnd)
                return false;
            const uint8_t code = *in++;
            if (code < RunMarker) {
                *out++ = code;
                continue;
            }
            if (in == inEnd)
                return false;
            // 0xC5 then 9 gives five pixels of 9, or three if the row has only three left. 0xC0 is
            // a run of none: its two bytes are used up and nothing is painted.
            out = std::fill_n(out, std::min<ptrdiff_t>(code & LongestRun, rowEnd - out), *in++);
        }
    }
    return true;
}

void EncodeRow(ByteSpan row, ByteWriter &writer)
{
    for (size_t x = 0; x < row.size();) {
        const uint8_t colour = row[x];
        size_t run = 1;
        while (run < LongestRun && x + run < row.size() && row[x + run] == colour)
            run++;
        // A colour from 0xC0 up would read back as a run, so even a single one needs a count: 0xC5
        // becomes 0xC1 0xC5.
        if (run > 1 || colour >= RunMarker)
            writer.uint8(RunMarker + run);
        writer.uint8(colour);
        x += run;
    }
}

bool HasPcxExtension(std::string_view name)
{
    // Without a backslash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string_view base = name.substr(name.rfind('\\') + 1);
    const size_t dot = base.rfind('.');
    return dot != std::string_view::npos && dot > 0 && EqualsIgnoreCase(base.substr(dot), ".pcx");
}

} // namespace

std::optional<PcxImage> DecodePcx(std::span<const uint8_t> file)
{
    if (file.size() < PcxHeaderSize + PaletteBytes)
        return std::nullopt;
    ByteReader reader(file, ByteOrder::Little);
    PcxHeader header;
    Transfer(reader, header);
    // The size check above keeps this subtraction from wrapping. The marker stays as the last
    // encoded byte, and the reader is left at the palette.
    const ByteSpan encoded = reader.take(reader.remaining() - PaletteBytes);

    // Two bytes give a longest run at most, so a lying header is caught before memory is spent on it.
    const Rect area = Rect::Spanning(header.first, header.last);
    const int64_t pixelCount = int64_t{area.width} * area.height;
    // 640 by 480 is 307200 pixels, so fewer than 9753 encoded bytes are refused.
    if (header.bitsPerPixel != 8 || area.empty() || 2 * pixelCount > static_cast<int64_t>(encoded.size()) * LongestRun)
        return std::nullopt;

    PcxImage image{area.width, area.height, Bytes(static_cast<size_t>(pixelCount)), {}};
    if (!DecodeRows(encoded, image))
        return std::nullopt;
    TransferPalette(reader, image.palette);
    return image;
}

std::vector<uint8_t> EncodePcx(const PcxImage &image)
{
    PcxHeader header;
    // The corners are inclusive: a width of 640 gives a last x of 639.
    header.last = {image.width - 1, image.height - 1};
    header.resolution = {image.width, image.height};
    header.bytesPerLine = image.width;

    ByteWriter writer(ByteOrder::Little);
    Transfer(writer, header);
    for (int row = 0; row < image.height; row++)
        EncodeRow(ByteSpan(image.pixels).subspan(static_cast<size_t>(row) * image.width, image.width), writer);
    writer.uint8(PaletteMarker);
    TransferPalette(writer, image.palette);
    return writer.release();
}

std::optional<PcxImage> LoadPcxImage(std::string_view name)
{
    if (!HasPcxExtension(name))
        return std::nullopt;
    const Bytes file = ReadOptionalFile(name);
    std::optional<PcxImage> image = DecodePcx(file);
    // Data shorter than a header, even none at all, gives nothing without a message.
    if (!image && file.size() >= PcxHeaderSize)
        std::fputs("Failed to load image\n", stderr);
    return image;
}

} // namespace vrk
