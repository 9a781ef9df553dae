// Missiles that are only to be looked at, and those that are over before they begin.
#include <algorithm>

#include "world/missiles/missile_sprite_table.h"
#include "world/missiles/procedures.h"

namespace vrk {
namespace {

constexpr int SplatterTicks = 250;

void ShowLit(Missile &effect, int file)
{
    SetMissileDirection(effect, std::clamp(file, 0, missileSprites[effect.spriteId].fileCount - 1));
    effect.drawLit = true;
    effect.range = effect.animFrames;
}

} // namespace

// The target's x picks the file.
void AddMetalHit(Missile &effect, const Launch &launch)
{
    effect.damage = 0;
    ShowLit(effect, launch.target.x);
}

void AddBloodHit(Missile &effect, const Launch &launch)
{
    AddMetalHit(effect, launch);
    effect.range = SplatterTicks;
}

void AddBoneHit(Missile &effect, const Launch &launch)
{
    AddBloodHit(effect, launch);
}

void AddBloodBurst(Missile &effect, const Launch &)
{
    ShowLit(effect, effect.damage == 1 ? 0 : 1);
}

void TickHitEffect(Missile &effect)
{
    effect.range--;
    // Once it has settled, it lies under whatever else is on the cell.
    if (effect.animFrame == effect.animFrames)
        effect.drawFirst = true;
    MarkOrEnd(effect);
}

void AddResurrectBeam(Missile &beam, const Launch &launch)
{
    PlaceMissile(beam, launch.target);
    beam.range = beam.animFrames;
}

void TickResurrectBeam(Missile &beam)
{
    beam.range--;
    MarkOrEnd(beam);
}

void AddDeleteAtOnce(Missile &missile, const Launch &)
{
    EndMissile(missile);
}

// A kind that is gone the moment it is made; the tick ends one that a saved game brought back.
void TickDeleteAtOnce(Missile &missile)
{
    EndMissile(missile);
}

} // namespace vrk
