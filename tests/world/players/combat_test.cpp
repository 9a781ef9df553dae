/*
 * Plays out fights on a cleared stage and checks their timing, damage, wear and rewards. Some
 * tests send commands and let ticks run, so that an order passes through the game loop; others
 * call the combat functions directly to isolate one rule. Weapons are put straight into the body
 * slots, after which the hero's totals are worked out again. Timing is measured by counting ticks
 * until the hero stands.
 */
#include "net/send.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "world/items/item_totals.h"
#include "world/missiles/missile.h"
#include "world/objects/object.h"
#include "world/players/experience.h"
#include "world/players/player_combat.h"
#include "world/players/player_modes.h"
#include "world/players/player_tick.h"

namespace vrk {
namespace {

// In the same fixed-point units as hit points, and far more than the blows in these tests take
// away.
constexpr int Plenty = 1000 * OnePoint;

class CombatTest : public GameTest {
protected:
    void SetUp() override
    {
        StartGame({.level = 1});
        ClearStage();
    }

    // Empties the other hand too, so the warrior's shield does not stay beside a bow or an axe.
    // The slots are written directly, so the totals have to be refreshed here.
    static void Wield(ItemBase weapon)
    {
        hero().bodyItems[BodySlot::LeftHand] = PlainItem(weapon);
        hero().bodyItems[BodySlot::RightHand].clear();
        UpdatePlayerFromItems(myPlayerIndex, true);
    }

    // Returns 0 at once for a hero who already stands, so after sending a command run a tick
    // first. The limit of 100 turns a hero stuck in some mode into a failed comparison instead of
    // an endless loop.
    static int TicksUntilStanding()
    {
        int ticks = 0;
        for (; hero().mode != PlayerMode::Stand && ticks < 100; ticks++)
            RunTicks(1);
        return ticks;
    }

    // Sure to hit, and of that many points before the weapon's kind counts.
    static int DamageOfBlow(Monster &monster, int points)
    {
        // Equal bounds leave no random spread in the damage.
        hero().itemMinDamage = hero().itemMaxDamage = points;
        hero().damageModifier = 0;
        hero().charLevel = 0; // No double blows.
        // Refilled for every blow, so each call measures its own damage and not the sum.
        monster.hitPoints = Plenty;
        monster.mode = MonsterMode::Stone;
        EXPECT_TRUE(PlrHitMonst(myPlayerIndex, monster.index()));
        EXPECT_EQ(monster.mode, MonsterMode::Stone);
        return (Plenty - monster.hitPoints) / OnePoint;
    }
};

TEST_F(CombatTest, AHeroChasesKillsLevelsUpSwapsWeaponsInMidSwingAndWalksOn)
{
    Monster &zombie = AddZombie(StageCentre + Point{6, -3});
    // One short of the next level, so a single kill is enough to reach it.
    hero().experience = hero().nextLevelExperience - 1;
    const int life = hero().maxHitPoints;
    ASSERT_TRUE(RunUntil([&] {
        if (!zombie.isDead())
            SendCommandParam(CommandId::CmdAttackMonster, zombie.index());
        return zombie.isDead();
    }));
    EXPECT_EQ(hero().charLevel, 2);
    EXPECT_EQ(hero().statPoints, 5);
    // Given in raw units and measured from the old maximum, so the new level must also have healed
    // any wounds from the fight.
    EXPECT_EQ(hero().hitPoints, life + 129);

    TicksUntilStanding();
    SendCellCommand(CommandId::CmdAttackCellStanding, StageCentre);
    RunTicks(3);
    ASSERT_EQ(hero().mode, PlayerMode::Attack);
    // The swing began with a sword and would end with a bow in hand. The walk that follows shows
    // that the hero does not get stuck between the two.
    Wield(ItemBase::ShortBow);
    SendCellCommand(CommandId::CmdWalkTo, StageCentre);
    EXPECT_TRUE(RunUntil([] { return hero().cell() == StageCentre; }, 100));
}

TEST_F(CombatTest, AnotherClickCutsTheRecoveryOfASwingShort)
{
    Monster &zombie = AddZombie(StageCentre + Direction::South);
    // With this much life the zombie remains a target for all forty ticks.
    zombie.hitPoints = zombie.maxHitPoints = Plenty;
    zombie.mode = MonsterMode::Stone;
    int highestFrame = 0;
    for (int tick = 0; tick < 40; tick++) {
        SendCommandParam(CommandId::CmdAttackMonster, zombie.index());
        RunTicks(1);
        highestFrame = std::max(highestFrame, hero().animFrame);
    }
    // The swing is dropped just after the frame that lands the blow, so the later frames are never
    // shown while the orders keep coming.
    EXPECT_EQ(highestFrame, hero().attackActionFrame + 1);
}

TEST_F(CombatTest, SpeedItemsSkipFrames)
{
    using enum ItemSpecialFlag;
    // The tick that starts the swing is run before counting, so 15 here means 16 from the command
    // on.
    const std::pair<Flags<ItemSpecialFlag>, int> swings[] = {
        {{}, 15}, {QuickAttack, 15}, {FastAttack, 14}, {FasterAttack, 13}, {FastestAttack, 13}};
    for (const auto &[flags, ticks] : swings) {
        hero().itemFlags = flags;
        SendCellCommand(CommandId::CmdAttackCellStanding, StageCentre + Direction::South);
        RunTicks(1);
        EXPECT_EQ(TicksUntilStanding(), ticks) << flags.bits;
    }
    // These begin with a direct call, so no tick has passed and the numbers cover the whole
    // recovery.
    const std::pair<Flags<ItemSpecialFlag>, int> recoveries[] = {
        {{}, 6}, {FastRecovery, 5}, {FasterRecovery, 4}, {FastestRecovery, 3}};
    for (const auto &[flags, ticks] : recoveries) {
        hero().itemFlags = flags;
        StartPlrHit(myPlayerIndex, 0, true);
        EXPECT_EQ(TicksUntilStanding(), ticks) << flags.bits;
    }
}

// Seven points show the rounding: half of 7 is 3, so the sword deals 7 - 3 = 4 and the club 7 + 3
// = 10, while the axe stays at 7.
TEST_F(CombatTest, TheWeaponsKindCountsAgainstTheUndead)
{
    Monster &zombie = AddZombie(StageCentre + Direction::South);
    for (const auto &[weapon, damage] :
         {std::pair{ItemBase::ShortSword, 4}, {ItemBase::Club, 10}, {ItemBase::SmallAxe, 7}}) {
        Wield(weapon);
        EXPECT_EQ(DamageOfBlow(zombie, 7), damage);
    }
}

TEST_F(CombatTest, OfTwoThievingItemsOnlyTheBetterStealsAndNoManaSpoilsIt)
{
    using enum ItemSpecialFlag;
    Monster &zombie = AddZombie(StageCentre + Direction::South);
    Wield(ItemBase::SmallAxe);
    hero().itemFlags = {StealLife3, StealLife5, StealMana5, NoMana};
    hero().hitPoints = hero().mana = OnePoint;
    DamageOfBlow(zombie, 100);
    // From 1 point, the better item adds 5 of the 100 dealt. If both counted, the hero would have
    // 9.
    EXPECT_EQ(hero().hitPoints, 6 * OnePoint);
    EXPECT_EQ(hero().mana, OnePoint);
}

TEST_F(CombatTest, WearBreaksAWeaponButSparesTheShieldBesideIt)
{
    ItemInstance &sword = hero().bodyItems[BodySlot::LeftHand];
    const ItemInstance &shield = hero().bodyItems[BodySlot::RightHand];
    const int shieldDurability = shield.durability;
    sword.durability = 2;
    EXPECT_FALSE(WeaponDur(myPlayerIndex));
    // The first call wears the sword from 2 to 1, and the second breaks it and reports so.
    EXPECT_TRUE(WeaponDur(myPlayerIndex));
    EXPECT_TRUE(sword.isEmpty());
    EXPECT_EQ(hero().weaponLook(), WeaponLook::Shield);
    EXPECT_EQ(shield.durability, shieldDurability);
    // With the sword gone, the same call now wears the shield.
    WeaponDur(myPlayerIndex);
    EXPECT_EQ(shield.durability, shieldDurability - 1);
}

TEST_F(CombatTest, BlocksWearTheShieldAndBlowsTheArmourUntilTheyBreak)
{
    ItemInstance &shield = hero().bodyItems[BodySlot::RightHand];
    ItemInstance &helm = hero().bodyItems[BodySlot::Head];
    helm = PlainItem(ItemBase::Cap);
    helm.durability = shield.durability = 1;
    // A block need not wear the shield, so many are allowed. The loop ends as soon as it breaks.
    for (int blow = 0; blow < 200 && !shield.isEmpty(); blow++) {
        StartPlrBlock(myPlayerIndex, Direction::South);
        TicksUntilStanding();
    }
    // The helm has only one point left as well, so its survival shows that blocks do not touch the
    // armour.
    EXPECT_TRUE(shield.isEmpty() && !hero().canBlock && !helm.isEmpty());
    for (int blow = 0; blow < 20 && !helm.isEmpty(); blow++) {
        StartPlrHit(myPlayerIndex, 0, true);
        TicksUntilStanding();
    }
    EXPECT_TRUE(helm.isEmpty());
}

TEST_F(CombatTest, OnlyNimbleFingersDisarmAChestBeforeOpeningIt)
{
    for (const int dexterity : {0, 60}) {
        ClearStage();
        DungeonObject &chest = *CreateObject(ObjectKind::TrappedSmallChest, StageCentre + Direction::NorthWest);
        chest.trapped = true;
        hero().dexterity = dexterity;
        hero().destAction = DestinationAction::Disarm;
        hero().destParam1 = chest.index();
        // Counted after the stage is cleared and before the chest is touched, so an increase can
        // come only from the trap.
        const int missilesBefore = activeMissileCount;
        // The chest is next to the hero, so the pending action is carried out right here, without
        // walking.
        CheckNewPath(myPlayerIndex);
        EXPECT_EQ(activeMissileCount > missilesBefore, dexterity == 0);
    }
}

TEST_F(CombatTest, ABowLoosesOneArrowAShot)
{
    Wield(ItemBase::ShortBow);
    SendCellCommand(CommandId::CmdShootCell, StageCentre + Point{10, 0});
    // The hero still stands until the command is taken up. Without this tick the wait below would
    // end at once.
    RunTicks(1);
    TicksUntilStanding();
    ASSERT_EQ(activeMissileCount, 1);
    EXPECT_EQ(missiles[activeMissiles[0]].kind, MissileId::Arrow);
}

TEST_F(CombatTest, AClickOnADoorDuringASwingOperatesItOnce)
{
    const DungeonObject *door = CreateObject(ObjectKind::CathedralDoor1, StageCentre + Direction::NorthWest);
    // Operating once a tick would end shut after one of the two.
    for (const int ticksIntoSwing : {11, 12}) {
        // Read anew in each round, as the second round starts from the state the first one left.
        const DoorState before = door->doorState();
        SendCellCommand(CommandId::CmdAttackCellStanding, StageCentre + Direction::South);
        RunTicks(ticksIntoSwing);
        SendCellCommand(CommandId::CmdOperateObject, door->cell(), {ObjIndex(door->cell())});
        RunTicks(20);
        EXPECT_NE(door->doorState(), before);
    }
}

TEST_F(CombatTest, ExperienceIsSharedThenScaledByTheLevels)
{
    // At hero level 10 the rows fit a factor of 1 + (monster level - 10) / 10. For level 30, 201 *
    // 3 = 603; shared by two, 201 / 2 = 100 and 100 * 3 = 300. For level 5, half of 201 is 100.
    // Bit 0 stands for our hero, so 0b10 brings nothing. In the last row 201 * 12 = 2412 is held
    // to 2000.
    const struct {
        int monsterLevel;
        unsigned hitBy;
        int players;
        int gain;
    } kills[] = {{5, 0b1, 1, 100}, {30, 0b1, 1, 603}, {30, 0b101, 1, 300},
                 {0, 0b1, 1, 0},   {10, 0b10, 1, 0},  {120, 0b1, 4, 2000}};
    hero().charLevel = 10;
    for (const auto &kill : kills) {
        hero().experience = 0;
        maxPlayers = kill.players;
        AddPlrExperience(kill.monsterLevel, 201, kill.hitBy);
        maxPlayers = 1;
        EXPECT_EQ(hero().experience, kill.gain) << kill.monsterLevel;
    }
}

TEST_F(CombatTest, OneKillCanBringSeveralLevels)
{
    AddPlrExperience(1, experienceTable[3], 1);
    // A monster of the hero's own level leaves the experience unscaled, so the total is exactly
    // the threshold of level 4. Three levels at 5 points each give the 15 below.
    EXPECT_EQ(hero().charLevel, 4);
    EXPECT_EQ(hero().statPoints, 15);
    EXPECT_EQ(hero().nextLevelExperience, experienceTable[4]);
}

} // namespace
} // namespace vrk
