// Opening and closing the mixer, and the laws of its volumes.
#pragma once

namespace vrk {

// Both keep audioOpened true to the facts. A failure to open is only logged.
void OpenMixer();
void CloseMixer();

// What the mixer is told: a volume of 0..128, and each side's share of 0..255.
struct ChannelLevels {
    int volume;
    int left;
    int right;

    bool operator==(const ChannelLevels &) const = default;
};

// Effects follow the decibels; speech and music fall in a straight line.
ChannelLevels EffectLevels(int volume, int pan);
ChannelLevels SpeechLevels(int volume, int pan);

} // namespace vrk
