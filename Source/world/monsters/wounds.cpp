// What damage does to a monster: flinching, being knocked back, and dying.
#include <limits>

#include "net/deltas.h"
#include "net/send.h"
#include "port/fatal.h"
#include "world/items/drops.h"
#include "world/levels/level.h"
#include "world/levels/lighting.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
#include "world/monsters/combat.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/movement.h"
#include "world/players/experience.h"
#include "world/players/player.h"
#include "world/players/player_tick.h"

namespace vrk {
namespace {

constexpr int ScareRadius = 4;
constexpr int FinalBossLightRadius = 8;

// A golem counts for its owner, whose number it shares.
void CreditHit(Monster &monster, int attacker)
{
    // Attackers beyond the width of the mask, or with a negative number, leave no mark. Attacker 2
    // sets 1 << 2, which is 4.
    if (attacker >= 0 && attacker < std::numeric_limits<decltype(monster.hitByMask)>::digits)
        monster.hitByMask |= static_cast<uint8_t>(1 << attacker);
}

void AnnounceDamage(const Monster &monster, int damage)
{
    // The hit points are stored as they stand, so the caller must have taken the damage off
    // already; nothing on the way here subtracts it.
    RecordMonsterDamageDelta(monster.index(), monster.hitPoints, currentLevel);
    SendMonsterDamaged(monster.index(), damage);
}

// Damage comes in fractions, OnePoint to the whole point, and the division drops the remainder. A
// level 5 monster flinches from 8 whole points up, a Shade at any damage.
bool Flinches(const Monster &monster, int damage)
{
    constexpr int Margin = 3;
    return monster.family() == MonsterFamily::Shade || damage / OnePoint >= monster.level + Margin;
}

void Flinch(Monster &monster)
{
    if (monster.kind() == MonsterKind::Blink)
        M_Teleport(monster.index());
    else if (monster.family() == MonsterFamily::Scavenger)
        monster.goal = MonsterGoal::Normal;
    // The golem has no animation for it, and walks on through any blow.
    if (monster.mode != MonsterMode::Stone && monster.kind() != MonsterKind::Golem)
        InterruptWithMode(monster, MonsterMode::GotHit, MonsterAnimId::GotHit, monster.direction);
}

// The weaker an imp, the more steps it flees.
int FallenFleeDistance(MonsterKind kind)
{
    using enum MonsterKind;
    // Zero marks a kind that does not flee, and ScareFallenNear uses it as its filter.
    switch (kind) {
    case FallenOneSpear:
    case FallenOneSword:
        return 7;
    case CarverSpear:
    case CarverSword:
        return 5;
    case DevilKinSpear:
    case DevilKinSword:
        return 3;
    case DarkOneSpear:
    case DarkOneSword:
        return 2;
    default:
        return 0;
    }
}

void ScareFallenNear(Point death)
{
    for (const int index : ActiveMonsters()) {
        Monster &imp = monsters[index];
        const int steps = FallenFleeDistance(imp.kind());
        if (steps == 0 || imp.aiSlot != MonsterAi::Fallen || imp.isDead()
            || CellDistance(death, imp.cell()) > ScareRadius)
            continue;
        // The direction runs from the corpse to the imp, so the imp turns its back on the death;
        // goalVar1 carries the number of steps.
        imp.goal = MonsterGoal::Retreat;
        imp.goalVar1 = steps;
        imp.direction = DirectionTo(death, imp.cell());
    }
}

// Also seeds the stream for the drop, so that every machine makes the same one.
void CountKill(Monster &monster, bool earnsExperience)
{
    // Experience is shared out by hitByMask, so CreditHit has to run for the killer before this.
    if (earnsExperience)
        AddPlrExperience(monster.level, monster.experience, monster.hitByMask);
    monsterKillCounts[monster.kind()]++;
    monster.hitPoints = 0;
    // Keep this last: a random draw between here and DropLoot would change what falls.
    SetSeed(static_cast<uint32_t>(monster.dropSeed));
}

void DropLoot(const Monster &monster, bool send)
{
    // Slots below GolemSlots belong to the players' golems, which leave nothing.
    if (monster.index() >= GolemSlots)
        DropMonsterLoot(monster.index(), monster.cell(), send);
}

void BeginDeath(Monster &monster, Direction direction)
{
    InterruptWithMode(monster, MonsterMode::Death, MonsterAnimId::Death, direction);
    monster.deathTicks() = 0;
}

void FallDead(Monster &monster, Direction direction, bool send)
{
    BeginDeath(monster, direction);
    ApplyMonsterKillQuest(monster.index(), send);
    ScareFallenNear(monster.cell());
    if (monster.family() == MonsterFamily::AcidBeast) {
        CreateMissile(monster.cell(), {0, 0}, Direction::South, MissileId::AcidPuddle, CasterKind::Monster,
                      monster.index(), monster.intelligence + 1, 0);
    }
}

} // namespace

// More than a question: asking about a perched gargoyle wakes it, and the answer is then Roused. A
// Mage evades whenever its goal is anything but Normal.
MonsterHitCheck CheckMonsterHit(int index)
{
    Monster &monster = CheckedMonster(index, "CheckMonsterHit");
    if (IsPerchedGargoyle(monster)) {
        WakeGargoyle(monster);
        return MonsterHitCheck::Roused;
    }
    const bool fadedOut = monster.family() == MonsterFamily::Mage && monster.goal != MonsterGoal::Normal;
    return fadedOut ? MonsterHitCheck::Evaded : MonsterHitCheck::Hittable;
}

void M_TakeHitFromPlr(int index, int player, int damage)
{
    Monster &monster = monsters[index];
    CreditHit(monster, player);
    // Only the attacking player's machine reports the damage, so the same blow handled on other
    // machines is not announced again.
    if (player == myPlayerIndex)
        AnnounceDamage(monster, damage);
    PlayMonsterModeSound(index, MonsterSound::Hit);
    if (!Flinches(monster, damage) || monster.kind() == MonsterKind::Golem) // It never turns on a player.
        return;

    if (player >= 0) {
        monster.enemy = player;
        monster.setEnemyCell(players[player].futureCell());
        // The enemy number can mean a player or a monster and this flag says which, so the two
        // must change together.
        monster.flags.clear(MonsterFlag::EnemyIsMonster);
        monster.direction = TowardEnemy(monster);
    }
    Flinch(monster);
}

void M_TakeHitFromMonst(int index, int attacker, int damage)
{
    if (index < 0 || index >= MaxMonsters)
        FatalError("Invalid monster %d getting hit by monster", index);
    Monster &monster = monsters[index];
    if (monster.type == nullptr)
        FatalError("Monster %d \"%s\" getting hit by monster: MType NULL", index, monster.name);

    CreditHit(monster, attacker);
    AnnounceDamage(monster, damage);
    PlayMonsterModeSound(index, MonsterSound::Hit);
    if (!Flinches(monster, damage))
        return;

    // Turns the victim to face the blow: an attacker facing south leaves it facing north. Its
    // chosen enemy stays as it was.
    if (attacker >= 0)
        monster.direction = Opposite(monsters[attacker].direction);
    // A golem can get this far, unlike in M_TakeHitFromPlr, and it is Flinch that keeps it from
    // recoiling.
    Flinch(monster);
}

void M_Knockback(int index)
{
    Monster &monster = monsters[index];
    // The order may come over the network, after the monster has died or turned to stone.
    if (monster.isDead() || monster.mode == MonsterMode::Death || monster.mode == MonsterMode::Stone
        || monster.kind() == MonsterKind::Golem)
        return;

    const Direction back = Opposite(monster.direction);
    // The push goes one cell against the way the monster faces: facing south, it lands to the
    // north. If it cannot go there, it does not recoil either.
    const Point landing = monster.oldCell() + back;
    if (!DirOK(index, back) || !MonstPosOK(index, landing))
        return;
    // The marks belong to the old position, so they are cleared before the cell changes.
    M_ClearGridMarks(index);
    monster.setOldCell(landing);
    InterruptWithMode(monster, MonsterMode::GotHit, MonsterAnimId::GotHit, monster.direction);
}

void M_StartKill(int index, int player)
{
    const Monster &monster = CheckedMonster(index, "M_StartKill");
    if (player == myPlayerIndex) {
        RecordMonsterKilledDelta(index, monster.cell(), currentLevel);
        // A golem has its owner's number, so equality here means that the local player's own golem
        // is dying.
        if (index == player)
            SendGolemKilled(monster.cell(), currentLevel);
        else
            SendMonsterKilled(index, monster.cell());
    }
    MonstStartKill(index, player, true);
}

void M_SyncStartKill(int index, Point cell, int player)
{
    Monster &monster = CheckedMonster(index, "M_SyncStartKill");
    // A monster already dead is left alone, since a second run would count the kill and drop the
    // loot again.
    if (monster.hitPoints == 0 || monster.mode == MonsterMode::Death)
        return;
    // The monster moves to the reported cell only if that is empty; otherwise it dies where it
    // stands. This precedes the kill because the loot and the acid puddle are placed by its cell.
    if (IsOnMap(cell) && monsterMap[cell] == 0) {
        M_ClearGridMarks(index);
        monster.placeAt(cell);
    }
    // MonstStartKill ends by setting Death mode, so stone is noted before the call and put back
    // after it.
    const bool stone = monster.mode == MonsterMode::Stone;
    MonstStartKill(index, player, false);
    if (stone)
        monster.mode = MonsterMode::Stone;
}

void MonstStartKill(int index, int player, bool send)
{
    Monster &monster = CheckedTypedMonster(index, "MonstStartKill");
    CreditHit(monster, player);
    // A negative player passes this test, so a kill by nobody still pays those in the mask. The
    // death of a golem pays nothing.
    CountKill(monster, player < MaxPlayers && index >= GolemSlots);

    // In single player the mace replaces the ordinary loot; it does not come on top of it.
    if (monster.is(UniqueMonster::Ruvizev) && IsSinglePlayer() && IsQuestOnLevel(QuestId::Ruvizev)) {
        CreateItemOfKindAt(monster.cell() + Direction::South, ItemKind::Mace, ItemUseId::None,
                           {.onlyGood = true, .send = true});
    } else {
        DropLoot(monster, send);
    }

    if (monster.kind() == MonsterKind::DarkLord)
        M_FinalBossKilled(index);
    else
        PlayMonsterModeSound(index, MonsterSound::Death);
    FallDead(monster, player >= 0 ? TowardEnemy(monster) : monster.direction, send);
}

void M2MStartKill(int attackerIndex, int victimIndex)
{
    if (attackerIndex < 0 || attackerIndex >= MaxMonsters)
        FatalError("M2MStartKill: Invalid monster (attacker) %d", attackerIndex);
    const Monster &attacker = monsters[attackerIndex];
    Monster &victim = CheckedTypedMonster(victimIndex, "M2MStartKill");

    RecordMonsterKilledDelta(victimIndex, victim.cell(), currentLevel);
    SendMonsterKilled(victimIndex, victim.cell());
    CreditHit(victim, attackerIndex);
    // Only a golem's kill earns experience. Its slot number is its owner's, so CreditHit has just
    // marked the right player.
    CountKill(victim, attackerIndex < GolemSlots);
    DropLoot(victim, true);

    if (victim.kind() == MonsterKind::DarkLord)
        M_FinalBossKilled(victimIndex);
    else
        PlayMonsterModeSound(attackerIndex, MonsterSound::Death); // Odd, but its draw is one that peers make too.
    PlayMonsterModeSound(victimIndex, MonsterSound::Death);
    FallDead(victim, victim.kind() == MonsterKind::Golem ? Direction::South : Opposite(attacker.direction), true);
}

void M_FinalBossKilled(int index)
{
    PlaySoundEffect(Sfx::KavrothDeath);
    questStates[QuestId::Kavroth].state = QuestStateDone;
    SendQuestState(QuestId::Kavroth);
    processPlayersEnabled = false;
    savedSoundOn = soundOn;

    for (const int other : ActiveMonsters()) {
        Monster &servant = monsters[other];
        // The boss itself is skipped, as the caller puts it through FallDead afterwards.
        if (other == index || servant.isParked())
            continue;
        // Servants get the bare death: no experience, loot, kill count or quest step.
        servant.hitPoints = 0;
        BeginDeath(servant, servant.direction);
    }

    const Point cell = monsters[index].cell();
    AddLightSource(cell, FinalBossLightRadius);
    RevealFromPoint(cell, FinalBossLightRadius, false, true);
}

} // namespace vrk
