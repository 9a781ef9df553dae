// The words and the sound of every speech.
#pragma once

#include "base/enum_array.h"
#include "world/sounds/sfx.h"
#include "world/sounds/speech_id.h"

namespace vrk {

struct SpeechEntry {
    const char *text; // Ends with a line feed and '|'.
    bool scrolls;     // False: only the sound plays.
    int speed;        // 1..9, an index into speechSpeeds.
    Sfx sound;
};

extern const EnumArray<SpeechId, SpeechEntry> speechTable;

} // namespace vrk
