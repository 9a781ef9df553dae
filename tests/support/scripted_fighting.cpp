// How the scripted player fights and stays alive.
#include "net/send.h"
#include "support/scripted_player.h"
#include "support/stage.h"
#include "world/items/item_totals.h"
#include "world/levels/map.h"
#include "world/missiles/spells.h"
#include "world/monsters/movement.h"
#include "world/monsters/talk.h"
#include "world/players/player.h"

namespace vrk::test {
namespace {

constexpr int ShootingRange = 7;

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
    amulet.toHitPercent = amulet.magicBonus = amulet.dexterityBonus = amulet.strengthBonus = 150;
    amulet.magicResist = amulet.fireResist = amulet.lightningResist = MaxResistance;
    amulet.damageTakenModifier = -30;
    return amulet;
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
    return monster.index() >= GolemSlots && !monster.isDead() && !CanTalkToMonst(monster.index());
}

void ScriptedPlayer::makeStrong()
{
    constexpr int SpellLevel = 10;
    strong_ = true;
    Player &hero = MyPlayer();
    hero.bodyItems[BodySlot::Amulet] = ChampionsAmulet();
    for (const BodySlot hand : {BodySlot::LeftHand, BodySlot::RightHand})
        hero.bodyItems[hand].durability = hero.bodyItems[hand].maxDurability = IndestructibleDurability;

    const auto learn = [&](SpellId spell) {
        hero.memorisedSpells |= SpellBit(spell);
        hero.spellLevels[spell] = SpellLevel;
    };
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
    if (strong_) {
        RestorePlayerLife(myPlayerIndex, hero.maxHitPoints);
        RestorePlayerMana(myPlayerIndex, hero.maxMana);
        return;
    }
    if (IsInTown() || hero.isDead())
        return;
    if (hero.hitPoints < hero.maxHitPoints / 2)
        use(Healing) || use(FullHealing) || use(Rejuvenation) || use(FullRejuvenation);
    if (hero.heroClass == HeroClass::Sorcerer && hero.mana < hero.maxMana / 5)
        use(Mana) || use(FullMana);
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
    if (hero.heroClass != HeroClass::Sorcerer)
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
    if (!IsReadyToAttack(hero) || hero.destAction != DestinationAction::None)
        return;
    const SpellId spell = chooseSpell(foe);
    if (duels_[foe.index()].attacksInVain++ < MaxAttacksInVain && spell != SpellId::None) {
        hero.readySpell = spell;
        hero.readySpellType = SpellSourceType::Spell;
        SendCommand(CommandId::CmdCastAtMonster, {foe.index(), ToInt(spell), hero.spellLevel(spell)});
    } else {
        SendCommandParam(hero.usesBow ? CommandId::CmdShootMonster : CommandId::CmdAttackMonster, foe.index());
    }
}

// Attacks the nearest foe that he can hit from where he is, the weakest of equals. False if there is none.
bool ScriptedPlayer::defend()
{
    if (IsInTown() || fleeing)
        return false;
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
