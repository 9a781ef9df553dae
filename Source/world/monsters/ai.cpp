/*
 * Maps each kind of monster AI to its routine and finds a way round obstacles for monsters that
 * cannot walk straight at their enemy. MAI_Path counts blocked decisions in pathCount and, once
 * there are enough, has FollowPath search a route and take its first step. A true result means the
 * decision is spent, and the calling routine should not make another.
 */
#include "world/monsters/ai.h"

#include "world/monsters/ai_routines.h"
#include "world/objects/object.h"
#include "world/players/path.h"

namespace vrk {
namespace {

bool MayTakeDetour(const Monster &monster)
{
    const bool advancing = monster.goal == MonsterGoal::Normal || monster.goal == MonsterGoal::Circling
                           || monster.goal == MonsterGoal::Frenzy;
    return IsReadyToAct(monster) && advancing && !monster.isParked();
}

bool FollowPath(Monster &monster)
{
    const CellTest canStand = monster.flags.has(MonsterFlag::OpensDoors) ? MonstPathPosOK : MonstPosOK;
    WalkPath steps;
    if (SearchPath(canStand, monster.index(), monster.cell(), monster.enemyCell(), steps) == 0)
        return false;
    M_WalkToward(monster, PathStepDirection(steps[0]));
    return true;
}

} // namespace

// The entries are matched to MonsterAi by position, so both lists must change together.
const EnumArray<MonsterAi, MonsterAiRoutine> monsterAiTable = {
    MAI_Zombie,   MAI_Fat,         MAI_SkelSd,         MAI_SkelBow,  MAI_Scav,      MAI_Rhino,     MAI_RoundSpecial,
    MAI_Archer,   MAI_Fallen,      MAI_FireballRound,  MAI_SkelKing, MAI_Bat,       MAI_Garg,      MAI_Cleaver,
    MAI_Succubus, MAI_Sneak,       MAI_LightningRound, MAI_Fireman,  MAI_Ruvizev,   MAI_AcidRound, MAI_AcidRanged,
    MAI_Golum,    MAI_Vozo,        MAI_Vevaduvez,      MAI_Snake,    MAI_Counselor, MAI_RR2,       MAI_DarkLordRound,
    MAI_Rodivur,  MAI_RodivurHelp, MAI_Rozivurer,      MAI_Warlord,
};

bool MAI_Path(int index)
{
    Monster &monster = CheckedMonster(index, "MAI_Path");
    const bool golem = monster.kind() == MonsterKind::Golem;
    if (!golem && !MayTakeDetour(monster))
        return false;

    const bool committed = monster.pathCount >= DetourStart && monster.pathCount < DetourEnd;
    if (committed || !LineWalkCheck(MonstLinePosOK, index, monster.cell(), monster.enemyCell())) {
        if (monster.flags.has(MonsterFlag::OpensDoors))
            OpenDoorsNearMonster(index);
        // Starting from 0, four blocked calls return false and the fifth raises the count to 5 and
        // searches. At 5, 6 and 7 the search goes on even if the line has cleared; from 8 on it
        // needs a blocked line again.
        if (++monster.pathCount < DetourStart)
            return false;
        if (FollowPath(monster))
            return true;
    }
    // A golem keeps its count, which Roam winds back instead.
    if (!golem)
        monster.pathCount = 0;
    return false;
}

} // namespace vrk
