/*
 * Defines the view state declared in the header, starting unzoomed.
 */
#include "engine/viewport.h"

namespace vrk {

int viewCellX;
int viewCellY;
ViewScroll viewScroll;
bool unzoomedView = true;
bool fullRedraw;

} // namespace vrk
