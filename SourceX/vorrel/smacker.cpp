/*
 * Turns a Smacker file held in memory into palette pictures and raw sound through FFmpeg. Opening
 * checks the header, starts the reader on callbacks that walk the bytes, then opens the picture
 * decoder and last the sound, which may be missing. The header's size sets the pixel buffer, and
 * decoded pictures must match it. After that, next() reads packets, gathers sound until a picture
 * comes, and copies both out of the one decoded frame they share.
 */
#include "vorrel/smacker.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "base/bytes.h"

namespace vrk {
namespace {

// The reader lists the picture first, then the audio tracks that exist.
constexpr int VideoStream = 0;
constexpr int AudioStream = 1;

// Input is only looked at between frames, so a longer frame would make the program seem to hang.
constexpr int64_t LongestFrameMicros = 1000000;

struct MemoryInput {
    ByteSpan file;
    size_t position = 0;
};

// With 100 bytes in the file and the position at 90, a request for 32 copies 10, and the next one
// reports the end. The subtraction cannot wrap, because the position never passes the size: reads
// stop there and SeekInput refuses offsets beyond it.
int ReadInput(void *opaque, uint8_t *buffer, int size)
{
    MemoryInput &input = *static_cast<MemoryInput *>(opaque);
    const size_t count = std::min<size_t>(size, input.file.size() - input.position);
    if (count == 0)
        return AVERROR_EOF;
    std::memcpy(buffer, input.file.data() + input.position, count);
    input.position += count;
    return static_cast<int>(count);
}

int64_t SeekInput(void *opaque, int64_t offset, int whence)
{
    MemoryInput &input = *static_cast<MemoryInput *>(opaque);
    const auto size = static_cast<int64_t>(input.file.size());
    if (whence == AVSEEK_SIZE)
        return size;
    if (whence != SEEK_SET || offset < 0 || offset > size)
        return AVERROR(EINVAL);
    input.position = static_cast<size_t>(offset);
    return offset;
}

// Gives an opened decoder that the caller must free, or null at any failure: avcodec_free_context
// also clears the pointer it is given.
AVCodecContext *OpenCodec(const AVCodecParameters &parameters)
{
    const AVCodec *codec = avcodec_find_decoder(parameters.codec_id);
    AVCodecContext *context = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    if (context != nullptr
        && (avcodec_parameters_to_context(context, &parameters) < 0 || avcodec_open2(context, codec, nullptr) < 0))
        avcodec_free_context(&context);
    return context;
}

} // namespace

struct SmackerDecoder::Library {
    MemoryInput input;
    AVIOContext *io = nullptr;
    AVFormatContext *reader = nullptr;
    AVCodecContext *video = nullptr;
    AVCodecContext *audio = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *decoded = av_frame_alloc();

    ~Library()
    {
        av_frame_free(&decoded);
        av_packet_free(&packet);
        avcodec_free_context(&audio);
        avcodec_free_context(&video);
        // The reader goes before the input it reads through, which this call leaves alone because
        // it was supplied from outside.
        avformat_close_input(&reader);
        // FFmpeg may have replaced the buffer handed over in open(), so the one to free is
        // whatever the context holds now.
        if (io != nullptr)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }

    bool open(ByteSpan file)
    {
        constexpr int BufferSize = 32768;
        input.file = file;
        auto *buffer = static_cast<uint8_t *>(av_malloc(BufferSize));
        io = avio_alloc_context(buffer, BufferSize, 0, &input, ReadInput, nullptr, SeekInput);
        reader = avformat_alloc_context();
        if (buffer == nullptr || io == nullptr || reader == nullptr || packet == nullptr || decoded == nullptr)
            return false;
        reader->pb = io;
        // On failure avformat_open_input frees the reader and nulls it, so the destructor finds
        // nothing left to close.
        return avformat_open_input(&reader, "", av_find_input_format("smk"), nullptr) == 0 && reader->nb_streams > 0;
    }

    bool readPacket()
    {
        av_packet_unref(packet);
        return av_read_frame(reader, packet) == 0;
    }

    // Expects one frame from one packet. Receiving drops what the shared frame held before, so
    // callers must copy it out before decoding again.
    bool decode(AVCodecContext *codec)
    {
        return avcodec_send_packet(codec, packet) == 0 && avcodec_receive_frame(codec, decoded) == 0;
    }
};

SmackerDecoder::SmackerDecoder() : library_(std::make_unique<Library>()) {}

SmackerDecoder::~SmackerDecoder() = default;

std::unique_ptr<SmackerDecoder> SmackerDecoder::Open(std::span<const uint8_t> file)
{
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<SmackerDecoder> decoder(new SmackerDecoder);
    bool hasAudio = false;
    if (!decoder->readHeader(file, hasAudio) || !decoder->library_->open(file) || !decoder->openVideo())
        return nullptr;
    if (hasAudio)
        decoder->openAudio();
    return decoder;
}

// Done by hand, so that a lying header is turned away before the library allocates for it.
bool SmackerDecoder::readHeader(std::span<const uint8_t> file, bool &hasAudio)
{
    constexpr size_t SizeOffset = 4;
    constexpr size_t FirstTrackOffset = 72;
    constexpr uint32_t TrackRateMask = 0xFFFFFF;

    ByteReader header(file, ByteOrder::Little);
    header.seek(SizeOffset);
    header.uint32(width_, 1, ScreenWidth);
    header.uint32(height_, 1, ScreenHeight);
    header.require(header.read<uint32_t>() <= file.size()); // the number of frames
    header.seek(FirstTrackOffset);
    // The byte above the rate holds flags and is masked off: 0xC0000000 has flags but no rate, and
    // counts as no track.
    hasAudio = (header.read<uint32_t>() & TrackRateMask) != 0;
    return header.ok();
}

bool SmackerDecoder::openVideo()
{
    const AVStream &stream = *library_->reader->streams[VideoStream];
    // One tick of the time base, rounded to the nearest microsecond: 1/15 s gives 66667. A tick
    // that rounds to 0 is refused too.
    const int64_t micros = av_rescale_q(1, stream.time_base, {1, 1000000});
    if (micros <= 0 || micros > LongestFrameMicros)
        return false;
    frameMicros_ = static_cast<uint32_t>(micros);
    frame_.pixels.resize(static_cast<size_t>(width_) * height_);
    library_->video = OpenCodec(*stream.codecpar);
    return library_->video != nullptr;
}

// A track that cannot be decoded to plain integers leaves the video silent.
void SmackerDecoder::openAudio()
{
    if (library_->reader->nb_streams <= AudioStream)
        return;
    library_->audio = OpenCodec(*library_->reader->streams[AudioStream]->codecpar);
    const AVCodecContext *audio = library_->audio;
    if (audio != nullptr && (audio->sample_fmt == AV_SAMPLE_FMT_S16 || audio->sample_fmt == AV_SAMPLE_FMT_U8))
        audioFormat_ = {audio->sample_rate, audio->ch_layout.nb_channels, audio->sample_fmt == AV_SAMPLE_FMT_S16};
}

bool SmackerDecoder::next()
{
    // A frame's sound comes before its picture.
    frame_.samples.clear();
    while (library_->readPacket()) {
        if (library_->packet->stream_index == VideoStream)
            return takePicture();
        // Without a format the audio decoder may be null or give samples of another kind, so its
        // packets are skipped.
        if (library_->packet->stream_index == AudioStream && audioFormat_)
            takeSamples();
    }
    return false;
}

bool SmackerDecoder::takePicture()
{
    // This names the frame object that decode() fills below, so the checks after the call see the
    // new picture.
    const AVFrame &picture = *library_->decoded;
    if (!library_->decode(library_->video) || picture.format != AV_PIX_FMT_PAL8 || picture.width != width_
        || picture.height != height_)
        return false;
    // Rows in the decoded frame can be longer than the picture is wide, so each is copied by
    // itself: at width 320, row 2 lands at pixel 640.
    for (int y = 0; y < height_; y++)
        std::copy_n(picture.data[0] + y * picture.linesize[0], width_, frame_.pixels.begin() + y * width_);

    uint32_t words[PaletteSize]; // 0xAARRGGBB
    std::memcpy(words, picture.data[1], sizeof(words));
    for (int i = 0; i < PaletteSize; i++)
        frame_.palette[i] = {static_cast<uint8_t>(words[i] >> 16), static_cast<uint8_t>(words[i] >> 8),
                             static_cast<uint8_t>(words[i])};
    return true;
}

void SmackerDecoder::takeSamples()
{
    if (!library_->decode(library_->audio))
        return;
    const AVFrame &sound = *library_->decoded;
    // Both accepted formats keep their channels interleaved in data[0]: 1000 samples of 16-bit
    // stereo take 1000 * 2 * 2 = 4000 bytes.
    const size_t size =
        static_cast<size_t>(sound.nb_samples) * audioFormat_->channels * (audioFormat_->sixteenBit ? 2 : 1);
    frame_.samples.insert(frame_.samples.end(), sound.data[0], sound.data[0] + size);
}

} // namespace vrk
