// Enumerations as numbers and as array indices.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace vrk {

template <class E> constexpr int ToInt(E value) requires std::is_enum_v<E>
{
    return static_cast<int>(value);
}

// An array with one element for each of the enumerators 0 .. N - 1. Initialised like a std::array.
template <class E, class T, std::size_t N = static_cast<std::size_t>(E::Count)> struct EnumArray {
    std::array<T, N> elements;

    constexpr T &operator[](E key) { return elements[static_cast<std::size_t>(key)]; }
    constexpr const T &operator[](E key) const { return elements[static_cast<std::size_t>(key)]; }

    static constexpr int size() { return static_cast<int>(N); }
    static constexpr bool contains(E key) { return ToInt(key) >= 0 && ToInt(key) < size(); }
    constexpr void fill(const T &value) { elements.fill(value); }

    constexpr auto begin() { return elements.begin(); }
    constexpr auto end() { return elements.end(); }
    constexpr auto begin() const { return elements.begin(); }
    constexpr auto end() const { return elements.end(); }
};

// The enumerators 0 .. N - 1 in order, for a range-for.
template <class E, std::size_t N = static_cast<std::size_t>(E::Count)> constexpr std::array<E, N> EnumValues()
{
    std::array<E, N> values{};
    for (std::size_t i = 0; i < N; i++)
        values[i] = static_cast<E>(i);
    return values;
}

} // namespace vrk
