// Full-screen videos.
#pragma once

#include <string_view>

namespace vrk {

extern bool cinematicPlaying;

// Stops the music and the speech, and returns when the video is over. Escape always ends it; any key or button ends
// a skippable one. A missing or damaged file is passed over.
void PlayCinematic(std::string_view fileName, bool skippable);

} // namespace vrk
