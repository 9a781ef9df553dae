// Sets of bits, named by an enumeration whose values are the masks.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace vrk {

// Keeps a set of enumerators as one integer of the enumeration's underlying type. A single
// enumerator converts implicitly, so each method that takes a set takes a flag too.
template <class E> struct Flags {
    using Bits = std::underlying_type_t<E>;

    Bits bits = 0;

    constexpr Flags() = default;
    constexpr Flags(E flag) : bits(static_cast<Bits>(flag)) {}
    constexpr Flags(std::initializer_list<E> flags)
    {
        for (const E flag : flags)
            set(flag);
    }

    static constexpr Flags FromBits(Bits bits) { return static_cast<E>(bits); }

    // An empty `all` is held by any set, whereas hasAny() of an empty set is false. With bits 5,
    // has(6) is false but hasAny(6) is true, as they share the 4.
    constexpr bool has(Flags all) const { return (bits & all.bits) == all.bits; }
    constexpr bool hasAny(Flags some) const { return (bits & some.bits) != 0; }
    constexpr bool empty() const { return bits == 0; }

    constexpr void set(Flags flags) { bits |= flags.bits; }
    // The complement of a narrow type is an int, hence the cast back.
    constexpr void clear(Flags flags) { bits &= static_cast<Bits>(~flags.bits); }
    constexpr void set(Flags flags, bool on) { on ? set(flags) : clear(flags); }

    constexpr bool operator==(const Flags &) const = default;
    constexpr Flags operator|(Flags other) const { return FromBits(bits | other.bits); }
    constexpr Flags operator&(Flags other) const { return FromBits(bits & other.bits); }
};

} // namespace vrk
