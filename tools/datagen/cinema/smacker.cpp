/*
 * Encodes pictures and sound as a Smacker video. EncodeSmacker goes over the frames twice: first
 * it collects the pixel pairs of each new picture, then, with the code trees written, it puts out
 * each frame as palette, sound and picture. A Code must have its values included and its tree
 * written before it can write any of them, and BitWriter packs the resulting bits. Fades cost
 * little, since only the palette changes while a picture stands.
 */
#include "cinema/smacker.h"

#include "sound/synth.h"

#include <map>

namespace vrk::datagen {
namespace {

// A picture is coded in blocks of four by four pixels, which come in runs of one type.
constexpr int BlockSize = 4;
constexpr int RunLength = 128;
// A type word holds the kind of block in its lowest two bits and the choice of run length above
// them, where 59 selects the run of 128 blocks.
constexpr uint16_t RunCode = 59 << 2;
constexpr uint16_t FullBlocks = RunCode | 1;
constexpr uint16_t UnchangedBlocks = RunCode | 2;

constexpr size_t SamplesPerFrame = SampleRate / VideoFramesPerSecond;
constexpr size_t FramesOfSoundAhead = 6; // so that the player's queue never runs dry between frames
constexpr int SoundTracks = 7;

class BitWriter {
public:
    // The lowest bit first.
    void write(uint32_t value, int count = 1)
    {
        // The position carries over from call to call, and a new byte begins only when eight bits
        // are used. Writing 1 and then 2 in two bits gives 1, 0, 1 from the lowest bit up, a byte
        // of 5.
        for (int bit = 0; bit < count; bit++, used_++) {
            if (used_ % 8 == 0)
                bytes.push_back(0);
            bytes.back() |= (value >> bit & 1) << used_ % 8;
        }
    }

    Bytes bytes;

private:
    size_t used_ = 0;
};

// A balanced prefix code: the archive's own compression does the rest.
class Code {
public:
    // Merely naming the key adds it with an empty path, and including a value again changes
    // nothing.
    void include(uint16_t value) { paths_[value]; }
    size_t size() const { return paths_.size(); }
    // A value that was never included throws. One whose tree is not yet written has length 0 and
    // would silently leave no bits.
    void write(BitWriter &out, uint16_t value) const { out.write(paths_.at(value).bits, paths_.at(value).length); }

    // Assigns the codes, and describes their tree.
    template <class WriteLeaf> void writeTree(BitWriter &out, WriteLeaf writeLeaf)
    {
        auto next = paths_.begin();
        // Writes 1 for a fork and 0 for a leaf followed by its value, taking the values in
        // ascending order. Each half extends the path by one bit, so three values get 0, then 1 0,
        // then 1 1. There must be at least one value, as halving zero never ends.
        const auto branch = [&](auto &self, size_t leaves, Path path) -> void {
            out.write(leaves > 1);
            if (leaves == 1) {
                writeLeaf(next->first);
                (next++)->second = path;
                return;
            }
            self(self, leaves / 2, {path.bits, path.length + 1});
            self(self, leaves - leaves / 2, {path.bits | 1U << path.length, path.length + 1});
        };
        branch(branch, paths_.size(), {});
        out.write(0);
    }

private:
    struct Path {
        uint32_t bits = 0;
        int length = 0;
    };

    std::map<uint16_t, Path> paths_;
};

// The leaves of a tree of 16-bit values are themselves coded, each byte through a tree of its own.
void WriteWordTree(BitWriter &out, Code &words)
{
    out.write(1);
    std::array<Code, 2> halves;
    for (Code &half : halves) {
        // With all 256 bytes included, the halving gives each a code of exactly eight bits, and no
        // word can meet a byte without a code.
        for (uint16_t byte = 0; byte < 256; byte++)
            half.include(byte);
        out.write(1);
        half.writeTree(out, [&](uint16_t byte) { out.write(byte, 8); });
    }
    for (const uint32_t escape : {0xFFFF, 0xFFFE, 0xFFFD}) // Never met: no picture uses entry 255.
        out.write(escape, 16);
    // The low byte goes first, each through its own tree, in the order in which the two trees were
    // written.
    words.writeTree(out, [&](uint16_t word) {
        halves[0].write(out, word & 0xFF);
        halves[1].write(out, word >> 8);
    });
}

// The pairs of pixels in the order in which full blocks hold them: each row's right pair before its left.
std::vector<uint16_t> PixelPairs(const Image &image)
{
    std::vector<uint16_t> pairs;
    // Width and height should be multiples of four, as pixels beyond the last whole block are not
    // coded.
    for (const Point block : PointsIn({0, 0, image.width / BlockSize, image.height / BlockSize})) {
        for (int row = 0; row < BlockSize; row++) {
            const uint8_t *pixels = image.row(block.y * BlockSize + row) + block.x * BlockSize;
            // The left pixel of a pair is in the low byte.
            pairs.push_back(static_cast<uint16_t>(pixels[2] | pixels[3] << 8));
            pairs.push_back(static_cast<uint16_t>(pixels[0] | pixels[1] << 8));
        }
    }
    return pairs;
}

struct Codes {
    Code pairs;
    Code types;
};

void AppendPicture(Bytes &frame, const Image &image, bool changed, const Codes &codes)
{
    // 128 blocks of 16 pixels, two to a pair, make 1024 pairs.
    constexpr size_t PairsPerRun = RunLength * BlockSize * BlockSize / 2;
    const std::vector<uint16_t> pairs = changed ? PixelPairs(image) : std::vector<uint16_t>();
    BitWriter out;
    // Counts by the size of the image and not by pairs, which is empty for an unchanged picture.
    // Such a picture still needs a type word for each run. The last run may reach past the image,
    // and its pairs simply stop.
    for (size_t first = 0; first < image.pixels.size() / 2; first += PairsPerRun) {
        codes.types.write(out, changed ? FullBlocks : UnchangedBlocks);
        for (size_t pair = first; pair < std::min(first + PairsPerRun, pairs.size()); pair++)
            codes.pairs.write(out, pairs[pair]);
    }
    Append(frame, out.bytes);
}

void AppendPalette(Bytes &frame, const VideoFrame &shown)
{
    constexpr size_t Size = 772; // its length in words, 256 colours of six bits a channel, and padding
    Append8(frame, Size / 4);
    // Brightness is applied before the lowest two bits are dropped: 255 becomes 63 in full light
    // and 31 at half. Staying below 64 keeps the byte a plain colour, as the two highest bits
    // would mark other kinds of entry.
    for (const uint8_t channel : EncodePalette(shown.picture->palette))
        Append8(frame, static_cast<uint32_t>(channel * shown.brightness) >> 2);
    // One byte of length and 768 of colour leave three to fill with zeros.
    frame.resize(Size);
}

void AppendSound(Bytes &frame, std::span<const double> samples, SampleBits bits)
{
    // The length counts its own four bytes too. The value of the enumeration is the number of bits
    // in a sample.
    Append32(frame, static_cast<uint32_t>(sizeof(uint32_t) + samples.size() * static_cast<size_t>(bits) / 8));
    for (const double sample : samples) {
        // Samples run from -1 to 1. In eight bits they are unsigned, so -1 becomes 1, silence 128
        // and 1 becomes 255.
        if (bits == SampleBits::Sixteen)
            AppendSample16(frame, sample);
        else
            Append8(frame, static_cast<uint32_t>(128.5 + sample * 127));
    }
}

Bytes Header(const Image &image, size_t frameCount, SampleBits bits, const Codes &codes, size_t treesSize)
{
    constexpr uint32_t HasSound = 1U << 30;
    constexpr uint32_t SixteenBits = 1U << 29;
    const bool sound = bits != SampleBits::None;
    // The memory a player needs for the unpacked tree: n leaves make 2n - 1 nodes, and four words
    // are added.
    const auto tableSize = [](size_t leaves) { return static_cast<uint32_t>((2 * leaves + 3) * sizeof(uint32_t)); };
    const auto forEachTrack = [&](Bytes &bytes, uint32_t first) {
        for (int track = 0; track < SoundTracks; track++)
            Append32(bytes, track == 0 && sound ? first : 0);
    };

    Bytes header;
    AppendText(header, "SMK2");
    for (const int field : {image.width, image.height, static_cast<int>(frameCount), 1000 / VideoFramesPerSecond, 0})
        Append32(header, field);
    // The largest piece of sound in any frame is the first, which brings its own share and that of
    // the six frames ahead. Two bytes a sample is enough for either depth.
    forEachTrack(header, (FramesOfSoundAhead + 1) * SamplesPerFrame * 2);
    Append32(header, static_cast<uint32_t>(treesSize));
    // The two trees that are left out are still given a size, that of a single leaf.
    for (const size_t leaves : {size_t{1}, size_t{1}, codes.pairs.size(), codes.types.size()})
        Append32(header, tableSize(leaves));
    forEachTrack(header, HasSound | (bits == SampleBits::Sixteen ? SixteenBits : 0) | SampleRate);
    Append32(header, 0);
    return header;
}

} // namespace

Bytes EncodeSmacker(std::span<const VideoFrame> frames, std::span<const double> sound, SampleBits bits)
{
    constexpr uint8_t HasPalette = 1;
    constexpr uint8_t HasSound = 2;
    // Compares the pointers, not the pixels, so frames of one card must share one Picture. The
    // first frame always counts as changed, having nothing before it.
    const auto changes = [&](size_t i) { return i == 0 || frames[i].picture != frames[i - 1].picture; };

    Codes codes;
    codes.types.include(FullBlocks);
    codes.types.include(UnchangedBlocks);
    // One tree serves the whole film, so the pairs of all its pictures must be known before any of
    // them is coded.
    for (size_t i = 0; i < frames.size(); i++) {
        for (const uint16_t pair : changes(i) ? PixelPairs(frames[i].picture->image) : std::vector<uint16_t>())
            codes.pairs.include(pair);
    }
    BitWriter trees;
    trees.write(0, 2); // no trees for blocks of two colours
    // This also assigns the codes that AppendPicture uses below, and the header needs the finished
    // size of the trees.
    WriteWordTree(trees, codes.pairs);
    WriteWordTree(trees, codes.types);

    Bytes file = Header(frames[0].picture->image, frames.size(), bits, codes, trees.bytes.size());
    Bytes contents;
    Bytes body;
    size_t played = 0;
    for (size_t i = 0; i < frames.size(); i++) {
        // Counts the samples delivered by the end of this frame. In a film of ten frames the first
        // brings seven frames of sound, the next three bring one each, and the rest none.
        const size_t due =
            bits == SampleBits::None ? 0 : std::min(i + 1 + FramesOfSoundAhead, frames.size()) * SamplesPerFrame;
        Bytes frame;
        AppendPalette(frame, frames[i]);
        if (due > played)
            AppendSound(frame, sound.subspan(played, due - played), bits);
        AppendPicture(frame, frames[i].picture->image, changes(i), codes);
        // Rounded up to whole words, since the lowest two bits of a frame's size are not part of
        // its length in this format.
        frame.resize((frame.size() + 3) / 4 * 4);

        // The sizes follow the header directly, while the kinds and the frames are gathered apart,
        // because the trees have to stand between those two.
        Append32(file, static_cast<uint32_t>(frame.size()));
        Append8(contents, HasPalette | (due > played ? HasSound : 0));
        Append(body, frame);
        played = due;
    }
    for (const Bytes *part : {&contents, &trees.bytes, &body})
        Append(file, *part);
    return file;
}

} // namespace vrk::datagen
