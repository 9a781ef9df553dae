// The cells that lead to another level: stairs, town warps and the exits of set levels.
#pragma once

#include "base/point.h"
#include "port/messages.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vrk {

constexpr int MaxTriggers = 5;

struct Trigger {
    int32_t x;
    int32_t y;
    MessageId message; // the level change it starts
    int32_t level;     // the destination of a town warp

    Point cell() const { return {x, y}; }
};

// A shortcut from the town to the first level of a dungeon type.
struct TownWarp {
    int level;
    Point cell;
    Point arrival; // when coming up
};

// Warp k belongs to bit k of a hero's `townShortcuts`.
constexpr std::array<TownWarp, 3> TownWarps = {
    {{5, {49, 21}, {49, 22}}, {9, {17, 69}, {18, 69}}, {13, {41, 80}, {41, 81}}}};

constexpr Point TownStairsCell{25, 29};

extern std::array<Trigger, MaxTriggers> triggers;
extern int triggerCount;
extern std::array<bool, TownWarps.size()> townWarpOpen;
extern bool pointerOnLevelTrigger; // the info box describes stairs or a portal
extern int townWarpFrom;           // the level last left by a warp up to the town

inline std::span<const Trigger> ActiveTriggers()
{
    return {triggers.data(), static_cast<size_t>(triggerCount)};
}

void ClearTriggers();

// Does nothing when the table is full.
void AddTrigger(Point cell, MessageId message, int level = 0);

// Makes this cell the only trigger: the way back from a set level.
void SetExitTrigger(Point cell);

// Builds the table of a town or a generated level from the finished map.
void BuildTriggers();

// Adds the way down through the pentagram of the archbishop's level.
void AddPentagramTriggers();

// Keeps monsters and objects away from the stairs.
void ReserveAreaAroundTriggers();

// The trigger step of a game tick: starts the level change when the local player stands on a trigger.
void CheckTriggers();

// When the pointer is over stairs or a quest entrance, describes it in the info box and moves the hover cell onto it.
void CheckTriggerUnderCursor();

// Puts a title in the info box and moves the hover cell, so that a click walks to `cell`.
void HoverOverTrigger(Point cell, std::string_view title);

// Whether the hover cell is one of the seven that the picture of a portal or doorway on `cell` covers.
bool IsPointerOverGate(Point cell);

} // namespace vrk
