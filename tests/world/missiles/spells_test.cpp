/*
 * Casts the hero's spells in the arena and checks what they do, what they cost and what they leave
 * behind. Cast starts a spell as if its casting animation had reached the right frame, and
 * RunMissiles or RunMissilesOut then plays it. FinishCast also ends portals, golems and shields,
 * which would otherwise outlast the loops over many spells. Costs are measured by filling mana to
 * Plenty first and reading what is missing, with scrolls and staff charges counted the same way.
 */
#include <algorithm>
#include <set>

#include "arena.h"
#include "port/controller.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/generation.h"
#include "world/items/inventory.h"
#include "world/items/item_totals.h"
#include "world/levels/corpses.h"
#include "world/players/level_change.h"

namespace vrk {
namespace {

using enum SpellId;

class SpellTest : public ArenaTest {
protected:
    static ItemInstance ScrollOf(SpellId spell)
    {
        ItemInstance scroll;
        // One scroll serves as the pattern for any spell, including those that have no scroll of
        // their own. The magic requirement is dropped so that the hero can always read it.
        FillItemFromBase(scroll, ItemBase::FireballScroll);
        scroll.spell = spell;
        scroll.minMagic = 0;
        scroll.requirementsMet = true;
        return scroll;
    }

    static ItemInstance &WieldStaffOf(SpellId spell, int charges)
    {
        ItemInstance &staff = hero().bodyItems[BodySlot::LeftHand];
        staff.spell = spell;
        staff.charges = charges;
        // The hero's record of staff spells is set by hand to match the staff, since this helper
        // runs no update of his items.
        hero().staffSpells = SpellBit(spell);
        return staff;
    }

    // Ends what would last for ever.
    static void FinishCast()
    {
        // The spell first gets time to take effect, so that what it opens, summons or switches on
        // is there to be ended.
        RunMissiles(20);
        ClearPlayerPortal(myPlayerIndex);
        DismissGolem(myPlayerIndex);
        if (hero().manaShieldActive)
            hero().mana = 0;
        EXPECT_GE(RunMissilesOut(), 0);
        RunMissiles(1);
    }
};

bool IsCastable(SpellId spell)
{
    // The spell table marks a spell that makes no missile by having Arrow as its first entry.
    return spellDefs[spell].spellMissiles[0] != MissileId::Arrow;
}

TEST_F(SpellTest, EverySpellEndsAndLeavesNothingBehindEvenAtTheEdgeOfTheMap)
{
    const int lights = lightCount;
    for (const SpellId spell : EnumValues<SpellId>()) {
        // Three stands lie in corners of the map, so targets three steps away often fall outside
        // it, and searches around them have to stay within bounds.
        for (const Point stand : {Middle, Point{1, 1}, Point{MapSize - 1, MapSize - 1}, Point{1, MapSize - 1}}) {
            for (const Direction direction : AllDirections) {
                SCOPED_TRACE(testing::Message() << spellDefs[spell].name << " at " << stand.x << ',' << stand.y
                                                << " toward " << ToInt(direction));
                PlaceHero(stand);
                Refresh();
                hero().mode = PlayerMode::Stand;
                hero().direction = direction;
                Cast(spell, stand + Step(direction) * 3);
                FinishCast();
                ASSERT_EQ(lightCount, lights);
                // A missile that ended without clearing its cell would leave a number here.
                ASSERT_TRUE(missileMap == Grid<int8_t>{});
                ASSERT_FALSE(hero().invincible || hero().manaShieldActive || hero().infravision
                             || !hero().spellFlags.empty());
            }
        }
    }
    // A slot that was freed twice would be in the list twice and later be given to two missiles at
    // once.
    EXPECT_EQ(std::set(freeMissiles.begin(), freeMissiles.end()).size(), freeMissiles.size());
}

TEST_F(SpellTest, EveryAttackSpellHurtsAMonsterInEachDirection)
{
    for (const SpellId spell : {Firebolt, Lightning, Flash, FireWall, Fireball, Guardian, ChainLightning, FlameWave,
                                Nova, Inferno, Apocalypse, Elemental, HolyBolt, BloodStar, BoneSpirit}) {
        // Any nearer to a corner, a wall across it would have no cell to grow into.
        for (const Point stand : {Middle, Point{4, 4}, Point{MapSize - 4, MapSize - 4}}) {
            PlaceHero(stand);
            for (const Direction direction : AllDirections) {
                RemoveMonsters();
                Refresh();
                // Flash reaches the neighbouring cells alone, so its victim stands one step away
                // and the others two.
                Monster &dummy = AddDummy(stand + Step(direction) * (spell == Flash ? 1 : 2));
                dummy.mode = MonsterMode::Stone; // cannot be missed
                hero().direction = direction;
                Cast(spell, dummy.cell());
                FinishCast();
                EXPECT_LT(dummy.hitPoints, Plenty)
                    << spellDefs[spell].name << " from " << stand.x << " toward " << ToInt(direction);
            }
        }
    }
}

TEST_F(SpellTest, WhatIsAimedBeyondTheEdgeOfTheMapHappensJustInsideIt)
{
    for (const Point stand : {Point{2, 2}, Point{MapSize - 2, MapSize - 2}}) {
        for (const Direction direction : AllDirections) {
            SCOPED_TRACE(testing::Message() << "from " << stand.x << " toward " << ToInt(direction));
            // From (2, 2), three steps toward the edge lead to -1, outside the map, so each spell
            // has to find a cell inside by itself.
            const Point target = stand + Step(direction) * 3;
            const auto castAndRun = [&](SpellId spell) {
                PlaceHero(stand);
                Refresh();
                Cast(spell, target);
                RunMissiles(2);
            };
            castAndRun(Teleport);
            EXPECT_NE(hero().cell(), stand);
            castAndRun(Phasing);
            EXPECT_GE(CellDistance(hero().cell(), stand), 4);
            castAndRun(Golem);
            // A player's golem lives in the monster slot with the player's own number, and is
            // parked while he has none.
            EXPECT_FALSE(monsters[myPlayerIndex].isParked());
            castAndRun(TownPortal);
            EXPECT_NE(Find(MissileId::TownPortal), nullptr);
            // The victim is added after the jumps and the golem, next to the stand where the hero
            // is put back before each cast; the curse has to find it although the target is
            // elsewhere.
            const Monster &dummy = AddDummy(stand + Point{1, 0});
            castAndRun(StoneCurse);
            EXPECT_EQ(dummy.mode, MonsterMode::Stone);
            FinishCast();
            RemoveMonsters();
        }
    }
}

TEST_F(SpellTest, WithAControllerTargetingSpellsDoNotWaitForAClick)
{
    uiControllerActive = true;
    // With nothing under the pointer there is no target either, and the cursor must still return
    // to the hand.
    hoverObject = hoverPlayer = NoHover;
    for (const SpellId spell : {TrapDisarm, Resurrect, HealOther}) {
        Cast(spell, Middle);
        RunTicks(2);
        EXPECT_EQ(cursorId, CursorId::Hand) << spellDefs[spell].name;
    }
    uiControllerActive = false;
}

TEST_F(SpellTest, ChargedBoltsWanderForwardsOnly)
{
    for (const Direction direction : AllDirections) {
        RemoveMonsters();
        // Stone monsters fill rings 3 and 4 around the hero, so a bolt that strays in any
        // direction leaves a mark on one of them.
        for (const Point offset : CrawlRings(3, 4))
            AddDummy(Middle + offset).mode = MonsterMode::Stone;
        hero().direction = direction;
        Cast(ChargedBolt, Middle + direction, 4);
        // A cast at level 4 makes six bolts.
        EXPECT_EQ(activeMissileCount, 6);
        RunMissilesOut();

        int victims = 0;
        for (const int index : ActiveMonsters().subspan(GolemSlots)) {
            if (monsters[index].hitPoints == Plenty)
                continue;
            const Point offset = monsters[index].cell() - Middle;
            // The product of offset and heading is negative for a cell behind the hero, and zero
            // for one exactly to his side, which is allowed.
            EXPECT_GE(offset.x * Step(direction).x + offset.y * Step(direction).y, 0);
            victims++;
        }
        EXPECT_GT(victims, 0);
    }
}

TEST_F(SpellTest, TheOtherSpellsHaveTheirEffect)
{
    const auto castAndRun = [](SpellId spell) {
        Cast(spell, Middle + Point{4, 0});
        RunMissiles(2);
    };
    hero().hitPoints = OnePoint;
    castAndRun(Healing);
    // He starts with a single point, so the spell has to heal at least 12.
    EXPECT_GE(hero().hitPoints, 13 * OnePoint);
    castAndRun(Infravision);
    EXPECT_TRUE(hero().infravision);
    castAndRun(Etherealize);
    EXPECT_TRUE(hero().spellFlags.has(SpellEffect::Ethereal));

    castAndRun(Teleport);
    EXPECT_EQ(hero().cell(), (Middle + Point{4, 0}));
    EXPECT_EQ(playerMap[Middle], 0);
    castAndRun(Phasing);
    // The jump is measured from the cell that Teleport led to. It has to go at least 4 cells along
    // both axes and no more than 6 in all.
    const Point jump = hero().cell() - Middle - Point{4, 0};
    EXPECT_TRUE(std::abs(jump.x) >= 4 && std::abs(jump.y) >= 4 && CellDistance(jump, {}) <= 6);

    spellBookOpen = true;
    for (const auto &[spell, cursor] : {std::pair{Identify, CursorId::Identify},
                                        {ItemRepair, CursorId::Repair},
                                        {StaffRecharge, CursorId::Recharge},
                                        {TrapDisarm, CursorId::Disarm},
                                        {Telekinesis, CursorId::Telekinesis},
                                        {Resurrect, CursorId::Resurrect},
                                        {HealOther, CursorId::HealOther}}) {
        castAndRun(spell);
        EXPECT_EQ(cursorId, cursor);
    }
    // Spell book and inventory do not stay open together, and the spells that pick an item need
    // the inventory.
    EXPECT_TRUE(inventoryOpen && !spellBookOpen);
}

TEST_F(SpellTest, EveryCastIsPaidExactlyOnce)
{
    for (const SpellId spell : EnumValues<SpellId>()) {
        if (!IsCastable(spell))
            continue;
        for (const SpellSourceType source : {SpellSourceType::Spell, SpellSourceType::Scroll, SpellSourceType::Staff}) {
            SCOPED_TRACE(testing::Message() << spellDefs[spell].name << " from " << ToInt(source));
            RemoveMonsters();
            PlaceHero(Middle);
            const Point target = AddDummy(Middle + Point{3, 0}).cell();
            // The belt is full of the spell's scrolls, so exactly one empty place afterwards means
            // one payment.
            hero().beltItems.fill(ScrollOf(spell));
            const ItemInstance &staff = WieldStaffOf(spell, 5);
            Refresh();
            // The cost is read before the cast, so that nothing the spell changes can alter the
            // expected amount.
            const int cost = SpellManaCost(myPlayerIndex, spell);

            Cast(spell, target, 1, source);
            RunMissiles(60); // long enough for guardians to shoot and chains to fork
            // Each source pays in its own coin: mana for a learnt spell, one scroll from the belt,
            // or one charge of the staff, 5 down to 4. The other two have to stay untouched.
            EXPECT_EQ(Plenty - hero().mana, source == SpellSourceType::Spell ? cost : 0);
            EXPECT_EQ(std::ranges::count_if(hero().beltItems, &ItemInstance::isEmpty),
                      source == SpellSourceType::Scroll ? 1 : 0);
            EXPECT_EQ(staff.charges, source == SpellSourceType::Staff ? 4 : 5);
            FinishCast();
        }
    }
}

TEST_F(SpellTest, ManaCostFallsWithLevelDownToTheMinimum)
{
    struct Case {
        SpellId spell;
        HeroClass heroClass;
        int level, reduction, cost;
    };
    // Costs are in sixty-fourths of a point. Healing falls by 3 points a level, from 25 at level 1
    // to 25 - 9 = 16 at level 4. The strong reduction on Fireball stops at its minimum of 5
    // points, and a negative one makes it dearer.
    const Case cases[] = {
        {Firebolt, HeroClass::Sorcerer, 9, 0, 384},      {Firebolt, HeroClass::Rogue, 1, 0, 288},
        {Healing, HeroClass::Warrior, 1, 0, 25 * 64},    {Healing, HeroClass::Warrior, 4, 0, 16 * 64},
        {Fireball, HeroClass::Sorcerer, 15, 50, 5 * 64}, {Fireball, HeroClass::Sorcerer, 0, -50, 24 * 64},
    };
    for (const Case &c : cases) {
        hero().heroClass = c.heroClass;
        hero().spellLevels[c.spell] = static_cast<int8_t>(c.level);
        hero().itemSpellCostReduction = static_cast<int8_t>(c.reduction);
        EXPECT_EQ(SpellManaCost(myPlayerIndex, c.spell), c.cost) << spellDefs[c.spell].name << ' ' << c.level;
    }
}

TEST_F(SpellTest, ChangingTheReadySpellDuringACastDoesNotChangeWhatIsPaid)
{
    hero().beltItems[0] = ScrollOf(Healing);
    hero().beltItems[1] = ScrollOf(Fireball);
    ASSERT_TRUE(StowInPack(myPlayerIndex, ScrollOf(Fireball)));
    UpdateItemSpells(myPlayerIndex);
    // The ready spell differs from the one being cast, as when the player picks another during the
    // cast. Payment has to follow the spell of the cast.
    hero().readySpell = Healing;
    hero().readySpellType = SpellSourceType::Scroll;
    const int packed = hero().inventoryCount;

    Cast(Fireball, {60, 60}, 1, SpellSourceType::Scroll);
    // The pack lost its scroll without a tick being run, so the payment is taken at the cast
    // itself.
    EXPECT_EQ(hero().inventoryCount, packed - 1) << "the pack goes before the belt";
    EXPECT_FALSE(hero().beltItems[0].isEmpty() || hero().beltItems[1].isEmpty());
    EXPECT_EQ(hero().readySpell, Healing);
}

TEST_F(SpellTest, TheLastScrollOrChargeUnreadiesTheSpell)
{
    hero().beltItems[0] = ScrollOf(Fireball);
    UpdateItemSpells(myPlayerIndex);
    WieldStaffOf(Fireball, 1);
    // The staff still holds the same spell when the last scroll goes, and yet the spell is no
    // longer ready: readiness belongs to the spell together with its source.
    for (const SpellSourceType source : {SpellSourceType::Scroll, SpellSourceType::Staff}) {
        hero().readySpell = Fireball;
        hero().readySpellType = source;
        Cast(Fireball, {60, 60}, 1, source);
        EXPECT_EQ(hero().readySpell, None);
        EXPECT_EQ(hero().readySpellType, SpellSourceType::None);
    }
}

TEST_F(SpellTest, ASpellThatFindsNoRoomOrVictimCostsNothing)
{
    BuildWall({70, 70, 13, 13});
    for (const SpellId spell : {Guardian, FireWall, Teleport, StoneCurse}) {
        Cast(spell, {76, 76});
        // The missile is made, finds no place or victim, and ends on its first tick without a
        // charge.
        EXPECT_EQ(RunMissilesOut(), 1) << spellDefs[spell].name;
        EXPECT_EQ(hero().mana, Plenty) << spellDefs[spell].name;
    }
}

TEST_F(SpellTest, AGiftGuardianIsFreeAndMakesNoFireboltFree)
{
    hero().castSpellType = SpellSourceType::Spell;
    // A shrine as the caster makes the guardian a gift, although the hero's spell source is set to
    // one that pays in mana.
    CreateMissile(Middle, {60, 60}, 0, MissileId::Guardian, CasterKind::Shrine, myPlayerIndex, 0, 5);
    EXPECT_EQ(hero().mana, Plenty);

    // The guardian is made to name the slot that the next missile will take. The hero's own
    // firebolt then lands in that slot, and must still be paid for instead of passing for one of
    // the guardian's.
    Find(MissileId::Guardian)->var3 = freeMissiles[0];
    Cast(Firebolt, {50, 50});
    EXPECT_EQ(hero().mana, Plenty - SpellManaCost(myPlayerIndex, Firebolt));
}

TEST_F(SpellTest, ANewGolemReplacesTheOld)
{
    const Monster &golem = monsters[myPlayerIndex];
    // The second cast calls the golem to another cell, which has to move the same monster and not
    // add another.
    for (const Point cell : {Point{60, 56}, Point{52, 56}}) {
        Cast(Golem, cell, 2);
        RunMissiles(1);
        EXPECT_EQ(golem.cell(), cell);
        EXPECT_EQ(golem.hitPoints, 2 * (640 + Plenty / 3));
        // The map holds the monster's number plus one, and the golem of player 0 is monster 0.
        EXPECT_EQ(monsterMap[cell], 1);
    }
    EXPECT_EQ(monsterMap[60][56], 0);
}

TEST_F(SpellTest, AMonsterCursedTwiceWakesWhicheverCurseEndsFirst)
{
    Monster &dummy = AddDummy({60, 60});
    // The monster wakes when the first cast's time is up: after 128 ticks at level 2, and after
    // 240 at level 10, whatever the level of the second. One tick before that it is still stone.
    for (const auto &[first, second, ticks] : {std::tuple{2, 10, 128}, {10, 2, 240}}) {
        Cast(StoneCurse, dummy.cell(), first);
        Cast(StoneCurse, dummy.cell(), second);
        RunMissiles(ticks - 1);
        EXPECT_EQ(dummy.mode, MonsterMode::Stone);
        RunMissiles(2);
        EXPECT_EQ(dummy.mode, MonsterMode::Stand);
        EXPECT_EQ(activeMissileCount, 0);
    }

    Cast(StoneCurse, dummy.cell());
    Cast(StoneCurse, dummy.cell());
    // Dropping the player's missiles must give the monster its former mode back, or it would stay
    // stone with no curse left to wake it.
    DropPlrGolemAndMissiles(myPlayerIndex);
    EXPECT_EQ(dummy.mode, MonsterMode::Stand);
}

TEST_F(SpellTest, AStatueThatIsKilledShatters)
{
    Monster &dummy = AddDummy({59, 56});
    dummy.hitPoints = OnePoint;
    Cast(StoneCurse, dummy.cell());
    Cast(Firebolt, dummy.cell());
    // The whole game runs here, since the death of the monster is not finished by missile ticks
    // alone.
    ASSERT_TRUE(RunUntil([] { return activeMissileCount == 0; }, 40));
    EXPECT_EQ(CorpseIndexOf(corpseMap[59][56]), shatterCorpseIndex);
    EXPECT_EQ(monsterMap[59][56], 0);
}

TEST_F(SpellTest, AShieldPaysInManaUntilThatRunsOut)
{
    const auto wound = [](int points) {
        // The shield acts at its next tick on the life that was lost since the last one, so each
        // wound is followed by a tick.
        SetPlayerHitPoints(myPlayerIndex, hero().hitPoints - points * OnePoint);
        RunMissiles(1);
    };
    Cast(ManaShield, Middle, 1);
    const int manaAfterCast = hero().mana;
    Cast(ManaShield, Middle, 1);
    EXPECT_EQ(hero().mana, manaAfterCast) << "a second shield is refused";

    hero().mana = 100 * OnePoint;
    wound(90);
    EXPECT_EQ(hero().hitPoints, Plenty);
    // At level 1 the shield takes off a third: 90 points of damage cost 60 of mana, and 100 - 60
    // leaves 40.
    EXPECT_EQ(hero().mana, 40 * OnePoint);

    wound(90);
    // Again 60 are due, but 40 are there. Mana goes to 0, the missing 20 come off the life, and
    // the shield is gone.
    EXPECT_EQ(hero().hitPoints, Plenty - 20 * OnePoint);
    EXPECT_EQ(hero().mana, 0);
    EXPECT_FALSE(hero().manaShieldActive);

    hero().mana = OnePoint;
    Cast(ManaShield, Middle, 0, SpellSourceType::None);
    // The wound is larger than all of the hero's life, and a single point of mana cannot make up
    // for it.
    wound(3000);
    EXPECT_EQ(hero().mode, PlayerMode::Death);
}

TEST_F(SpellTest, WallsAndWavesSpreadUntilTheyMeetStone)
{
    BuildWall({60, 53, 1, 1});
    hero().direction = Direction::SouthEast;
    Cast(FireWall, {60, 56}, 0);
    RunMissiles(7);
    // The wall spreads along y from the centre. One arm has six cells by now; the other has 56, 55
    // and 54, and stops before the stone at 53.
    EXPECT_EQ(CountMissiles(MissileId::FireWallSegment, myPlayerIndex), 6 + 3);
    // The value -1 marks a cell that holds more than one missile.
    EXPECT_EQ(missileMap[60][56], -1) << "both arms start on the centre";
    EXPECT_EQ(RunMissilesOut(), 160 - 2);

    Cast(FlameWave, {50, 56}, 15);
    RunMissiles(1);
    EXPECT_EQ(activeMissileCount, 19);
}

TEST_F(SpellTest, AFireballBlastsOnlyWhatItsCasterCanSee)
{
    // The stone hides (60, 57) from the hero at (56, 56), but leaves his view of the other two
    // monsters free.
    BuildWall({59, 57, 1, 1});
    Monster &struck = AddDummy({60, 56});
    Monster &beside = AddDummy({60, 55});
    Monster &hidden = AddDummy({60, 57});
    struck.mode = beside.mode = hidden.mode = MonsterMode::Stone;
    Cast(Fireball, struck.cell());
    RunMissilesOut();
    EXPECT_LT(beside.hitPoints, Plenty);
    // The monster that was struck suffers twice, from the ball itself and from its blast, and its
    // neighbour once, from the blast alone.
    EXPECT_EQ(Plenty - struck.hitPoints, 2 * (Plenty - beside.hitPoints));
    EXPECT_EQ(hidden.hitPoints, Plenty);
}

TEST_F(SpellTest, ABoneSpiritTurnsOnTheNearestMonsterAndTakesAThird)
{
    Monster &dummy = AddDummy({60, 60});
    dummy.mode = MonsterMode::Stone;
    dummy.hitPoints = 90 * OnePoint;
    // The spirit is sent to a cell four away from the monster, so it has to turn by itself to
    // reach it.
    Cast(BoneSpirit, {60, 56});
    RunMissilesOut();
    // A third of 90 is 30, so 60 remain. The caster pays with 6 points of his own life.
    EXPECT_EQ(dummy.hitPoints, 60 * OnePoint);
    EXPECT_EQ(hero().hitPoints, Plenty - 6 * OnePoint);
}

} // namespace
} // namespace vrk
