/*
 * Describes the animation files of each missile sprite and builds their paths. A row gives the
 * file stem, the number of files and the flags, then the delay, frame count and width for each
 * file, indexed from 0. Missile creation reads the file count to decide whether a heading can pick
 * the starting file. MissileSpritePath turns a row and a file index into a name, numbering the
 * files only when a sprite has more than one.
 */
#include "world/missiles/missile_sprite_table.h"

#include "base/text.h"

namespace vrk {
namespace {

using enum MissileSpriteId;

// Stands for no flag at all, so a row marked with it is simply one that is neither OnDemand nor
// Still.
constexpr MissileSpriteFlag Shared = MissileSpriteFlag::None;
constexpr MissileSpriteFlag OnDemand = MissileSpriteFlag::OnDemand;
// Animate returns early for a missile with this bit, so its frame never advances there. Arrow has
// 16 frames and yet is Still: its frame has to be chosen by other means than the passing of time.
constexpr MissileSpriteFlag Still = MissileSpriteFlag::Still;

// For rows whose files all share one value. A braced list in the table sets only the entries it
// names and leaves the rest 0, so {13, 11} suits the two files of FireWall, and a third file would
// need a third number. The {1} of HolyBolt gives its first file a delay of 1 and the other 15 a
// delay of 0.
constexpr MissileSprite::PerFile Each(uint8_t value)
{
    MissileSprite::PerFile values{};
    // Fills the entries past the sprite's file count as well, which does no harm as long as
    // readers stay below fileCount. Values must fit in a uint8_t, so no width can exceed 255; the
    // widest here is 160.
    values.fill(value);
    return values;
}

} // namespace

// clang-format off
const EnumArray<MissileSpriteId, MissileSprite> missileSprites = {{{
    // id, file stem, files, flags; then for each file: delay, frames, width
    {Arrow,                "Arrows",    1, Still,    Each(0), Each(16), Each(96)},
    {Fireball,             "Fireba",   16, Shared,   Each(0), Each(14), Each(96)},
    {Guardian,             "Guard",     3, Shared,   Each(1), {15, 14, 3}, Each(96)},
    {Lightning,            "Lghning",   1, Shared,   Each(0), Each(8), Each(96)},
    {FireWall,             "Firewal",   2, Shared,   Each(0), {13, 11}, Each(128)},
    {FireExplosion,        "MagBlos",   1, Shared,   Each(1), Each(10), Each(128)},
    {TownPortal,           "Portal",    2, Shared,   {0, 1}, Each(16), Each(96)},
    {FlashFront,           "Bluexfr",   1, Shared,   Each(0), Each(19), Each(160)},
    {FlashBack,            "Bluexbk",   1, Shared,   Each(0), Each(19), Each(160)},
    {ManaShield,           "Manashld",  1, Still,    Each(0), Each(1), Each(96)},
    {BloodHit,             "Blood",     4, Shared,   Each(0), {15, 8, 8, 8}, {96, 128, 128, 128}},
    {BoneHit,              "Bone",      3, Shared,   Each(2), Each(8), Each(128)},
    {MetalHit,             "Metlhit",   3, Shared,   Each(2), Each(10), Each(96)},
    {FireArrow,            "Farrow",   16, Shared,   Each(0), Each(4), Each(96)},
    {DoomSerpents,         "Doom",      9, OnDemand, Each(1), Each(15), Each(96)},
    {Blank,                " ",         1, OnDemand, Each(0), Each(0), Each(0)},
    {BloodBurst,           "Blodbur",   2, Shared,   Each(2), Each(8), Each(128)},
    {ApocalypseBoom,       "Newexp",    1, Shared,   Each(1), Each(15), Each(96)},
    {Shatter,              "Shatter1",  1, Shared,   Each(1), Each(12), Each(128)},
    {BigExplosion,         "Bigexp",    1, Shared,   Each(0), Each(15), Each(160)},
    {Inferno,              "Inferno",   1, Shared,   Each(0), Each(20), Each(96)},
    {ThinLightning,        "Thinlght",  1, OnDemand, Each(0), Each(8), Each(96)},
    {BloodStar,            "Flare",     1, Shared,   Each(0), Each(16), Each(128)},
    {BloodStarExplosion,   "Flareexp",  1, Shared,   Each(0), Each(7), Each(128)},
    {MagmaBall,            "Magball",   8, OnDemand, Each(1), Each(16), Each(128)},
    {MonsterBolt,          "Krull",     1, OnDemand, Each(0), Each(14), Each(96)},
    {ChargedBolt,          "Miniltng",  1, Shared,   Each(1), Each(8), Each(64)},
    {HolyBolt,             "Holy",     16, Shared,   {1}, Each(14), Each(96)},
    {HolyExplosion,        "Holyexpl",  1, Shared,   Each(0), Each(8), Each(160)},
    {LightningArrow,       "Larrow",   16, Shared,   Each(0), Each(4), Each(96)},
    {FireArrowExplosion,   "Firarwex",  1, Shared,   Each(0), Each(6), Each(64)},
    {AcidBolt,             "Acidbf",   16, OnDemand, Each(0), Each(8), Each(96)},
    {AcidSplash,           "Acidspla",  1, OnDemand, Each(0), Each(8), Each(96)},
    {AcidPuddle,           "Acidpud",   2, OnDemand, Each(0), {9, 4}, Each(96)},
    {Etherealize,          "Ethrshld",  1, Shared,   Each(0), Each(1), Each(96)},
    {Elemental,            "Firerun",   8, Shared,   Each(1), Each(12), Each(96)},
    {ResurrectBeam,        "Ressur1",   1, Shared,   Each(0), Each(16), Each(96)},
    {BoneSpirit,           "Sklball",   9, Shared,   Each(1), {16, 16, 16, 16, 16, 16, 16, 16, 8}, Each(96)},
    {RedPortal,            "Rportal",   2, Shared,   Each(0), Each(16), Each(96)},
    {FirePillar,           "Fireplar",  1, OnDemand, Each(1), Each(17), Each(160)},
    {SnowWitchStar,        "Scubmisb",  1, OnDemand, Each(0), Each(16), Each(96)},
    {SnowWitchExplosion,   "Scbsexpb",  1, OnDemand, Each(0), Each(6), Each(128)},
    {SoulBurnerStar,       "Scubmisc",  1, OnDemand, Each(0), Each(16), Each(96)},
    {SoulBurnerExplosion,  "Scbsexpc",  1, OnDemand, Each(0), Each(6), Each(128)},
    {HellSpawnStar,        "Scubmisd",  1, OnDemand, Each(0), Each(16), Each(96)},
    {HellSpawnExplosion,   "Scbsexpd",  1, OnDemand, Each(0), Each(6), Each(128)},
}}};
// clang-format on

std::string MissileSpritePath(const MissileSprite &sprite, int file)
{
    // The file index is ignored here, and a digit in such a name belongs to the stem: Shatter1
    // gives Missiles\Shatter1.CL2.
    if (sprite.fileCount == 1)
        return Format("Missiles\\%s.CL2", sprite.name);
    // Indices count from 0 but file names from 1, so Fireba runs from Fireba1.CL2 for file 0 to
    // Fireba16.CL2 for file 15. The index is not checked against fileCount, so the caller must
    // keep it in range.
    return Format("Missiles\\%s%i.CL2", sprite.name, file + 1);
}

} // namespace vrk
