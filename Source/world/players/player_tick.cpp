/*
 * Advances the players by one game tick. ProcessPlayers first brings the local hero's stats within
 * their limits, then takes each active player on this level in turn: it caps the totals, runs the
 * current mode and moves the animation on. Death from spent life and the effects of cursed items
 * are settled for the local player alone, before its mode runs. The mode handlers time their
 * effects by animation frame or by tick count, and a mode that ends can lead straight into the
 * next within the same tick.
 */
#include "world/players/player_tick.h"

#include <algorithm>

#include "engine/random.h"
#include "ui/panel_state.h"
#include "world/items/gold.h"
#include "world/levels/map.h"
#include "world/missiles/missile.h"
#include "world/missiles/spells.h"
#include "world/players/hero_speech.h"
#include "world/players/player_combat.h"
#include "world/players/player_death.h"
#include "world/players/player_graphics.h"
#include "world/players/player_modes.h"
#include "world/players/player_walk.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

constexpr int HighestLifeOrMana = 2000 * OnePoint;
// In 64ths of a life point: a sixteenth of a point a tick, or 1.25 points a second at 50
// milliseconds a tick.
constexpr int LifeDrainPerTick = 4;
constexpr int ArrowBaseDamage = 4;

// One in so many.
constexpr int MeleeWearOdds = 30;
constexpr int BowWearOdds = 40;
constexpr int ShieldWearOdds = 10;
constexpr int ArmourSparedOdds = 4;

// An item that speeds an animation up makes it jump ahead from certain frames.
struct FrameSkip {
    ItemSpecialFlag flag;
    std::array<int, 3> fromFrames;
    int frames;
};

// With no animation delay, a skip and the normal advance together lead to the next listed frame: 1
// becomes 2, then 3. The fastest flag skips two, so 1 becomes 3, then 4. A skip must not jump over
// the action frame, since the handlers test for that frame by equality.
constexpr FrameSkip MeleeSkips[] = {
    {ItemSpecialFlag::QuickAttack, {1}, 1},
    {ItemSpecialFlag::FastAttack, {1, 3}, 1},
    {ItemSpecialFlag::FasterAttack, {1, 3, 5}, 1},
    {ItemSpecialFlag::FastestAttack, {1, 4}, 2},
};

constexpr FrameSkip BowSkips[] = {
    {ItemSpecialFlag::QuickAttack, {1}, 1},
    {ItemSpecialFlag::FastAttack, {1, 3}, 1},
};

constexpr FrameSkip RecoverySkips[] = {
    {ItemSpecialFlag::FastRecovery, {3}, 1},
    {ItemSpecialFlag::FasterRecovery, {3, 5}, 1},
    {ItemSpecialFlag::FastestRecovery, {1, 3, 5}, 1},
};

void SkipFrames(Player &player, std::span<const FrameSkip> skips)
{
    // Each skip is tested against the frame at entry, so one skip cannot set off another, yet
    // several flags add up. With both QuickAttack and FastAttack, frame 1 becomes 3.
    const int frame = player.animFrame;
    for (const FrameSkip &skip : skips) {
        if (player.itemFlags.has(skip.flag) && std::ranges::count(skip.fromFrames, frame) != 0)
            player.animFrame += skip.frames;
    }
}

void EndAction(int pnum)
{
    StartStand(pnum, players[pnum].direction);
    ClearPlrPVars(pnum);
}

// Only the local player's gear wears, and only its machine draws for it.
bool WeaponBreaks(int pnum, int odds)
{
    return pnum == myPlayerIndex && RandomBelow(odds) == 0 && WeaponDur(pnum);
}

// The mode handlers return true when the mode has ended, so that the next one starts in the same tick.

bool ContinueAttack(int pnum)
{
    Player &player = players[pnum];
    SkipFrames(player, MeleeSkips);
    // The swing is heard one frame before the blow lands.
    if (player.animFrame == player.attackActionFrame - 1)
        PlaySoundEffectAt(Sfx::Swing, player.cell());
    // The order of the conditions matters: the blow is struck first, and the weapon can wear only
    // if StrikeBlow returns true. A weapon that breaks ends the attack at once, without the
    // remaining frames.
    const bool broke =
        player.animFrame == player.attackActionFrame && StrikeBlow(pnum) && WeaponBreaks(pnum, MeleeWearOdds);
    if (!broke && player.animFrame < player.attackFrameCount)
        return false;
    EndAction(pnum);
    return true;
}

void LooseArrow(int pnum)
{
    const Player &player = players[pnum];
    MissileId arrow = MissileId::Arrow;
    // Lightning wins when the player has both flags.
    if (player.itemFlags.has(ItemSpecialFlag::LightningArrows))
        arrow = MissileId::LightningArrow;
    else if (player.itemFlags.has(ItemSpecialFlag::FireArrows))
        arrow = MissileId::FireArrow;
    CreateMissile(player.cell(), player.modeCell(), player.direction, arrow, CasterKind::Player, pnum, ArrowBaseDamage,
                  0);
    PlaySoundEffectAt(Sfx::BowFire, player.cell());
}

bool ContinueShot(int pnum)
{
    Player &player = players[pnum];
    SkipFrames(player, BowSkips);
    bool broke = false;
    // Unlike a melee weapon, the bow risks wear with each arrow loosed, whatever the arrow goes on
    // to do.
    if (player.animFrame == player.attackActionFrame) {
        LooseArrow(pnum);
        broke = WeaponBreaks(pnum, BowWearOdds);
    }
    if (!broke && player.animFrame < player.attackFrameCount)
        return false;
    EndAction(pnum);
    return true;
}

bool ContinueBlock(int pnum)
{
    Player &player = players[pnum];
    // Frame 1 is left to run its course; from the next frame on, the block jumps to its last frame
    // and so ends in this tick.
    if (player.itemFlags.has(ItemSpecialFlag::FastBlock) && player.animFrame != 1)
        player.animFrame = player.blockFrameCount;
    if (player.animFrame < player.blockFrameCount)
        return false;
    EndAction(pnum);
    // The draw comes before the check for the local player, so every machine draws once for each
    // finished block. Swapping the two conditions would change how many random numbers are used.
    if (RandomBelow(ShieldWearOdds) == 0 && pnum == myPlayerIndex)
        WearShield(pnum);
    return true;
}

bool ContinueRecovery(int pnum)
{
    Player &player = players[pnum];
    SkipFrames(player, RecoverySkips);
    if (player.animFrame < player.hitFrameCount)
        return false;
    EndAction(pnum);
    // Only a zero spares the armour, so it wears after three recoveries in four. Here too the
    // number is drawn for every player.
    if (RandomBelow(ArmourSparedOdds) != 0 && pnum == myPlayerIndex)
        WearArmour(pnum);
    return true;
}

bool ContinueSpell(int pnum)
{
    Player &player = players[pnum];
    // The missiles go out by tick count, not by animation frame, so the same test serves in town,
    // where no casting animation runs.
    if (player.modeTicks() == player.spellActionFrame)
        CastSpellMissiles(pnum);
    player.modeTicks()++;

    // The town has no casting animation to go by.
    if (IsInTown() && player.modeTicks() > player.spellFrameCount) {
        // StartSpell left the animation alone in town, so this only changes the mode back and lets
        // the animation run on.
        StartWalkStand(pnum);
        ClearPlrPVars(pnum);
        return true;
    }
    if (!IsInTown() && player.animFrame == player.spellFrameCount) {
        EndAction(pnum);
        return true;
    }
    return false;
}

void CountDownToDeathScreen()
{
    // Acts once, on the step from 2 to 1. From 3, the first call leaves 2 and returns, the second
    // reaches 1 and goes on, and later calls stop at the first test.
    if (deathDelay <= 1 || --deathDelay != 1)
        return;
    myPlayerDead = true;
    if (IsSinglePlayer())
        OpenDeathMenu();
}

void ContinueDeath(int pnum)
{
    constexpr int FrozenAnimDelay = 10000;
    constexpr int LongestCount = 100;

    Player &player = players[pnum];
    if (player.modeTicks() >= FallTicks(player)) {
        if (pnum == myPlayerIndex)
            CountDownToDeathScreen();
        // The long delay keeps AdvanceAnimation from wrapping the fallen body round to frame 1,
        // and the last frame is set again on each further tick.
        player.animDelay = FrozenAnimDelay;
        player.animFrame = player.animFrameCount;
        cellFlags[player.cell()].set(CellFlag::DeadPlayer);
    }
    // The count stops at 100, so FallTicks must not exceed that, or the body would never come to
    // rest.
    if (player.modeTicks() < LongestCount)
        player.modeTicks()++;
}

bool ContinueMode(int pnum)
{
    switch (players[pnum].mode) {
    case PlayerMode::Walk:
    case PlayerMode::Walk2:
    case PlayerMode::Walk3:
        return ContinuePlayerStep(pnum);
    case PlayerMode::Attack:
        return ContinueAttack(pnum);
    case PlayerMode::RangedAttack:
        return ContinueShot(pnum);
    case PlayerMode::Block:
        return ContinueBlock(pnum);
    case PlayerMode::GotHit:
        return ContinueRecovery(pnum);
    case PlayerMode::Spell:
        return ContinueSpell(pnum);
    case PlayerMode::Death:
        ContinueDeath(pnum);
        return false;
    // Standing and the remaining modes have nothing to continue.
    default:
        return false;
    }
}

void RunModes(int pnum)
{
    bool again = true;
    while (again) {
        // A starter can refuse, and then the mode that has "ended" is still there.
        const PlayerMode mode = players[pnum].mode;
        again = ContinueMode(pnum) && players[pnum].mode != mode;
        // This runs after each handler, so a player who finishes a step with path left can start
        // the next one here, and the loop then runs its first tick at once. Without that, a walk
        // would pause for a tick at each cell.
        CheckNewPath(pnum);
    }
}

void AdvanceAnimation(Player &player)
{
    // A frame is held for animDelay + 1 ticks: with a delay of 0 it changes every tick, with 2
    // every third tick. Frames are numbered from 1.
    if (++player.animCounter <= player.animDelay)
        return;
    player.animCounter = 0;
    if (++player.animFrame > player.animFrameCount)
        player.animFrame = 1;
}

void ValidateGold(int pnum)
{
    Player &player = players[pnum];
    // Only the first inventoryCount entries are in use. The piles are capped before the total is
    // counted, so that the total agrees with them.
    for (ItemInstance &item : std::span(player.inventoryItems).first(player.inventoryCount)) {
        if (item.isGold())
            item.value = std::min(item.value, MaxGoldPerPile);
    }
    player.gold = CountCarriedGold(pnum);
}

void ValidateSpells(Player &player)
{
    // Collects the spells that have a book level, so that any other bit can be struck from the
    // memorised ones below. Levels are capped only for the spells collected.
    uint64_t learnable = 0;
    for (const SpellDef &spell : spellDefs) {
        if (!IsSpell(spell.id) || spell.bookLevel == NeverFound)
            continue;
        learnable |= SpellBit(spell.id);
        player.spellLevels[spell.id] = std::min<int8_t>(player.spellLevels[spell.id], MaxSpellLevel);
    }
    player.memorisedSpells &= learnable;
}

void ValidatePlayer()
{
    Player &player = MyPlayer();
    player.charLevel = std::min<int8_t>(player.charLevel, MaxCharLevel);
    player.experience = std::min(player.experience, player.nextLevelExperience);
    for (const Attribute which : EnumValues<Attribute>())
        player.baseAttribute(which) = std::min(player.baseAttribute(which), classMaxStats[player.heroClass][which]);
    ValidateGold(myPlayerIndex);
    ValidateSpells(player);
}

void LimitTotals(Player &player)
{
    // Only upper limits are applied, so life at or below zero passes through to the death checks.
    for (const Attribute which : EnumValues<Attribute>())
        player.attribute(which) = std::min(player.attribute(which), HighestAttribute);
    player.hitPoints = std::min(player.hitPoints, HighestLifeOrMana);
    player.mana = std::min(player.mana, HighestLifeOrMana);
}

void DieIfSpent(const Player &player)
{
    // A player in Death mode must not be killed again each tick, and one in NewLevel or Quit mode
    // is let through as well.
    const bool exempt =
        player.mode == PlayerMode::Death || player.mode == PlayerMode::NewLevel || player.mode == PlayerMode::Quit;
    if (!exempt && player.isDead())
        KillPlrUnlessShielded(myPlayerIndex, DeathLoot::Nothing);
}

void ApplyCursedItems(Player &player)
{
    if (player.itemFlags.has(ItemSpecialFlag::DrainLife) && currentLevel != TownLevel) {
        // Current and base life fall together, so the difference between them stays the same.
        player.hitPoints -= LifeDrainPerTick;
        player.baseHitPoints -= LifeDrainPerTick;
        redrawLifeFlask = true;
        if (player.isDead())
            KillPlrUnlessShielded(myPlayerIndex, DeathLoot::WornItems);
    }
    if (player.itemFlags.has(ItemSpecialFlag::NoMana) && player.baseMana > 0) {
        // Takes the same amount from both values. With mana 50 and base 30, mana becomes 0 and
        // base -20: the gap of 20 remains, and the test above then skips the following ticks.
        player.baseMana -= player.mana;
        player.mana = 0;
        redrawManaFlask = true;
    }
}

} // namespace

bool processPlayersEnabled;

void ProcessPlayers()
{
    Player &me = CheckedPlayer(myPlayerIndex, "ProcessPlayers");
    if (me.levelLoadCountdown > 0)
        me.levelLoadCountdown--;
    UpdatePendingSpeech();
    ValidatePlayer();

    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        Player &player = players[pnum];
        // A remote player who is changing level is left alone, but the local one is still
        // processed.
        if (!player.active || !IsOnThisLevel(player) || (player.levelChanging && pnum != myPlayerIndex))
            continue;
        LimitTotals(player);
        if (pnum == myPlayerIndex) {
            DieIfSpent(player);
            ApplyCursedItems(player);
        }
        RunModes(pnum);
        AdvanceAnimation(player);
    }
}

} // namespace vrk
