// Weapons, shields and headgear, the same in a figure's hand as in the inventory.
#pragma once

#include "scene/model.h"

namespace vrk::datagen {

enum class Weapon : uint8_t {
    None,
    Dagger,
    Sword,
    Sabre,
    Greatsword,
    Cleaver,
    Hatchet,
    Axe,
    Greataxe,
    Club,
    Mace,
    Star,
    Flail,
    Hammer,
    Spear,
    Staff,
    Crook,
    Sceptre,
    Bow,
    Mug
};

enum class Shield : uint8_t { None, Buckler, Round, Kite, Tower };

enum class Headgear : uint8_t { None, Hair, Braid, Cap, Hood, Cowl, Hat, Helm, GreatHelm, HornedHelm, Crown };

struct Livery {
    Material metal = material::Steel;
    Material trim = material::Brass;
    Material accent = material::RedCloth;
    Material wood = material::Wood;
};

// Gripped at the pen, pointing up, with its edge forwards.
void SculptWeapon(Pen pen, Weapon weapon, const Livery &livery);
// Shoots forwards; `draw` runs from 0 (slack, no arrow) to 1.
void SculptBow(Pen pen, const Livery &livery, double draw);
// Flies forwards from the pen.
void SculptArrow(Pen pen);
// Centred on the pen, facing forwards.
void SculptShield(Pen pen, Shield shield, const Livery &livery);
// Fits a head of radius 5 around the pen. Hair and cloth take the livery's accent.
void SculptHeadgear(Pen pen, Headgear headgear, const Livery &livery);

} // namespace vrk::datagen
