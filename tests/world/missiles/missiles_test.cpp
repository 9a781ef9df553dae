/*
 * Plays missiles against the hero, monsters, objects and walls, and checks that they strike, end,
 * and give back their lights. MissileTest launches them in the empty arena, from a monster or from
 * the hero, and steps the missiles alone. A group of its tests damages copies of live missiles and
 * hands them to RelinkLoadedMissile, which has to accept what a game can save and refuse what
 * would later go out of range. MissileGameTest keeps the real level and runs whole game ticks, for
 * portals between levels and for a save and load with spells under way.
 */
#include <algorithm>
#include <functional>

#include "arena.h"
#include "engine/random.h"
#include "saves/saved_game.h"
#include "world/levels/portals.h"
#include "world/missiles/missile_kinds.h"
#include "world/missiles/procedures.h"
#include "world/missiles/strike.h"
#include "world/players/player_grid.h"
#include "world/players/player_walk.h"

namespace vrk {
namespace {

class MissileTest : public ArenaTest {
protected:
    // The missile starts at the caster's cell with the caster's facing, and carries the monster's
    // number as its caster. The result is the slot in missiles, or a negative number if none was
    // made.
    static int Fire(MissileId kind, const Monster &caster, Point target, int damage = 4)
    {
        return CreateMissile(caster.cell(), target, caster.direction, kind, CasterKind::Monster, caster.index(), damage,
                             0);
    }

    // Damage and level are left at 0 here, and the caster number is a player's, not a monster's.
    static int Shoot(MissileId kind, Point target)
    {
        return CreateMissile(hero().cell(), target, 0, kind, CasterKind::Player, myPlayerIndex, 0, 0);
    }

    // The kinds that somebody may cast.
    static std::vector<MissileId> CastKinds()
    {
        std::vector<MissileId> kinds;
        // The procedure table says who may cast a kind, so a new kind joins the tests that use
        // this list by its table entry alone.
        for (const MissileId kind : EnumValues<MissileId>()) {
            if (missileProcedures[kind].casters != Casters::Nobody)
                kinds.push_back(kind);
        }
        return kinds;
    }

    // A kind that monsters alone cast comes from the monster; any other from the hero, at the monster.
    static int FireAsItsCasterWould(MissileId kind, const Monster &monster)
    {
        if (missileProcedures[kind].casters == Casters::Monsters)
            return Fire(kind, monster, Middle);
        return Shoot(kind, monster.cell());
    }

    static void RemoveAllMissiles()
    {
        // Each removal changes the list, so the loop takes the first entry again and again instead
        // of walking through it.
        while (activeMissileCount > 0)
            RemoveMissile(activeMissiles[0], 0);
    }

    static int HitsInAThousand(const std::function<bool()> &attempt)
    {
        int hits = 0;
        for (int i = 0; i < 1000; i++) {
            // Life and stance are restored before each attempt. Otherwise wounds would add up over
            // a thousand tries, and a hero still staggering from one hit would meet the next in
            // another mode.
            Refresh();
            hero().mode = PlayerMode::Stand;
            hits += attempt() ? 1 : 0;
        }
        return hits;
    }
};

TEST_F(MissileTest, TheListsKeepTheOrderThatSavedGamesRelyOn)
{
    // A new missile takes the first free slot, and the last free one moves into its place: slot 0
    // goes first, then 124, then 123.
    for (const int expected : {0, 124, 123})
        EXPECT_EQ(Shoot(MissileId::Arrow, {60, 60}), expected);
    missiles[0].deleteFlag = true;
    // The tick removes the flagged missile, and the last in the list fills its gap, so 0, 124, 123
    // becomes 123, 124.
    RunMissiles(1);
    EXPECT_EQ(std::vector(LiveMissiles().begin(), LiveMissiles().end()), (std::vector{123, 124}));

    while (activeMissileCount < MaxMissiles)
        ASSERT_GE(Shoot(MissileId::Arrow, {60, 60}), 0);
    // With all slots taken, a launch reports -1 and must not overwrite a live missile.
    EXPECT_EQ(Shoot(MissileId::Arrow, {60, 60}), -1);
}

TEST_F(MissileTest, WhatMonstersAndTrapsFireHurtsTheHeroAndEnds)
{
    using enum MissileId;
    Monster &caster = AddDummy(Middle + Point{3, 0});
    caster.level = 60; // never misses
    caster.toHit = 200;
    // Taken before the first shot, so that a light which some missile fails to give back shows at
    // the end.
    const int lights = lightCount;
    for (const MissileId kind : {Arrow, Firebolt, Fireball, LightningHead, ThinLightningHead, MagmaBall, BloodStar,
                                 Inferno, MonsterBolt, AcidBolt, FirePillars}) {
        // Life is filled up for each kind, so a wound from an earlier kind cannot pass for one
        // from this kind.
        Refresh();
        Fire(kind, caster, Middle);
        EXPECT_GT(RunMissilesOut(), 0) << ToInt(kind);
        EXPECT_LT(hero().hitPoints, Plenty) << ToInt(kind);
    }
    for (const MissileId kind : {Arrow, Firebolt, LightningHead, FireArrow, Nova}) {
        Refresh();
        // A trap's shot may miss, so the wound is looked for after twelve of them, while each
        // single shot must come to an end.
        for (int shot = 0; shot < 12; shot++) {
            // TrapCaster stands where a monster's number would, so code that handles the hit must
            // not look up a monster with it.
            CreateMissile(Middle - Point{0, 3}, Middle, 0, kind, CasterKind::Monster, TrapCaster, 0, 0);
            EXPECT_GT(RunMissilesOut(), 0) << ToInt(kind);
        }
        EXPECT_LT(hero().hitPoints, Plenty) << ToInt(kind);
    }
    RunMissiles(1);
    EXPECT_EQ(lightCount, lights);
}

// A saved monster may name any missile that monsters can shoot; none of them reads a player by the monster's number.
TEST_F(MissileTest, AMonsterMayShootWhatAnyoneCanAndItComesToAnEnd)
{
    Monster &caster = AddDummy(Middle + Point{3, 0});
    // The caster's number lies beyond the last player, so a procedure that took it for a player's
    // would read past the players.
    ASSERT_GE(caster.index(), MaxPlayers);
    for (const MissileId kind : EnumValues<MissileId>()) {
        // A red portal stays until it is used, and a pillar of fire burns as long as its frames, which only the
        // kinds that raise one load.
        if (missileProcedures[kind].casters != Casters::Anyone || kind == MissileId::RedPortal
            || kind == MissileId::FirePillar)
            continue;
        Refresh();
        Fire(kind, caster, Middle);
        // Zero ticks are fine, for a kind may find nothing to do; a missile that never ends gives
        // -1 and fails.
        EXPECT_GE(RunMissilesOut(), 0) << ToInt(kind);
    }
}

TEST_F(MissileTest, EveryKindCanBeSavedAtEveryTickOfItsLife)
{
    Monster &monster = AddDummy(Middle + Point{3, 3});
    for (const MissileId kind : CastKinds()) {
        Refresh();
        FireAsItsCasterWould(kind, monster);
        // Some kinds last until something ends them, so the watch stops after 300 ticks and the
        // rest is cleared away below.
        for (int tick = 0; tick < 300 && activeMissileCount > 0; tick++) {
            for (const int index : LiveMissiles()) {
                Missile loaded = missiles[index];
                // The link to the frames is emptied in a copy, and relinking has to find the same
                // frames again from the other fields. The live missile is left as it is and flies
                // on.
                loaded.animData = {};
                ASSERT_TRUE(RelinkLoadedMissile(loaded)) << ToInt(kind) << " at tick " << tick;
                ASSERT_EQ(loaded.animData, missiles[index].animData) << ToInt(kind);
            }
            RunMissiles(1);
        }
        RemoveAllMissiles();
        RunMissiles(1);
        // Some kinds move the hero, so he goes back to the middle before the next one.
        PlaceHero(Middle);
    }
}

TEST_F(MissileTest, ALoadedMissileThatWouldIndexOutOfRangeIsRefused)
{
    // A copy of a sound missile, so that each row below differs from it in the damaged fields
    // alone and the refusal can have no other cause.
    const Missile bolt = missiles[Shoot(MissileId::Firebolt, {60, 60})];
    // Most rows put a field at the first value past its range: directions run from 0 to 15, so 16
    // is refused, and casters are measured against players or monsters by their kind. The last row
    // holds a velocity that would overflow as soon as it was added to a travel above zero.
    void (*const damages[])(Missile &) = {
        [](Missile &m) { m.kind = MissileId::Count; },
        [](Missile &m) { m.kind = MissileId::DoomSerpents; },
        [](Missile &m) { m.spriteId = MissileSpriteId::Count; },
        [](Missile &m) { m.direction = 16; },
        [](Missile &m) { m.casterIndex = MaxPlayers; },
        [](Missile &m) { m.casterKind = CasterKind::Monster, m.casterIndex = MaxMonsters; },
        [](Missile &m) { m.lightId = MaxLights; },
        [](Missile &m) { m.kind = MissileId::StoneCurse, m.var1 = 0, m.var2 = MaxMonsters; },
        [](Missile &m) { m.kind = MissileId::Teleport, m.x = MapSize; },
        [](Missile &m) { m.xVelocity = INT32_MAX; },
    };
    for (const auto &damage : damages) {
        Missile missile = bolt;
        damage(missile);
        // The message prints the row's place in the table, counted from 0.
        EXPECT_FALSE(RelinkLoadedMissile(missile)) << &damage - damages;
    }
}

// A counter that every tick counts down or up must stay within what a load takes until the missile ends, or the game
// saved after a few ticks would not load.
TEST_F(MissileTest, ALoadedCounterThatTicksWouldCarryOutOfBoundsIsRefused)
{
    // The limit applies to where a counter will end, not to where it stands. An arrow's distance
    // grows by one a tick for the rest of its range: with a range of 200, a distance of 3897 would
    // end at 4097, one above 4096. At range 0 there is still one tick to come, so 4096 itself is
    // too much. A wave that stands still never leaves the map, so its age has no end.
    const std::pair<MissileId, void (*)(Missile &)> rows[] = {
        {MissileId::ChargedBolt, [](Missile &spark) { spark.var3 = -1; }},
        {MissileId::InfernoFlame, [](Missile &flame) { flame.var2 = flame.range - (1 << 24) - 1; }},
        {MissileId::Arrow, [](Missile &arrow) { arrow.distance = (1 << 12) - arrow.range + 1; }},
        {MissileId::FireArrow, [](Missile &arrow) { arrow.distance = (1 << 12) - arrow.range + 1; }},
        {MissileId::Arrow, [](Missile &arrow) { arrow.distance = 1 << 12, arrow.range = 0; }},
        {MissileId::FlameWaveSegment, [](Missile &flame) { flame.var1 = 1 << 24; }},
        // A wave flies on until it leaves the map at the latest, and its age with it.
        {MissileId::FlameWaveSegment, [](Missile &flame) { flame.var1 = 1 << 23; }},
        {MissileId::FlameWaveSegment, [](Missile &flame) { flame.xVelocity = flame.yVelocity = 0; }},
    };
    for (const auto &[kind, damage] : rows) {
        const int index = Shoot(kind, {60, 60});
        ASSERT_GE(index, 0) << ToInt(kind);
        Missile missile = missiles[index];
        // The missile has to load before it is damaged, or the refusal after it would prove
        // nothing.
        EXPECT_TRUE(RelinkLoadedMissile(missile)) << ToInt(kind);
        damage(missile);
        EXPECT_FALSE(RelinkLoadedMissile(missile)) << ToInt(kind);
    }
}

// A missile whose ticks turn it to another file of its sprite, or give it another sprite at the file that it is at,
// must hold a sprite that has those files. With another kind's, such as a flame or a portal with a sprite of one file,
// it loads, and its first ticks turn it to a file that the sprite lacks.
TEST_F(MissileTest, ALoadedMissileWithASpriteThatItsTicksCannotTakeIsRefused)
{
    using enum MissileId;
    struct Row {
        MissileId kind;
        MissileSpriteId sprite;
        int direction;
        bool loads;
    };
    // The sprite named here replaces the kind's own, and direction selects the file within it.
    // Rows that must load show that the check asks what the coming ticks need, and does not simply
    // insist on the usual sprite.
    const Row rows[] = {
        {FireWallSegment, MissileSpriteId::Etherealize, 0, false},
        {FlameWaveSegment, MissileSpriteId::Etherealize, 0, false},
        {FixedFireSegment, MissileSpriteId::Etherealize, 0, false},
        {TownPortal, MissileSpriteId::Arrow, 0, false},
        {RedPortal, MissileSpriteId::Arrow, 0, false},
        {Guardian, MissileSpriteId::Arrow, 0, false},
        {AcidPuddle, MissileSpriteId::Arrow, 0, false},
        {BoneSpirit, MissileSpriteId::Arrow, 0, false},
        {Elemental, MissileSpriteId::Arrow, 0, false},
        {Elemental, MissileSpriteId::BigExplosion, 0, true}, // once it has burst, it turns no more
        {StoneCurse, MissileSpriteId::None, 1, false},       // the shards have one file
        {StoneCurse, MissileSpriteId::Shatter, 0, true},
    };
    const Missile bolt = missiles[Shoot(Firebolt, {60, 60})];
    for (const Row &row : rows) {
        Missile missile = bolt;
        missile.kind = row.kind;
        missile.var1 = missile.var2 = 0; // where a curse keeps its monster and that one's mode
        // The bolt was the hero's, and a kind that monsters alone cast needs a monster as its
        // caster to load at all.
        if (missileProcedures[row.kind].casters == Casters::Monsters)
            missile.casterKind = CasterKind::Monster;
        missile.spriteId = missileKinds[row.kind].spriteId;
        missile.direction = 0;
        // With its own sprite each kind loads, so the second answer depends on the sprite and
        // direction of the row.
        EXPECT_TRUE(RelinkLoadedMissile(missile)) << ToInt(row.kind);
        missile.spriteId = row.sprite;
        missile.direction = row.direction;
        EXPECT_EQ(RelinkLoadedMissile(missile), row.loads) << ToInt(row.kind) << " " << ToInt(row.sprite);
    }
}

// Healing, the cursor spells and the like are gone the moment they are made; a stored game can still hold one.
TEST_F(MissileTest, AKindThatEndsAtOnceAlsoEndsWhenASavedGameBringsItBack)
{
    Monster &monster = AddDummy(Middle + Point{3, 3});
    for (const MissileId kind : CastKinds()) {
        RemoveAllMissiles();
        PlaceHero(Middle);
        Refresh();
        const int index = FireAsItsCasterWould(kind, monster);
        // Kinds that live on, or that could not be made, are no concern of this test; the flag set
        // at creation marks those that end at once.
        if (index < 0 || !missiles[index].deleteFlag)
            continue;
        // Only the stored one is kept: the pillars that a set-up raises burn on without frames of their own.
        for (int position = activeMissileCount - 1; position >= 0; position--) {
            if (activeMissiles[position] != index)
                RemoveMissile(activeMissiles[position], position);
        }
        missiles[index].deleteFlag = false; // as a stored game may hold it
        ASSERT_TRUE(RelinkLoadedMissile(missiles[index])) << ToInt(kind);
        // Without its flag the missile has to be ended by its own tick, or it would stay in the
        // loaded game for ever.
        EXPECT_GE(RunMissilesOut(), 0) << ToInt(kind);
    }
}

TEST_F(MissileTest, ResistanceQuartersTheDamageAndImmunityStopsIt)
{
    using enum MonsterResistance;
    Monster &dummy = AddDummy({60, 60});
    // Stone cannot be missed, so the damage depends on resistance alone.
    dummy.mode = MonsterMode::Stone;
    const auto damageTo = [&](Flags<MonsterResistance> resistance, MissileId kind, bool byTrap = false) {
        dummy.resistance = resistance;
        dummy.hitPoints = Plenty;
        // Equal minimum and maximum take chance out of the damage: 8 points in full, 8 / 4 = 2
        // when resisted, none when immune.
        const Strike strike = {kind, {8, 8}, 0};
        byTrap ? TrapMissileHitsMonster(dummy.index(), strike)
               : PlayerMissileHitsMonster(myPlayerIndex, dummy.index(), strike);
        return (Plenty - dummy.hitPoints) / OnePoint;
    };
    EXPECT_EQ(damageTo(ResistLightning, MissileId::Firebolt), 8);
    EXPECT_EQ(damageTo(ResistFire, MissileId::Firebolt), 2);
    EXPECT_EQ(damageTo(ImmuneFire, MissileId::Firebolt), 0);
    EXPECT_EQ(damageTo(ImmuneAcid, MissileId::AcidBolt), 0);
    // A trap's acid takes no notice of immunity, so the same strike costs the full 8 points.
    EXPECT_EQ(damageTo(ImmuneAcid, MissileId::AcidBolt, true), 8);
    EXPECT_EQ(dummy.mode, MonsterMode::Stone);

    // A holy bolt works on the undead and not on an animal. A thousand attempts without a hit rule
    // out that one merely missed.
    const Monster &animal = AddDummy({62, 62}, MonsterKind::Scavenger);
    EXPECT_EQ(HitsInAThousand([&] {
                  return PlayerMissileHitsMonster(0, animal.index(), {MissileId::HolyBolt, {0, 0}, 0});
              }),
              0);
}

TEST_F(MissileTest, AnElementalArrowsShaftIgnoresImmunityButItsBurstDoesNot)
{
    Monster &dummy = AddDummy(Middle + Point{3, 0});
    dummy.mode = MonsterMode::Stone;
    // Immunity to fire separates the two parts of the shot: 5 points from the shaft, which count,
    // and 100 from the fire, which must not.
    dummy.resistance = MonsterResistance::ImmuneFire;
    hero().itemMinDamage = hero().itemMaxDamage = 5;
    hero().itemFireHitMin = hero().itemFireHitMax = 100;
    hero().damageModifier = 0;
    Shoot(MissileId::FireArrow, dummy.cell());
    // A burst is also set off directly on the monster, so the fire is tried even apart from the
    // arrow.
    CreateWeaponElementHit(dummy.cell(), WeaponElement::Fire, myPlayerIndex);
    RunMissilesOut();
    EXPECT_EQ(Plenty - dummy.hitPoints, 5 * OnePoint);

    hero().itemLightningHitMin = hero().itemLightningHitMax = 7;
    CreateWeaponElementHit(dummy.cell(), WeaponElement::Lightning, myPlayerIndex);
    RunMissilesOut();
    // The monster is not immune to lightning, so 7 points join the 5 lost before, and 12 are gone
    // in all.
    EXPECT_EQ(Plenty - dummy.hitPoints, 12 * OnePoint);
}

TEST_F(MissileTest, AHeroWhoResistsDoesNotBlock)
{
    Monster &caster = AddDummy({60, 60});
    caster.level = 60;
    hero().canBlock = true;
    hero().dexterity = 250;
    // The strike does exactly 40 whole points, so what resistance leaves of it can be checked to
    // the point.
    const Strike bolt = {MissileId::Firebolt, {40, 40, DamageUnit::WholePoints}, 0};

    // A blocked missile still counts as a hit to the caller, although it costs no life.
    ASSERT_TRUE(MissileHitsPlayer(myPlayerIndex, caster.index(), bolt, DeathLoot::WornItems));
    EXPECT_EQ(hero().mode, PlayerMode::Block);
    EXPECT_EQ(hero().hitPoints, Plenty);

    hero().mode = PlayerMode::Stand;
    // Block chance and dexterity are unchanged, so resistance alone makes the difference: 75
    // percent off 40 leaves 10, and the hero does not raise his shield.
    hero().fireResist = 75;
    ASSERT_TRUE(MissileHitsPlayer(myPlayerIndex, caster.index(), bolt, DeathLoot::WornItems));
    EXPECT_EQ(hero().mode, PlayerMode::Stand);
    EXPECT_EQ((Plenty - hero().hitPoints) / OnePoint, 10);
}

TEST_F(MissileTest, NoArmourIsProofAgainstTheDeepestLevels)
{
    const Monster &archer = AddDummy({60, 60});
    // So much armour pushes the ordinary chance to hit below the least chance that the level
    // grants, and that floor is then what the test measures.
    hero().itemArmour = 500;
    const auto shoot = [&] {
        return MissileHitsPlayer(0, archer.index(), {MissileId::Arrow, {1, 1}, 0}, DeathLoot::WornItems);
    };
    // At level 16 the floor is 30 percent, so about 300 of 1000 arrows must hit; the margin of 40
    // allows for chance.
    for (const auto &[level, percent] : {std::pair{13, 10}, {14, 20}, {16, 30}}) {
        currentLevel = level;
        EXPECT_NEAR(HitsInAThousand(shoot), 10 * percent, 40);
    }
    // The level number is global, so it is put back to the one that the game was started on.
    currentLevel = 1;
}

TEST_F(MissileTest, ArrowsPassThroughAnEtherealHeroWithoutADraw)
{
    const Monster &archer = AddDummy(Middle + Point{3, 0});
    hero().spellFlags.set(SpellEffect::Ethereal);
    // From here on no random number may be drawn. A roll to hit whose result was then ignored
    // would already shift the sequence for whatever draws next.
    SetSeed(1);
    Fire(MissileId::Arrow, archer, Middle);
    RunMissilesOut();
    EXPECT_EQ(rngDrawCount, 0);
}

TEST_F(MissileTest, AFlameStoppedWhileStillWaitingPutsOutItsLight)
{
    const int lights = lightCount;
    Shoot(MissileId::Inferno, Middle + Point{5, 0});
    RunMissiles(5);
    // After five ticks three flames exist, some of them still waiting to flare up.
    ASSERT_EQ(CountMissiles(MissileId::InfernoFlame, myPlayerIndex), 3);
    // The wall covers the three cells before the hero, so the flames are caught inside it.
    BuildWall({Middle.x + 1, Middle.y, 3, 1});
    // All of them have to go in a single tick, waiting or not, and the light count must be back
    // where it started.
    EXPECT_EQ(RunMissilesOut(), 1);
    EXPECT_EQ(lightCount, lights);
}

TEST_F(MissileTest, AnArrowFliesOverABarrelButBreaksACrucifixAndStopsThere)
{
    const DungeonObject *barrel = CreateObject(ObjectKind::Barrel, Middle + Point{1, 0});
    const DungeonObject *crucifix = CreateObject(ObjectKind::Crucified1, Middle + Point{2, 0});
    Monster &behind = AddDummy(Middle + Point{4, 0});
    // Stone cannot be missed, so its full life proves that the arrow never got this far.
    behind.mode = MonsterMode::Stone;
    Shoot(MissileId::Arrow, behind.cell());
    RunMissilesOut();
    // An object that can still be broken is whole: the arrow left the barrel alone and broke the
    // crucifix behind it.
    EXPECT_TRUE(barrel->isBreakable());
    EXPECT_FALSE(crucifix->isBreakable());
    EXPECT_EQ(behind.hitPoints, Plenty);
}

TEST_F(MissileTest, AChargeCarriesItsMonsterUpToTheWall)
{
    // The wall stands at x = 66 on the rider's row, short of the target at 70, so 65 is the last
    // cell that it can reach.
    BuildWall({66, 50, 1, 1});
    for (const MonsterKind kind : {MonsterKind::HornedDemon, MonsterKind::CaveViper}) {
        RemoveMonsters();
        Monster &rider = AddDummy({58, 50}, kind);
        Fire(MissileId::Charge, rider, {70, 50});
        // The test puts the monster in its charging mode itself, after the missile is made.
        rider.mode = MonsterMode::Charge;
        RunMissiles(8);
        // While it charges, the monster holds its cell with a negative number, the mark of one on
        // the move; at rest the same number is positive.
        EXPECT_EQ(monsterMap[rider.cell()], -(rider.index() + 1));
        RunMissilesOut();
        EXPECT_EQ(rider.cell(), (Point{65, 50}));
        EXPECT_EQ(monsterMap[rider.cell()], rider.index() + 1);
    }
}

TEST_F(MissileTest, ADashBouncesOffItsEnemyAndLandsBeyondReach)
{
    Monster &rider = AddDummy(Middle + Point{3, 0});
    // The dash goes for the monster's chosen enemy, so that has to be the hero.
    rider.enemy = myPlayerIndex;
    Fire(MissileId::MonsterDash, rider, Middle);
    // During the dash the monster is off the map, and the cell that it left reads as empty.
    EXPECT_EQ(monsterMap[rider.cell()], 0);
    EXPECT_GT(RunMissilesOut(), 0);
    // It set out 3 cells from the hero and comes down 4 away, on the same side.
    EXPECT_EQ(rider.cell(), (Middle + Point{4, 0}));
}

TEST_F(MissileTest, ANewPortalClosesTheOldOneOnlyIfItFindsRoom)
{
    const int lights = lightCount;
    // The block reaches six cells from (76, 76) each way, from 70 to 82, which leaves a portal no
    // room near its target.
    BuildWall({70, 70, 13, 13});
    AddTrigger({50, 50}, MessageId::NextLevel);
    Cast(SpellId::TownPortal, {60, 60});
    RunMissiles(20);

    // Both ways to open a portal are tried, by spell and directly. Each fails for want of room,
    // and neither may close the portal that stands at (60, 60).
    Cast(SpellId::TownPortal, {76, 76});
    OpenPortalAt(myPlayerIndex, {76, 76});
    RunMissiles(20);
    ASSERT_EQ(activeMissileCount, 1);
    EXPECT_EQ(Find(MissileId::TownPortal)->cell(), (Point{60, 60}));
    // One light more than at the start belongs to the portal that remains.
    EXPECT_EQ(lightCount, lights + 1);

    Cast(SpellId::TownPortal, {50, 50});
    RunMissiles(20);
    ASSERT_EQ(activeMissileCount, 1);
    // The trigger lies on the target itself, so the portal moves two cells down from it.
    EXPECT_EQ(Find(MissileId::TownPortal)->cell(), (Point{50, 52})) << "clear of the stairs";

    Cast(SpellId::TownPortal, {60, 60});
    // No tick has run since the cast, so both the old portal and the new one may still be in the
    // list, and clearing must take them all.
    ClearPlayerPortal(myPlayerIndex);
    EXPECT_EQ(activeMissileCount, 0);
}

// These play on a real level, with all of the game running.
class MissileGameTest : public ArenaTest {
protected:
    // The arena's set-up is left out on purpose: walls, monsters, objects and triggers stay as the
    // level made them.
    void SetUp() override { StartGame({.heroClass = HeroClass::Sorcerer, .level = 1}); }

    // The left end of a free stretch of floor, three cells deep.
    static Point FindHall(int length)
    {
        // Tries each start cell in turn and takes the first whose three rows, one above and one
        // below it, can be walked on, let missiles through and are not marked as populated. On
        // failure the test is marked as failed but goes on with cell (0, 0).
        for (const Point start : PointsIn({16, 16, 80, 80})) {
            bool free = true;
            for (const Point cell : PointsIn({start.x, start.y - 1, length, 3}))
                free = free && PlrPosOK(myPlayerIndex, cell) && !CellBlocksMissile(cell)
                       && !cellFlags[cell].has(CellFlag::Populated);
            if (free)
                return start;
        }
        ADD_FAILURE() << "the level has no hall";
        return {};
    }

    static void WalkIntoPortal()
    {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(Find(MissileId::TownPortal), nullptr);
        const int level = currentLevel;
        MakePlrPath(myPlayerIndex, Find(MissileId::TownPortal)->cell(), PathEnd::OnTarget);
        // The walk and the change of level take several game ticks, so the whole game runs until
        // the level number differs from the one noted before.
        ASSERT_TRUE(RunUntil([level] { return currentLevel != level; }));
        // Further ticks let the new level settle, so that a portal can be found there for the way
        // back.
        RunTicks(20);
    }
};

TEST_F(MissileGameTest, APortalLeadsToTownAndBackAndThenCloses)
{
    RemoveMonsters();
    const Point hall = FindHall(4);
    PlaceHero(hall);
    Cast(SpellId::TownPortal, hall + Point{2, 0}, 1, SpellSourceType::None);
    RunTicks(20);
    WalkIntoPortal();
    ASSERT_EQ(currentLevel, TownLevel);
    WalkIntoPortal();
    ASSERT_EQ(currentLevel, 1);
    // The hero comes out beside the portal, so a few cells of distance are allowed.
    EXPECT_LE(CellDistance(hero().cell(), hall), 3);
    // The way back uses the portal up: both the missile and the player's record of an open portal
    // must be gone.
    EXPECT_EQ(Find(MissileId::TownPortal), nullptr);
    EXPECT_FALSE(townPortals[myPlayerIndex].open);
}

TEST_F(MissileGameTest, InTheArchbishopsLairPhasingIsFreeAndLeadsOnlyOntoACircle)
{
    GoToSetLevel(SetLevel::UnholyAltar);
    RemoveMonsters();
    Refresh();
    const Point start = hero().cell();
    Cast(SpellId::Phasing, start + Point{1, 0});
    // The cell beside the hero leads to no circle, so the spell leaves him where he is.
    RunMissiles(2);
    EXPECT_EQ(hero().cell(), start);

    const auto circle = std::find_if(objects.begin(), objects.end(),
                                     [](const DungeonObject &object) { return object.isMagicCircle(); });
    ASSERT_NE(circle, objects.end());
    Cast(SpellId::Phasing, circle->cell());
    RunMissiles(2);
    EXPECT_EQ(hero().cell(), circle->cell());
    // Mana was filled before both casts, so a full store shows that neither the failed jump nor
    // the good one was paid for.
    EXPECT_EQ(hero().mana, Plenty);
}

TEST_F(MissileGameTest, WhatIsUnderWayInASavedGameRunsToItsEnd)
{
    // The type is read before the monsters go, so that both new ones are of a type that this level
    // already has.
    const int type = monsters[GolemSlots].typeIndex;
    RemoveMonsters();
    const Point hall = FindHall(8);
    PlaceHero(hall);
    // The references stay good across the load, because they name places in the global monster
    // array and the saved monsters come back to the same places.
    Monster &statue = monsters[AddMonster(Direction::South, type, hall + Point{7, 1})];
    Monster &rider = monsters[AddMonster(Direction::NorthWest, type, hall + Point{7, -1})];
    Refresh();
    hero().direction = Direction::SouthWest;
    Cast(SpellId::ManaShield, hall);
    Cast(SpellId::StoneCurse, statue.cell());
    Cast(SpellId::TownPortal, hall + Point{1, 1});
    Cast(SpellId::FireWall, hall + Point{2, 1});
    CreateMissile(rider.cell(), hall - Point{0, 1}, rider.direction, MissileId::Charge, CasterKind::Player,
                  rider.index(), 0, 0);
    rider.mode = MonsterMode::Charge;
    // The two stand near the fire wall, and immunity keeps the flames from killing them before the
    // charge and the curse have run out.
    statue.resistance = rider.resistance = MonsterResistance::ImmuneFire;
    // A few ticks bring everything under way, so the save catches a charge, a curse, a wall and a
    // shield in the middle of their lives.
    RunTicks(4);
    SaveCurrentGame();

    StopGame();
    ContinueSavedGame();
    // These checks come straight after the load, so that nothing which was lost in saving can pass
    // for something that ended properly.
    ASSERT_NE(Find(MissileId::FireWallSegment), nullptr);
    ASSERT_EQ(rider.mode, MonsterMode::Charge);
    ASSERT_EQ(statue.mode, MonsterMode::Stone);
    // Long enough for the charge, the curse and the wall to finish. The portal has no such end and
    // must still be there.
    RunFrames(330);
    EXPECT_NE(rider.mode, MonsterMode::Charge);
    EXPECT_NE(statue.mode, MonsterMode::Stone);
    EXPECT_EQ(Find(MissileId::FireWallSegment), nullptr);
    EXPECT_NE(Find(MissileId::TownPortal), nullptr);

    ASSERT_TRUE(hero().manaShieldActive);
    // A shield lasts as long as there is mana, so it is ended by emptying the store.
    hero().mana = 0;
    RunTicks(3);
    EXPECT_EQ(Find(MissileId::ManaShield), nullptr);
}

} // namespace
} // namespace vrk
