/*
 * Turns layers into samples and samples into a sound file. For each layer, Track::add runs a fresh
 * oscillator, shapes it with an envelope and adds it to the samples already there, so layers may
 * overlap and come in any order of time. Echoes, looping and scaling then work on the whole track
 * in place; scaling belongs last, because the others change the peak and the file writer does not
 * clip. Randomness is seeded from the layer's place in the order of adding and its pitch.
 */
#include "sound/synth.h"

#include "core/noise.h"
#include "scene/space.h"

#include <array>

namespace vrk::datagen {
namespace {

// Lets through a band around a pitch that may move from sample to sample.
class BandFilter {
public:
    // Call once per sample, as both stores carry over. The step is held to 1 to keep the feedback
    // from running away, so at 22050 samples a second the band stops rising near 3509 hertz.
    // Multiplying the result by the damping evens out the gain at the centre of the band.
    double pass(double input, double cyclesPerSample, double damping)
    {
        const double step = std::min(2 * std::numbers::pi * cyclesPerSample, 1.0);
        low_ += step * band_;
        band_ += step * (input - low_ - damping * band_);
        return band_ * damping;
    }

private:
    double low_ = 0;
    double band_ = 0;
};

// A parabola that passes for a sine, at a fraction of the cost; its faint overtones do no harm.
double Sine(double phase)
{
    // The phase counts whole cycles. A quarter gives x = -0.5 and a result of 1; an eighth gives
    // 0.708, where a true sine has 0.707.
    const double x = 2 * Fraction(phase) - 1;
    const double rough = 4 * x * (std::abs(x) - 1);
    return rough * (0.775 + 0.225 * std::abs(rough));
}

class Oscillator {
public:
    Oscillator(Source source, int rate, uint32_t seed) : source_(source), rate_(rate), dice_(seed)
    {
        firstVowel_ = dice_.unit();
        lastVowel_ = dice_.unit();
    }

    // `left` falls from 1 to 0 through the layer: overtones die away sooner than the note itself.
    double next(double pitch, double left)
    {
        // Adding up the phase keeps the wave unbroken while the pitch slides.
        phase_ += pitch / rate_;
        switch (source_) {
        case Source::Tone:
            return Sine(phase_) + 0.18 * Sine(phase_ * 2.003);
        case Source::Bell:
            // The highest overtone must stay below half the sample rate or it would fold back as a
            // false low tone. At 22050 it is dropped from about 2005 hertz upwards.
            return Sine(phase_)
                   + left * (0.5 * Sine(phase_ * 2.76) + (pitch * 11 < rate_ ? 0.25 * left * Sine(phase_ * 5.4) : 0));
        case Source::Pluck:
            return Sine(phase_)
                   + left * left
                         * (0.5 * Sine(phase_ * 2) + left * (0.3 * Sine(phase_ * 3) + 0.15 * left * Sine(phase_ * 4)));
        case Source::Noise:
            // A lower band is narrower and lets less through; the root makes up for it, by about
            // 7.2 at 420 hertz. The pitch must be above 0.
            return filters_[0].pass(dice_.between(-1, 1), pitch / rate_, 0.8) * std::sqrt(rate_ / pitch);
        case Source::Voice:
            break;
        }
        const double vowel = Lerp(lastVowel_, firstVowel_, left);
        const double throat = 2 * Fraction(phase_) - 1 + dice_.between(-0.15F, 0.15F);
        // Two resonances over a buzzing sawtooth make the vowel, which glides from the first to
        // the last as `left` falls.
        return 2.4 * filters_[0].pass(throat, Lerp(320.0, 720.0, vowel) / rate_, 0.3)
               + 1.2 * filters_[1].pass(throat, Lerp(900.0, 1500.0, Fraction(firstVowel_ * 7) * vowel) / rate_, 0.2);
    }

private:
    Source source_;
    double rate_;
    Dice dice_;
    double firstVowel_;
    double lastVowel_;
    double phase_ = 0;
    std::array<BandFilter, 2> filters_;
};

} // namespace

// The attack must lie above 0 and below 1, since the envelope divides by it and by what remains.
void Track::add(const Layer &layer)
{
    const auto first = static_cast<size_t>(layer.start * rate_);
    const auto count = static_cast<size_t>(layer.length * rate_);
    samples_.resize(std::max(samples_.size(), first + count));
    Oscillator oscillator(layer.source, rate_, Hash(layerCount_++ + static_cast<uint32_t>(layer.pitch * 100)));
    const bool sustained = layer.attack > 0.1;
    for (size_t i = 0; i < count; i++) {
        const double time = static_cast<double>(i) / static_cast<double>(count);
        const double left = 1 - Progress(time, layer.attack, 1);
        // A slow swell gets an equally soft fall, a quick one a steep decay: halfway down they
        // stand at 0.5 and 0.125.
        const double envelope = Ease(time, 0, layer.attack) * (sustained ? Ease(left, 0, 1) : left * left * left);
        samples_[first + i] +=
            layer.gain * envelope * oscillator.next(Lerp(layer.pitch, layer.endPitch, time), 1 - time);
    }
}

void Track::reverberate(double amount, double tail)
{
    samples_.resize(samples_.size() + static_cast<size_t>(tail * rate_));
    // Each of the four delays hears the dry track, not the echoes of the others.
    const std::vector<double> dry = samples_;
    for (const double seconds : {0.043, 0.071, 0.109, 0.167}) {
        const auto delay = static_cast<size_t>(seconds * rate_);
        // Chosen so that the repeats made within `tail` seconds multiply to 0.004. With a tail of
        // 2.2, the delay of 0.109 seconds keeps about 0.76 each time round.
        const double feedback = std::pow(0.004, seconds / tail);
        std::vector<double> echo(dry.size());
        double muffled = 0;
        for (size_t i = delay; i < dry.size(); i++) {
            // Averaging with the value before dulls the echo a little more on each round.
            muffled = Lerp(muffled, dry[i - delay] + echo[i - delay], 0.45);
            echo[i] = muffled * feedback;
            samples_[i] += amount * echo[i];
        }
    }
}

void Track::loop(double seconds)
{
    const auto length = static_cast<size_t>(seconds * rate_);
    // The remainder also folds an overhang longer than the loop itself. A shorter track is padded
    // with silence by the resize.
    for (size_t i = length; i < samples_.size(); i++)
        samples_[i % length] += samples_[i];
    samples_.resize(length);
}

void Track::normalise(double peak)
{
    // Not 0, so that a silent track does not divide by zero.
    double loudest = 1e-9;
    for (const double sample : samples_)
        loudest = std::max(loudest, std::abs(sample));
    for (double &sample : samples_)
        sample *= peak / loudest;
}

Bytes Track::wav() const
{
    constexpr int BytesPerSample = 2;
    const auto dataSize = static_cast<uint32_t>(samples_.size() * BytesPerSample);
    Bytes bytes;
    AppendText(bytes, "RIFF");
    // The bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for the head of the
    // data chunk, then the samples.
    Append32(bytes, 36 + dataSize);
    AppendText(bytes, "WAVEfmt ");
    Append32(bytes, 16); // the size of this chunk
    Append16(bytes, 1);  // plain samples
    Append16(bytes, 1);  // one channel
    Append32(bytes, rate_);
    Append32(bytes, rate_ * BytesPerSample);
    Append16(bytes, BytesPerSample);
    Append16(bytes, BytesPerSample * 8);
    AppendText(bytes, "data");
    Append32(bytes, dataSize);
    for (const double sample : samples_)
        AppendSample16(bytes, sample);
    return bytes;
}

double Pitch(int note)
{
    return 220 * std::exp2(note / 12.0);
}

void AppendSample16(Bytes &bytes, double sample)
{
    // Through int first, because turning a negative double straight into an unsigned number is
    // undefined. A sample of -1 becomes -32767.
    Append16(bytes, static_cast<uint32_t>(static_cast<int>(sample * INT16_MAX)));
}

} // namespace vrk::datagen
