/*
 * Keeps the sprites, frame counts and widths of the players' animations in step with their looks,
 * and starts those animations. The sprite data lies in animStores, one buffer per player and
 * animation, while the record holds handles to it that are reached through animFields. A new look
 * goes through SetLook, which voids the loaded flags; LoadedFrames then brings in the file when an
 * animation is next wanted. SetPlrAnims must have run for the look before StartPlayerAnim, since
 * loading does not set the shapes.
 */
#include "world/players/player_graphics.h"

#include <algorithm>
#include <bit>

#include "port/fatal.h"
#include "port/files.h"
#include "world/missiles/spells.h"
#include "world/players/player_modes.h"

namespace vrk {
namespace {

constexpr int BlockAnimDelay = 2;

// Where the record keeps an animation, and how fast it plays.
struct AnimFields {
    // Pointers to members, so one row serves any player's record. SlotOf picks the row, so the
    // rows must stand in the order of the flags' bits.
    DirectionalSprites Player::*sprites;
    int32_t Player::*frameCount;
    int32_t Player::*width;
    // A frame lasts one tick more than this, as FallTicks counts it: a delay of 1 gives two ticks.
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
    {&Player::blockAnim,     &Player::blockFrameCount,  &Player::blockWidth,  BlockAnimDelay},
};
// clang-format on

struct AnimStore {
    MemoryBlock buffer; // large enough for any look, so changing gear does not allocate it again
    std::string file;   // what it holds: most level changes ask for the same again
    DirectionalSprites sprites;
};

// They are kept apart from the records, which stay plain enough to copy and clear.
AnimStore animStores[MaxPlayers][AllPlayerAnims.size()];

// The animation is a flag with one bit set, and that bit's position is the slot: 8 gives 3. No bit
// at all would give 32, past the end of the tables.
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

// The old frames may be the ones on show, so the current animation follows to the new ones.
void ReplaceSprites(Player &player, PlayerAnim anim, const DirectionalSprites &replacements)
{
    DirectionalSprites &sprites = player.*animFields[SlotOf(anim)].sprites;
    for (const Direction direction : AllDirections) {
        // Finds the direction on show by its old handle, so this must run before the handles are
        // overwritten below. An empty animData is left out, or it would match a direction that is
        // not loaded.
        if (player.animData && player.animData == sprites[direction]) {
            player.animData = replacements[direction];
            break;
        }
    }
    sprites = replacements;
}

void FreeGraphicsOf(int pnum)
{
    for (const PlayerAnim anim : AllPlayerAnims) {
        // The record lets go of the handles before the memory behind them is freed.
        ReplaceSprites(players[pnum], anim, {});
        animStores[pnum][SlotOf(anim)] = {};
    }
    players[pnum].loadedAnims = {};
}

size_t RequiredFileSize(const std::string &name)
{
    const auto file = VFileOpenFile(name);
    if (file == nullptr || file->size() == 0)
        FatalFileError(name);
    return file->size();
}

// The size of the animation's largest file, over all looks.
size_t MeasurePlrGFXMax(PlayerAnim anim, bool inTown)
{
    size_t largest = 0;
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        for (const ArmourLook armour : EnumValues<ArmourLook>()) {
            for (const WeaponLook weapon : EnumValues<WeaponLook>()) {
                if (HasPlayerAnim(weapon, anim, inTown))
                    largest = std::max(largest,
                                       RequiredFileSize(PlayerAnimFileName({heroClass, armour, weapon}, anim, inTown)));
            }
        }
    }
    return largest;
}

// Allocates it if the slot has none yet.
std::span<uint8_t> AnimBuffer(int pnum, PlayerAnim anim)
{
    // Measured once and shared by the players, since measuring opens the files of every look. 0
    // stands for not measured yet, which is no file's size, as RequiredFileSize refuses empty
    // ones.
    static size_t measured[AllPlayerAnims.size()];
    size_t &size = measured[SlotOf(anim)];
    if (size == 0)
        size = std::max(MeasurePlrGFXMax(anim, false), MeasurePlrGFXMax(anim, true));
    MemoryBlock &buffer = animStores[pnum][SlotOf(anim)].buffer;
    if (!buffer)
        buffer = MemoryBlock(size);
    return buffer.bytes();
}

// A new file is read over the old frames in the same buffer, so the caller has to pass the result
// to ReplaceSprites before anything is drawn. An unchanged name reads nothing.
const DirectionalSprites &StoredSprites(int pnum, PlayerAnim anim, const std::string &file)
{
    AnimStore &store = animStores[pnum][SlotOf(anim)];
    if (store.file != file) {
        store.sprites = LoadSpriteWithMem(file, SpriteFormat::Cl2Group, AnimBuffer(pnum, anim));
        store.file = file;
    }
    return store.sprites;
}

Sprite LoadedFrames(int pnum, PlayerAnim anim, Direction facing)
{
    const Player &player = players[pnum];
    // A reference, so that the return below sees what LoadPlrGFX has put in. If CanLoad refuses
    // the animation, the record's own handle comes back, and it may be empty.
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

// The modes that ChangePlayerLook has to end itself, because it replaces the animation they were
// waiting on.
bool EndsWithItsAnimation(PlayerMode mode)
{
    return mode == PlayerMode::Attack || mode == PlayerMode::RangedAttack || mode == PlayerMode::Block
           || mode == PlayerMode::GotHit || mode == PlayerMode::Spell;
}

// The code is stored first, since SetPlrAnims works from the look. Clearing the flags marks the
// old handles as out of date without dropping them.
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
    // Emptying the stores also forgets the file names, so the next load reads its file again.
    FreeGraphicsOf(pnum);
    for (const PlayerAnim anim : AllPlayerAnims)
        AnimBuffer(pnum, anim);
}

void FreePlayerGraphics()
{
    for (int pnum = 0; pnum < MaxPlayers; pnum++)
        FreeGraphicsOf(pnum);
}

// The flags are dropped because town and dungeon may need different files; StoredSprites still
// spares the reading where the name is the same. The living go without the death sprites, which
// StartPlayerAnim fetches when needed.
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
        ReplaceSprites(player, anim, StoredSprites(pnum, anim, PlayerAnimFileName(look, anim, IsInTown())));
        player.loadedAnims.set(anim);
    }
}

void SetPlrAnims(int pnum)
{
    Player &player = CheckedPlayer(pnum, "SetPlrAnims");
    for (const PlayerAnim anim : AllPlayerAnims) {
        const PlayerAnimShape shape = PlayerAnimShapeOf(player.heroClass, player.weaponLook(), anim, IsInTown());
        // The three casts write to the same two fields, so their shapes have to agree; the action
        // frame is taken from MagicCast for all three.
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

// A look that is plain already is left alone, which keeps its loaded flags.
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
        // The mode stays as it is here; just the frames change. A dead player is left out, or its
        // body would stand up when its gear changes.
        StartPlayerAnim(pnum, PlayerAnim::Stand, player.direction);
    }
}

// Only the handle is renewed; the frame and its counter stay, so the animation goes on where the
// record left it.
void SyncPlrAnim(int pnum)
{
    Player &player = CheckedPlayer(pnum, "SyncPlrAnim");
    player.animData = LoadedFrames(pnum, AnimOfMode(player), player.direction);
}

// A value that is no spell counts as Fire, which keeps it from being used as an index into
// spellDefs.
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
