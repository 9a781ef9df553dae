#include "world/missiles/missile_kinds.h"

namespace vrk {
namespace {

using enum MissileId;
using enum MissileClass;
using R = ResistKind;
using S = MissileSpriteId;

} // namespace

// clang-format off
const EnumArray<MissileId, MissileKind> missileKinds = {{{
    // kind, drawn, class, resistance, sprite, launch sound, impact sound
    {Arrow,                true,  Physical, R::None,      S::Arrow,              Sfx::None,             Sfx::None},
    {Firebolt,             true,  Magical,  R::Fire,      S::Fireball,           Sfx::Firebolt1,        Sfx::FireImpact2},
    {Guardian,             true,  Magical,  R::None,      S::Guardian,           Sfx::Guardian,         Sfx::GuardianLaunch},
    {Phasing,              false, Magical,  R::None,      S::None,               Sfx::Teleport,         Sfx::None},
    {NovaBolt,             true,  Magical,  R::Lightning, S::Lightning,          Sfx::None,             Sfx::None},
    {FireWallSegment,      true,  Magical,  R::Fire,      S::FireWall,           Sfx::WallLoop,         Sfx::FireImpact2},
    {Fireball,             true,  Magical,  R::Fire,      S::Fireball,           Sfx::Firebolt1,        Sfx::FireImpact2},
    {LightningHead,        false, Magical,  R::Lightning, S::Lightning,          Sfx::None,             Sfx::None},
    {LightningSegment,     true,  Magical,  R::Lightning, S::Lightning,          Sfx::Lightning1,       Sfx::LightningImpact},
    {BoltExplosion,        true,  Effect,   R::None,      S::FireExplosion,      Sfx::None,             Sfx::None},
    {TownPortal,           true,  Magical,  R::Magic,     S::TownPortal,         Sfx::Sentinel,         Sfx::Elemental},
    {Flash,                true,  Magical,  R::Magic,     S::FlashFront,         Sfx::Nova,             Sfx::LightningImpact},
    {FlashBack,            true,  Magical,  R::Magic,     S::FlashBack,          Sfx::None,             Sfx::None},
    {ManaShield,           false, Magical,  R::Magic,     S::ManaShield,         Sfx::ManaShield,       Sfx::None},
    {FlameWaveSegment,     true,  Magical,  R::Fire,      S::FireWall,           Sfx::None,             Sfx::None},
    {ChainLightning,       true,  Magical,  R::Lightning, S::Lightning,          Sfx::Lightning1,       Sfx::LightningImpact},
    {Reserved16,           true,  Magical,  R::Lightning, S::Lightning,          Sfx::None,             Sfx::None},
    {BloodHit,             true,  Effect,   R::None,      S::BloodHit,           Sfx::BloodStar,        Sfx::BloodStarImpact},
    {BoneHit,              true,  Effect,   R::None,      S::BoneHit,            Sfx::None,             Sfx::None},
    {MetalHit,             true,  Effect,   R::None,      S::MetalHit,           Sfx::None,             Sfx::None},
    {Charge,               true,  Effect,   R::None,      S::None,               Sfx::None,             Sfx::None},
    {MagmaBall,            true,  Magical,  R::Fire,      S::MagmaBall,          Sfx::None,             Sfx::None},
    {ThinLightningHead,    false, Magical,  R::Lightning, S::ThinLightning,      Sfx::None,             Sfx::None},
    {ThinLightningSegment, true,  Magical,  R::Lightning, S::ThinLightning,      Sfx::None,             Sfx::None},
    {BloodStar,            true,  Magical,  R::Magic,     S::BloodStar,          Sfx::None,             Sfx::None},
    {BloodStarExplosion,   true,  Effect,   R::Magic,     S::BloodStarExplosion, Sfx::None,             Sfx::None},
    {Teleport,             false, Magical,  R::None,      S::None,               Sfx::Elemental,        Sfx::None},
    {FireArrow,            true,  Physical, R::Fire,      S::FireArrow,          Sfx::None,             Sfx::None},
    {DoomSerpents,         false, Magical,  R::Magic,     S::DoomSerpents,       Sfx::DoomSerpents,     Sfx::None},
    {FixedFireSegment,     true,  Effect,   R::Fire,      S::FireWall,           Sfx::None,             Sfx::None},
    {StoneCurse,           false, Magical,  R::Magic,     S::None,               Sfx::StoneCurseImpact, Sfx::None},
    {Inert,                true,  Magical,  R::None,      S::None,               Sfx::None,             Sfx::None},
    {Invisibility,         false, Magical,  R::None,      S::None,               Sfx::Invisibility,     Sfx::None},
    {Golem,                false, Magical,  R::None,      S::None,               Sfx::Golem,            Sfx::None},
    {Etherealize,          true,  Magical,  R::None,      S::Etherealize,        Sfx::Etherealize,      Sfx::None},
    {BloodBurst,           true,  Effect,   R::None,      S::BloodBurst,         Sfx::None,             Sfx::None},
    {ApocalypseBoom,       true,  Effect,   R::None,      S::ApocalypseBoom,     Sfx::None,             Sfx::None},
    {Healing,              false, Magical,  R::None,      S::None,               Sfx::None,             Sfx::None},
    {FireWall,             false, Magical,  R::Fire,      S::FireWall,           Sfx::None,             Sfx::None},
    {Infravision,          false, Magical,  R::None,      S::None,               Sfx::Infravision,      Sfx::None},
    {Identify,             false, Magical,  R::None,      S::None,               Sfx::None,             Sfx::None},
    {FlameWave,            true,  Magical,  R::Fire,      S::FireWall,           Sfx::FlameWave,        Sfx::None},
    {Nova,                 true,  Magical,  R::Lightning, S::Lightning,          Sfx::Nova,             Sfx::None},
    {BloodBoil,            true,  Magical,  R::None,      S::None,               Sfx::None,             Sfx::BloodBoil},
    {Apocalypse,           true,  Magical,  R::Magic,     S::ApocalypseBoom,     Sfx::Apocalypse,       Sfx::None},
    {ItemRepair,           false, Effect,   R::None,      S::None,               Sfx::None,             Sfx::None},
    {StaffRecharge,        false, Effect,   R::None,      S::None,               Sfx::None,             Sfx::None},
    {TrapDisarm,           false, Effect,   R::None,      S::None,               Sfx::TrapDisarm,       Sfx::None},
    {InfernoFlame,         true,  Magical,  R::Fire,      S::Inferno,            Sfx::SpoutStart,       Sfx::None},
    {Inferno,              false, Magical,  R::Fire,      S::None,               Sfx::None,             Sfx::None},
    {MonsterDash,          true,  Effect,   R::None,      S::None,               Sfx::None,             Sfx::None},
    {MonsterBolt,          true,  Physical, R::Fire,      S::MonsterBolt,        Sfx::None,             Sfx::None},
    {ChargedBolt,          true,  Magical,  R::Lightning, S::ChargedBolt,        Sfx::ChargedBolt,      Sfx::None},
    {HolyBolt,             true,  Magical,  R::None,      S::HolyBolt,           Sfx::HolyBolt,         Sfx::LightningImpact},
    {Resurrect,            false, Magical,  R::Magic,     S::None,               Sfx::None,             Sfx::Resurrect},
    {Telekinesis,          false, Magical,  R::None,      S::None,               Sfx::Etherealize,      Sfx::None},
    {LightningArrow,       true,  Physical, R::Lightning, S::LightningArrow,     Sfx::None,             Sfx::None},
    {AcidBolt,             true,  Magical,  R::Acid,      S::AcidBolt,           Sfx::Acid,             Sfx::None},
    {AcidSplash,           true,  Effect,   R::Acid,      S::AcidSplash,         Sfx::None,             Sfx::None},
    {AcidPuddle,           true,  Effect,   R::Acid,      S::AcidPuddle,         Sfx::Puddle,           Sfx::None},
    {HealOther,            false, Magical,  R::None,      S::None,               Sfx::None,             Sfx::None},
    {Elemental,            true,  Magical,  R::Fire,      S::Elemental,          Sfx::Elemental,        Sfx::None},
    {ResurrectBeam,        true,  Magical,  R::None,      S::ResurrectBeam,      Sfx::None,             Sfx::None},
    {BoneSpirit,           true,  Magical,  R::Magic,     S::BoneSpirit,         Sfx::BoneSpirit,       Sfx::BoneSpiritImpact},
    {WeaponElementHit,     true,  Effect,   R::None,      S::None,               Sfx::None,             Sfx::None},
    {RedPortal,            true,  Effect,   R::None,      S::RedPortal,          Sfx::Sentinel,         Sfx::Elemental},
    {FirePillar,           true,  Effect,   R::None,      S::FirePillar,         Sfx::None,             Sfx::None},
    {FirePillars,          false, Effect,   R::None,      S::None,               Sfx::None,             Sfx::None},
}}};
// clang-format on

} // namespace vrk
