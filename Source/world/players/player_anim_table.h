// Which sprite files make up a hero's look, and what is in them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/players/hero_class.h"

namespace vrk {

// A weapon that can be carried with a shield is followed by its look with one.
enum class WeaponLook : uint8_t { Unarmed, Shield, Sword, SwordShield, Bow, Axe, Mace, MaceShield, Staff, Count };

enum class ArmourLook : uint8_t { Light, Mail, Plate, Count };

enum class PlayerAnim : uint32_t {
    Stand = 0x1,
    Walk = 0x2,
    Attack = 0x4,
    GotHit = 0x8,
    LightningCast = 0x10,
    FireCast = 0x20,
    MagicCast = 0x40,
    Death = 0x80,
    Block = 0x100,
};

constexpr std::array<PlayerAnim, 9> AllPlayerAnims = {
    PlayerAnim::Stand,    PlayerAnim::Walk,      PlayerAnim::Attack, PlayerAnim::GotHit, PlayerAnim::LightningCast,
    PlayerAnim::FireCast, PlayerAnim::MagicCast, PlayerAnim::Death,  PlayerAnim::Block,
};

struct HeroLook {
    HeroClass heroClass;
    ArmourLook armour;
    WeaponLook weapon;
};

// One animation; its file holds this many frames for each of the eight directions.
struct PlayerAnimShape {
    int frameCount;
    int width;
    int actionFrame; // Where the blow lands or the spell takes effect; 0 for the other animations.
};

constexpr int32_t GraphicCode(ArmourLook armour, WeaponLook weapon)
{
    return ToInt(armour) << 4 | ToInt(weapon);
}

// Whether there is such a file: the town has no combat, only the unarmed die and only shields block.
bool HasPlayerAnim(WeaponLook weapon, PlayerAnim anim, bool inTown);

PlayerAnimShape PlayerAnimShapeOf(HeroClass heroClass, WeaponLook weapon, PlayerAnim anim, bool inTown);

std::string PlayerAnimFileName(HeroLook look, PlayerAnim anim, bool inTown);

} // namespace vrk
