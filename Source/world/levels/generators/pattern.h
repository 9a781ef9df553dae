// Search-and-replace patterns on the plan.
#pragma once

#include "base/point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vrk {

// A small rectangle of megatile numbers, written as text with "/" between the rows: "3 3 / 2 5".
struct TileBlock {
    static constexpr int MaxSide = 11;

    int width = 0;
    int height = 1;
    std::array<uint8_t, MaxSide * MaxSide> tiles{};

    consteval TileBlock(const char *text)
    {
        int count = 0;
        bool inNumber = false;
        for (const char c : std::string_view(text)) {
            const bool digit = c >= '0' && c <= '9';
            count += digit && !inNumber;
            height += c == '/';
            inNumber = digit;
            if (digit)
                tiles[count - 1] = static_cast<uint8_t>(tiles[count - 1] * 10 + (c - '0'));
        }
        width = count / height;
    }

    constexpr Rect area() const { return {0, 0, width, height}; }
    constexpr int at(Point offset) const { return tiles[offset.y * width + offset.x]; }
};

struct Pattern {
    TileBlock search;      // 0 matches anything
    TileBlock replacement; // 0 keeps the megatile

    // A pattern that needs nothing but open floor.
    static constexpr Pattern OnFloor(uint8_t floor, const TileBlock &replacement)
    {
        Pattern pattern{replacement, replacement};
        pattern.search.tiles.fill(floor);
        return pattern;
    }

    // The positions that the searches try. They stop one short of the far edges.
    Rect positions() const;

    // Stands for the whole pattern in the rules that keep its copies apart.
    int marker() const { return replacement.at({0, 0}); }

    // Whether the plan matches at `corner` and has no flag there.
    bool fitsAt(Point corner) const;
    void stampAt(Point corner) const;

    Point randomPosition() const;

    // The position after `corner` in reading order, wrapping round.
    Point nextPosition(Point corner) const;
};

// A pattern for a decoration pass, placed on this percentage of the positions where it fits.
struct Decoration {
    int chance;
    Pattern pattern;
};

// Stamps the pattern at the first fit from a random position on, with its corner outside `avoid`. Gives up after a
// short stretch of the plan.
std::optional<Point> PlacePatternNearby(const Pattern &pattern, Rect avoid = {});

} // namespace vrk
