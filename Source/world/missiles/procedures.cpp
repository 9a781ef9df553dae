#include "world/missiles/procedures.h"

namespace vrk {

using enum Casters;

// clang-format off
const EnumArray<MissileId, MissileProcedures> missileProcedures = {{{
    {AddArrow,             TickArrow,            Anyone},   // Arrow
    {AddFirebolt,          TickBolt,             Anyone},   // Firebolt
    {AddGuardian,          TickGuardian,         Players},  // Guardian
    {AddPhasing,           TickTeleportMove,     Players},  // Phasing
    {AddNovaBolt,          TickNovaBolt,         Anyone},   // NovaBolt
    {AddFireWallSegment,   TickFireWallSegment,  Players},  // FireWallSegment
    {AddFireball,          TickFireball,         Anyone},   // Fireball
    {AddLightningHead,     TickLightningHead,    Anyone},   // LightningHead
    {AddLightningSegment,  TickLightningSegment, Anyone},   // LightningSegment
    {AddExplosion,         TickExplosion,        Anyone},   // BoltExplosion
    {AddTownPortal,        TickTownPortal,       Players},  // TownPortal
    {AddFlash,             TickFlash,            Anyone},   // Flash
    {AddFlashBack,         TickFlashBack,        Anyone},   // FlashBack
    {AddManaShield,        TickManaShield,       Players},  // ManaShield
    {AddFlameWaveSegment,  TickFlameWaveSegment, Players},  // FlameWaveSegment
    {AddChainLightning,    TickChainLightning,   Players},  // ChainLightning
    {AddDeleteAtOnce,      TickDeleteAtOnce,     Nobody},   // Reserved16
    {AddBloodHit,          TickHitEffect,        Anyone},   // BloodHit
    {AddBoneHit,           TickHitEffect,        Anyone},   // BoneHit
    {AddMetalHit,          TickHitEffect,        Anyone},   // MetalHit
    {AddCharge,            TickCharge,           Monsters}, // Charge
    {AddMagmaBall,         TickBolt,             Monsters}, // MagmaBall
    {AddLightningHead,     TickLightningHead,    Anyone},   // ThinLightningHead
    {AddLightningSegment,  TickLightningSegment, Anyone},   // ThinLightningSegment
    {AddBloodStar,         TickBolt,             Anyone},   // BloodStar
    {AddExplosion,         TickExplosion,        Anyone},   // BloodStarExplosion
    {AddTeleport,          TickTeleportMove,     Players},  // Teleport
    {AddElementalArrow,    TickElementalArrow,   Anyone},   // FireArrow
    {AddDeleteAtOnce,      TickDeleteAtOnce,     Nobody},   // DoomSerpents
    {AddFixedFireSegment,  TickFireWallSegment,  Anyone},   // FixedFireSegment
    {AddStoneCurse,        TickStoneCurse,       Players},  // StoneCurse
    {AddDeleteAtOnce,      TickDeleteAtOnce,     Anyone},   // Inert
    {AddDeleteAtOnce,      TickDeleteAtOnce,     Nobody},   // Invisibility
    {AddGolem,             SpawnGolum,           Players},  // Golem
    {AddEtherealize,       TickEtherealize,      Players},  // Etherealize
    {AddBloodBurst,        TickHitEffect,        Anyone},   // BloodBurst
    {AddBoom,              TickBoom,             Anyone},   // ApocalypseBoom
    {AddHealing,           TickDeleteAtOnce,     Players},  // Healing
    {AddFireWall,          TickFireWall,         Players},  // FireWall
    {AddInfravision,       TickInfravision,      Players},  // Infravision
    {AddItemSpellCursor,   TickDeleteAtOnce,     Players},  // Identify
    {AddFlameWave,         TickFlameWave,        Players},  // FlameWave
    {AddNova,              TickNova,             Anyone},   // Nova
    {AddDeleteAtOnce,      TickDeleteAtOnce,     Anyone},   // BloodBoil
    {AddApocalypse,        TickApocalypse,       Players},  // Apocalypse
    {AddItemSpellCursor,   TickDeleteAtOnce,     Players},  // ItemRepair
    {AddItemSpellCursor,   TickDeleteAtOnce,     Players},  // StaffRecharge
    {AddTrapDisarm,        TickDeleteAtOnce,     Players},  // TrapDisarm
    {AddInfernoFlame,      TickInfernoFlame,     Anyone},   // InfernoFlame
    {AddInferno,           TickInferno,          Anyone},   // Inferno
    {AddMonsterDash,       TickMonsterDash,      Monsters}, // MonsterDash
    {AddMonsterBolt,       TickMonsterBolt,      Monsters}, // MonsterBolt
    {AddChargedBolt,       TickChargedBolt,      Anyone},   // ChargedBolt
    {AddHolyBolt,          TickHolyBolt,         Players},  // HolyBolt
    {AddResurrect,         TickDeleteAtOnce,     Players},  // Resurrect
    {AddTelekinesis,       TickDeleteAtOnce,     Players},  // Telekinesis
    {AddElementalArrow,    TickElementalArrow,   Anyone},   // LightningArrow
    {AddAcidBolt,          TickBolt,             Monsters}, // AcidBolt
    {AddExplosion,         TickAcidSplash,       Monsters}, // AcidSplash
    {AddAcidPuddle,        TickAcidPuddle,       Monsters}, // AcidPuddle
    {AddHealOther,         TickDeleteAtOnce,     Players},  // HealOther
    {AddElemental,         TickElemental,        Players},  // Elemental
    {AddResurrectBeam,     TickResurrectBeam,    Anyone},   // ResurrectBeam
    {AddBoneSpirit,        TickBoneSpirit,       Players},  // BoneSpirit
    {AddWeaponElementHit,  TickWeaponElementHit, Players},  // WeaponElementHit
    {AddDizPortal,         TickDizPortal,        Anyone},   // RedPortal
    {AddBoom,              TickBoom,             Anyone},   // FirePillar
    {AddFirePillars,       TickDeleteAtOnce,     Monsters}, // FirePillars
}}};
// clang-format on

} // namespace vrk
