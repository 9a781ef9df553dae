// Families of megatiles that can stand in for one another.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace vrk {

class TileClasses {
public:
    struct Class {
        uint8_t id;
        std::initializer_list<uint8_t> members;
    };

    constexpr TileClasses(std::initializer_list<Class> classes)
    {
        for (const Class &family : classes) {
            for (const uint8_t member : family.members)
                classOf_[member] = family.id;
        }
    }

    // The class of a megatile; 0 for none.
    constexpr int operator[](uint8_t tile) const { return classOf_[tile]; }

    // Counts `index` members on from the lowest one of the tile's class, wrapping round.
    constexpr uint8_t sibling(uint8_t tile, int index) const
    {
        for (uint8_t candidate = 0;; candidate++) {
            if (classOf_[candidate] == classOf_[tile] && index-- == 0)
                return candidate;
        }
    }

private:
    std::array<uint8_t, 256> classOf_{};
};

// The range of the draw that picks a sibling.
constexpr int SiblingChoices = 16;

} // namespace vrk
