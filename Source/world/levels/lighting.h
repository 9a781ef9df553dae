// Lights, which brighten cells, and vision sources, which reveal them. Changes take effect once a tick.
#pragma once

#include <array>
#include <cstdint>

#include "base/point.h"
#include "engine/light_table.h"

namespace vrk {

constexpr int MaxLights = 32;
constexpr int MaxVisionSources = 32;
// What a full list hands out. Every operation ignores it.
constexpr int NoLight = -1;
constexpr int NoVision = -1;

struct LightSource {
    int x = 0;
    int y = 0;
    int radius = 0; // 0 .. MaxLightRadius
    int id = 0;     // vision sources only
    bool deleted = false;
    bool moved = false;
    int spare = 0; // only saved games know it
    // Where the source stood at the last update, while `moved` is set.
    int oldX = 0;
    int oldY = 0;
    int oldRadius = 0;
    // Eighths of a cell, -8 .. 7; lights only.
    int xOffset = 0;
    int yOffset = 0;
    bool mine = false; // the local player's vision, which lights and explores what it sees

    Point cell() const { return {x, y}; }
    Point oldCell() const { return {oldX, oldY}; }
    void setCell(Point cell) { x = cell.x, y = cell.y; }

    // Remembers what the next update must undo: what was last applied, however many changes follow.
    void beginChange()
    {
        if (!moved)
            oldX = x, oldY = y, oldRadius = radius;
        moved = true;
    }
};

extern std::array<LightSource, MaxLights> lightSources;
// Every light number once: the first lightCount are in use.
extern std::array<uint8_t, MaxLights> activeLightIds;
extern int lightCount;
extern bool lightsChanged;

extern std::array<LightSource, MaxVisionSources> visionSources;
extern int visionCount;
extern bool visionsChanged;
extern int nextVisionId;

// For a new level: no lights, no vision sources, no see-through region.
void ResetLightsAndVision();
// Keeps the present light map as the level's own, to which moving lights are undone.
void SaveStaticLight();

// Returns the light's number, or NoLight.
int AddLightSource(Point cell, int radius);
void DeleteLightSource(int light);
void MoveLightSource(int light, Point cell);
void MoveLightSource(int light, Point cell, int radius); // and gives it that radius
void SetLightOffset(int light, Point offset);
void SetLightRadius(int light, int radius);
void ProcessLightSources();

// Brightens lightMap around a cell at once, with the offsets of the given light, if any.
void ApplyLightSource(Point cell, int radius, int light = NoLight);
void LightCellRadius7(Point cell);

// Returns the source's id, or NoVision.
int AddVisionSource(Point cell, int radius, bool mine);
void MoveVisionSource(int id, Point cell);
void SetVisionRadius(int id, int radius);
// Moves the vision of every player on this level to the player's cell.
void MovePlayerVisions();
void ProcessVisionSources();
// Makes every wall opaque again, until vision reaches the room behind it.
void CloseTransRegions();

// Marks as visible what is seen from a cell; also as explored and as lit, if asked.
void RevealFromPoint(Point cell, int radius, bool explore, bool lit);

constexpr int VisionRayCount = 23;
constexpr int VisionRayLength = 15;

struct RayStep {
    int8_t x;
    int8_t y;
};

// The rays of one quadrant, from along x to along y. Those near the diagonal end early, padded with (0, 0).
extern const RayStep visionRayTable[VisionRayCount][VisionRayLength];

} // namespace vrk
