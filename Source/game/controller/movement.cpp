#include "game/controller/movement.h"

#include "game/controller/panel_focus.h"
#include "game/controller/targeting.h"
#include "game/input/keyboard.h"
#include "net/send.h"
#include "port/controller.h"
#include "ui/cursor.h"
#include "world/levels/map.h"
#include "world/players/player.h"
#include "world/players/player_grid.h"

namespace vrk {
namespace {

constexpr float StickThreshold = 0.5F;

int ReadAxis(float stick, PadButton negative, PadButton positive)
{
    if (stick <= -StickThreshold || IsPadButtonDown(negative))
        return -1;
    return stick >= StickThreshold || IsPadButtonDown(positive) ? 1 : 0;
}

// -1, 0 or 1 on each axis of the screen.
Point ReadPush()
{
    return {ReadAxis(leftStickX, PadButton::DpadLeft, PadButton::DpadRight),
            ReadAxis(-leftStickY, PadButton::DpadUp, PadButton::DpadDown)};
}

Direction DirectionOfPush(Point push)
{
    using enum Direction;
    constexpr Direction Compass[3][3] = {
        {NorthWest, North, NorthEast},
        {West, South, East},
        {SouthWest, South, SouthEast},
    };
    return Compass[push.y + 1][push.x + 1];
}

// A free cell on the far side of a corner that cannot be passed: asking for it would send the hero the long way round.
bool IsBehindCorner(Point from, Point to)
{
    const Point sideA = {to.x, from.y};
    const Point sideB = {from.x, to.y};
    if (from.x == to.x || from.y == to.y || !PlrPosOK(myPlayerIndex, to))
        return false;
    return (IsCellSolid(sideA) || IsCellSolid(sideB)) && !PlrPosOK(myPlayerIndex, sideA)
           && !PlrPosOK(myPlayerIndex, sideB);
}

void Walk(Direction direction)
{
    Player &hero = MyPlayer();
    hero.direction = direction;
    const Point next = hero.futureCell() + direction;
    if (!IsBehindCorner(hero.futureCell(), next))
        SendCellCommand(CommandId::CmdWalkTo, next);
}

// The walk onto stairs or a portal that the Y button started goes on without the stick.
bool IsHeadingForGate()
{
    return IsGateTargeted() && MyPlayer().targetCell() == HoverCell();
}

void StopWalking()
{
    const Player &hero = MyPlayer();
    if (uiControllerActive && hero.hasPath() && hero.destAction == DestinationAction::None && !IsHeadingForGate())
        SendCellCommand(CommandId::CmdWalkTo, hero.futureCell());
}

} // namespace

void ApplyControllerMovement()
{
    if (IsInterfaceModal())
        return;
    const Point push = ReadPush();
    if (push != Point{})
        uiControllerActive = true;
    if (MovePanelFocus(push))
        return;
    if (push == Point{})
        StopWalking();
    else
        Walk(DirectionOfPush(push));
}

} // namespace vrk
