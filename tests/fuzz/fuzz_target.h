// What the fuzzer can be pointed at.
#pragma once

#include "base/bytes.h"

namespace vrk::fuzz {

struct Target {
    const char *name;

    // With scenes, the first byte of an input picks one, and the rest is tried on a copy of it that no other input has
    // changed.
    // Without, inputs are tried in the fuzzer's own process and must leave nothing behind.
    int sceneCount = 0;

    // Sets a scene up and adds any seeds. A target without scenes has it called once.
    void (*prepare)(int scene);
    void (*attempt)(ByteSpan input);

    // A damaged file may end the program with its error message; nothing that a peer sends may.
    bool mayBeFatal = false;

    // For a target that reads any bytes as a script: every other input is fresh noise, of up to this size. A run is
    // slow and a script long, so small changes alone would try the same few scripts over and over.
    size_t noiseSize = 0;
};

extern const Target SaveArchiveTarget, SavedGameTarget, HeroTarget, GameStreamTarget, LevelStreamTarget;
extern const Target PacketsTarget, LevelDataTarget;
extern const Target SpritesTarget, LevelFilesTarget, PcxTarget, SettingsTarget;

// An input to start from, for the scene that is being prepared.
void AddSeed(ByteSpan input);

} // namespace vrk::fuzz
