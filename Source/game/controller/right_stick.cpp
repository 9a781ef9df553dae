#include "game/controller/right_stick.h"

#include <algorithm>

#include "base/direction.h"
#include "port/controller.h"
#include "ui/automap.h"
#include "ui/panel_state.h"

namespace vrk {
namespace {

constexpr int FullDeflection = 32767;
constexpr int UnitsPerPixel = 12288;
constexpr int UnitsPerAutomapStep = 24576;
constexpr int AutomapThreshold = 2;

Point stickPointerAccum;
Point stickAutomapAccum;

// Adds the deflection and takes out the whole steps, with y down the screen; the rest waits for the next pass.
Point TakeSteps(Point &accumulated, int unitsPerStep)
{
    accumulated += {static_cast<int>(rightStickX * FullDeflection), static_cast<int>(rightStickY * FullDeflection)};
    const Point steps = {accumulated.x / unitsPerStep, accumulated.y / unitsPerStep};
    accumulated -= steps * unitsPerStep;
    return {steps.x, -steps.y};
}

void MovePointer()
{
    uiControllerActive = false;
    const Point target = PointerPosition() + TakeSteps(stickPointerAccum, UnitsPerPixel);
    WarpMouse({std::max(target.x, 0), std::max(target.y, 0)});
}

// The stick drags the map, so it scrolls the opposite way to the arrow keys.
void DragAutomap()
{
    const Point steps = TakeSteps(stickAutomapAccum, UnitsPerAutomapStep);
    if (steps.y >= AutomapThreshold)
        ScrollAutomap(Step(Direction::North));
    else if (steps.y <= -AutomapThreshold)
        ScrollAutomap(Step(Direction::South));
    else if (steps.x <= -AutomapThreshold)
        ScrollAutomap(Step(Direction::East));
    else if (steps.x >= AutomapThreshold)
        ScrollAutomap(Step(Direction::West));
}

} // namespace

void ApplyRightStick()
{
    if (rightStickX == 0 && rightStickY == 0)
        return;
    if (automapOn)
        DragAutomap();
    else
        MovePointer();
}

} // namespace vrk
