// What the routines need of the table, for whoever tunes it.
#include <algorithm>

#include <gtest/gtest.h>

#include "world/monsters/monster_kind.h"

namespace vrk {
namespace {

bool IsOneOf(MonsterAi ai, std::initializer_list<MonsterAi> routines)
{
    return std::find(routines.begin(), routines.end(), ai) != routines.end();
}

TEST(MonsterTable, EveryKindHasTheFramesAndTheDamageThatItsRoutineUses)
{
    using enum MonsterAi;
    for (const MonsterTemplate &kind : monsterTemplates) {
        SCOPED_TRACE(kind.name);
        EXPECT_GE(kind.attackFrame, 1);
        EXPECT_LE(kind.attackFrame, kind.animFrameCounts[MonsterAnimId::Attack]);
        EXPECT_LE(kind.specialFrame, kind.animFrameCounts[MonsterAnimId::Special]);
        EXPECT_LE(kind.minDamage, kind.maxDamage);
        EXPECT_LE(kind.minDamage2, kind.maxDamage2);
        EXPECT_LE(kind.intelligence, MaxMonsterIntelligence);

        const bool heavyBlow = IsOneOf(kind.aiSlot, {RoundSpecial, Fat});
        const bool casts = IsOneOf(kind.aiSlot, {AcidRound, FireballRound, LightningRound, RR2, DarkLordRound});
        EXPECT_TRUE(kind.specialFrame > 0 || !(heavyBlow || casts));
        EXPECT_TRUE(kind.toHit2 > 0 || !heavyBlow);
        EXPECT_TRUE(kind.maxDamage2 > 0 || !IsOneOf(kind.aiSlot, {RoundSpecial, Fat, Rhino, Snake}));
        // The special animation of these plays as an attack, and must not strike.
        EXPECT_TRUE(kind.specialFrame == 0 || !IsOneOf(kind.aiSlot, {Scav, Garg}));
    }
}

TEST(MonsterTable, EachMageHasTheIntelligenceThatPicksHisOwnBolt)
{
    using enum MonsterKind;
    int intelligence = 0;
    for (const MonsterKind mage : {Counselor, Magistrate, Cabalist, Advocate})
        EXPECT_EQ(monsterTemplates[mage].intelligence, intelligence++);
}

} // namespace
} // namespace vrk
