// How the scripted player fights and stays alive.
#include <algorithm>
#include <optional>

#include "net/send.h"
#include "support/route.h"
#include "support/scripted_player.h"
#include "support/stage.h"
#include "world/items/item_totals.h"
#include "world/levels/map.h"
#include "world/missiles/missile.h"
#include "world/missiles/spells.h"
#include "world/monsters/movement.h"
#include "world/monsters/talk.h"
#include "world/players/path.h"
#include "world/players/player.h"

namespace vrk::test {
namespace {

constexpr int ShootingRange = 7;

// From the command to the spell's landing: the casting up to its release, and the bolt's flight.
constexpr int SpellWindUpTicks = 8;
constexpr int TicksPerCellOfFlight = 2;

// After so many attacks that did nothing he stops shooting from afar, and after twice as many he walks on.
constexpr int MaxAttacksInVain = 6;

struct AttackSpell {
    SpellId id;
    MonsterResistance immunity;
};

// The strongest first.
constexpr AttackSpell AttackSpells[] = {
    {SpellId::Fireball, MonsterResistance::ImmuneFire},
    {SpellId::ChainLightning, MonsterResistance::ImmuneLightning},
    {SpellId::Lightning, MonsterResistance::ImmuneLightning},
    {SpellId::Firebolt, MonsterResistance::ImmuneFire},
    {SpellId::ChargedBolt, MonsterResistance::ImmuneLightning},
};

template <class Test> const Monster *FindLive(Test test)
{
    for (const int index : ActiveMonsters()) {
        if (!IsInTown() && index >= GolemSlots && !monsters[index].isDead() && test(monsters[index]))
            return &monsters[index];
    }
    return nullptr;
}

ItemInstance ChampionsAmulet()
{
    ItemInstance amulet = PlainItem(ItemBase::Amulet1);
    amulet.quality = ItemQuality::Magic;
    amulet.identified = true;
    amulet.lifeBonus = amulet.manaBonus = 150 * OnePoint;
    amulet.damageBonus = 100;
    amulet.toHitPercent = amulet.magicBonus = amulet.strengthBonus = 150;
    amulet.magicResist = amulet.fireResist = amulet.lightningResist = MaxResistance;
    amulet.damageTakenModifier = -30;
    return amulet;
}

// What choosing it in the spell selector does.
void Ready(SpellId spell)
{
    MyPlayer().readySpell = spell;
    MyPlayer().readySpellType = SpellSourceType::Spell;
}

// The blow, arrow or spell under way is out, so that another may follow.
bool IsReadyToAttack(const Player &hero)
{
    switch (hero.mode) {
    case PlayerMode::Attack:
    case PlayerMode::RangedAttack:
        return hero.animFrame > hero.attackActionFrame;
    case PlayerMode::Spell:
        return hero.animFrame > hero.spellActionFrame;
    default:
        return hero.mode == PlayerMode::Stand || hero.isWalking();
    }
}

// He steps into a corner or a doorway when so many foes close in on him, and not again for a while. The cell must
// be reached from at least so many fewer cells than his own.
constexpr int Crowd = 4;
constexpr int CrowdDistance = 2; // cells
constexpr int SidesWorthAStep = 3;
constexpr int TicksBetweenSidesteps = 40;

int OpenSides(Point cell)
{
    int open = 0;
    for (const Direction direction : AllDirections)
        open += IsOnMap(cell + direction) && IsPassable(cell + direction);
    return open;
}

int CountFoesNear(Point cell, int distance)
{
    int count = 0;
    for (const int index : ActiveMonsters()) {
        const Monster &monster = monsters[index];
        count += IsFoe(monster) && monster.activity > 0 && CellDistance(monster.cell(), cell) <= distance;
    }
    return count;
}

} // namespace

const Monster *FindLiveMonster(UniqueMonster unique)
{
    return FindLive([unique](const Monster &monster) { return monster.is(unique); });
}

const Monster *FindLiveMonster(MonsterKind kind)
{
    return FindLive([kind](const Monster &monster) { return monster.kind() == kind; });
}

bool IsFoe(const Monster &monster)
{
    return monster.kind() != MonsterKind::Golem && !monster.isDead() && !CanTalkToMonst(monster.index());
}

bool IsUsedInFights(SpellId spell)
{
    return spell == SpellId::ManaShield
           || std::any_of(std::begin(AttackSpells), std::end(AttackSpells),
                          [spell](AttackSpell each) { return each.id == spell; });
}

void SendCast(SpellId spell, Point cell)
{
    Ready(spell);
    SendCellCommand(CommandId::CmdCastAtCell, cell, {ToInt(spell), MyPlayer().spellLevel(spell)});
}

void ScriptedPlayer::learn(SpellId spell)
{
    constexpr int SpellLevel = 10;
    MyPlayer().memorisedSpells |= SpellBit(spell);
    MyPlayer().spellLevels[spell] = SpellLevel;
}

void ScriptedPlayer::makeStrong()
{

    strong_ = true;
    Player &hero = MyPlayer();
    hero.bodyItems[BodySlot::Amulet] = ChampionsAmulet();
    for (const BodySlot hand : {BodySlot::LeftHand, BodySlot::RightHand})
        hero.bodyItems[hand].durability = hero.bodyItems[hand].maxDurability = IndestructibleDurability;

    learn(SpellId::TownPortal);
    for (const AttackSpell &spell : AttackSpells) {
        if (hero.heroClass == HeroClass::Sorcerer)
            learn(spell.id);
    }
    UpdatePlayerFromItems(myPlayerIndex, true);
    keepAlive();
}

void ScriptedPlayer::keepAlive()
{
    using enum ItemUseId;
    const Player &hero = MyPlayer();
    if (strong_ || (sheltered && !hero.isDead())) {
        RestorePlayerLife(myPlayerIndex, hero.maxHitPoints);
        RestorePlayerMana(myPlayerIndex, hero.maxMana);
        return;
    }
    if (IsInTown() || hero.isDead())
        return;
    if (hero.hitPoints < hero.maxHitPoints / 2)
        potionsDrunk += use(Healing) || use(FullHealing) || use(Rejuvenation) || use(FullRejuvenation);
    if (hero.heroClass == HeroClass::Sorcerer && hero.mana < hero.maxMana / 5)
        potionsDrunk += use(Mana) || use(FullMana);
}

void ScriptedPlayer::noteWounds()
{
    if (IsInTown())
        return;
    for (const int index : ActiveMonsters()) {
        Duel &duel = duels_[index];
        const Monster &monster = monsters[index];
        if (monster.hitPoints < duel.hitPoints) {
            duel.attacksInVain = 0;
            if (monster.isDead())
                lastProgress_ = ticksPlayed;
        }
        duel.hitPoints = monster.hitPoints;
    }
}

SpellId ScriptedPlayer::chooseSpell(const Monster &foe) const
{
    const Player &hero = MyPlayer();
    // Mana costs gold, and a few blows of the staff do not; but every blow that a Black Death lands takes life for
    // good.
    const bool easyPrey = foe.hitPoints <= 2 * hero.itemMaxDamage * OnePoint
                          && hero.hitPoints > hero.maxHitPoints * 2 / 3 && foe.kind() != MonsterKind::BlackDeath;
    if (hero.heroClass != HeroClass::Sorcerer || (easyPrey && !strong_))
        return SpellId::None;
    for (const AttackSpell &spell : AttackSpells) {
        if (HasSpell(hero.memorisedSpells, spell.id) && hero.spellLevel(spell.id) > 0
            && !foe.resistance.has(spell.immunity) && hero.mana >= SpellManaCost(myPlayerIndex, spell.id))
            return spell.id;
    }
    return SpellId::None;
}

bool ScriptedPlayer::canShoot(const Monster &foe) const
{
    const Point from = MyPlayer().futureCell();
    return duels_[foe.index()].attacksInVain < MaxAttacksInVain && cellFlags[foe.cell()].has(CellFlag::Visible)
           && (MyPlayer().usesBow || chooseSpell(foe) != SpellId::None) && MissileLineFree(from, foe.futureCell())
           && LineWalkCheck(MonstLinePosOK, -1, from, foe.futureCell());
}

void ScriptedPlayer::attack(const Monster &foe)
{
    Player &hero = MyPlayer();
    // A chase after another monster can go round in circles, and is called off.
    const bool chasesAnother = hero.destAction == DestinationAction::AttackMonster && hero.destParam1 != foe.index();
    if (!IsReadyToAttack(hero) || (hero.destAction != DestinationAction::None && !chasesAnother))
        return;
    const SpellId spell = chooseSpell(foe);
    Duel &duel = duels_[foe.index()];
    if (spell != SpellId::None && ticksPlayed < duel.spellLandsBy)
        return; // Another spell would be spent on what the last one may kill.
    if (duel.attacksInVain++ < MaxAttacksInVain && spell != SpellId::None) {
        Ready(spell);
        SendCommand(CommandId::CmdCastAtMonster, {foe.index(), ToInt(spell), hero.spellLevel(spell)});
        duel.spellLandsBy = ticksPlayed + CommandTicks + SpellWindUpTicks
                            + TicksPerCellOfFlight * CellDistance(hero.cell(), foe.cell());
    } else {
        SendCommandParam(hero.usesBow ? CommandId::CmdShootMonster : CommandId::CmdAttackMonster, foe.index());
    }
}

bool ScriptedPlayer::raiseManaShield()
{
    constexpr SpellId Shield = SpellId::ManaShield;
    Player &hero = MyPlayer();
    if (hero.mode != PlayerMode::Stand || hero.spellLevel(Shield) <= 0 || !HasSpell(hero.memorisedSpells, Shield)
        || hero.mana < hero.maxMana / 2 || hero.mana < SpellManaCost(myPlayerIndex, Shield))
        return false;
    for (const int index : LiveMissiles()) {
        if (missiles[index].kind == MissileId::ManaShield)
            return false;
    }
    SendCast(Shield, hero.cell());
    return true;
}

// A fighter in the open with foes all round takes the free cell beside him that fewest cells lead to; one who
// shoots keeps his room.
bool ScriptedPlayer::sidestep()
{
    const Player &hero = MyPlayer();
    const Point here = hero.futureCell();
    if (strong_ || hero.heroClass != HeroClass::Warrior || hero.mode != PlayerMode::Stand || ticksPlayed < nextSidestep_
        || CountFoesNear(here, CrowdDistance) < Crowd)
        return false;
    std::optional<Point> best;
    int fewest = OpenSides(here) - SidesWorthAStep + 1;
    for (const Direction direction : AllDirections) {
        const Point beside = here + direction;
        if (IsOnMap(beside) && IsPassable(beside) && monsterMap[beside] == 0 && PathDiagonalOK(here, beside)
            && OpenSides(beside) < fewest) {
            best = beside;
            fewest = OpenSides(beside);
        }
    }
    nextSidestep_ = ticksPlayed + TicksBetweenSidesteps;
    if (!best)
        return false;
    SendCellCommand(CommandId::CmdWalkTo, *best);
    return true;
}

// Attacks the nearest foe that he can hit from where he is, the weakest of equals. False if there is none.
bool ScriptedPlayer::defend()
{
    if (IsInTown() || fleeing)
        return false;
    if (raiseManaShield() || sidestep())
        return true;
    const Monster *target = nullptr;
    std::pair nearest = {ShootingRange + 1, 0};
    for (const int index : ActiveMonsters()) {
        const Monster &foe = monsters[index];
        const std::pair rank = {CellDistance(MyPlayer().futureCell(), foe.futureCell()), foe.hitPoints};
        if (rank >= nearest || !IsFoe(foe))
            continue;
        if (canShoot(foe) || (rank.first <= 1 && duels_[index].attacksInVain < 2 * MaxAttacksInVain)) {
            target = &foe;
            nearest = rank;
        }
    }
    if (target != nullptr)
        attack(*target);
    return target != nullptr;
}

} // namespace vrk::test
