/*
 * Keeps the list of lights and brings `lightMap` up to date with them. Adding, moving or deleting
 * a light only records the change and sets `lightsChanged`. ProcessLightSources then restores the
 * static light where changed lights stood, applies all remaining lights again, and finally frees
 * the deleted numbers. ApplyLightSource does the actual brightening, one quadrant at a time, and
 * can also be called directly without a listed light.
 */
#include "world/levels/lighting.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "world/levels/map.h"

namespace vrk {
namespace {

constexpr std::array<uint8_t, MaxLights> LightNumbersInOrder()
{
    std::array<uint8_t, MaxLights> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

} // namespace

std::array<LightSource, MaxLights> lightSources;
std::array<uint8_t, MaxLights> activeLightIds = LightNumbersInOrder();
int lightCount;
bool lightsChanged;

namespace {

bool IsLightNumber(int light)
{
    return light >= 0 && light < MaxLights;
}

// Null for NoLight.
LightSource *BeginLightChange(int light)
{
    if (!IsLightNumber(light))
        return nullptr;
    lightsChanged = true;
    // Must come before the caller writes the new value, or the area last lit could no longer be
    // undone.
    lightSources[light].beginChange();
    return &lightSources[light];
}

// A quarter of the area around a light: `ahead` counts from 1 and `aside` from 0, so that the four don't overlap.
struct Quadrant {
    Point ahead;
    Point aside;
    int aheadEnd;
    int asideEnd;
};

// The distance table only knows lights that lie toward the cell; one that lies away is a cell further and toward it.
struct AxisOffset {
    int eighths;
    int extraCells;
};

// Light 3 eighths toward +x gives -3 along the axis (-1, 0), which becomes 5 eighths and one extra
// cell: the first cell that way is 2 - 5/8 = 1 3/8 cells off.
AxisOffset OffsetAlong(Point axis, Point offset)
{
    const int eighths = axis.x * offset.x + axis.y * offset.y;
    return eighths >= 0 ? AxisOffset{eighths, 0} : AxisOffset{eighths + LightStepsPerCell, 1};
}

void LightQuadrant(Point centre, Point offset, int radius, const Quadrant &quadrant)
{
    const AxisOffset ahead = OffsetAlong(quadrant.ahead, offset);
    const AxisOffset aside = OffsetAlong(quadrant.aside, offset);
    const auto &distances = lightDistanceTable[aside.eighths][ahead.eighths];
    // Steps and sides run up to radius + 1, the extra cell that an offset light needs.
    const int darkFrom = radius + 2;
    for (int side = 0; side < std::min(quadrant.asideEnd, darkFrom); ++side) {
        for (int step = 1; step < std::min(quadrant.aheadEnd, darkFrom); ++step) {
            const int distance = distances[side + aside.extraCells][step + ahead.extraCells];
            const Point cell = centre + quadrant.aside * side + quadrant.ahead * step;
            // Taking the minimum keeps the brighter value where lights overlap, so the order in
            // which lights are applied doesn't matter.
            if (distance < LightFalloffReach && IsOnMap(cell))
                lightMap[cell] = std::min(lightMap[cell], static_cast<int8_t>(lightFalloffTable[radius][distance]));
        }
    }
}

// An offset light reaches one cell further than its radius.
void RestoreStaticLight(Point centre, int radius)
{
    for (const Point cell : PointsAround(centre, radius + 1)) {
        if (IsOnMap(cell))
            lightMap[cell] = staticLightMap[cell];
    }
}

// A light both moved and deleted has both areas restored. Clearing `moved` lets the next change
// record a fresh starting point.
void UndoChangedLight(LightSource &light)
{
    if (light.deleted)
        RestoreStaticLight(light.cell(), light.radius);
    if (light.moved)
        RestoreStaticLight(light.oldCell(), light.oldRadius);
    light.moved = false;
}

void FreeDeletedLights()
{
    for (int position = 0; position < lightCount;) {
        // The last number in use takes the freed place and is checked next, so the position stays.
        // With 4, 7, 9 in use and 4 deleted, the list becomes 9, 7, 4 with a count of 2.
        if (lightSources[activeLightIds[position]].deleted)
            std::swap(activeLightIds[position], activeLightIds[--lightCount]);
        else
            ++position;
    }
}

} // namespace

void ResetLightsAndVision()
{
    activeLightIds = LightNumbersInOrder();
    lightCount = 0;
    lightsChanged = false;
    visionCount = 0;
    visionsChanged = false;
    nextVisionId = 1;
    CloseTransRegions();
}

void SaveStaticLight()
{
    // Lights already in the map become permanent here, so moving lights must not have been applied
    // yet.
    staticLightMap = lightMap;
}

int AddLightSource(Point cell, int radius)
{
    if (lightCount >= MaxLights)
        return NoLight;
    const int light = activeLightIds[lightCount++];
    // Overwrites the whole entry, so no offset or `deleted` mark survives from the number's
    // previous user.
    lightSources[light] = {.x = cell.x, .y = cell.y, .radius = radius};
    lightsChanged = true;
    return light;
}

void DeleteLightSource(int light)
{
    if (!IsLightNumber(light))
        return;
    // The number stays in use until the next update has restored its area; freeing it now would
    // let AddLightSource overwrite the position still to be undone.
    lightSources[light].deleted = true;
    lightsChanged = true;
}

void MoveLightSource(int light, Point cell)
{
    if (LightSource *source = BeginLightChange(light))
        source->setCell(cell);
}

void SetLightOffset(int light, Point offset)
{
    if (LightSource *source = BeginLightChange(light)) {
        source->xOffset = offset.x;
        source->yOffset = offset.y;
    }
}

void SetLightRadius(int light, int radius)
{
    if (LightSource *source = BeginLightChange(light))
        source->radius = radius;
}

void MoveLightSource(int light, Point cell, int radius)
{
    MoveLightSource(light, cell);
    // `moved` is already set, so the old cell and old radius stay a matching pair.
    SetLightRadius(light, radius);
}

void ProcessLightSources()
{
    if (!lightsChanged)
        return;
    // All undoing comes before any applying, since restoring one light's area also wipes its
    // neighbours' light there. For the same reason unchanged lights are applied again too.
    const std::span<const uint8_t> inUse(activeLightIds.data(), lightCount);
    for (const int light : inUse)
        UndoChangedLight(lightSources[light]);
    for (const int light : inUse) {
        if (!lightSources[light].deleted)
            ApplyLightSource(lightSources[light].cell(), lightSources[light].radius, light);
    }
    FreeDeletedLights();
    lightsChanged = false;
}

void ApplyLightSource(Point cell, int radius, int light)
{
    // A negative offset is a positive one from the cell before.
    const auto normalise = [](int &coordinate, int eighths) {
        // An offset of -3 moves the coordinate back by one cell and returns 5. The clamp keeps the
        // result a valid index into the distance table.
        coordinate -= eighths < 0 ? 1 : 0;
        return std::clamp(eighths < 0 ? eighths + LightStepsPerCell : eighths, 0, LightStepsPerCell - 1);
    };
    Point offset;
    if (IsLightNumber(light))
        offset = {normalise(cell.x, lightSources[light].xOffset), normalise(cell.y, lightSources[light].yOffset)};
    // The quadrants start one step out, so none of them lights the centre.
    if (IsOnMap(cell))
        lightMap[cell] = 0;

    // The reaches don't all belong to their quadrant's axes; that only shows within 15 cells of the map's edge.
    const Point back = {std::min(cell.x + 1, MaxLightRadius), std::min(cell.y + 1, MaxLightRadius)};
    const Point forth = {std::min(MapSize - cell.x, MaxLightRadius), std::min(MapSize - cell.y, MaxLightRadius)};
    const Quadrant quadrants[] = {
        {{1, 0}, {0, 1}, forth.x, back.y},
        {{0, -1}, {1, 0}, forth.x, forth.y},
        {{-1, 0}, {0, -1}, back.x, forth.y},
        {{0, 1}, {-1, 0}, back.x, back.y},
    };
    // The clamp keeps the radius within the rows of the falloff table.
    for (const Quadrant &quadrant : quadrants)
        LightQuadrant(cell, offset, std::clamp(radius, 0, MaxLightRadius), quadrant);
}

void LightCellRadius7(Point cell)
{
    ApplyLightSource(cell, 7);
}

} // namespace vrk
