// Points and placements in model space. A unit is a pixel; x runs to the right, y towards the viewer (the way a
// figure faces) and z up. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vrk::datagen {

// By its series, because plain arithmetic rounds alike on every machine and std::sin does not. The town's trees stand
// where no shadow falls, so the last bit of a sine could move one onto a saved hero.
inline double Sin(double degrees)
{
    constexpr int LastPower = 21;
    const double halfTurns = std::floor(degrees / 180 + 0.5);
    const double angle = (degrees - 180 * halfTurns) * std::numbers::pi / 180;
    double sum = 1;
    for (int power = LastPower; power > 1; power -= 2)
        sum = 1 - sum * angle * angle / (power * (power - 1));
    return static_cast<long long>(halfTurns) % 2 == 0 ? angle * sum : -angle * sum;
}

inline double Cos(double degrees)
{
    return Sin(degrees + 90);
}

// A sine wave from -1 to 1 that repeats with every whole `time`.
inline double Wave(double time)
{
    return Sin(time * 360);
}

// How far `value` has come from `start` to `end`, held to 0 .. 1.
constexpr double Progress(double value, double start, double end)
{
    return std::clamp((value - start) / (end - start), 0.0, 1.0);
}

// `Progress` with a gentle start and finish.
constexpr double Ease(double value, double start, double end)
{
    const double progress = Progress(value, start, end);
    return progress * progress * (3 - 2 * progress);
}

inline double Fraction(double value)
{
    return value - std::floor(value);
}

template <class T> constexpr T Lerp(const T &from, const T &to, double amount)
{
    return from + (to - from) * amount;
}

struct Vec {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vec() = default;
    // Takes any kind of number, so that loop counters can stand between the braces.
    constexpr Vec(auto x, auto y, auto z) : x(x), y(y), z(z) {}

    constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec operator*(Vec other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec &operator+=(Vec other) { return *this = *this + other; }
    constexpr double dot(Vec other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Vec cross(Vec o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec unit() const { return *this * (1 / std::max(length(), 1e-9)); }
};

// A point on a level circle around the z axis.
inline Vec Around(double degrees, double radius, double height = 0)
{
    return {Cos(degrees) * radius, Sin(degrees) * radius, height};
}

// The two sides of a symmetrical thing, as factors for x.
constexpr double Sides[] = {-1, 1};

// An origin and three axes. Each change is made in the placement's own terms, as a joint moves the limb beyond it.
struct Placement {
    Vec origin{};
    Vec x{1, 0, 0};
    Vec y{0, 1, 0};
    Vec z{0, 0, 1};

    constexpr Vec direction(Vec v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec point(Vec v) const { return origin + direction(v); }
    constexpr Placement operator*(const Placement &inner) const
    {
        return {point(inner.origin), direction(inner.x), direction(inner.y), direction(inner.z)};
    }

    constexpr Placement at(Vec offset) const { return {point(offset), x, y, z}; }
    constexpr Placement scaled(Vec factors) const { return {origin, x * factors.x, y * factors.y, z * factors.z}; }
    // Clockwise as seen from above.
    Placement turned(double a) const { return {origin, x * Cos(a) + y * Sin(a), y * Cos(a) - x * Sin(a), z}; }
    // Tips the top forwards.
    Placement pitched(double a) const { return {origin, x, y * Cos(a) - z * Sin(a), z * Cos(a) + y * Sin(a)}; }
    // Tips the top to the right.
    Placement rolled(double a) const { return {origin, x * Cos(a) - z * Sin(a), y, z * Cos(a) + x * Sin(a)}; }
};

} // namespace vrk::datagen
