// Decodes Smacker videos from memory. The only user of FFmpeg.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "port/video.h"

namespace vrk {

struct SmackerAudioFormat {
    int rate;
    int channels;
    bool sixteenBit; // signed, in the machine's byte order; otherwise unsigned bytes
};

struct SmackerFrame {
    std::vector<uint8_t> pixels; // top row first, without padding; at the same address for every frame
    Palette palette;
    std::vector<uint8_t> samples; // of the first audio track, interleaved
};

class SmackerDecoder {
public:
    // Null unless the file is a video that fits the screen. The file must outlive the decoder.
    static std::unique_ptr<SmackerDecoder> Open(std::span<const uint8_t> file);
    ~SmackerDecoder();

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t frameMicros() const { return frameMicros_; }
    const std::optional<SmackerAudioFormat> &audioFormat() const { return audioFormat_; }

    // Decodes the next frame, starting with the first. False at the end, and where the file is damaged.
    bool next();
    const SmackerFrame &frame() const { return frame_; }

private:
    struct Library;

    SmackerDecoder();
    bool readHeader(std::span<const uint8_t> file, bool &hasAudio);
    bool openVideo();
    void openAudio();
    bool takePicture();
    void takeSamples();

    std::unique_ptr<Library> library_;
    int width_ = 0;
    int height_ = 0;
    uint32_t frameMicros_ = 0;
    std::optional<SmackerAudioFormat> audioFormat_;
    SmackerFrame frame_;
};

} // namespace vrk
