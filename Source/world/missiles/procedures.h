// What each kind of missile does: a set-up that runs once, as it is created, and a tick.
#pragma once

#include "world/missiles/toolkit.h"

namespace vrk {

using SetUpProcedure = void(Missile &missile, const Launch &launch);
using TickProcedure = void(Missile &missile);

// Whose index a kind's procedures expect in casterIndex. Anyone includes traps.
enum class Casters { Nobody, Players, Monsters, Anyone };

// Kinds may share a procedure, as Firebolt and BloodStar share TickBolt, so a change to one
// procedure can reach several rows.
struct MissileProcedures {
    SetUpProcedure *setUp;
    TickProcedure *tick;
    // Also read when a saved missile is relinked, which refuses one whose caster does not fit.
    // Charge and MonsterDash are exempt and have their monster checked instead.
    Casters casters;
};

// Rows belong to kinds by position alone, so a new MissileId needs its row at the same place.
extern const EnumArray<MissileId, MissileProcedures> missileProcedures;

// Ten entries, so an index must stay within 0 to 9. The radius peaks at 12 in entry 3 and ends at
// 2.
constexpr int explosionLightRadii[] = {9, 10, 11, 12, 11, 10, 8, 6, 4, 2};

// arrows.cpp
SetUpProcedure AddArrow, AddElementalArrow, AddWeaponElementHit;
TickProcedure TickArrow, TickElementalArrow, TickWeaponElementHit;

// bolts.cpp
SetUpProcedure AddFirebolt, AddMagmaBall, AddBloodStar, AddAcidBolt, AddExplosion, AddAcidPuddle, AddFireball,
    AddHolyBolt, AddMonsterBolt;
TickProcedure TickBolt, TickExplosion, TickAcidSplash, TickAcidPuddle, TickFireball, TickHolyBolt, TickMonsterBolt;
// The elemental takes half of this roll as its damage too.
int RollFireballDamage(const Missile &missile);

// seekers.cpp
SetUpProcedure AddBoneSpirit, AddElemental;
TickProcedure TickBoneSpirit, TickElemental;

// lightning.cpp
SetUpProcedure AddLightningHead, AddLightningSegment, AddChainLightning, AddNova, AddNovaBolt, AddChargedBolt;
TickProcedure TickLightningHead, TickLightningSegment, TickChainLightning, TickNova, TickNovaBolt, TickChargedBolt;

// flames.cpp
SetUpProcedure AddFireWall, AddFireWallSegment, AddFixedFireSegment, AddFlameWave, AddFlameWaveSegment, AddInferno,
    AddInfernoFlame;
TickProcedure TickFireWall, TickFireWallSegment, TickFlameWave, TickFlameWaveSegment, TickInferno, TickInfernoFlame;

// blasts.cpp
SetUpProcedure AddFlash, AddFlashBack, AddApocalypse, AddFirePillars, AddBoom;
TickProcedure TickFlash, TickFlashBack, TickApocalypse, TickBoom;

// travel.cpp
SetUpProcedure AddTownPortal, AddDizPortal, AddPhasing, AddTeleport;
TickProcedure TickTownPortal, TickDizPortal, TickTeleportMove;

// servants.cpp
SetUpProcedure AddGuardian, AddGolem, AddStoneCurse;
// SpawnGolum is the tick of the Golem kind, and ends its missile the first time it runs.
TickProcedure TickGuardian, SpawnGolum, TickStoneCurse;

// self_spells.cpp
SetUpProcedure AddManaShield, AddHealing, AddEtherealize, AddInfravision, AddItemSpellCursor, AddTelekinesis,
    AddTrapDisarm, AddResurrect, AddHealOther;
// ManaShieldStep has the form of a tick but stands in no row of the table. TickManaShield, which
// does, only raises a flag.
TickProcedure TickManaShield, ManaShieldStep, TickEtherealize, TickInfravision;
void PayWithLife(const Missile &missile, int points); // the price of blood magic, beside its mana

// charges.cpp
SetUpProcedure AddCharge, AddMonsterDash;
TickProcedure TickCharge, TickMonsterDash;
// Relinking takes the frames of Charge and MonsterDash from here, not from the missile sprites.
Sprite RiderFrames(const Missile &missile);

// effects.cpp
SetUpProcedure AddMetalHit, AddBloodHit, AddBoneHit, AddBloodBurst, AddResurrectBeam, AddDeleteAtOnce;
TickProcedure TickHitEffect, TickResurrectBeam, TickDeleteAtOnce;

} // namespace vrk
