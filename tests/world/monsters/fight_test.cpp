/*
 * Pits monsters against the hero, a golem or each other in the arena, and checks how they attack,
 * move, heal, keep together and die. Long bouts run through Watch, which ticks the game, heals the
 * hero and gathers what it saw in a Bout; other tests call the monster routines directly and then
 * look at the records. The monster table, the maps and the hero are global, so a test that needs
 * the level enters the arena first, and loops over several kinds clear it between rounds.
 */
#include <map>
#include <set>

#include "engine/random.h"
#include "port/audio.h"
#include "world/levels/corpses.h"
#include "world/monsters/ai.h"
#include "world/monsters/arena.h"
#include "world/monsters/combat.h"
#include "world/monsters/modes.h"
#include "world/monsters/movement.h"
#include "world/running_game.h"

namespace vrk {
namespace {

class FightTest : public ArenaTest {
protected:
    struct Bout {
        int wounds = 0; // ticks on which the hero was hurt
        // The most ticks in a row spent in one mode; an animation that starts again in the same
        // mode restarts the count.
        int longestMode = 0;
        std::set<MonsterMode> modes;
    };

    static void StandBeside(const Monster &monster)
    {
        // The first free neighbour wins. If all are taken, the hero stays where he was.
        for (const Direction side : AllDirections) {
            if (MonstPosOK(-1, monster.cell() + side))
                return PlaceHero(monster.cell() + side);
        }
    }

    // The hero takes it all, and steps back now and then so that there is ground to cover.
    // The bout goes on beyond its least length while the monster has not shown enough.
    template <class Test> static Bout Watch(Monster &monster, int leastTicks, Test isEnough)
    {
        // Limits only the wait for isEnough. The least length is run in any case, unless a stray
        // mark ends the bout.
        constexpr int Patience = 5000;
        Bout bout;
        int ticksInMode = 0;
        for (int tick = 0; tick < leastTicks || (tick < Patience && !isEnough(bout)); tick++) {
            // Always towards the middle, so the fight does not drift to the edge of the map: from
            // a monster on {62, 56} the hero goes to {57, 55}.
            const Point away = monster.cell() + Point{monster.x < Centre.x ? 5 : -5, monster.y < Centre.y ? 1 : -1};
            if (tick % 300 == 0 && MonstPosOK(-1, away))
                PlaceHero(away);
            // Ticks 200, 500, 800 and so on bring the hero within reach, for a monster that has
            // not closed the distance itself.
            if (tick % 300 == 200)
                StandBeside(monster);
            // Taken before the tick, to be compared with the state after it.
            const MonsterMode mode = monster.mode;
            const int frame = monster.animFrame;
            RunTicks(1);
            bout.wounds += IsHurt() ? 1 : 0;
            Heal();
            bout.modes.insert(monster.mode);
            // A frame that falls back to the start means a new round: going from 12 to 1 in an
            // attack is a second attack, not a longer one. Stand, Charge and Delay are left out,
            // so a monster stuck in one of them still runs up a long count.
            const bool repeated = mode != MonsterMode::Stand && monster.animFrame < frame && monster.animFrame <= 2
                                  && mode != MonsterMode::Charge && mode != MonsterMode::Delay;
            ticksInMode = monster.mode == mode && !repeated ? ticksInMode + 1 : 0;
            bout.longestMode = std::max(bout.longestMode, ticksInMode);
            // A stray mark stays, so that looking now and then finds it.
            if (tick % 100 == 99 && !GridMarksAreConsistent()) {
                ADD_FAILURE() << GridMarksAreConsistent().message() << " at tick " << tick;
                // The same mark would be found at every later look, so the first failure ends the
                // bout.
                break;
            }
        }
        return bout;
    }

    static Monster &SummonGolem(Point fromCentre)
    {
        CreateMissile(Centre, Centre + fromCentre, 0, MissileId::Golem, CasterKind::Player, 0, 0, 10);
        // The missile raises the golem in the first slot; the wait lasts until it has left its
        // parking cell and finished rising, so the caller gets one that is ready to act.
        EXPECT_TRUE(RunUntil([] { return !monsters[0].isParked() && monsters[0].mode != MonsterMode::SpecialStand; }));
        return monsters[0];
    }

    static void RemoveFromPlay(Monster &monster)
    {
        M_StartKill(monster.index(), myPlayerIndex);
        // The kill only starts the dying. The length is read after it, so that it is the length of
        // the death animation, and one more tick sees the monster off the list.
        RunTicks(monster.animLength + 1);
    }
};

TEST_F(FightTest, EveryKindThatCanAppearFightsInItsOwnWay)
{
    using enum MonsterMode;
    // The mode that shows a routine using its own way of fighting. A routine that is not listed is
    // expected to use the plain Attack.
    const std::map<MonsterAi, MonsterMode> signatures = {
        {MonsterAi::Fat, SpecialAttack},
        {MonsterAi::SkelBow, RangedAttack},
        {MonsterAi::Rhino, Charge},
        {MonsterAi::Archer, RangedAttack},
        {MonsterAi::FireballRound, RangedSpecialAttack},
        {MonsterAi::SkelKing, SpecialStand},
        {MonsterAi::Succubus, RangedAttack},
        {MonsterAi::Sneak, FadeIn},
        {MonsterAi::LightningRound, RangedSpecialAttack},
        {MonsterAi::AcidRound, RangedSpecialAttack},
        {MonsterAi::Snake, Charge},
        {MonsterAi::Counselor, FadeOut},
        {MonsterAi::RR2, RangedSpecialAttack},
        {MonsterAi::DarkLordRound, RangedSpecialAttack},
    };
    EnterArena();
    for (const MonsterKind kind : EnumValues<MonsterKind>()) {
        // These three are tried even when the availability table leaves them out.
        const bool boss =
            kind == MonsterKind::SkeletonKing || kind == MonsterKind::Butcher || kind == MonsterKind::DarkLord;
        if (!monsterAvailability[kind] && !boss)
            continue;
        SCOPED_TRACE(testing::Message() << monsterTemplates[kind].name << ", kind " << ToInt(kind));
        ClearArena();
        Monster &monster = Add(kind, {6, 0});
        const MonsterMode signature = signatures.contains(monster.aiSlot) ? signatures.at(monster.aiSlot) : Attack;
        const Bout bout = Watch(
            monster, 1500, [&](const Bout &soFar) { return soFar.wounds >= 3 && soFar.modes.contains(signature); });
        EXPECT_GE(bout.wounds, 3);
        EXPECT_TRUE(bout.modes.contains(signature));
        // Watch moves the hero about on a cycle of 300 ticks, so a monster that keeps one mode for
        // that long has let a whole cycle pass.
        EXPECT_LT(bout.longestMode, 300);
    }
}

TEST_F(FightTest, EveryUniqueThatDoesNotTalkFightsWithItsPack)
{
    EnterArena();
    for (const UniqueMonster unique : EnumValues<UniqueMonster>()) {
        const UniqueMonsterTemplate &row = uniqueMonsterTemplates[unique];
        // Those with something to say are passed over, as the hero never talks to them here.
        if (row.talkMessage != SpeechId{} || !monsterAvailability[row.kindId])
            continue;
        SCOPED_TRACE(row.name);
        ClearArena();
        // Watch follows the leader, but a wound from any member of the pack counts.
        const Bout bout = Watch(AddUnique(unique, 3), 300, [](const Bout &soFar) { return soFar.wounds > 0; });
        EXPECT_GE(bout.wounds, 1);
    }
}

// No level chooses them, but a set piece may name them.
TEST_F(FightTest, AFiremanDashesTakesShapeShootsAndDissolves)
{
    using enum MonsterMode;
    EnterArena();
    Monster &fireman = Add(MonsterKind::Incinerator, {5, 0});
    // Each wait starts where the last one ended, so the modes must come in this order, though
    // others may lie between. The second Charge shows that the round begins again after the
    // fading.
    for (const MonsterMode mode : {Charge, FadeIn, RangedAttack, FadeOut, Charge})
        ASSERT_TRUE(RunUntil([&] { return fireman.mode == mode; }, 200)) << ToInt(mode);
    EXPECT_TRUE(RunUntil(IsHurt));
}

TEST_F(FightTest, OnlyMagmaAndStormDemonsStrikeTwiceInASwing)
{
    using enum MonsterKind;
    EnterArena();
    // Blocking is off and toHit is raised below, so that the number of wounds equals the number of
    // blows.
    hero().canBlock = false;
    for (const auto &[kind, blows] : {std::pair{LavaLord, 2}, {DizStorm, 2}, {DizDeath, 1}, {Slayer, 1}}) {
        ClearArena();
        Monster &monster = Add(kind, {1, 0});
        monster.toHit = 200;
        M_BeginStand(monster.index(), monster.direction);
        // Begun by hand, and followed only to the last frame, so exactly one swing is counted.
        M_BeginAttack(monster.index());
        int wounds = 0;
        while (monster.animFrame < monster.animLength) {
            RunTicks(1);
            wounds += IsHurt() ? 1 : 0;
            // Healing after each tick lets a second blow in the same swing show as a new wound.
            Heal();
        }
        EXPECT_EQ(wounds, blows) << monster.name;
    }
}

TEST_F(FightTest, AGolemWalksOnThroughBlowsAndShoves)
{
    EnterArena();
    // Stands far off at {76, 76}; it is needed only as the source of a blow.
    const Monster &attacker = Add(MonsterKind::Overlord, {20, 20});
    Monster &golem = SummonGolem({4, 0});
    ASSERT_TRUE(RunUntil([&] { return IsWalking(golem.mode); }));
    const Point destination = golem.futureCell();
    M_Knockback(golem.index());
    // The damage is huge, so that it would stagger a monster that can be staggered.
    M_TakeHitFromPlr(golem.index(), myPlayerIndex, Tireless);
    M_TakeHitFromMonst(golem.index(), attacker.index(), Tireless);
    EXPECT_TRUE(IsWalking(golem.mode));
    EXPECT_EQ(golem.futureCell(), destination);
    // Being struck by the hero must not turn the golem against him.
    EXPECT_TRUE(golem.flags.has(MonsterFlag::EnemyIsMonster));
    EXPECT_TRUE(GridMarksAreConsistent());
}

TEST_F(FightTest, AGolemInABrawlKeepsTheMarksStraightAndEarnsItsOwnerExperience)
{
    EnterArena();
    Monster &golem = SummonGolem({2, 0});
    // Enough life to last through all 3000 ticks.
    golem.hitPoints = golem.maxHitPoints = Tireless;
    golem.level = 1; // Every blow is a heavy one.
    using enum MonsterKind;
    // The eight line up in one column, from {63, 52} to {63, 59}.
    int row = -4;
    for (const MonsterKind kind : {Blink, HornedDemon, CaveViper, NightClanBow, Stalker, Overlord, Gloom, BoneGasher})
        Add(kind, {7, row++});

    for (int tick = 0; tick < 3000; tick++) {
        RunTicks(1);
        Heal();
        // Looked at on every tick, unlike in Watch, so a failure names the moment the marks went
        // wrong.
        ASSERT_TRUE(GridMarksAreConsistent()) << "tick " << tick;
    }
    EXPECT_LT(golem.hitPoints, Tireless);
    // Eight were added, so a lower count means at least one was killed. The hero gives no orders,
    // and his experience therefore comes from the golem's kills.
    EXPECT_LT(activeMonsterCount, GolemSlots + 8);
    EXPECT_GT(hero().experience, 0);
}

TEST_F(FightTest, AGolemAtTheEdgeOfTheMapRousesItsPreyAndLooksNoFurther)
{
    EnterArena();
    Monster &golem = SummonGolem({2, 0});
    Monster &zombie = Add(MonsterKind::Zombie, {4, 0});
    // Clears only the cell the monster occupies, so it suits one that stands still, not one in
    // mid-step.
    const auto moveTo = [](Monster &monster, Point cell) {
        monsterMap[monster.cell()] = 0;
        monster.placeAt(cell);
        monsterMap[cell] = monster.index() + 1;
    };
    // One column from the edge: a search reaching two cells west would arrive at x = -1.
    moveTo(golem, {1, Centre.y});
    moveTo(zombie, {2, Centre.y});
    zombie.activity = 0;
    // The routine is called once by hand, without a tick, so the golem must be standing and its
    // enemy already chosen.
    M_BeginStand(golem.index(), golem.direction);
    golem.enemy = zombie.index();
    golem.flags.set(MonsterFlag::EnemyIsMonster);
    golem.flags.clear(MonsterFlag::NoEnemy);

    MAI_Golum(golem.index());
    EXPECT_EQ(golem.mode, MonsterMode::Attack);
    EXPECT_EQ(zombie.activity, FullyAlert);
}

TEST_F(FightTest, BeingHitOrKnockedBackInAnyStepLeavesNoStrayMark)
{
    EnterArena();
    for (const Direction step : AllDirections) {
        for (const Direction facing : AllDirections) {
            // Every pairing of step and facing starts from an empty floor, without loading the
            // kind again.
            RemoveAllButGolems();
            Monster &monster = Add(MonsterKind::Overlord, {20, 20});
            // The neighbours block some ways, so the knockback is also tried with cells taken.
            // Steps that are blocked from the start are skipped.
            for (const Direction side : {Direction::North, Direction::SouthWest, Direction::East})
                Add(MonsterKind::Overlord, Point{20, 20} + side);
            if (!DirOK(monster.index(), step))
                continue;
            M_WalkDir(monster.index(), step);
            monster.direction = facing; // The talking routines turn a monster that has set off.
            M_Knockback(monster.index());
            // Checked after the shove and again after the blow, so a failure shows which of the
            // two left the mark.
            ASSERT_TRUE(GridMarksAreConsistent());
            M_TakeHitFromPlr(monster.index(), myPlayerIndex, 20 * OnePoint);
            ASSERT_TRUE(GridMarksAreConsistent());
        }
    }
}

TEST_F(FightTest, TheDeadAreNotKnockedBackToLife)
{
    EnterArena();
    Monster &zombie = Add(MonsterKind::Zombie, {3, 3});
    // Comes after Add, so that the zombie's kind is already loaded when the table is made.
    InitCorpseTable();
    M_StartKill(zombie.index(), myPlayerIndex);
    // Shoved while still dying: this must neither stop the death nor move the body, which is
    // looked for on the cell where the zombie was killed.
    M_Knockback(zombie.index());
    RunTicks(30);
    EXPECT_EQ(activeMonsterCount, GolemSlots);
    EXPECT_EQ(CorpseIndexOf(corpseMap[Centre + Point{3, 3}]), zombie.type->corpseType);
    EXPECT_EQ(monsterKillCounts[MonsterKind::Zombie], 1);
}

// A skeleton has no special sound, yet rising plays it: the draw is made, and nothing more.
TEST_F(FightTest, ASkeletonRisesAsQuietlyWithSoundOnAsWithItOff)
{
    std::vector<int> draws;
    for (const bool heard : {false, true}) {
        EnterArena();
        // Set before ClearArena, so that the kinds are loaded again under this setting.
        audioOpened = heard;
        ClearArena();
        AddLevelMonsterType(MonsterKind::SkeletonAxe, PlacementFlags::Scatter);
        const int index = ReserveSkeleton();
        // Stops the test if no slot was given or if the index falls among the golems.
        ASSERT_GE(index, GolemSlots);
        // Both rounds start from the same seed just before the raising, so their draws can be
        // compared.
        SetSeed(1);
        ASSERT_TRUE(RaiseMonsterNear(index, Centre + Point{3, 0}));
        EXPECT_TRUE(RunUntil([&] { return monsters[index].mode != MonsterMode::SpecialStand; }, 100));
        draws.push_back(rngDrawCount);
    }
    EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(FightTest, AHitByAHighNumberedMonsterCreditsNoPlayer)
{
    EnterArena();
    Monster &victim = Add(MonsterKind::Overlord, {20, 20});
    // In a 32-bit mask index 32 lies one past the last bit; a shift that wrapped round would set
    // bit 0 and credit the first player.
    M_TakeHitFromMonst(victim.index(), 32, 0);
    EXPECT_EQ(victim.hitByMask, 0);
}

TEST_F(FightTest, APackNeverWaitsForAMemberThatIsGone)
{
    constexpr UniqueMonster Spineeater{30};
    EnterArena();
    Monster &leader = AddUnique(Spineeater, 4);
    // Far from the pack on the other side of the map, so that no fight disturbs the counts.
    PlaceHero({leader.x < Centre.x ? 94 : 17, 17});
    ASSERT_EQ(leader.packSize, 4);
    // The pack is spawned straight after its leader and takes the slots that follow his.
    Monster *minions = &leader + 1;

    M_StartKill(minions[0].index(), myPlayerIndex);
    // Turned to stone in the middle of dying; it must still be counted out, which takes the pack
    // from 4 to 3.
    minions[0].mode = MonsterMode::Stone;
    RunTicks(1);
    EXPECT_EQ(leader.packSize, 3) << "killed as stone";

    // Two are separated by hand, with the count lowered for each, from 3 to 1.
    for (Monster *strayed : {&minions[1], &minions[2]}) {
        strayed->leaderRelation = LeaderRelation::Separated;
        leader.packSize--;
    }
    // Nearly dead, so it goes off to heal. It was already counted out when it strayed, and the
    // pack must stay at 1 rather than lose it twice.
    minions[1].hitPoints = OnePoint;
    RunTicks(1);
    EXPECT_EQ(minions[1].goal, MonsterGoal::Healing);
    EXPECT_EQ(leader.packSize, 1) << "a strayed scavenger has gone to eat";

    RemoveFromPlay(leader);
    // The leader's death frees both the one that had strayed and the one still following.
    EXPECT_EQ(minions[2].leaderRelation, LeaderRelation::None);
    EXPECT_EQ(minions[3].leaderRelation, LeaderRelation::None);
}

TEST_F(FightTest, TheWoundedHealInTheirOwnWays)
{
    EnterArena();
    for (const MonsterKind kind : {MonsterKind::BoneGasher, MonsterKind::Gargoyle}) {
        ClearArena();
        Monster &monster = Add(kind, {2, 0});
        // A corpse laid by hand at {60, 57}, for a kind that heals by eating.
        corpseMap[Centre + Point{4, 1}] = 1;
        RunTicks(20);
        monster.hitPoints = monster.maxHitPoints / 3;
        monster.level = 0; // no regeneration
        // With regeneration off, a rise above a third has to come from the monster's own
        // behaviour; the attack that follows shows that it returns to the fight.
        EXPECT_TRUE(RunUntil([&] { return monster.hitPoints > monster.maxHitPoints / 3; })) << monster.name;
        EXPECT_TRUE(RunUntil([&] { return monster.mode == MonsterMode::Attack; })) << monster.name;
    }
}

TEST_F(FightTest, ImpsFleeFromADeathNearby)
{
    EnterArena();
    Monster &imp = Add(MonsterKind::FallenOneSpear, {3, 0});
    M_StartKill(Add(MonsterKind::Zombie, {1, 0}).index(), myPlayerIndex);
    // The imp starts at x = 59 and must reach 62, three cells further from the death, within 100
    // ticks.
    EXPECT_TRUE(RunUntil([&] { return imp.x >= Centre.x + 6; }, 100));
}

TEST_F(FightTest, AKnightFindsItsWayRoundAWall)
{
    EnterArena();
    Add(MonsterKind::BlackKnight, {4, 0});
    RunTicks(1);
    // Takes the first solid piece the loaded level offers, passing over entry 0.
    const int wall = static_cast<int>(std::find(pieceSolid.begin() + 1, pieceSolid.end(), true) - pieceSolid.begin());
    // Seven cells at x = 57, rows 53 to 59, close the straight way from the knight at {60, 56} to
    // the hero, leaving the ends open.
    for (const Point cell : PointsIn({Centre.x + 1, Centre.y - 3, 1, 7}))
        pieceMap[cell] = wall;
    EXPECT_TRUE(RunUntil(IsHurt, 400));
}

TEST_F(FightTest, TheLineBetweenTwoCellsIsTheSameFromEitherEndAndLeavesThemOut)
{
    // Static, so that the callback below can reach it without a capture.
    static std::vector<std::pair<int, int>> visited;
    const auto line = [](Point from, Point to) {
        visited.clear();
        // Returns true at each cell to keep the walk going to its end.
        LineWalkCheck([](int, Point cell) { return visited.emplace_back(cell.x, cell.y), true; }, -1, from, to);
        return visited;
    };
    using Cells = decltype(visited);
    EXPECT_EQ(line({0, 0}, {3, 1}), (Cells{{1, 0}, {2, 1}}));
    EXPECT_EQ(line({3, 1}, {0, 0}), (Cells{{1, 0}, {2, 1}}));
    EXPECT_EQ(line({5, 0}, {3, 4}), (Cells{{4, 1}, {4, 2}, {3, 3}}));
    // Neighbouring cells have nothing between them, so the callback is never called.
    EXPECT_EQ(line({0, 0}, {1, 1}), Cells{});
}

} // namespace
} // namespace vrk
