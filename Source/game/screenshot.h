// Screenshots.
#pragma once

namespace vrk {

// Writes the screen to the first free one of screen00.PCX .. screen99.PCX in the program's directory.
void SaveScreenshot();

} // namespace vrk
