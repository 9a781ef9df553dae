/*
 * Builds the model of an item from its shape, tint and variant. The graphic overload of SculptItem
 * looks these up in itemGraphicDefs and passes them to the other overload, which makes the
 * materials and hands the shape to a helper or to the shared sculptors of arms and props. The
 * variant is a stack count for coins and elsewhere a number that picks among looks. StandsUp is
 * separate knowledge about the same shapes, which the callers use to choose a pose.
 */
#include "things/item_models.h"

#include "figures/arms.h"
#include "scene/props.h"

namespace vrk::datagen {

using namespace material;

namespace {

using Shape = ItemShape;

// Entries follow the order of ItemTint, and the size is taken from Violet, which must stay the
// last tint used here.
constexpr EnumArray<ItemTint, Material, ToInt(ItemTint::Violet) + 1> Tints = {
    Material{ramp::Grey, 0.64}, {ramp::Grey, 0.88}, {ramp::Orange, 0.72}, {ramp::Gold, 0.82}, {ramp::Orange, 0.55},
    {ramp::Orange, 0.46},       {ramp::Beige, 0.8}, {ramp::Beige, 0.95},  {ramp::Grey, 0.36}, {ramp::Red, 0.68},
    {ramp::Green, 0.66},        {ramp::Blue, 0.7},  {ramp::Violet, 0.66},
};

constexpr Material Glass{ramp::Blue, 0.95, Finish::Polished};

void SculptPotion(Pen pen, Shape shape, Material liquid)
{
    // The neck has to meet the body: the bottle's cone ends at 9, while the flask's ball reaches
    // 13 and so swallows the foot of a neck that starts at 12.
    const double neck = shape == Shape::Bottle ? 9 : 12;
    if (shape == Shape::Flask)
        pen.ball({0, 0, 6.5}, 6.5, liquid);
    else if (shape == Shape::Bottle)
        pen.cone({}, 9, 5, 1.8, liquid);
    else
        pen.rod({0, 0, 2.5}, {0, 0, 11}, 2.5, liquid);
    pen.disc({0, 0, neck}, 3, 1.8, Glass);
    pen.disc({0, 0, neck + 2.6}, 0.9, 2.6, Glass);
    pen.disc({0, 0, neck + 3.5}, 1.8, 1.6, Wood);
}

void SculptScroll(Pen pen, Material paper)
{
    const Pen roll = pen.rolled(45);
    roll.disc({0, 0, -9}, 18, 3, paper);
    roll.rod({0, 0, -11}, {0, 0, 11}, 1.1, Wood);
    roll.disc({0, 0, -1.2}, 2.4, 3.3, RedCloth);
    // Drawn with the unrolled pen, so the ribbon's end hangs down although the scroll lies aslant.
    pen.limb({0, 3, 0}, {3, 3, -6}, 1.6, 0.8, RedCloth);
}

void SculptCoins(Pen pen, int stacks)
{
    for (int stack = 0; stack < stacks; stack++) {
        const Vec base = Around(stack * 137.5 + 250, 3.7 * std::sqrt(stack));
        // The first stack stands in the middle and is the tallest; the rest get lower as they
        // spiral outwards. Three stacks hold 2, 1 and 1 coins, six hold 5, 4, 3, 2, 1 and 1. Zero
        // stacks draw nothing.
        for (int coin = 0; coin < std::max(stacks - 1 - stack, 1); coin++)
            pen.disc(base + Vec(coin % 2 * 0.6, 0, coin * 1.5 + stack % 2 * 0.4), 1.2, 3.1,
                     Brass.toned(1.25 - coin % 2 * 0.25));
    }
}

void SculptJewellery(Pen pen, Shape shape, Material stone)
{
    // Grey stones are set in steel and all others in brass, so that the setting suits the stone.
    const Material setting = stone.ramp == ramp::Grey ? Steel : Brass.toned(1.15);
    if (shape == Shape::Ring) {
        pen.raised(3).turned(20).pitched(70).ring({}, 4.4, 1, setting);
        return pen.ball({0, 0, 8}, 2.4, stone);
    }
    pen.raised(6).pitched(90).ring({}, 5.5, 0.45, setting);
    pen.egg({0, 0, -3}, {4.4, 1, 4.8}, setting);
    // Pushed forwards, the stone reaches 2.2 in front while the setting ends at 1; otherwise most
    // of it would be buried.
    pen.egg({0, 0.8, -3}, {2.9, 1.4, 3.3}, stone);
}

void SculptArmour(Pen pen, Shape shape, Material tint)
{
    const Finish finish = shape == Shape::Plate  ? Finish::Polished
                          : shape == Shape::Mail ? Finish::Mail
                                                 : Finish::Rough;
    const Material stuff = tint.with(finish);
    // Squashes the trunk from front to back, while pieces drawn with pen keep their full depth.
    const Pen flat = pen.stretched({1, 0.55, 1});
    if (shape == Shape::Cloak) {
        // The middle fold is darkened to look like the cloak's opening, and the outer folds lie
        // farther back. The cloak returns early, as it shares nothing with the body armour below.
        for (const double fold : {-2, -1, 0, 1, 2})
            pen.limb({fold * 2.2, -std::abs(fold), 7}, {fold * 3.8, -std::abs(fold), -15}, 2.8, 3,
                     tint.toned(fold == 0 ? 0.55 : 1));
        pen.egg({0, 0, 12}, {5.5, 4, 5.5}, tint);
        pen.egg({0, 2.2, 11.5}, {3.4, 2.4, 3.8}, Soot);
        return pen.ball({0, 3.5, 6}, 1.4, Brass);
    }
    flat.egg({0, 0, 6}, {8, 9, 9}, stuff);
    // Each tier is 7 high but only 4 below the last, so the tiers overlap without gaps while the
    // skirt widens.
    for (int tier = 0; tier < 3; tier++)
        flat.cone({0, 0, -6.0 - tier * 4}, 7, 7 + tier * 0.9, 5.8 + tier * 0.6, stuff.toned(0.95 - tier * 0.05));
    flat.disc({0, 0, -3}, 2.2, 7.2, DarkLeather);
    pen.box({0, 4, -1.9}, {1.4, 0.5, 1.4}, Brass);
    pen.egg({0, 1.6, 13.6}, {3.2, 2.4, 2}, Soot);
    for (const double side : Sides) {
        // A tunic's sleeves stop at height 6; those of mail and plate reach down to 0.
        pen.mirrored(side).limb({6.5, 0, 11}, {9.5, 0, shape == Shape::Tunic ? 6.0 : 0.0}, 3, 2.1, stuff);
        if (shape == Shape::Plate)
            pen.mirrored(side).at(7.4, 1, 12).rolled(25).egg({}, {4.6, 4, 3}, stuff);
    }
    // The line down the front is a brass ridge on plate and dark lacing on a tunic; mail has none.
    if (shape != Shape::Mail)
        pen.curve({{0, 3.6, 12}, {0, 5, 6}, {0, 4, 0}}, 0.5, 0.5, shape == Shape::Plate ? Brass : DarkLeather);
}

void SculptRemains(Pen pen, Shape shape, Material tint)
{
    if (shape == Shape::Ear) {
        pen.egg({0, 0, 0}, {3.6, 1, 5.5}, Skin.toned(0.7));
        pen.curve({{-2, 1, 3}, {0, 1, 5.5}, {3.5, 1, 4}, {3.5, 1, -1}, {0, 1, -6}}, 1.1, 1.5, Skin);
        return pen.rod({-3.4, 0, 3}, {-2.6, 0, -4}, 1, tint);
    }
    // A spiral of 14 balls, each 0.3 lower and farther out than the one before, heaps up into a
    // dome.
    for (int fold = 0; fold < 14; fold++)
        pen.ball(Around(fold * 137.5, 1.5 * std::sqrt(fold), 6 - fold * 0.3), 2.5, {ramp::Red, 0.92});
}

void SculptCurio(Pen pen, Shape shape, Material tint)
{
    switch (shape) {
    case Shape::Rock:
        pen.egg({}, {8, 7, 5}, Stone);
        // Turning and pitching before raising plants each shard 6 from the centre in a direction
        // of its own, with sizes falling from 4.2 to 2.6.
        for (int shard = 0; shard < 5; shard++)
            SculptGem(pen.turned(shard * 80).pitched(shard * 15).raised(6), 4.2 - shard * 0.4,
                      tint.toned(1.3).with(Finish::Polished));
        break;
    case Shape::Mushroom:
        pen.limb({0, 0, 2}, {1, 0, 11}, 2.8, 1.9, Bone);
        pen.egg({1, 0, 12}, {8.5, 8.5, 4.2}, tint);
        // The spots sink as they move outwards, following the curve of the cap.
        for (int spot = 0; spot < 6; spot++)
            pen.ball(Around(spot * 137.5, 2 + spot, 15.6 - spot * 0.45), 1.1, Arcane);
        break;
    case Shape::Map:
        pen.box({}, {8.5, 0.4, 9}, BlueCloth.toned(0.7));
        for (const double side : Sides)
            pen.rod({side * 9, 0.5, -9}, {side * 9, 0.5, 9}, 1.6, tint);
        // Pitching stands the flat spiral of stars up against the map's face. The last star is at
        // 2.4 * sqrt(7), about 6.3, inside the half width of 8.5.
        for (int star = 1; star < 8; star++)
            pen.pitched(90).ball(Around(star * 137.5, 2.4 * std::sqrt(star), 0.5), 0.7, Spark);
        break;
    case Shape::Sign:
        pen.box({}, {11, 1, 11}, Boards);
        pen.curve({{-8, 0, 11}, {0, 0, 20}, {8, 0, 11}}, 0.7, 0.7, Chain);
        SculptWeapon(pen.at(0, -2, -2).scaled(2), Weapon::Mug, {.metal = Brass});
        break;
    // SculptItem sends just one more shape here, the anvil.
    default:
        pen.box({0, 0, 1.5}, {8, 5, 1.5}, tint.toned(0.7));
        pen.box({0, 0, 6}, {4, 3, 4}, tint.toned(0.7));
        pen.box({-1, 0, 12}, {9, 4.5, 2.6}, tint.with(Finish::Polished));
        pen.limb({7, 0, 12}, {16, 0, 13.5}, 2.6, 0.4, tint);
        break;
    }
}

Weapon WeaponOf(Shape shape, int variant)
{
    constexpr std::pair<Shape, Weapon> Weapons[] = {
        {Shape::Dagger, Weapon::Dagger},         {Shape::CurvedSword, Weapon::Sabre}, {Shape::Sword, Weapon::Sword},
        {Shape::GreatSword, Weapon::Greatsword}, {Shape::Club, Weapon::Club},         {Shape::Axe, Weapon::Axe},
        {Shape::DoubleAxe, Weapon::Greataxe},    {Shape::Cleaver, Weapon::Cleaver},   {Shape::Hammer, Weapon::Hammer},
        {Shape::Flail, Weapon::Flail},           {Shape::Bow, Weapon::Bow},
    };
    // Maces and staves have several models and are chosen by variant, so they are handled before
    // the one-to-one table: an odd variant makes a Star, and staff variant 5 gives 5 % 3 = 2, a
    // sceptre. Shapes found nowhere give None.
    if (shape == Shape::Mace)
        return variant % 2 == 0 ? Weapon::Mace : Weapon::Star;
    if (shape == Shape::Staff)
        return std::array{Weapon::Staff, Weapon::Crook, Weapon::Sceptre}[variant % 3];
    for (const auto &[candidate, weapon] : Weapons) {
        if (candidate == shape)
            return weapon;
    }
    return Weapon::None;
}

} // namespace

void SculptItem(Pen pen, ItemShape shape, ItemTint tint, int variant)
{
    const Material plain = Tints[tint];
    const Material shiny = plain.with(Finish::Polished);
    // One variant in three gets iron trim, the rest brass.
    const Livery forged{.metal = shiny, .trim = variant % 3 == 0 ? Iron.toned(1.3) : Brass, .accent = plain};
    const Livery painted{.metal = Steel.toned(0.8), .accent = plain};
    switch (shape) {
    case Shape::None:
        return;
    case Shape::Flask:
    case Shape::Bottle:
    case Shape::Vial:
        return SculptPotion(pen, shape, shiny);
    case Shape::Scroll:
        return SculptScroll(pen, Parchment);
    case Shape::Coins:
        // Here the variant is the number of stacks, so the default of 0 would leave the coins out.
        return SculptCoins(pen, variant);
    case Shape::Ring:
    case Shape::Amulet:
        return SculptJewellery(pen, shape, shiny);
    case Shape::Ear:
    case Shape::Brain:
        return SculptRemains(pen, shape, plain);
    case Shape::Gem:
        return SculptGem(pen.raised(8).turned(25), 5.5, shiny);
    case Shape::Cap:
        return SculptHeadgear(pen.turned(30).scaled(1.4), Headgear::Cap, forged);
    case Shape::Crown:
        return SculptHeadgear(pen.scaled(1.4), Headgear::Crown, {.trim = shiny});
    case Shape::Helm:
        // A dark filling behind the helm's front makes it look hollow.
        pen.turned(20).egg({0, 2.4, -1.5}, {4.8, 4, 5}, Soot);
        return SculptHeadgear(pen.turned(20).scaled(1.4), Headgear::Helm, forged);
    case Shape::ClosedHelm:
        return SculptHeadgear(pen.turned(20).scaled(1.3), variant % 4 == 0 ? Headgear::HornedHelm : Headgear::GreatHelm,
                              {.metal = shiny});
    case Shape::RoundShield:
        return SculptShield(pen.scaled(1.3), Shield::Round, painted);
    case Shape::KiteShield:
        return SculptShield(pen.scaled(1.3), Shield::Kite, painted);
    case Shape::TowerShield:
        return SculptShield(pen.scaled(1.3), Shield::Tower, painted);
    case Shape::Book:
        return SculptBook(pen.pitched(90), plain, false);
    case Shape::Cloak:
    case Shape::Tunic:
    case Shape::Mail:
    case Shape::Plate:
        return SculptArmour(pen, shape, plain);
    case Shape::Rock:
    case Shape::Mushroom:
    case Shape::Map:
    case Shape::Sign:
    case Shape::Anvil:
        return SculptCurio(pen.turned(shape == Shape::Map ? 0 : 22), shape, plain);
    default:
        // Bows and staves are thin, so they are thickened by 1.4 across but not along their
        // length. They also stay at their own height, whereas other weapons are lowered by 10.
        if (shape == Shape::Bow || shape == Shape::Staff)
            return SculptWeapon(pen.stretched({1.4, 1.4, 1}).turned(80), WeaponOf(shape, variant),
                                {.wood = shiny.toned(shape == Shape::Bow ? 0.85 : 1)});
        return SculptWeapon(pen.raised(-10).turned(80), WeaponOf(shape, variant),
                            shape == Shape::Cleaver ? Livery{} : forged);
    }
}

void SculptItem(Pen pen, ItemGraphic graphic)
{
    const ItemGraphicDef &def = itemGraphicDefs[graphic];
    const int coinStacks = graphic == ItemGraphic::GoldLarge ? 9 : graphic == ItemGraphic::GoldMedium ? 6 : 3;
    // Except for coins, the variant is the graphic's place in its enum. Reordering ItemGraphic
    // therefore changes which mace, staff, helm or trim an item shows.
    SculptItem(pen, def.shape, def.tint, def.shape == Shape::Coins ? coinStacks : ToInt(graphic));
}

// Falling poses the item by this and InventoryPicture picks its viewing angle by it, so a new
// shape that should not lie down must be listed.
bool StandsUp(ItemShape shape)
{
    constexpr Shape Upright[] = {Shape::Ring,  Shape::Flask, Shape::Bottle, Shape::Vial,    Shape::Coins,
                                 Shape::Gem,   Shape::Brain, Shape::Cap,    Shape::Helm,    Shape::ClosedHelm,
                                 Shape::Crown, Shape::Rock,  Shape::Anvil,  Shape::Mushroom};
    return std::ranges::count(Upright, shape) != 0;
}

} // namespace vrk::datagen
