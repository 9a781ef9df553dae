// The mouse cursor. It is in the back buffer only while a frame is being copied to the screen.
#pragma once

#include "base/point.h"

namespace vrk {

// Saves what lies under the cursor, then draws it. The caller holds the back-buffer lock.
void DrawCursorWithBackup();
// Puts back what lay under the cursor.
void RestoreCursorBackup();
// Copies to the output where the cursor was in the last frame and where it is now.
void BlitCursorAreas();

} // namespace vrk
