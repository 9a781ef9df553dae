// The picture and progress bar that cover a level load.
#pragma once

#include "game/loading_picture_table.h"

namespace vrk {

// Fades the picture in, with an empty bar.
void ShowLoadingScreen(LoadingPicture picture);
void HideLoadingScreen();

// Lengthens the bar by a step and keeps the window alive. True once the bar is full.
bool AdvanceProgressBar();

} // namespace vrk
