/*
 * Resolves a player's melee blow and the wear on equipment. StrikeBlow looks at the one cell ahead
 * and hands over to the monster, the player or the object there; the hit functions roll to hit,
 * work out damage in whole points, scale it by OnePoint and then apply life stealing and the
 * target's reaction. Blows are played out for remote players too, so the order of the random rolls
 * matters, and lasting damage is taken off only where the striker or the target is local. The wear
 * functions stand apart and may destroy an item.
 */
#include "world/players/player_combat.h"

#include <algorithm>

#include "engine/direction_to.h"
#include "engine/random.h"
#include "net/send.h"
#include "port/fatal.h"
#include "ui/panel_state.h"
#include "world/items/item_totals.h"
#include "world/levels/map.h"
#include "world/missiles/missile.h"
#include "world/monsters/combat.h"
#include "world/monsters/monster.h"
#include "world/monsters/talk.h"
#include "world/objects/object.h"
#include "world/players/defence.h"
#include "world/players/player.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"

namespace vrk {
namespace {

using enum ItemSpecialFlag;

// The left hand comes first, which decides what wears first in WeaponDur.
constexpr BodySlot Hands[] = {BodySlot::LeftHand, BodySlot::RightHand};

// In percent.
int ChanceToHit(const Player &player, int armour)
{
    constexpr int Lowest = 5;
    constexpr int Even = 50;
    constexpr int Highest = 95;
    constexpr int WarriorBonus = 20;
    // A level 1 warrior with 20 dexterity has 10 + 1 + 20 = 31, so against armour 40 he hits at 50
    // + 31 - 40 = 41 percent.
    const int skill =
        player.dexterity / 2 + player.charLevel + (player.heroClass == HeroClass::Warrior ? WarriorBonus : 0);
    return std::clamp(Even + skill + player.itemToHitPercent - armour, Lowest, Highest);
}

// In whole points. A warrior strikes double with a chance of his level in a hundred.
int RollDamage(const Player &player)
{
    int damage = RollBetween(player.itemMinDamage, player.itemMaxDamage);
    // The percentage raises only the weapon's roll, not the flat bonuses: a roll of 10 with 50
    // percent and a bonus of 3 gives 18.
    damage += damage * player.itemDamagePercent / 100;
    damage += player.damageModifier + player.itemDamageBonus;
    // Doubles everything so far, bonuses included. Other classes do not draw this random number.
    if (player.heroClass == HeroClass::Warrior && RandomBelow(100) < player.charLevel)
        damage *= 2;
    return damage;
}

bool Wields(const Player &player, ItemKind kind)
{
    return player.bodyItems[BodySlot::LeftHand].kind == kind || player.bodyItems[BodySlot::RightHand].kind == kind;
}

// Maces crush bones and swords cut flesh; each is poor against the other's prey.
int AdjustForPrey(const Player &player, MonsterClass prey, int damage)
{
    // Against demons the kind of weapon makes no difference, only the special flag.
    if (prey == MonsterClass::Demon)
        return player.itemFlags.has(DemonBane) ? 3 * damage : damage;
    const bool mace = Wields(player, ItemKind::Mace);
    if (!mace && !Wields(player, ItemKind::Sword))
        return damage;
    // True for a mace on undead and for a sword on anything else that gets here. A damage of 9
    // becomes 13 when suited and 5 when not. With both in hand, the mace decides.
    const bool suited = mace == (prey == MonsterClass::Undead);
    return suited ? damage + (damage >> 1) : damage - (damage >> 1);
}

void StealRandomLife(int pnum, int damage)
{
    // Less than an eighth of the damage, already scaled by OnePoint: 640 gives 0 to 79.
    if (players[pnum].itemFlags.has(RandomStealLife))
        RestorePlayerLife(pnum, RandomBelow(damage >> 3));
}

void StealShares(int pnum, int damage)
{
    const Flags<ItemSpecialFlag> flags = players[pnum].itemFlags;
    // Having both flags gives 5 percent, not 8. A damage of 640 returns 32 or, rounded down, 19.
    const auto share = [&](ItemSpecialFlag larger) { return damage * (flags.has(larger) ? 5 : 3) / 100; };
    if (flags.hasAny({StealMana3, StealMana5}) && !flags.has(NoMana))
        RestorePlayerMana(pnum, share(StealMana5));
    if (flags.hasAny({StealLife3, StealLife5}))
        RestorePlayerLife(pnum, share(StealLife5));
}

void ReactToBlow(int pnum, Monster &monster, int damage)
{
    // Noted before the calls below, which may change the mode; a petrified monster is put back to
    // stone at the end, even when it dies.
    const bool stone = monster.mode == MonsterMode::Stone;
    if (monster.isDead()) {
        M_StartKill(monster.index(), pnum);
    } else {
        if (!stone && players[pnum].itemFlags.has(KnockBack))
            M_Knockback(monster.index());
        M_TakeHitFromPlr(monster.index(), pnum, damage);
    }
    if (stone)
        monster.mode = MonsterMode::Stone;
}

bool BreakObjectAt(int pnum, Point cell)
{
    const int entry = objectMap.valueOr(cell, 0);
    // Empty and negative entries are turned away before the entry is used as an index.
    if (entry <= 0 || !objects[OccupantIndex(entry)].isBreakable())
        return false;
    HitBreakableObject(pnum, OccupantIndex(entry));
    return true;
}

enum class Wear { Indestructible, Worn, Broken };

// The slot must hold an item, which the callers check. A durability of 2 drops to 1 and is Worn; 1
// drops to 0 and the item is gone.
Wear WearItem(int pnum, BodySlot slot)
{
    ItemInstance &item = players[pnum].bodyItems[slot];
    if (item.durability == IndestructibleDurability)
        return Wear::Indestructible;
    if (--item.durability > 0)
        return Wear::Worn;
    SendUnequipItem(slot);
    item.clear();
    // Has to follow the clearing, so that the totals no longer count the broken item.
    UpdatePlayerFromItems(pnum, true);
    return Wear::Broken;
}

// A shield takes the wear of a blow only when there is nothing else to strike with.
bool StrikesWith(const Player &player, BodySlot hand)
{
    const ItemInstance &item = player.bodyItems[hand];
    const ItemInstance &other = player.bodyItems[hand == BodySlot::LeftHand ? BodySlot::RightHand : BodySlot::LeftHand];
    // With sword and shield only the sword wears; a shield on its own does.
    return !item.isEmpty()
           && (item.category == ItemCategory::Weapon || (item.kind == ItemKind::Shield && other.isEmpty()));
}

} // namespace

// Returns whether the blow landed on something. A monster in the cell settles it: a miss does not
// carry on to a player or object there.
bool StrikeBlow(int pnum)
{
    const Player &player = players[pnum];
    const Point cell = player.cell() + player.direction;
    // In town the grid holds the townsfolk.
    const int monster = IsInTown() ? -1 : OccupantIndex(monsterMap.valueOr(cell, 0));
    if (monster != -1 && CanTalkToMonst(monster))
        return false;

    // Comes before any roll to hit, so the flash appears on a miss or an empty cell too.
    if (player.itemFlags.has(FireHit) && IsOnMap(cell))
        CreateWeaponElementHit(cell, WeaponElement::Fire, pnum);
    if (player.itemFlags.has(LightningHit) && IsOnMap(cell))
        CreateWeaponElementHit(cell, WeaponElement::Lightning, pnum);

    if (monster != -1)
        return PlrHitMonst(pnum, monster);
    // When players are friendly, the blow passes on to whatever object shares the cell.
    if (PlayerAt(cell) != -1 && !playerFriendly)
        return PlrHitPlr(pnum, PlayerAt(cell));
    return BreakObjectAt(pnum, cell);
}

bool PlrHitMonst(int pnum, int monsterIndex)
{
    if (monsterIndex < 0 || monsterIndex >= MaxMonsters)
        FatalError("PlrHitMonst: illegal monster %d", monsterIndex);
    const Player &player = CheckedPlayer(pnum, "PlrHitMonst");
    Monster &monster = monsters[monsterIndex];
    if (monster.isOutOfReach() || monster.mode == MonsterMode::Charge)
        return false;

    // Drawn before the check below, so the random sequence advances the same whether or not that
    // check ends the blow.
    const int roll = RandomBelow(100);
    if (const MonsterHitCheck check = CheckMonsterHit(monsterIndex); check != MonsterHitCheck::Hittable)
        return check == MonsterHitCheck::Roused;
    // A petrified monster is hit whatever the roll.
    if (monster.mode != MonsterMode::Stone
        && roll >= ChanceToHit(player, monster.armourClass - player.itemTargetArmourReduction))
        return false;

    // Halves are rounded off in whole points before the scaling, so 9 against poor prey is exactly
    // 5 points.
    const int damage = AdjustForPrey(player, monster.templ->monsterClass, RollDamage(player)) * OnePoint;
    if (pnum == myPlayerIndex) // The other machines hear of it by command.
        monster.hitPoints -= damage;
    StealRandomLife(pnum, damage);
    StealShares(pnum, damage);
    if (player.itemFlags.has(NoHealing))
        monster.flags.set(MonsterFlag::NoHealing);
    // Comes after the loss of hit points, because it chooses between a kill and a flinch.
    ReactToBlow(pnum, monster, damage);
    return true;
}

bool PlrHitPlr(int pnum, int targetIndex)
{
    if (!IsPlayerIndex(targetIndex))
        FatalError("PlrHitPlr: illegal target player %d", targetIndex);
    const Player &player = CheckedPlayer(pnum, "PlrHitPlr");
    const Player &target = players[targetIndex];
    if (target.invincible || target.spellFlags.has(SpellEffect::Ethereal))
        return false;

    const int hitRoll = RandomBelow(100);
    // Both rolls are made before either is tested, so a miss uses up the block roll as well.
    const int blockRoll = RollToBlock(target);
    if (hitRoll >= ChanceToHit(player, target.armourClass()))
        return false;
    // A blocked blow still counts as landed, but does no damage and steals no life.
    if (blockRoll < ChanceToBlock(target, player.charLevel)) {
        StartPlrBlock(targetIndex, DirectionTo(target.cell(), player.cell()));
        return true;
    }

    const int damage = RollDamage(player) * OnePoint;
    StealRandomLife(pnum, damage);
    if (pnum == myPlayerIndex) // Only the target's own machine lowers its life.
        SendPlayerDamaged(targetIndex, damage);
    StartPlrHit(targetIndex, damage, false);
    return true;
}

bool WeaponDur(int pnum)
{
    const Player &player = CheckedPlayer(pnum, "WeaponDur");
    for (const BodySlot hand : Hands) {
        if (!StrikesWith(player, hand))
            continue;
        const Wear wear = WearItem(pnum, hand);
        // Only an item that is merely worn lets the loop go on to the other hand. True means that
        // something broke, and at most one item breaks per call.
        if (wear != Wear::Worn)
            return wear == Wear::Broken;
    }
    return false;
}

void WearShield(int pnum)
{
    for (const BodySlot hand : Hands) {
        if (players[pnum].bodyItems[hand].kind == ItemKind::Shield && WearItem(pnum, hand) == Wear::Indestructible)
            return;
    }
}

void WearArmour(int pnum)
{
    const bool helm = !players[pnum].bodyItems[BodySlot::Head].isEmpty();
    const bool armour = !players[pnum].bodyItems[BodySlot::Chest].isEmpty();
    if (!helm && !armour)
        return;
    const bool onTheHead = RandomBelow(3) == 0;
    // With both worn, the helm takes one hit in three and the armour the rest; a piece worn alone
    // takes them all.
    WearItem(pnum, helm && (onTheHead || !armour) ? BodySlot::Head : BodySlot::Chest);
}

} // namespace vrk
