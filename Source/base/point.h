// Positions and rectangles, for cells and for pixels alike.
#pragma once

namespace vrk {

struct Point {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Point &) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr Point &operator+=(Point other) { return *this = *this + other; }
    constexpr Point &operator-=(Point other) { return *this = *this - other; }
};

// The steps between two cells when a diagonal counts as one: the larger of the two differences.
constexpr int CellDistance(Point a, Point b)
{
    const int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
    const int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
    return dx > dy ? dx : dy;
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The rectangle that includes both corners.
    static constexpr Rect Spanning(Point first, Point last)
    {
        return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
    }

    constexpr bool operator==(const Rect &) const = default;
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// The points of a rectangle, for a range-for: row by row (y outer, x inner).
class PointsIn {
public:
    struct Iterator {
        Point point;
        int left;
        int right;

        constexpr Point operator*() const { return point; }
        constexpr bool operator!=(const Iterator &other) const { return point.y != other.point.y; }
        constexpr void operator++()
        {
            if (++point.x == right)
                point = {left, point.y + 1};
        }
    };

    constexpr explicit PointsIn(Rect area) : area_(area.empty() ? Rect{} : area) {}
    constexpr Iterator begin() const { return {area_.origin(), area_.x, area_.x + area_.width}; }
    constexpr Iterator end() const { return {{area_.x, area_.y + area_.height}, 0, 0}; }

private:
    Rect area_;
};

// The square of points within `radius` of `centre`, itself included, row by row.
constexpr PointsIn PointsAround(Point centre, int radius)
{
    return PointsIn({centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1});
}

// The offsets of the 3 x 3 block around a point, column by column (x outer, y inner).
inline constexpr Point NeighbourhoodByColumns[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0},
                                                   {0, 1},   {1, -1}, {1, 0},  {1, 1}};

} // namespace vrk
