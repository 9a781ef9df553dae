/*
 * Moves a player into a new mode and hands it over to the handlers that continue that mode tick by
 * tick. Each action starter gives way to an overdue death, then picks an animation and enters the
 * mode, which snaps the player to its cell and turns it. Standing and reeling can cut a step
 * short, so they also release and retake cells on the map. What the handlers need later, such as a
 * target or a tick count, is stored after the mode has been entered.
 */
#include "world/players/player_modes.h"

#include "ui/panel_state.h"
#include "world/missiles/spells.h"
#include "world/players/player_death.h"
#include "world/players/player_graphics.h"
#include "world/players/player_grid.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

// For a player who is standing on its cell already.
void EnterMode(int pnum, PlayerMode mode, Direction facing)
{
    players[pnum].mode = mode;
    FixPlayerLocation(pnum, facing);
    SetPlayerOld(pnum);
}

// For one who may be in the middle of a step, whose claims must be given up.
void InterruptWithMode(int pnum, PlayerMode mode, Direction facing)
{
    // This must come first: EnterMode makes the current cell the old one, and the marks around the
    // true old cell could then no longer be found. Marking comes last, because the clearing can
    // reach the current cell too.
    FixPlrWalkTags(pnum);
    EnterMode(pnum, mode, facing);
    MarkPlayerCell(pnum);
}

} // namespace

bool DieIfOverdue(int pnum)
{
    const Player &player = players[pnum];
    // Each machine decides only its own player's death. True tells the starter to drop the mode it
    // was about to enter.
    if (!player.invincible || player.hitPoints != 0 || pnum != myPlayerIndex)
        return false;
    KillPlrUnlessShielded(pnum, DeathLoot::Nothing);
    return true;
}

void StartStand(int pnum, Direction facing)
{
    CheckedPlayer(pnum, "StartStand");
    if (DieIfOverdue(pnum))
        return;
    StartPlayerAnim(pnum, PlayerAnim::Stand, facing);
    InterruptWithMode(pnum, PlayerMode::Stand, facing);
}

void StartWalkStand(int pnum)
{
    CheckedPlayer(pnum, "StartWalkStand").mode = PlayerMode::Stand;
    SettleOnCell(pnum);
}

void StartAttack(int pnum, Direction facing)
{
    CheckedPlayer(pnum, "StartAttack");
    if (DieIfOverdue(pnum))
        return;
    StartPlayerAnim(pnum, PlayerAnim::Attack, facing);
    EnterMode(pnum, PlayerMode::Attack, facing);
}

void StartRangeAttack(int pnum, Direction facing, Point target)
{
    Player &player = CheckedPlayer(pnum, "StartRangeAttack");
    if (DieIfOverdue(pnum))
        return;
    StartPlayerAnim(pnum, PlayerAnim::Attack, facing);
    EnterMode(pnum, PlayerMode::RangedAttack, facing);
    // LooseArrow reads this cell back when the arrow leaves the bow.
    player.setModeCell(target);
}

void StartPlrBlock(int pnum, Direction facing)
{
    const Player &player = CheckedPlayer(pnum, "StartPlrBlock");
    if (DieIfOverdue(pnum))
        return;
    PlaySoundEffectAt(Sfx::InvSword, player.cell());
    StartPlayerAnim(pnum, PlayerAnim::Block, facing);
    EnterMode(pnum, PlayerMode::Block, facing);
}

void StartSpell(int pnum, Direction facing, Point target)
{
    Player &player = CheckedPlayer(pnum, "StartSpell");
    if (DieIfOverdue(pnum) || !spellDefs.contains(player.castSpell))
        return;
    if (!IsInTown())
        StartPlayerAnim(pnum, CastAnimOf(player.castSpell), facing);
    PlaySoundEffectAt(spellDefs[player.castSpell].castSound, player.cell());
    EnterMode(pnum, PlayerMode::Spell, facing);
    player.setModeCell(target);
    // Only the local player's real spell level is used here; for others the cast level is 1.
    player.castLevel() = pnum == myPlayerIndex ? player.spellLevel(player.castSpell) : 1;
    // Counting starts at 1, like animation frames, because ContinueSpell compares the count with
    // frame numbers.
    player.modeTicks() = 1;
}

void StartPlrHit(int pnum, int damage, bool forceHit)
{
    Player &player = CheckedPlayer(pnum, "StartPlrHit");
    if (DieIfOverdue(pnum))
        return;
    PlaySoundEffectAt(HeroSound(HeroLine::Pain, player.heroClass), player.cell());
    redrawLifeFlask = true;
    // The threshold is one life point per character level. At level 10, a blow of 9 points only
    // brings the cry and the redraw, while one of 10 points staggers.
    if (damage < player.charLevel * OnePoint && !forceHit)
        return;
    StartPlayerAnim(pnum, PlayerAnim::GotHit, player.direction);
    InterruptWithMode(pnum, PlayerMode::GotHit, player.direction);
    player.modeTicks() = 1;
}

} // namespace vrk
