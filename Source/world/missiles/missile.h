// The pool of live missiles: every projectile, wall, portal, shield, summon and passing effect is one.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/direction.h"
#include "base/point.h"
#include "engine/sprite.h"
#include "world/missiles/missile_id.h"

namespace vrk {

constexpr int MaxMissiles = 125;
// The highest level that a spell is cast at, above all that a hero's books and items add up to.
constexpr int MaxCastLevel = 255;
// The oldest that a flame wave loads at. No wave that a game makes flies for more than a few hundred ticks, and one
// loaded near this counts on past it as it flies: a save stores it at most at this age.
constexpr int MaxFlameWaveAge = 1 << 23;

// The fields stand in the order in which saved games store them.
struct Missile {
    MissileId kind = MissileId::Arrow;
    int32_t x = 0;
    int32_t y = 0;
    int32_t xOffset = 0; // pixels from the cell's screen position
    int32_t yOffset = 0;
    int32_t xVelocity = 0; // screen pixels per tick, 16.16
    int32_t yVelocity = 0;
    int32_t startX = 0; // the cell that travel is counted from
    int32_t startY = 0;
    int32_t xTravel = 0; // screen pixels, 16.16
    int32_t yTravel = 0;
    int32_t direction = 0; // which of the sprite's files is shown: a heading, or a phase of the effect
    int32_t spellLevel = 0;
    bool deleteFlag = false;
    MissileSpriteId spriteId = MissileSpriteId::None;
    int32_t animFlags = 0; // the bits of MissileSpriteFlag
    Sprite animData;
    int32_t animDelay = 0;
    int32_t animFrames = 0;
    int32_t animWidth = 0;
    int32_t animXOffset = 0;
    int32_t animCounter = 0;
    int32_t animStep = 0;
    int32_t animFrame = 0; // counted from 1
    bool drawFlag = false;
    bool drawLit = false;
    bool drawFirst = false;      // drawn before everything else on its cell
    int32_t drawTranslation = 0; // a unique monster's colour translation + 1, or 0
    int32_t range = 0;           // ticks left to live
    int32_t casterIndex = 0;
    CasterKind casterKind = CasterKind::Player;
    int32_t damage = 0;
    bool hitFlag = false;
    int32_t distance = 0;
    int32_t lightId = -1;
    int32_t randomValue = 0;
    int32_t var1 = 0; // each kind gives these its own meaning
    int32_t var2 = 0;
    int32_t var3 = 0;
    int32_t var4 = 0;
    int32_t var5 = 0;
    int32_t var6 = 0;
    int32_t var7 = 0;
    int32_t var8 = 0;

    Point cell() const { return {x, y}; }
    Point startCell() const { return {startX, startY}; }
    void setCell(Point cell) { x = cell.x, y = cell.y; }
    void setStartCell(Point cell) { startX = cell.x, startY = cell.y; }

    // A mana shield remembers its caster's life as of its last step, and who dealt a killing blow since.
    int32_t &shieldHitPoints() { return var1; }
    int32_t &shieldBaseHitPoints() { return var2; }
    int32_t &shieldKiller() { return var8; }

    // A stone curse remembers its victim and the MonsterMode to give back.
    int32_t &modeBeforeCurse() { return var1; }
    int32_t &cursedMonster() { return var2; }
};

extern std::array<Missile, MaxMissiles> missiles;
extern std::array<int, MaxMissiles> activeMissiles; // the first activeMissileCount are live, in tick order
extern std::array<int, MaxMissiles> freeMissiles;   // entry 0 is handed out next
extern int activeMissileCount;
extern bool missilesInPrePass; // some missile on the map is drawn first
extern bool manaShieldTickPending;

// The indices of the missiles that are live now. Not for loops that create or remove missiles.
inline std::span<const int> LiveMissiles()
{
    return {activeMissiles.data(), static_cast<size_t>(activeMissileCount)};
}

// Returns the new missile's index, or -1 when the pool is full or the caster already has a mana shield.
int CreateMissile(Point start, Point target, int direction, MissileId kind, CasterKind casterKind, int casterIndex,
                  int damage, int spellLevel);

inline int CreateMissile(Point start, Point target, Direction direction, MissileId kind, CasterKind casterKind,
                         int casterIndex, int damage, int spellLevel)
{
    return CreateMissile(start, target, static_cast<int>(direction), kind, casterKind, casterIndex, damage, spellLevel);
}

enum class WeaponElement { Fire = 1, Lightning = 2 };

// The burst that a flaming or charged melee weapon leaves on the cell it struck.
void CreateWeaponElementHit(Point cell, WeaponElement element, int player);

int CountMissiles(MissileId kind, int casterIndex);

void UpdateMissiles();

// Frees a live missile at once; position is its place in activeMissiles, which the last entry then takes.
void RemoveMissile(int missile, int position);
void RemovePlayerMissiles(int player, MissileId kind);

// Puts the missile on the map grids for this tick, or ends it if it has left the map.
void MarkMissileCell(int missile);

// Empties the pool on entering a level, ending the local player's lasting effects.
void ResetLevelMissiles();

// Shows a player's town portal already open, and silently.
void OpenPortalAt(int player, Point cell);
void ClearPlayerPortal(int player);

// Gives a loaded missile its frames back; the level's monsters must be loaded first.
// False if anything in the record is out of range, which makes the saved game invalid.
[[nodiscard]] bool RelinkLoadedMissile(Missile &missile);

} // namespace vrk
