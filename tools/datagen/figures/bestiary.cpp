/*
 * Fills the table that gives each monster family its ramp, two actions and a figure to sculpt.
 * Rows are matched to families by position alone and the names beside them are unchecked comments,
 * so a new row must stand where its family stands in the enum. Families with a common build get it
 * from small constexpr functions, and the others spell it out in the row. In a Biped, chest and
 * legs default to the skin, sleeves to the chest and boots to the legs, so one material can cover
 * a whole body.
 */
#include "figures/bestiary.h"

namespace vrk::datagen {

using namespace material;

namespace {

using enum Action;
using enum Trait;
using Breed = Quadruped::Breed;

// Worn by the zombie and the acid beast, whose rows both name Green as the hide. If the ramp
// changes here it has to change there too, or swapping the hide would no longer recolour their
// skin.
constexpr Material Rot{ramp::Green, 0.62, Finish::Rough};
constexpr Material Crimson{ramp::Red, 0.66};
// Shared by two rigs: the scavenger is a Quadruped, the goats and the golem are Bipeds. All their
// rows name Orange as the hide.
constexpr Material Fur{ramp::Orange, 0.62, Finish::Rough};
// Hide of the butcher, ogre, wyrm and horned demon, but clothing on the zombie. There its Beige
// stays put while the Green skin is swapped, and since chest and skin differ in ramp, SculptTrunk
// adds a belt.
constexpr Material Flesh{ramp::Beige, 0.7, Finish::Rough};
constexpr Material Storm{ramp::Blue, 0.66};
// The knight's skin. His row names no chest, sleeves, legs or boots, so they all copy it and the
// whole body looks armoured.
constexpr Material BlackSteel{ramp::Grey, 0.52, Finish::Polished};
// Held by skeletons and imps alike. The wood isn't named and keeps Livery's default; the accent is
// Leather so that cloth headgear doesn't come out in the default red.
constexpr Livery Rusty{.metal = Steel.toned(0.85), .trim = Leather, .accent = Leather};

// The skeletons are drawn scorched, as the one kind without a colour table is.
constexpr Biped Skeleton(Weapon weapon, Shield shield = Shield::None, Headgear headgear = Headgear::None)
{
    // A brawn of 0.5 halves the limbs, so a thigh starts with a radius of 3.7 * 0.5 = 1.85. Ribs
    // does two jobs: SculptTrunk draws bare bones for the body, and Sculpt scatters the figure in
    // death instead of laying it down. The fields must be named in the order in which Biped
    // declares them, here and below.
    return {.size = 1.13,
            .brawn = 0.5,
            .headSize = 1.08,
            .face = Face::Skull,
            .skin = {ramp::Red, 0.86},
            .headgear = headgear,
            .traits = Ribs,
            .weapon = weapon,
            .shield = shield,
            .livery = Rusty};
}

// Size scales the whole figure, while brawn thickens the limbs, neck and hands. The small imps
// pass 0.74 and 0.95, the brute 1.25 and 1.4, and the trunk's girth stays the same for both.
constexpr Biped Imp(double size, double brawn, Weapon weapon, Shield shield = Shield::None)
{
    // The head's scale comes on top of the size: at size 0.74 the head is 0.74 * 1.55, about 1.15
    // times that of a plain Biped. The kilt is Leather by default, and the tail takes the skin.
    return {.size = size,
            .girth = 1.1,
            .brawn = brawn,
            .headSize = 1.55,
            .stoop = 18,
            .face = Face::Imp,
            .skin = Crimson,
            .eyes = Spark,
            .traits = {Kilt, Tail},
            .weapon = weapon,
            .shield = shield,
            .livery = Rusty};
}

constexpr Biped Goat(double size, Weapon weapon)
{
    // Legs and boots are named because they would otherwise copy the fur, as the chest and sleeves
    // are left to do. The Goat face hangs a beard in the hair material, here the default
    // DarkLeather.
    return {.size = size,
            .girth = 1.08,
            .brawn = 1.08,
            .headSize = 1.15,
            .stoop = 6,
            .face = Face::Goat,
            .skin = Fur,
            .eyes = Spark,
            .legs = Fur.toned(0.7),
            .boots = Soot.toned(1.4),
            .cloth = GreenCloth.toned(0.7),
            .traits = Kilt,
            .weapon = weapon};
}

constexpr Biped Shade(double size, Weapon weapon)
{
    // The Shade face is just a pair of eyes, so the cowl has to supply the shape of the head.
    // Cloth headgear takes the livery's accent, which is why the violet is named again there.
    return {.size = size,
            .girth = 0.8,
            .brawn = 0.7,
            .stoop = 30,
            .face = Face::Shade,
            .skin = VioletCloth.toned(1.15),
            .eyes = Venom,
            .headgear = Headgear::Cowl,
            .traits = {Claws, Tail},
            .weapon = weapon,
            .livery = {.accent = VioletCloth}};
}

// The caller's traits are added to the fixed four and can't remove one. The bone demon passes Ribs
// and so falls to pieces in death; the storm demon passes none and falls over whole.
constexpr Biped Gaunt(Material skin, Face face, Traits traits)
{
    return {.size = 1.45,
            .girth = 0.85,
            .brawn = 0.65,
            .stoop = 20,
            .face = face,
            .skin = skin,
            .eyes = Spark,
            .traits = traits | Traits{Horns, Claws, Spines, Tail}};
}

constexpr Biped Robed(Material cloth, Face face, Headgear headgear)
{
    // One cloth serves the chest, robe, cape and accent, and reaches the sleeves by default. Legs
    // can be left out because a robe hides them and SculptLegs skips them, but the feet are still
    // drawn, so without the boots named here they would be Bone.
    return {.size = 1.22,
            .girth = 0.95,
            .brawn = 0.9,
            .face = face,
            .skin = Bone,
            .eyes = Frost,
            .chest = cloth,
            .boots = Soot,
            .cloth = cloth,
            .headgear = headgear,
            .traits = {Robe, Cape},
            .weapon = Weapon::Sceptre,
            .livery = {.accent = cloth}};
}

} // namespace

// clang-format off
const EnumArray<MonsterFamily, FamilyArt> bestiary = {{{
    /* Zombie */ {ramp::Green, Attack, Stand,
        Biped{.size = 1.15, .brawn = 0.85, .headSize = 1.1, .stoop = 14, .face = Face::Ghoul, .skin = Rot,
              .eyes = Spark,
              .chest = Flesh.toned(0.65), .sleeves = Rot, .cloth = Flesh.toned(0.55), .traits = {Kilt, Shambling}}},
    /* SpearImp */ {ramp::Red, Attack, Taunt, Imp(0.74, 0.95, Weapon::Spear)},
    /* AxeSkeleton */ {ramp::Red, Attack, Rise, Skeleton(Weapon::Hatchet)},
    /* SwordImp */ {ramp::Red, Attack, Taunt, Imp(0.74, 0.95, Weapon::Sabre, Shield::Buckler)},
    /* Scavenger */ {ramp::Orange, Attack, Eat, Quadruped{Breed::Hound, 1, 0.95, 14, Fur}},
    /* BowSkeleton */ {ramp::Red, Attack, Rise, Skeleton(Weapon::Bow, Shield::None, Headgear::Cap)},
    /* CaptainSkeleton */ {ramp::Red, Attack, Rise, Skeleton(Weapon::Sword, Shield::Round, Headgear::Helm)},
    /* ShadeLord */ {ramp::Violet, Attack, Stand, Shade(1.45, Weapon::Sabre)},
    /* Shade */ {ramp::Violet, Attack, Appear, Shade(1.15, Weapon::None)},
    /* GoatLord */ {ramp::Orange, Attack, Stand, Goat(1.55, Weapon::Greataxe)},
    /* MaceGoat */ {ramp::Orange, Attack, Attack, Goat(1.22, Weapon::Star)},
    /* Bat */ {ramp::Blue, Attack, Stand, Flier{1, Storm}},
    /* BowGoat */ {ramp::Orange, Attack, Stand, Goat(1.2, Weapon::Bow)},
    /* AcidBeast */ {ramp::Green, Attack, CastFire,
        Quadruped{Breed::Toad, 1.1, 1.2, 9, Rot, {ramp::Yellow, 0.7}, Ember}},
    /* SkeletonKing */ {ramp::Red, Attack, Taunt,
        Biped{.size = 1.6, .girth = 1.1, .brawn = 0.6, .face = Face::Skull, .skin = {ramp::Red, 0.86}, .eyes = Frost,
              .cloth = VioletCloth, .headgear = Headgear::Crown, .traits = {Ribs, Cape, Kilt, Pauldrons},
              .weapon = Weapon::Greatsword, .livery = {.accent = BlueCloth}}},
    /* Butcher */ {ramp::Beige, Attack, Stand,
        Biped{.size = 1.32, .girth = 1.5, .brawn = 1.45, .stoop = 8, .face = Face::Shade, .skin = Flesh, .eyes = Ember,
              .legs = DarkLeather, .cloth = Blood.with(Finish::Rough), .headgear = Headgear::Cowl,
              .traits = {Belly, Apron}, .weapon = Weapon::Cleaver, .livery = {.accent = Soot.toned(1.6)}}},
    /* Ogre */ {ramp::Beige, Attack, Attack,
        Biped{.size = 1.3, .girth = 1.6, .brawn = 1.5, .headSize = 1.1, .stoop = 12, .face = Face::Brute, .skin = Flesh,
              .eyes = Ember, .traits = {Belly, Kilt}, .weapon = Weapon::Club}},
    /* Wyrm */ {ramp::Beige, Attack, Stand, Serpent{1.05, 1.6, false, Flesh, Flesh.toned(1.2)}},
    /* MagmaDemon */ {ramp::Flame, Attack, Attack,
        Biped{.size = 1.25, .girth = 1.35, .brawn = 1.35, .stoop = 16, .face = Face::Brute, .skin = Fire.toned(0.85),
              .eyes = Spark, .legs = Stone.toned(0.55), .traits = Boulders}},
    /* HornedDemon */ {ramp::Beige, Attack, Charge,
        Quadruped{Breed::Charger, 1.5, 1.35, 16, Flesh.toned(0.8), Flesh.toned(0.62), Ember}},
    /* BoneDemon */ {ramp::Beige, Attack, CastLightning, Gaunt(Bone, Face::Skull, Ribs)},
    /* StormDemon */ {ramp::Blue, Attack, CastLightning, Gaunt(Storm, Face::Imp, {})},
    /* Fireman */ {ramp::Flame, CastFire, Appear,
        Biped{.size = 1.2, .face = Face::Ghoul, .skin = Fire, .eyes = Spark, .traits = Ablaze}},
    /* ImpBrute */ {ramp::Red, Attack, Stand, Imp(1.25, 1.4, Weapon::Axe)},
    /* Gargoyle */ {ramp::Grey, Attack, Wake,
        Biped{.size = 1.15, .girth = 1.1, .headSize = 1.15, .stoop = 22, .face = Face::Imp, .skin = Stone,
              .eyes = Ember,
              .cloth = Stone.toned(0.8), .traits = {Wings, Horns, Claws, Tail}}},
    /* Slayer */ {ramp::Red, Attack, CastFire,
        Biped{.size = 1.5, .girth = 1.25, .brawn = 1.25, .stoop = 10, .face = Face::Demon, .skin = Crimson.toned(0.9),
              .eyes = Spark, .cloth = Soot.toned(1.7), .traits = {Wings, Horns, Kilt}, .weapon = Weapon::Sabre}},
    /* Viper */ {ramp::Green, Attack, Stand, Serpent{1.3, 1.05, true, {ramp::Green, 0.62, Finish::Polished}}},
    /* Knight */ {ramp::Grey, Attack, Stand,
        Biped{.size = 1.38, .girth = 1.2, .brawn = 1.15, .face = Face::Shade, .skin = BlackSteel, .eyes = Ember,
              .cloth = VioletCloth.toned(0.7), .headgear = Headgear::HornedHelm, .traits = {Pauldrons, Cape},
              .weapon = Weapon::Greatsword, .shield = Shield::Tower,
              .livery = {.metal = BlackSteel.toned(1.25), .accent = VioletCloth.toned(0.7)}}},
    /* Unraveler */ {ramp::Beige, Attack, Stand,
        Biped{.size = 1.15, .girth = 0.8, .brawn = 0.7, .face = Face::Ghoul,
              .skin = {ramp::Beige, 0.75, Finish::Masonry},
              .eyes = Arcane, .traits = {Claws, Shambling}}},
    /* Succubus */ {ramp::Violet, CastMagic, Stand,
        Biped{.size = 1.17, .girth = 0.8, .brawn = 0.75, .eyes = Ember, .chest = VioletCloth, .boots = Soot,
              .cloth = VioletCloth, .hair = Soot, .headgear = Headgear::Braid, .traits = {Wings, Horns, Robe}}},
    /* Mage */ {ramp::Red, CastFire, Vanish, Robed(RedCloth, Face::Shade, Headgear::Cowl)},
    /* Golem */ {ramp::Orange, Attack, Rise,
        Biped{.size = 1.1, .girth = 1.4, .brawn = 1.45, .stoop = 8, .face = Face::Ghoul, .skin = Fur, .eyes = Frost,
              .traits = Boulders}},
    /* DarkLord */ {ramp::Violet, Attack, CastMagic,
        Biped{.size = 1.85, .girth = 1.3, .brawn = 1.25, .stoop = 6, .face = Face::Demon,
              .skin = {ramp::Violet, 0.52, Finish::Polished}, .eyes = Spark, .cloth = Soot.toned(1.3),
              .headgear = Headgear::Crown, .traits = {Wings, Horns, Claws, Kilt, Pauldrons, Ablaze},
              .livery = {.metal = Brass.toned(0.8)}}},
    /* ArchLitch */ {ramp::Grey, CastMagic, Vanish, Robed(Soot.toned(1.7), Face::Skull, Headgear::Crown)},
}}};
// clang-format on

} // namespace vrk::datagen
