// A small synthesiser: layers of tones, noises and voices, added up into a track.
#pragma once

#include "core/bytes.h"

namespace vrk::datagen {

constexpr int SampleRate = 22050;

enum class Source : uint8_t {
    Tone,  // soft and pure
    Bell,  // with the clashing overtones of metal
    Pluck, // a string
    Noise, // a band of hiss around the pitch
    Voice, // a throat, with a mouth that moves between vowels
};

struct Layer {
    Source source;
    double start;  // seconds
    double length; // seconds
    double pitch;  // hertz
    double endPitch = pitch;
    double gain = 1;
    double attack = 0.02; // the share of its length in which it swells; it dies away through the rest
};

class Track {
public:
    explicit Track(int rate = SampleRate) : rate_(rate) {}

    void add(const Layer &layer);
    // The echoes of a stone room, which lengthen the track by `tail` seconds.
    void reverberate(double amount, double tail);
    // Lays whatever runs past `seconds` over the start, so that the track repeats without a seam.
    void loop(double seconds);
    // Scales it so that its loudest sample is `peak`, out of 1.
    void normalise(double peak);

    const std::vector<double> &samples() const { return samples_; }
    Bytes wav() const;

private:
    int rate_;
    uint32_t layerCount_ = 0;
    std::vector<double> samples_;
};

// The pitch of a note, counted in semitones from the A at 220 hertz.
double Pitch(int note);

void AppendSample16(Bytes &bytes, double sample);

} // namespace vrk::datagen
