// A plain, careful player on the first level: no better gear than he starts with, and only the potions he can pay for.
#include "net/send.h"
#include "support/game_test.h"
#include "support/route.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/items/inventory.h"
#include "world/items/item_use.h"
#include "world/levels/map.h"
#include "world/monsters/monster.h"
#include "world/monsters/movement.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

// Decides what the hero does next, while the game carries the orders out over the ticks run
// between calls to act. Quarry, purse and retreat last from call to call, so each hero needs a
// player of his own, made after StartGame: the stairs are taken to be wherever the hero stands at
// that moment.
class CarefulPlayer {
public:
    void act()
    {
        spendStatPoints();
        collectGold();
        const bool inDanger = hero.hitPoints < hero.maxHitPoints / 2;
        // Drinking comes first, and only a belt without a usable healing potion sends him back.
        // The retreat then lasts until visitTown ends it, even if his life rises meanwhile.
        if (inDanger && !drink(ItemUseId::Healing))
            retreating = true;
        // A swing, a cast or a stagger is left to finish, but a walk may be given a new order.
        if (hero.mode != PlayerMode::Stand && !hero.isWalking())
            return;

        // He keeps to one quarry until he sees another, or he would dither between two behind walls.
        if (const Monster *nearest = NearestMonster(); foe == nullptr || foe->isDead() || IsSeen(*nearest))
            foe = nearest;
        // In retreat he fights only when cornered. With no foe left he also makes for the stairs.
        if (retreating && CellDistance(hero.cell(), stairs) <= 1)
            visitTown();
        else if (foe != nullptr && (!retreating || isCornered()))
            attack();
        else
            walkTo(stairs);
    }

    static const Monster *NearestMonster()
    {
        const Monster *nearest = nullptr;
        const auto distance = [](const Monster &monster) {
            // The surcharge ranks the seen before the unseen: a visible monster 9 cells away
            // counts 9, a hidden one 3 cells away counts MapSize + 3.
            return CellDistance(monster.cell(), MyPlayer().cell()) + (IsSeen(monster) ? 0 : MapSize);
        };
        for (const int index : ActiveMonsters()) {
            const Monster &monster = monsters[index];
            // Row 0 holds parked monsters, which must not count, or the level would never be
            // cleared. Null means that nothing is left to fight.
            if (monster.y != 0 && !monster.isDead() && (nearest == nullptr || distance(monster) < distance(*nearest)))
                nearest = &monster;
        }
        return nearest;
    }

private:
    static bool IsSeen(const Monster &monster) { return cellFlags[monster.cell()].has(CellFlag::Visible); }

    // Reads foe without a check, so the caller must rule out null first.
    bool isCornered() const { return stalled > 3 && CellDistance(foe->cell(), hero.cell()) <= 1; }

    void attack()
    {
        // Measured from the cell he is stepping into, because that is where he will stand when the
        // order takes effect.
        const int distance = CellDistance(foe->cell(), hero.futureCell());
        const bool inLine =
            IsSeen(*foe) && distance < 7 && LineWalkCheck(MonstLinePosOK, -1, hero.futureCell(), foe->cell());
        // The order is a preference: bow, spell, blow, then closing in. A sorcerer drinks only
        // when he has less than six points of mana, and if that fails he falls through to the blow
        // or the walk.
        if (inLine && hero.usesBow)
            SendCommand(CommandId::CmdShootMonster, {foe->index()});
        else if (inLine && hero.heroClass == HeroClass::Sorcerer
                 && (hero.mana >= 6 * OnePoint || drink(ItemUseId::Mana)))
            SendCommand(CommandId::CmdCastAtMonster,
                        {foe->index(), ToInt(SpellId::Firebolt), hero.spellLevel(SpellId::Firebolt)});
        else if (distance <= 1)
            SendCommand(CommandId::CmdAttackMonster, {foe->index()});
        else if (!hero.hasPath())
            walkTo(foe->cell());
    }

    void walkTo(Point goal)
    {
        // Counted before the route is sought, so a goal that cannot be reached also adds to the
        // stall. The fourth call in a row that finds him not walking makes it exceed 3.
        stalled = hero.isWalking() ? 0 : stalled + 1;
        const std::vector<Point> route = RouteTo(goal);
        if (route.empty())
            return;
        // Just one step is ordered, and the route is worked out afresh on the next call, as
        // monsters and doors may have changed it.
        const Point next = route.front();
        const DungeonObject *obstacle = ObjectAt(next);
        if (obstacle != nullptr && (obstacle->solid || IsCellSolid(next)))
            SendCellCommand(CommandId::CmdOperateObject, next, {OccupantIndex(objectMap[next])});
        else
            SendCellCommand(CommandId::CmdWalkTo, next);
    }

    bool drink(ItemUseId potion)
    {
        for (int slot = 0; slot < BeltSlots; slot++) {
            if (!hero.beltItems[slot].isEmpty() && hero.beltItems[slot].useId == potion)
                return UseCarriedItem(myPlayerIndex, FirstBeltNumber + slot);
        }
        return false;
    }

    void spendStatPoints()
    {
        constexpr EnumArray<HeroClass, Attribute> Favourite = {Attribute::Strength, Attribute::Dexterity,
                                                               Attribute::Magic};
        // Points alternate by parity: of five, the 5th, 3rd and 1st go to the favourite attribute
        // and the other two to vitality.
        for (; hero.statPoints > 0; hero.statPoints--)
            ModifyPlrAttribute(myPlayerIndex,
                               hero.statPoints % 2 == 0 ? Attribute::Vitality : Favourite[hero.heroClass], 1);
    }

    void collectGold()
    {
        for (const int index : FloorItemIndices()) {
            // The pile stays on the floor with its value set to zero, so passing it again adds
            // nothing.
            if (items[index].isGold() && CellDistance(items[index].cell(), hero.cell()) <= 5)
                purse += std::exchange(items[index].value, 0);
        }
    }

    // The healer's care is free.
    void visitTown()
    {
        retreating = false;
        SetPlayerHitPoints(myPlayerIndex, hero.maxHitPoints);
        ItemInstance potion;
        FillItemFromBase(potion,
                         hero.heroClass == HeroClass::Sorcerer ? ItemBase::ManaPotion : ItemBase::HealingPotion);
        // With 120 in the purse and a price of 50 he buys two potions and keeps 20. The price must
        // be above zero for the loop to end.
        for (; purse >= potion.value; purse -= potion.value)
            StowItem(myPlayerIndex, potion);
    }

    Player &hero = MyPlayer();
    const Point stairs = hero.cell();
    const Monster *foe = nullptr;
    int purse = hero.gold;
    int stalled = 0;
    bool retreating = false;
};

using BalanceTest = GameTest;

TEST_F(BalanceTest, ANewHeroOfEachClassCanClearTheFirstLevel)
{
    constexpr int Patience = 30 * 60 * 20; // half an hour
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        SCOPED_TRACE(ToInt(heroClass));
        StartGame({.heroClass = heroClass, .seed = 2, .level = 1});
        CarefulPlayer player;
        // He decides once in 4 ticks, at most 9000 times. Death and lost patience both leave
        // monsters behind, so the first expectation below catches either.
        for (int tick = 0; tick < Patience && !hero().isDead() && CarefulPlayer::NearestMonster(); tick += 4) {
            player.act();
            RunTicks(4);
        }
        EXPECT_EQ(CarefulPlayer::NearestMonster(), nullptr);
        EXPECT_GE(hero().charLevel, 3);
    }
}

} // namespace
} // namespace vrk
