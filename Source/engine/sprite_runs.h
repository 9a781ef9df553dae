// The run codes of the two sprite formats: the only place that knows what a code byte means.
#pragma once

#include <cstdint>

namespace vrk {

struct PixelRun {
    enum class Kind : uint8_t { Skip, Literal, Fill };

    Kind kind;
    int length;

    // The bytes that follow the code byte.
    constexpr int dataSize() const { return kind == Kind::Literal ? length : kind == Kind::Fill ? 1 : 0; }
};

// Runs of a CEL frame, and of a run-coded micro tile. None crosses the end of a row.
struct CelRuns {
    static constexpr bool HasFills = false;

    static constexpr PixelRun Decode(uint8_t code)
    {
        if (code >= 0x80)
            return {PixelRun::Kind::Skip, 256 - code};
        return {PixelRun::Kind::Literal, code};
    }
};

// Runs of a CL2 frame. Only a skip may go on into the next row.
struct Cl2Runs {
    static constexpr bool HasFills = true;
    static constexpr int LongestLiteral = 65;

    static constexpr PixelRun Decode(uint8_t code)
    {
        if (code < 0x80)
            return {PixelRun::Kind::Skip, code};
        const int length = 256 - code;
        if (length > LongestLiteral)
            return {PixelRun::Kind::Fill, length - LongestLiteral};
        return {PixelRun::Kind::Literal, length};
    }
};

} // namespace vrk
