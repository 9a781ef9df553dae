// Spells that act on their caster, or arm his cursor for a target.
#include "net/send.h"
#include "port/controller.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/item_totals.h"
#include "world/missiles/procedures.h"
#include "world/players/player_death.h"
#include "world/running_game.h"

namespace vrk {
namespace {

constexpr int InfravisionTicks = 1584;

// ArmCursor looks a row up by the missile's kind. A kind without a row would be neither paid for
// nor given a cursor, yet ArmCursor would still return true.
struct CursorSpell {
    MissileId kind;
    SpellId spell;
    CursorId cursor;
};

constexpr CursorSpell CursorSpells[] = {
    {MissileId::Identify, SpellId::Identify, CursorId::Identify},
    {MissileId::ItemRepair, SpellId::ItemRepair, CursorId::Repair},
    {MissileId::StaffRecharge, SpellId::StaffRecharge, CursorId::Recharge},
    {MissileId::TrapDisarm, SpellId::TrapDisarm, CursorId::Disarm},
    {MissileId::Telekinesis, SpellId::Telekinesis, CursorId::Telekinesis},
    {MissileId::Resurrect, SpellId::Resurrect, CursorId::Resurrect},
    {MissileId::HealOther, SpellId::HealOther, CursorId::HealOther},
};

// False when the caster sits at another machine. The spell is paid before there is a target.
bool ArmCursor(Missile &missile)
{
    // Ended before the test below, so that the missile also goes on the machines where the caster
    // is not the local player.
    EndMissile(missile);
    if (missile.casterIndex != myPlayerIndex)
        return false;
    for (const CursorSpell &row : CursorSpells) {
        if (row.kind == missile.kind) {
            PayForCast(missile, row.spell);
            SetCursorGraphic(row.cursor);
        }
    }
    return true;
}

// Puts the missile on its walking caster. His pixel offsets become fixed-point travel from the
// start cell, so both must be set before StepMissile works out the position. In Walk3 the start is
// his future cell, and the result is then shifted to his side cell: with future cell (10, 10) and
// side cell (11, 10), the missile's cell moves by (1, 0).
void FollowCaster(Missile &missile)
{
    const Player &player = CasterPlayer(missile);
    const bool sideways = player.mode == PlayerMode::Walk3;
    missile.xTravel = player.offsetX * FixedOne;
    missile.yTravel = player.offsetY * FixedOne;
    missile.setStartCell(sideways ? player.futureCell() : player.cell());
    StepMissile(missile);
    if (sideways)
        missile.setCell(missile.cell() + player.sideCell() - player.futureCell());
}

// The next step measures damage as the drop from these values, so they must be taken after the
// step's own changes to life, or the same loss would be charged twice.
void RememberLife(Missile &missile)
{
    missile.shieldHitPoints() = CasterPlayer(missile).hitPoints;
    missile.shieldBaseHitPoints() = CasterPlayer(missile).baseHitPoints;
}

// The shield must be gone before its caster can die.
void BreakShield(Missile &shield)
{
    shield.range = 0;
    EndMissile(shield);
}

// Turns a loss of life into a loss of mana. Say 1000 was remembered and 700 is left: the damage of
// 300 falls to 200 if the spell has a level. With 200 mana or more, life returns to 1000. With
// 150, the mana is used up, life becomes 950 and the shield breaks.
void AbsorbDamage(Missile &shield)
{
    Player &player = CasterPlayer(shield);
    int damage = shield.shieldHitPoints() - player.hitPoints;
    if (shield.spellLevel > 0)
        damage -= damage / 3;
    redrawLifeFlask = true;
    redrawManaFlask = true;

    const int unpaid = damage > player.mana ? damage - player.mana : 0;
    player.hitPoints = shield.shieldHitPoints() - unpaid;
    player.baseHitPoints = shield.shieldBaseHitPoints() - unpaid;
    // Mana that exactly covers the damage ends at zero with the shield still up; the next step
    // then finds no mana and ends it.
    if (unpaid == 0) {
        player.mana -= damage;
        player.baseMana -= damage;
        return;
    }

    player.mana = 0;
    // Keeps base and current mana as far apart as their maxima: with a maximum of 500 and a base
    // maximum of 300, the base becomes -200.
    player.baseMana = player.baseMaxMana - player.maxMana;
    BreakShield(shield);
    if (player.hitPoints < 0)
        SetPlayerHitPoints(shield.casterIndex, 0);
    if (player.isDead())
        KillPlrUnlessShielded(shield.casterIndex, static_cast<DeathLoot>(shield.shieldKiller()));
}

// Runs only for the local player's own shield. A range of zero marks the shield as finished,
// whether set here or by BreakShield, and the last block then ends it and tells the other
// machines.
void ProtectLocalPlayer(Missile &shield)
{
    const Player &player = MyPlayer();
    if (player.mana <= 0 || !player.active)
        shield.range = 0;
    if (player.hitPoints < shield.shieldHitPoints())
        AbsorbDamage(shield);
    // Life that was already zero at the last step shows no drop for AbsorbDamage to see, so that
    // death is dealt with here. The mode test keeps a dying player from being killed again.
    if (player.hitPoints == 0 && shield.shieldHitPoints() == 0 && player.mode != PlayerMode::Death) {
        BreakShield(shield);
        KillPlrUnlessShielded(myPlayerIndex, DeathLoot::Nothing);
    }
    RememberLife(shield);
    if (shield.range == 0) {
        EndMissile(shield);
        SendCommand(CommandId::CmdManaShieldRemoved);
    }
}

} // namespace

// Takes whole points and does nothing for a missile that no player cast. Current and base life
// fall by the same amount, which keeps the difference between them.
void PayWithLife(const Missile &missile, int points)
{
    if (!IsFromPlayer(missile))
        return;
    Player &player = CasterPlayer(missile);
    player.hitPoints -= points * OnePoint;
    player.baseHitPoints -= points * OnePoint;
    redrawLifeFlask = true;
    if (player.hitPoints <= 0)
        KillPlrUnlessShielded(missile.casterIndex, DeathLoot::WornItems);
}

void AddManaShield(Missile &shield, const Launch &)
{
    Player &player = CasterPlayer(shield);
    shield.range = 48 * player.charLevel; // never counted down: the shield lasts as long as the mana
    RememberLife(shield);
    shield.shieldKiller() = ToInt(DeathLoot::Nothing);
    PayForCast(shield, SpellId::ManaShield);
    if (shield.casterIndex == myPlayerIndex)
        SendCommand(CommandId::CmdManaShieldOn);
    player.manaShieldActive = true;
}

// The work is left to ManaShieldStep, since this tick only notes that a step is due.
void TickManaShield(Missile &)
{
    manaShieldTickPending = true;
}

// Only the caster's own machine settles damage. The others just move the shield along with him,
// and end it when he is on another level.
void ManaShieldStep(Missile &shield)
{
    FollowCaster(shield);
    if (shield.casterIndex == myPlayerIndex)
        ProtectLocalPlayer(shield);
    else if (CasterPlayer(shield).dungeonLevel != currentLevel)
        EndMissile(shield);
    MarkMissileCell(shield);
}

// All done at set-up. At character level 5 and spell level 3 the dice give 9 to 48 points, which a
// Warrior doubles and a Rogue raises by half.
void AddHealing(Missile &missile, const Launch &)
{
    const Player &player = CasterPlayer(missile);
    int points = RollDice(1, 10);
    points += RollDice(player.charLevel, 4);
    points += RollDice(missile.spellLevel, 6);
    int amount = points * OnePoint;
    if (player.heroClass == HeroClass::Warrior)
        amount *= 2;
    else if (player.heroClass == HeroClass::Rogue)
        amount += amount / 2;
    RestorePlayerLife(missile.casterIndex, amount);
    PayForCast(missile, SpellId::Healing);
    EndMissile(missile);
}

void AddEtherealize(Missile &veil, const Launch &)
{
    veil.range = ExtendDuration(veil, ScaleBySpellLevel(8 * CasterPlayer(veil).charLevel, veil.spellLevel));
    PayForCast(veil, SpellId::Etherealize);
}

void TickEtherealize(Missile &veil)
{
    Player &player = CasterPlayer(veil);
    // A dead caster's veil loses all its remaining time at once.
    veil.range = player.hitPoints > 0 ? veil.range - 1 : 0;
    FollowCaster(veil);
    MarkOrEnd(veil);
    // Read after MarkOrEnd has settled whether the veil ends, so that the last tick clears the
    // effect.
    player.spellFlags.set(SpellEffect::Ethereal, !veil.deleteFlag);
}

void AddInfravision(Missile &sight, const Launch &)
{
    sight.range = ExtendDuration(sight, ScaleBySpellLevel(InfravisionTicks, sight.spellLevel));
    PayForCast(sight, SpellId::Infravision);
}

void TickInfravision(Missile &sight)
{
    // Set again on every tick, the last one included. Nothing here clears it; the worn items'
    // bonuses are applied anew at the end instead.
    CasterPlayer(sight).infravision = true;
    if (--sight.range > 0)
        return;
    EndMissile(sight);
    ApplyWornItemBonuses(sight.casterIndex, true);
}

void AddItemSpellCursor(Missile &missile, const Launch &)
{
    if (!ArmCursor(missile))
        return;
    // Must be tested before the inventory is marked open below, or the focus would never move to
    // it.
    if (!inventoryOpen && uiControllerActive)
        FocusInventory();
    spellBookOpen = false;
    inventoryOpen = true;
}

void AddTelekinesis(Missile &missile, const Launch &)
{
    ArmCursor(missile);
}

// A controller has chosen its target already, so these three act at once.
void AddTrapDisarm(Missile &missile, const Launch &)
{
    if (!ArmCursor(missile) || !uiControllerActive)
        return;
    // ArmCursor has already set the disarming cursor, so with no object chosen the hand has to be
    // put back.
    if (hoverObject == NoHover)
        SetCursorGraphic(CursorId::Hand);
    else
        SendCellCommand(CommandId::CmdDisarmTrap, HoverCell(), {hoverObject});
}

void AddResurrect(Missile &missile, const Launch &)
{
    if (ArmCursor(missile) && uiControllerActive)
        ApplyCursorAction();
}

// One procedure serves both kinds, because ArmCursor picks the spell and the cursor by the
// missile's own kind.
void AddHealOther(Missile &missile, const Launch &launch)
{
    AddResurrect(missile, launch);
}

} // namespace vrk
