// The monster record, and the pool of the current level's monsters.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/direction.h"
#include "base/point.h"
#include "world/missiles/missile_id.h"
#include "world/monsters/monster_kind.h"
#include "world/monsters/monster_types.h"
#include "world/players/hero_class.h"

namespace vrk {

constexpr int MaxMonsters = 200;

// The first slots belong to the golems of the players of the same numbers.
constexpr int GolemSlots = 4;

// Where a golem waits, outside the playable area, until it is summoned.
constexpr Point GolemParkingCell{1, 0};

// `Monster::activity` of a monster that is in sight.
constexpr uint8_t FullyAlert = 255;

// Velocities and the fine offset of a step are in these parts of a pixel.
constexpr int FineStepsPerPixel = 16;

// The velocity of the fastest step: 64 pixels in a walk of one frame.
constexpr int FastestStepVelocity = 64 * FineStepsPerPixel;

enum class MonsterMode : int32_t {
    Stand,
    Walk,  // up the screen: stays on its cell until the step ends
    Walk2, // down the screen: takes the new cell at once
    Walk3, // sideways
    Attack,
    GotHit,
    Death,
    SpecialAttack,
    FadeIn,
    FadeOut,
    RangedAttack,
    SpecialStand,
    RangedSpecialAttack,
    Delay,
    Charge,
    Stone,
    Heal,
    Talk,
    Count,
};

constexpr bool IsWalking(MonsterMode mode)
{
    return mode == MonsterMode::Walk || mode == MonsterMode::Walk2 || mode == MonsterMode::Walk3;
}

enum class MonsterGoal : uint8_t { None, Normal, Retreat, Healing, Circling, Frenzy, WaitingToTalk, Talking, Count };

enum class LeaderRelation : uint8_t { None, Following, Separated, Count };

struct Monster {
    int typeIndex; // into `monsterTypes`
    MonsterMode mode;
    MonsterGoal goal;
    int goalVar1, goalVar2, goalVar3;
    uint8_t pathCount; // decisions for which the straight way has been blocked
    int x, y;
    int futureX, futureY;
    int oldX, oldY;
    int offsetX, offsetY;     // pixels
    int velocityX, velocityY; // fine steps a frame
    Direction direction;
    int enemy; // a player, or a monster with `MonsterFlag::EnemyIsMonster`
    uint8_t enemyX, enemyY;
    Sprite animData;
    int animDelay;
    int animCounter;
    int animLength;
    int animFrame;    // from 1
    bool overlapFlag; // the wall to its lower left is drawn again over it
    bool deleteFlag;
    int modeVar1, modeVar2, modeVar3, modeVar4, modeVar5, modeVar6, modeVar7, modeVar8;
    int maxHitPoints; // 1/64 points
    int hitPoints;
    MonsterAi aiSlot;
    uint8_t intelligence;
    Flags<MonsterFlag> flags;
    uint8_t activity; // `FullyAlert` in sight, running down to 0 (dormant) out of it
    int lastEnemyX, lastEnemyY;
    int32_t dropSeed;
    int32_t aiSeed;
    uint8_t uniqueType;  // `UniqueMonster` + 1, or 0
    uint8_t uniqueTrans; // which of the level's unique colour translations is its own
    uint8_t uniqueCorpse;
    uint8_t hitByMask; // a bit for each player who shares the experience
    uint8_t level;
    uint16_t experience;
    uint8_t toHit, minDamage, maxDamage;
    uint8_t toHit2, minDamage2, maxDamage2;
    uint8_t armourClass;
    Flags<MonsterResistance> resistance;
    SpeechId talkMessage;
    uint8_t leader;
    LeaderRelation leaderRelation;
    uint8_t packSize; // of a leader: the minions that are with it
    int8_t lightId;   // of a unique monster
    const char *name;
    MonsterType *type;
    const MonsterTemplate *templ;

    Point cell() const { return {x, y}; }
    Point futureCell() const { return {futureX, futureY}; }
    Point oldCell() const { return {oldX, oldY}; }
    Point enemyCell() const { return {enemyX, enemyY}; }
    Point lastEnemyCell() const { return {lastEnemyX, lastEnemyY}; }
    Point offset() const { return {offsetX, offsetY}; }
    void setCell(Point p) { x = p.x, y = p.y; }
    void setFutureCell(Point p) { futureX = p.x, futureY = p.y; }
    void setOldCell(Point p) { oldX = p.x, oldY = p.y; }
    void setEnemyCell(Point p) { enemyX = static_cast<uint8_t>(p.x), enemyY = static_cast<uint8_t>(p.y); }
    void setLastEnemyCell(Point p) { lastEnemyX = p.x, lastEnemyY = p.y; }
    void setOffset(Point p) { offsetX = p.x, offsetY = p.y; }

    // Sets the cell, the future cell and the old cell. `monsterMap` is the caller's to mark.
    void placeAt(Point p) { setCell(p), setFutureCell(p), setOldCell(p); }

    // While it stands: what it did before, and for how long it has stood.
    MonsterMode previousMode() const { return static_cast<MonsterMode>(modeVar1); }
    int ticksStood() const { return modeVar2; }

    // While it walks. The walk cell is the step for Walk, the cell left for Walk2, and the cell ahead for Walk3.
    Point sideCell() const { return {modeVar4, modeVar5}; } // from which a sideways step is drawn
    Point fineOffset() const { return {modeVar6, modeVar7}; }
    void setWalkCell(Point p) { modeVar1 = p.x, modeVar2 = p.y; }
    void setSideCell(Point p) { modeVar4 = p.x, modeVar5 = p.y; }
    void setFineOffset(Point p) { modeVar6 = p.x, modeVar7 = p.y; }
    int &framesWalked() { return modeVar8; }

    // While it shoots.
    MissileId missile() const { return static_cast<MissileId>(modeVar1); }
    void setMissile(MissileId id) { modeVar1 = ToInt(id); }
    int &shotDamage() { return modeVar2; }
    int &specialShotDamage() { return modeVar3; }
    int &breathTicks() { return modeVar2; }

    // In the modes of these names.
    int &delayTicks() { return modeVar2; }
    int &deathTicks() { return modeVar1; }
    int &healPerTick() { return modeVar1; }

    int index() const;
    MonsterKind kind() const { return type->kindId; }
    MonsterFamily family() const { return templ->family; }
    bool isUnique() const { return uniqueType != 0; }
    bool is(UniqueMonster unique) const { return uniqueType == ToInt(unique) + 1; }
    const UniqueMonsterTemplate &uniqueTemplate() const
    {
        return uniqueMonsterTemplates[static_cast<UniqueMonster>(uniqueType - 1)];
    }
    bool isDead() const { return hitPoints < OnePoint; }
    bool isParked() const { return cell() == GolemParkingCell; }
    bool hasSomethingToSay() const { return talkMessage != SpeechId{}; }

    // Dead, or an illusion weaver in flight, whom nothing touches.
    bool isOutOfReach() const
    {
        return isDead() || (kind() == MonsterKind::IllusionWeaver && goal == MonsterGoal::Retreat);
    }

    // Whether its routine is one of the quest monsters' that talk before they fight.
    bool isTalker() const;
};

extern std::array<Monster, MaxMonsters> monsters;

// Every slot number exactly once; the first `activeMonsterCount` are in use.
extern std::array<int, MaxMonsters> activeMonsterList;
extern int activeMonsterCount;

// Kills of each kind, by `MonsterKind`. Saved games hold more counters than there are kinds.
extern EnumArray<MonsterKind, int, 200> monsterKillCounts;

inline int Monster::index() const
{
    return static_cast<int>(this - monsters.data());
}

// The slots in use.
inline std::span<const int> ActiveMonsters()
{
    return {activeMonsterList.data(), static_cast<size_t>(activeMonsterCount)};
}

// The monster, after the fatal "<operation>: Invalid monster" check of its index.
Monster &CheckedMonster(int index, const char *operation);

// The same, and it must have a kind.
Monster &CheckedTypedMonster(int index, const char *operation);

// Empties the level's kinds and the pool, before a level is built.
void ResetMonsterTable();

// Takes the next free slot and sets it up, off `monsterMap`. Returns the slot, or -1 when the pool is full.
int AddMonsterOffMap(Direction direction, int typeIndex, Point cell);

// The same, and marks its cell.
int AddMonster(Direction direction, int typeIndex, Point cell);

// Gives a monster whose stored fields were restored its kind, its name and the frames of its mode.
void SyncMonsterAnim(int index);

// Stands a monster restored in mid-charge, whose missile is gone, on its cell.
void EndOrphanedCharge(int index);

} // namespace vrk
