// Spoken lines, and the box in which their text scrolls by.
#pragma once

#include "world/sounds/speech_id.h"

namespace vrk {

extern bool speechActive; // the box is shown

void StartSpeechText(SpeechId speech);

// Closes the box and stops the voice.
void StopSpeech();

// Also scrolls the text, and closes the box at its end.
void DrawSpeechText();

} // namespace vrk
