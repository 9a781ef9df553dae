#include "world/players/player_graphics.h"

#include <bit>

#include "port/fatal.h"
#include "port/files.h"
#include "world/missiles/spells.h"
#include "world/players/player_modes.h"

namespace vrk {
namespace {

// Where the record keeps an animation, and how fast it plays.
struct AnimFields {
    DirectionalSprites Player::*sprites;
    int32_t Player::*frameCount;
    int32_t Player::*width;
    int delay;
};

// clang-format off
constexpr AnimFields animFields[AllPlayerAnims.size()] = {
    {&Player::standAnim,     &Player::standFrameCount,  &Player::standWidth,  StandAnimDelay},
    {&Player::walkAnim,      &Player::walkFrameCount,   &Player::walkWidth,   0},
    {&Player::attackAnim,    &Player::attackFrameCount, &Player::attackWidth, 0},
    {&Player::hitAnim,       &Player::hitFrameCount,    &Player::hitWidth,    0},
    {&Player::lightningAnim, &Player::spellFrameCount,  &Player::spellWidth,  0},
    {&Player::fireAnim,      &Player::spellFrameCount,  &Player::spellWidth,  0},
    {&Player::magicAnim,     &Player::spellFrameCount,  &Player::spellWidth,  0},
    {&Player::deathAnim,     &Player::deathFrameCount,  &Player::deathWidth,  DeathAnimDelay},
    {&Player::blockAnim,     &Player::blockFrameCount,  &Player::blockWidth,  2},
};
// clang-format on

// Kept apart from the records, which stay plain enough to copy and clear.
SpriteFile animFiles[MaxPlayers][AllPlayerAnims.size()];

int SlotOf(PlayerAnim anim)
{
    return std::countr_zero(static_cast<uint32_t>(anim));
}

bool CanLoad(const Player &player, PlayerAnim anim)
{
    if (player.weaponLook() >= WeaponLook::Count || player.armourLook() >= ArmourLook::Count)
        return false;
    return HasPlayerAnim(player.weaponLook(), anim, IsInTown()) && (anim != PlayerAnim::Block || player.canBlock);
}

// The old file may be the one on show, so the current animation follows it to the new one.
void ReplaceAnimFile(int pnum, PlayerAnim anim, SpriteFile file)
{
    Player &player = players[pnum];
    DirectionalSprites &sprites = player.*animFields[SlotOf(anim)].sprites;
    for (const Direction direction : AllDirections) {
        const Sprite replacement = file ? file.sprite(direction) : Sprite{};
        if (player.animData && player.animData == sprites[direction])
            player.animData = replacement;
        sprites[direction] = replacement;
    }
    animFiles[pnum][SlotOf(anim)] = std::move(file);
}

void FreeGraphicsOf(int pnum)
{
    for (const PlayerAnim anim : AllPlayerAnims)
        ReplaceAnimFile(pnum, anim, {});
    players[pnum].loadedAnims = {};
}

void RequireFilesOf(HeroLook look)
{
    for (const bool inTown : {false, true}) {
        for (const PlayerAnim anim : AllPlayerAnims) {
            if (!HasPlayerAnim(look.weapon, anim, inTown))
                continue;
            const std::string name = PlayerAnimFileName(look, anim, inTown);
            const auto file = VFileOpenFile(name);
            if (file == nullptr || file->size() == 0)
                FatalFileError(name);
        }
    }
}

void RequireEveryLook()
{
    static bool allPresent = false;
    if (allPresent)
        return;
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        for (const ArmourLook armour : EnumValues<ArmourLook>()) {
            for (const WeaponLook weapon : EnumValues<WeaponLook>())
                RequireFilesOf({heroClass, armour, weapon});
        }
    }
    allPresent = true;
}

Sprite LoadedFrames(int pnum, PlayerAnim anim, Direction facing)
{
    const Player &player = players[pnum];
    const DirectionalSprites &sprites = player.*animFields[SlotOf(anim)].sprites;
    // The flags alone won't do: a saved game brings those of the run that saved it.
    if (!player.loadedAnims.has(anim) || !sprites[facing])
        LoadPlrGFX(pnum, anim);
    return sprites[facing];
}

PlayerAnim AnimOfMode(const Player &player)
{
    switch (player.mode) {
    case PlayerMode::Stand:
    case PlayerMode::NewLevel:
    case PlayerMode::Quit:
        return PlayerAnim::Stand;
    case PlayerMode::Walk:
    case PlayerMode::Walk2:
    case PlayerMode::Walk3:
        return PlayerAnim::Walk;
    case PlayerMode::Attack:
    case PlayerMode::RangedAttack:
        return PlayerAnim::Attack;
    case PlayerMode::Block:
        return PlayerAnim::Block;
    case PlayerMode::GotHit:
        return PlayerAnim::GotHit;
    case PlayerMode::Death:
        return PlayerAnim::Death;
    case PlayerMode::Spell:
        return IsInTown() ? PlayerAnim::Stand : CastAnimOf(player.castSpell);
    }
    FatalError("SyncPlrAnim");
}

bool EndsWithItsAnimation(PlayerMode mode)
{
    return mode == PlayerMode::Attack || mode == PlayerMode::RangedAttack || mode == PlayerMode::Block
           || mode == PlayerMode::GotHit || mode == PlayerMode::Spell;
}

void SetLook(int pnum, int32_t graphicCode)
{
    players[pnum].graphicCode = graphicCode;
    players[pnum].loadedAnims = {};
    SetPlrAnims(pnum);
}

} // namespace

void InitPlrGFXMem(int pnum)
{
    CheckedPlayer(pnum, "InitPlrGFXMem");
    RequireEveryLook();
    FreeGraphicsOf(pnum);
}

void FreePlayerGraphics()
{
    for (int pnum = 0; pnum < MaxPlayers; pnum++)
        FreeGraphicsOf(pnum);
}

void InitPlayerGFX(int pnum)
{
    Player &player = CheckedPlayer(pnum, "InitPlayerGFX");
    player.loadedAnims = {};
    if (player.isDead()) {
        UseCorpseLook(pnum);
        LoadPlrGFX(pnum, PlayerAnim::Death);
        return;
    }
    for (const PlayerAnim anim : AllPlayerAnims) {
        if (anim != PlayerAnim::Death)
            LoadPlrGFX(pnum, anim);
    }
}

void LoadPlrGFX(int pnum, Flags<PlayerAnim> anims)
{
    Player &player = CheckedPlayer(pnum, "LoadPlrGFX");
    const HeroLook look{player.heroClass, player.armourLook(), player.weaponLook()};
    for (const PlayerAnim anim : AllPlayerAnims) {
        if (!anims.has(anim) || !CanLoad(player, anim))
            continue;
        ReplaceAnimFile(pnum, anim, LoadSprite(PlayerAnimFileName(look, anim, IsInTown()), SpriteFormat::Cl2Group));
        player.loadedAnims.set(anim);
    }
}

void SetPlrAnims(int pnum)
{
    Player &player = CheckedPlayer(pnum, "SetPlrAnims");
    for (const PlayerAnim anim : AllPlayerAnims) {
        const PlayerAnimShape shape = PlayerAnimShapeOf(player.heroClass, player.weaponLook(), anim, IsInTown());
        player.*animFields[SlotOf(anim)].frameCount = shape.frameCount;
        player.*animFields[SlotOf(anim)].width = shape.width;
        if (anim == PlayerAnim::Attack)
            player.attackActionFrame = shape.actionFrame;
        else if (anim == PlayerAnim::MagicCast)
            player.spellActionFrame = shape.actionFrame;
    }
}

void NewPlrAnim(int pnum, Sprite frames, int frameCount, int delay, int width)
{
    Player &player = CheckedPlayer(pnum, "NewPlrAnim");
    player.animData = frames;
    player.animFrameCount = frameCount;
    player.animFrame = 1;
    player.animCounter = 0;
    player.animDelay = delay;
    player.animWidth = width;
    player.animXOffset = CentringOffset(width);
}

void StartPlayerAnim(int pnum, PlayerAnim anim, Direction facing)
{
    const Player &player = players[pnum];
    const AnimFields &fields = animFields[SlotOf(anim)];
    NewPlrAnim(pnum, LoadedFrames(pnum, anim, facing), player.*fields.frameCount, fields.delay, player.*fields.width);
}

void UseCorpseLook(int pnum)
{
    constexpr int32_t PlainLook = GraphicCode(ArmourLook::Light, WeaponLook::Unarmed);
    if (players[pnum].graphicCode != PlainLook)
        SetLook(pnum, PlainLook);
}

void ChangePlayerLook(int pnum, int32_t graphicCode)
{
    const Player &player = CheckedPlayer(pnum, "ChangePlayerLook");
    SetLook(pnum, graphicCode);
    if (EndsWithItsAnimation(player.mode) && IsOnThisLevel(player)) {
        StartStand(pnum, player.direction);
        ClearPlrPVars(pnum);
    } else if (player.mode != PlayerMode::Death) {
        StartPlayerAnim(pnum, PlayerAnim::Stand, player.direction);
    }
}

void SyncPlrAnim(int pnum)
{
    Player &player = CheckedPlayer(pnum, "SyncPlrAnim");
    player.animData = LoadedFrames(pnum, AnimOfMode(player), player.direction);
}

PlayerAnim CastAnimOf(SpellId spell)
{
    switch (IsSpell(spell) ? spellDefs[spell].type : MagicType::Fire) {
    case MagicType::Lightning:
        return PlayerAnim::LightningCast;
    case MagicType::Magic:
        return PlayerAnim::MagicCast;
    default:
        return PlayerAnim::FireCast;
    }
}

} // namespace vrk
