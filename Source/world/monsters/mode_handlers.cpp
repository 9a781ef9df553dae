// Playing out a monster's modes. A handler returns true when its mode is over and the monster may decide again.
#include <algorithm>

#include "engine/viewport.h"
#include "world/levels/corpses.h"
#include "world/levels/lighting.h"
#include "world/missiles/missile.h"
#include "world/missiles/procedures.h"
#include "world/monsters/combat.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/modes.h"
#include "world/monsters/pack.h"
#include "world/monsters/talk.h"
#include "world/running_game.h"

namespace vrk {
namespace {

// Advances one monster by one tick, with PlayMode picking the handler for its mode. The handlers
// act when the animation reaches a frame given by the monster's template, and work with the mode
// variables that were filled in when the mode was started. Most modes finish through Stand, which
// resets those variables, returns the monster to its standing animation and chooses an enemy anew.
// Death and stone end instead in Vanish, which marks the monster for deletion.
constexpr int FinalBossDeathTicks = 140;
constexpr int ChargedBoltsPerCast = 3;
constexpr int BreathFrame = 3;
constexpr int BreathHoldTicks = 15;
constexpr unsigned LongestRodivurDelay = 8;

// Some kinds strike twice in one swing.
struct SecondBlow {
    // An inclusive range, compared by enumerator value, so the kinds between the two in the enum
    // strike twice as well.
    MonsterKind first, last;
    int frame;
    int toHitBonus;
    int damageBonus;
};

// The bonuses are added to the figures of the first blow. In the first row, a to-hit of 80 and
// damage of 4 to 10 become 90 and 2 to 8 at frame 9.
constexpr SecondBlow SecondBlows[] = {
    {MonsterKind::MagmaDemon, MonsterKind::LavaLord, 9, 10, -2},
    {MonsterKind::DizStorm, MonsterKind::Maelstorm, 13, -20, 4},
};

void Stand(Monster &monster)
{
    M_BeginStand(monster.index(), monster.direction);
}

bool IsOnLastFrame(const Monster &monster)
{
    return monster.animFrame == monster.animLength;
}

bool StandAfterLastFrame(Monster &monster)
{
    // Stand starts the animation again at frame 1, so whatever a handler does at the last frame
    // has to come before this call.
    if (!IsOnLastFrame(monster))
        return false;
    Stand(monster);
    return true;
}

void Strike(Monster &monster, int toHit, int minDamage, int maxDamage)
{
    M_TryH2HHit(monster.index(), monster.enemy, toHit, minDamage, maxDamage);
}

// The mode variables also count ticks, so the loader has to let huge values through.
int SaneAmount(int modeVariable)
{
    constexpr int Largest = 1 << 16;
    return std::clamp(modeVariable, 0, Largest);
}

// A saved game may name any kind, and a curse of stone may hide from the loader that the monster is shooting.
bool CanMonstersShoot(MissileId kind)
{
    // Refuses NoMissile, which is -1, and anything beyond the table before the value is used as an
    // index.
    if (kind <= NoMissile || kind >= MissileId::Count)
        return false;
    const Casters casters = missileProcedures[kind].casters;
    return casters == Casters::Monsters || casters == Casters::Anyone;
}

void Shoot(const Monster &monster, int damage)
{
    // The callers still play the animation and the sound, so an attack without a usable missile
    // goes through its motions and launches nothing.
    if (!CanMonstersShoot(monster.missile()))
        return;
    CreateMissile(monster.cell(), monster.enemyCell(), monster.direction, monster.missile(), CasterKind::Monster,
                  monster.index(), SaneAmount(damage), 0);
}

void Vanish(Monster &monster)
{
    // Only marks the monster, while its cell is freed at once so that others can enter it.
    monster.deleteFlag = true;
    monsterMap[monster.cell()] = 0;
    DissolvePackTies(monster);
}

bool M_DoStand(Monster &monster)
{
    ShowFrames(monster, StandAnimationOf(monster), monster.direction);
    // The enemy is reconsidered at the end of each cycle of the animation and not on every tick.
    if (IsOnLastFrame(monster))
        M_ChooseEnemy(monster.index());
    monster.modeVar2++;
    return false;
}

void Arrive(Monster &monster)
{
    // The side cell and the mode have to be read before Stand, which switches the mode and zeroes
    // the mode variables. A mark left here would outlive the step.
    if (monster.mode == MonsterMode::Walk3)
        cellFlags[monster.sideCell()].clear(CellFlag::MonsterDrawnHere);
    // Cleared before the new cell is occupied. The old entry is either the monster's own or the
    // claim it made when the step began.
    monsterMap[monster.oldCell()] = 0;
    monster.setCell(monster.futureCell());
    OccupyCell(monster, monster.cell());
    if (monster.isUnique())
        MoveLightSource(monster.lightId, monster.cell());
    Stand(monster);
}

// The three kinds of step differ only in the marks that they start with.
bool M_DoWalk(Monster &monster)
{
    // With 8 frames the monster is moved 8 times, as the count goes from 0 to 8, and it arrives on
    // the tick after that.
    const bool arrived = monster.framesWalked() >= monster.type->anims[MonsterAnimId::Walk].frameCount;
    if (arrived) {
        Arrive(monster);
    } else if (monster.animCounter == 0) {
        monster.framesWalked()++;
        const Point fine = monster.fineOffset() + Point{monster.velocityX, monster.velocityY};
        monster.setFineOffset(fine);
        // The sum stays in sixteenths so that no fraction is lost between frames. For -24 the
        // shift gives -2 where a division gives -1.
        monster.setOffset({fine.x >> 4, fine.y >> 4}); // rounds down, as a division would not
    }
    if (monster.isUnique())
        M_ChangeLightOffset(monster.index());
    return arrived;
}

bool M_DoAttack(Monster &monster)
{
    // A snake hisses before it bites; the others cry out with the blow.
    const int soundFrame = monster.aiSlot == MonsterAi::Snake ? 1 : monster.templ->attackFrame;
    // Read before the strike, which can lead through thorns to this monster's own hit or death
    // reaction. The cry then still goes by the frame that struck.
    const int frame = monster.animFrame;
    if (frame == monster.templ->attackFrame)
        Strike(monster, monster.toHit, monster.minDamage, monster.maxDamage);
    if (frame == soundFrame)
        PlayMonsterModeSound(monster.index(), MonsterSound::Attack);
    for (const SecondBlow &blow : SecondBlows) {
        if (monster.kind() >= blow.first && monster.kind() <= blow.last && monster.animFrame == blow.frame) {
            Strike(monster, monster.toHit + blow.toHitBonus, monster.minDamage + blow.damageBonus,
                   monster.maxDamage + blow.damageBonus);
            PlayMonsterModeSound(monster.index(), MonsterSound::Attack);
        }
    }
    return StandAfterLastFrame(monster);
}

bool M_DoSAttack(Monster &monster)
{
    // A waking gargoyle passes through here too, since WakeGargoyle puts it in this mode, so it
    // can strike as it wakes.
    if (monster.animFrame == monster.templ->specialFrame)
        Strike(monster, monster.toHit2, monster.minDamage2, monster.maxDamage2);
    return StandAfterLastFrame(monster);
}

bool M_DoRAttack(Monster &monster)
{
    if (monster.animFrame == monster.templ->attackFrame) {
        const int shots = monster.missile() == MissileId::ChargedBolt ? ChargedBoltsPerCast : 1;
        for (int i = 0; i < shots; i++)
            Shoot(monster, monster.shotDamage());
        PlayMonsterModeSound(monster.index(), MonsterSound::Attack);
    }
    return StandAfterLastFrame(monster);
}

bool M_DoRSpAttack(Monster &monster)
{
    // The counter is tested as well, so a frame that is shown over several ticks does not fire on
    // each of them.
    if (monster.animFrame == monster.templ->specialFrame && monster.animCounter == 0) {
        Shoot(monster, monster.specialShotDamage());
        PlayMonsterModeSound(monster.index(), MonsterSound::Special);
    }
    // The breath is held on one frame: the first 14 ticks keep AnimHeld set, and the 15th clears
    // it so that the animation can go on. M_BeginRSpAttack zeroes the count.
    if (monster.aiSlot == MonsterAi::RR2 && monster.animFrame == BreathFrame)
        monster.flags.set(MonsterFlag::AnimHeld, ++monster.breathTicks() < BreathHoldTicks);
    return StandAfterLastFrame(monster);
}

bool M_DoSpStand(Monster &monster)
{
    if (monster.animFrame == monster.templ->specialFrame)
        PlayMonsterModeSound(monster.index(), MonsterSound::Special);
    return StandAfterLastFrame(monster);
}

bool M_DoFadein(Monster &monster)
{
    // BeginFade starts a backward fade at the last frame, so that one is over at frame 1.
    const int endFrame = monster.flags.has(MonsterFlag::AnimBackwards) ? 1 : monster.animLength;
    if (monster.animFrame != endFrame)
        return false;
    Stand(monster);
    return true;
}

bool M_DoFadeout(Monster &monster)
{
    if (!M_DoFadein(monster))
        return false;
    // Set after the fade has played out and the monster already stands, so it is not flagged as
    // hidden while it fades. A Fireman does not get the flag at all.
    if (monster.family() != MonsterFamily::Fireman)
        monster.flags.set(MonsterFlag::Hidden);
    return true;
}

bool M_DoDelay(Monster &monster)
{
    ShowFrames(monster, MonsterAnimId::Stand, TowardEnemy(monster));
    // The cast turns a negative delay into a huge one, so both -1 and 20 are cut to 8.
    if (monster.aiSlot == MonsterAi::Rodivur && static_cast<unsigned>(monster.delayTicks()) > LongestRodivurDelay)
        monster.delayTicks() = LongestRodivurDelay;
    // Compared before it is decremented: a delay of 3 waits for three ticks and ends on the
    // fourth.
    if (monster.delayTicks()-- > 0)
        return false;
    // Stand would start again at frame 1. Both modes use the standing animation, so the frame is
    // carried over to avoid a visible jump.
    const int frame = monster.animFrame;
    Stand(monster);
    monster.animFrame = frame;
    return true;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

void PlayFinalBossDeath(Monster &boss)
{
    // The view closes in by one cell a tick on each axis: a gap of (5, -2) moves it by (1, -1).
    const Point gap = boss.cell() - ViewCell();
    SetViewCell(ViewCell() + Point{Sign(gap.x), Sign(gap.y)});
    // The count rises by one before each call, so testing for equality hands over on a single
    // tick.
    if (boss.deathTicks() == FinalBossDeathTicks)
        HandOffToEnding();
}

bool M_DoDeath(Monster &monster)
{
    monster.deathTicks()++;
    // The boss does not reach Vanish here; its body stays in place while the view travels to it.
    if (monster.kind() == MonsterKind::DarkLord) {
        PlayFinalBossDeath(monster);
    } else if (IsOnLastFrame(monster)) {
        AddCorpse(monster.cell(), monster.isUnique() ? monster.uniqueCorpse : monster.type->corpseType,
                  monster.direction);
        Vanish(monster);
    }
    return false;
}

bool M_DoStone(Monster &monster)
{
    // What dies in stone plays no death animation and gets no corpse here.
    if (monster.hitPoints == 0)
        Vanish(monster);
    return false;
}

// The gargoyle sinks back into its statue, heals there, and wakes again.
bool M_DoHeal(Monster &monster)
{
    if (monster.flags.has(MonsterFlag::NoHealing)) {
        WakeGargoyle(monster);
    } else if (monster.animFrame == 1) {
        monster.flags.clear(MonsterFlag::AnimBackwards);
        monster.flags.set(MonsterFlag::AnimHeld);
        monster.hitPoints += SaneAmount(monster.healPerTick());
        if (monster.hitPoints >= monster.maxHitPoints) {
            monster.hitPoints = monster.maxHitPoints;
            WakeGargoyle(monster);
        }
    }
    return false;
}

} // namespace

bool PlayMode(Monster &monster)
{
    switch (monster.mode) {
    case MonsterMode::Stand:
        return M_DoStand(monster);
    case MonsterMode::Walk:
    case MonsterMode::Walk2:
    case MonsterMode::Walk3:
        return M_DoWalk(monster);
    case MonsterMode::Attack:
        return M_DoAttack(monster);
    case MonsterMode::GotHit:
        // The damage was dealt before this mode began, so only the animation is left to play.
        return StandAfterLastFrame(monster);
    case MonsterMode::Death:
        return M_DoDeath(monster);
    case MonsterMode::SpecialAttack:
        return M_DoSAttack(monster);
    case MonsterMode::FadeIn:
        return M_DoFadein(monster);
    case MonsterMode::FadeOut:
        return M_DoFadeout(monster);
    case MonsterMode::RangedAttack:
        return M_DoRAttack(monster);
    case MonsterMode::SpecialStand:
        return M_DoSpStand(monster);
    case MonsterMode::RangedSpecialAttack:
        return M_DoRSpAttack(monster);
    case MonsterMode::Delay:
        return M_DoDelay(monster);
    case MonsterMode::Stone:
        return M_DoStone(monster);
    case MonsterMode::Heal:
        return M_DoHeal(monster);
    case MonsterMode::Talk:
        M_DoTalk(monster.index());
        return false;
    case MonsterMode::Charge: // Its missile moves it.
    case MonsterMode::Count:
        break;
    }
    return false;
}

} // namespace vrk
