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

TEST(MonsterTable, FamiliesKeepTheTraitsThatOtherRulesReadOffThem)
{
    using enum MonsterFamily;
    for (const MonsterKind kind : EnumValues<MonsterKind>()) {
        const MonsterTemplate &templ = monsterTemplates[kind];
        SCOPED_TRACE(templ.name);
        // Only the stand and the special animation may be slow: a blow on a slow frame would land twice.
        for (const MonsterAnimId id : {MonsterAnimId::Walk, MonsterAnimId::Attack, MonsterAnimId::GotHit})
            EXPECT_LE(templ.animDelays[id], 1);
        EXPECT_TRUE(templ.animDelays[MonsterAnimId::Special] <= 1 || templ.specialFrame == 0);
        if (templ.family == Zombie || IsSkeleton(kind)) {
            EXPECT_EQ(templ.monsterClass, MonsterClass::Undead);
        }
        // The second blow of these families lands on a frame of its own.
        if (templ.family == MagmaDemon) {
            EXPECT_NE(templ.attackFrame, 9);
        }
        if (templ.family == StormDemon) {
            EXPECT_NE(templ.attackFrame, 13);
        }
    }
    for (MonsterKind kind = MonsterKind{}; ToInt(kind) + 1 < ToInt(MonsterKind::Count);) {
        const MonsterKind next = static_cast<MonsterKind>(ToInt(kind) + 1);
        if (FamilyOf(next) == FamilyOf(kind)) {
            EXPECT_LE(monsterTemplates[kind].intelligence, monsterTemplates[next].intelligence)
                << monsterTemplates[next].name;
        }
        kind = next;
    }
    EXPECT_EQ(monsterTemplates[MonsterKind::DarkLord].intelligence, MaxMonsterIntelligence);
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
