// How an element of a screen is drawn, and whether it answers.
#pragma once

#include <cstdint>

#include "base/flags.h"
#include "base/point.h"

namespace vrk {

enum class UiFlag : uint16_t {
    Font16 = 0x001, // also when no size is given
    Font24 = 0x002,
    Font30 = 0x004,
    Font42 = 0x008,
    Centre = 0x010,
    Right = 0x020,
    Middle = 0x040, // centred vertically
    Gold = 0x100,   // otherwise silver
    Disabled = 0x200,
    Hidden = 0x400,
};

using UiFlags = Flags<UiFlag>;

// The top-left corner of something of this size, aligned inside the rectangle.
constexpr Point UiAlign(Rect rect, UiFlags flags, int width, int height)
{
    Point position = rect.origin();
    if (flags.has(UiFlag::Centre))
        position.x += (rect.width - width) / 2;
    else if (flags.has(UiFlag::Right))
        position.x += rect.width - width;
    if (flags.has(UiFlag::Middle))
        position.y += (rect.height - height) / 2;
    return position;
}

} // namespace vrk
