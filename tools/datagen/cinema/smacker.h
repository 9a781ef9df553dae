// Writes Smacker videos of still pictures that fade in and out. No library can: FFmpeg only reads the format.
#pragma once

#include "paint/canvas.h"

#include <span>

namespace vrk::datagen {

constexpr int VideoFramesPerSecond = 25;

enum class SampleBits { None = 0, Eight = 8, Sixteen = 16 };

struct VideoFrame {
    const Picture *picture;
    double brightness; // from 0 to 1
};

// The sound has one channel at SampleRate, and lasts at least as long as the frames.
Bytes EncodeSmacker(std::span<const VideoFrame> frames, std::span<const double> sound, SampleBits bits);

} // namespace vrk::datagen
