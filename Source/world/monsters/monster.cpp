/*
 * Fills the slots of the monster pool, and sets right those restored from a save. A new monster
 * takes the next free number of `activeMonsterList`; its slot is cleared, tied to one of the
 * level's kinds, given that kind's values, a rolled life and two seeds, and last of all scaled to
 * the difficulty. The draws come from the game's random sequence, so their number and order are
 * part of how a level is rebuilt. A restored monster needs only its pointers and frames again,
 * which `SyncMonsterAnim` supplies.
 */
#include "world/monsters/monster.h"

#include <algorithm>

#include "engine/random.h"
#include "port/fatal.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/modes.h"
#include "world/monsters/population.h"
#include "world/monsters/set_up.h"
#include "world/players/player.h"

namespace vrk {

std::array<Monster, MaxMonsters> monsters;
std::array<int, MaxMonsters> activeMonsterList;
int activeMonsterCount;
EnumArray<MonsterKind, int, 200> monsterKillCounts;

namespace {

struct DifficultyScale {
    int lifeFactor, lifeBonus; // the bonus is in 1/64 points
    int levelBonus;
    int factor; // of experience and damage
    int damageBonus;
    int toHitBonus;
    int armourBonus;
};

constexpr DifficultyScale NightmareScale = {3, 64, 15, 2, 4, 85, 50};
constexpr DifficultyScale HellScale = {4, 192, 30, 4, 6, 120, 80};
constexpr int ExperienceBonus = 1000;

// Gives the Nightmare scale on Normal too, so both callers leave early on Normal.
const DifficultyScale &CurrentScale()
{
    return gameDifficulty == Difficulty::Hell ? HellScale : NightmareScale;
}

// Works on the values fresh from the template: on Nightmare a to-hit of 10 becomes 95 and an
// armour of 5 becomes 55. A second call would add the bonuses again. Only Hell changes the
// resistances, and it replaces the whole set.
void ScaleSkillToDifficulty(Monster &monster)
{
    if (gameDifficulty == Difficulty::Normal)
        return;
    const DifficultyScale &scale = CurrentScale();
    monster.toHit = static_cast<uint8_t>(monster.toHit + scale.toHitBonus);
    monster.toHit2 = static_cast<uint8_t>(monster.toHit2 + scale.toHitBonus);
    monster.armourClass = static_cast<uint8_t>(monster.armourClass + scale.armourBonus);
    if (gameDifficulty == Difficulty::Hell)
        monster.resistance = monster.templ->hellResistance;
}

// Needs `typeIndex` and `uniqueType` to be right already: the first picks the kind, the second
// decides whose name is shown. For a new monster that means after `ForgetFormerOccupant`, or it
// could bear the name of the slot's former unique.
void LinkToType(Monster &monster)
{
    monster.type = &monsterTypes[monster.typeIndex];
    monster.templ = monster.type->templ;
    monster.name = monster.isUnique() ? monster.uniqueTemplate().name : monster.templ->name;
}

// Starts somewhere within the stand animation, so that a group does not breathe in step.
void StartStandingOutOfStep(Monster &monster)
{
    const MonsterAnim &stand = monster.type->anims[MonsterAnimId::Stand];
    monster.mode = MonsterMode::Stand;
    monster.animData = stand.dirFrames[monster.direction];
    monster.animDelay = stand.frameDelay;
    // With a delay of 4 the counter starts at 0 to 2; with 11 frames the next roll starts on frame
    // 1 to 10, never on the last.
    monster.animCounter = RandomBelow(stand.frameDelay - 1);
    monster.animLength = stand.frameCount;
    monster.animFrame = RandomBelow(stand.frameCount - 1) + 1;
}

void RollLife(Monster &monster)
{
    const MonsterType &type = *monster.type;
    // The final boss's life is fixed, but the level's sequence includes his roll.
    const int roll = RollBetween(type.hitPointsLow, type.hitPointsHigh);
    SetMonsterLife(monster, type.kindId == MonsterKind::DarkLord ? type.templ->maxHitPoints : roll);
}

// Overwrites the flags as a whole, so any flag that must differ from the template has to be set
// afterwards.
void CopyTemplate(Monster &monster, const MonsterTemplate &templ)
{
    monster.aiSlot = templ.aiSlot;
    monster.intelligence = templ.intelligence;
    monster.level = static_cast<uint8_t>(templ.monsterLevel);
    monster.experience = templ.experience;
    monster.toHit = templ.toHit;
    monster.minDamage = templ.minDamage;
    monster.maxDamage = templ.maxDamage;
    monster.toHit2 = templ.toHit2;
    monster.minDamage2 = templ.minDamage2;
    monster.maxDamage2 = templ.maxDamage2;
    monster.armourClass = templ.armourClass;
    monster.resistance = templ.resistance;
    monster.flags = templ.flags;
}

void ForgetFormerOccupant(Monster &monster)
{
    monster.goal = MonsterGoal::Normal;
    monster.goalVar1 = monster.goalVar2 = monster.goalVar3 = 0;
    monster.pathCount = 0;
    monster.uniqueType = 0;
    monster.activity = 0;
    monster.hitByMask = 0;
    monster.deleteFlag = false;
    monster.talkMessage = {};
    monster.leader = 0;
    monster.leaderRelation = LeaderRelation::None;
}

void PerchAsStatue(Monster &gargoyle)
{
    gargoyle.mode = MonsterMode::SpecialAttack;
    gargoyle.flags.set(MonsterFlag::AnimHeld);
    gargoyle.animFrame = 1;
    ShowFrames(gargoyle, MonsterAnimId::Special, gargoyle.direction);
}

MonsterAnimId AnimationOf(const Monster &monster)
{
    using enum MonsterMode;
    switch (monster.mode) {
    case Walk:
    case Walk2:
    case Walk3:
        return MonsterAnimId::Walk;
    case Attack:
    case RangedAttack:
    case Charge:
        return MonsterAnimId::Attack;
    case GotHit:
        return MonsterAnimId::GotHit;
    case Death:
        return MonsterAnimId::Death;
    case SpecialAttack:
    case FadeIn:
    case FadeOut:
    case SpecialStand:
    case RangedSpecialAttack:
    case Heal:
        return MonsterAnimId::Special;
    default:
        return StandAnimationOf(monster);
    }
}

} // namespace

bool Monster::isTalker() const
{
    using enum MonsterAi;
    return aiSlot == Ruvizev || aiSlot == Vozo || aiSlot == Vevaduvez || aiSlot == Rodivur || aiSlot == RodivurHelp
           || aiSlot == Rozivurer || aiSlot == Warlord;
}

Monster &CheckedMonster(int index, const char *operation)
{
    if (index < 0 || index >= MaxMonsters)
        FatalError("%s: Invalid monster %d", operation, index);
    return monsters[index];
}

Monster &CheckedTypedMonster(int index, const char *operation)
{
    Monster &monster = CheckedMonster(index, operation);
    if (monster.type == nullptr)
        FatalError("%s: Monster %d \"%s\" MType NULL", operation, index, monster.name);
    return monster;
}

void ResetMonsterTable()
{
    FreeMonsterTypes();
    uniqueTransCount = 0;
    levelMonsterTarget = MaxMonsters;
    activeMonsterCount = 0;
    for (int i = 0; i < MaxMonsters; i++) {
        Monster &monster = monsters[i];
        monster = {};
        monster.name = "Invalid Monster";
        monster.direction = RandomDirection();
        monster.enemy = RandomBelow(playersInGame);
        monster.setEnemyCell(players[monster.enemy].futureCell());
        // In a fresh pool the slots are handed out in number order, so the first four taken are
        // those of the golems.
        activeMonsterList[i] = i;
    }
}

// Single player halves the life, but not below one point: 7 points are 448 parts and become 224,
// while 1 point stays at 64, as `isDead` counts anything less as dead.
void SetMonsterLife(Monster &monster, int points)
{
    const int life = points * OnePoint;
    monster.maxHitPoints = IsSinglePlayer() ? std::max(life / 2, OnePoint) : life;
    monster.hitPoints = monster.maxHitPoints;
}

// Scales the life that is already halved for single player: 224 parts become 3 * 224 + 64 = 736 on
// Nightmare, or 11.5 points. Experience of 54 becomes 2 * 1054 = 2108, and damage of 2 to 5
// becomes 8 to 14.
void ScaleStrengthToDifficulty(Monster &monster)
{
    if (gameDifficulty == Difficulty::Normal)
        return;
    const DifficultyScale &scale = CurrentScale();
    monster.maxHitPoints = scale.lifeFactor * monster.maxHitPoints + scale.lifeBonus;
    monster.hitPoints = monster.maxHitPoints;
    monster.level = static_cast<uint8_t>(monster.level + scale.levelBonus);
    monster.experience = static_cast<uint16_t>(scale.factor * (monster.experience + ExperienceBonus));
    for (uint8_t *damage : {&monster.minDamage, &monster.maxDamage, &monster.minDamage2, &monster.maxDamage2})
        *damage = static_cast<uint8_t>(scale.factor * *damage + scale.damageBonus);
}

namespace {

// Makes a slot a monster of one of the level's kinds. The active list and `monsterMap` are the caller's.
void SetupMonster(int index, Direction direction, int typeIndex, Point cell)
{
    Monster &monster = monsters[index];
    ForgetFormerOccupant(monster);
    monster.typeIndex = typeIndex;
    monster.direction = direction;
    monster.placeAt(cell);
    LinkToType(monster);
    CopyTemplate(monster, *monster.templ);

    StartStandingOutOfStep(monster);
    RollLife(monster);
    monster.dropSeed = NextSeed();
    monster.aiSeed = NextSeed();

    // Comes after the template's flags and the standing pose, either of which would undo the
    // perch.
    if (monster.aiSlot == MonsterAi::Garg)
        PerchAsStatue(monster);
    ScaleStrengthToDifficulty(monster);
    ScaleSkillToDifficulty(monster);
}

} // namespace

int AddMonsterOffMap(Direction direction, int typeIndex, Point cell)
{
    // A full pool is left untouched, and the caller must be ready for -1.
    if (activeMonsterCount == MaxMonsters)
        return -1;
    const int index = activeMonsterList[activeMonsterCount++];
    SetupMonster(index, direction, typeIndex, cell);
    return index;
}

int AddMonster(Direction direction, int typeIndex, Point cell)
{
    const int index = AddMonsterOffMap(direction, typeIndex, cell);
    if (index >= 0)
        OccupyCell(monsters[index], cell);
    return index;
}

void SyncMonsterAnim(int index)
{
    Monster &monster = CheckedMonster(index, "SyncMonsterAnim");
    LinkToType(monster);
    const MonsterAnimId anim = AnimationOf(monster);
    ShowFrames(monster, anim, monster.direction);
    // These two modes keep whatever animation they interrupted, and which one that was is not stored.
    if (monster.mode == MonsterMode::Charge || monster.mode == MonsterMode::Stone) {
        // The stored frame may lie beyond the end of the animation chosen here, so it starts over
        // with that one's length.
        monster.animLength = monster.type->anims[anim].frameCount;
        monster.animFrame = 1;
    }
}

void EndOrphanedCharge(int index)
{
    Monster &monster = monsters[index];
    if (monster.mode != MonsterMode::Charge)
        return;
    M_BeginStand(index, monster.direction);
    OccupyCell(monster, monster.cell());
}

} // namespace vrk
