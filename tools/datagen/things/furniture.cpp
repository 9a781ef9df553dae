// What is opened, read, smashed or plundered.
#include "core/noise.h"
#include "figures/arms.h"
#include "scene/props.h"
#include "things/item_models.h"
#include "things/objects.h"

namespace vrk::datagen {

using namespace material;

namespace {

// The order matters: SculptFurniture picks the first two by graphic and the last three by frame
// pair, while the bookcase draws from all five.
constexpr Material Bindings[] = {RedCloth, BlueCloth, Leather, GreenCloth, VioletCloth};

// Chests and lecterns have three states, and then the same three facing the other way.
int StateOf(ObjectFrame frame)
{
    // Frames count from 1, so frames 1 to 3 give 0 to 2, and frame 5 gives (5 - 1) % 3 = 1, the
    // same state as frame 2.
    return (frame.number - 1) % 3;
}

void SculptChest(Pen pen, ObjectFrame frame, double halfWidth)
{
    const Pen chest = Facing(pen, frame.number > 3);
    const double depth = halfWidth * 0.62;
    const double height = halfWidth * 0.85;
    const Material bands = frame.graphic == ObjectGraphic::Chest3 ? Brass : Iron.toned(1.2);
    chest.box({0, 0, height / 2}, {halfWidth, depth, height / 2}, Boards);
    // The dark slab rises 0.2 above the boards, so the chest looks hollow once the lid tilts away.
    chest.box({0, 0, height}, {halfWidth - 1.5, depth - 1.5, 0.2}, Soot.toned(0.5));
    chest.box({0, depth, height - 3}, {2, 0.8, 2.5}, Brass.toned(1.2));

    // The hinge is the back top edge. The pen moves there, tilts by 0, 52 or 104 degrees for the
    // three states, then comes forward by the same depth, which centres the closed lid over the
    // chest.
    const Pen lid = chest.at(0, -depth, height).pitched(-52 * StateOf(frame)).at(0, depth, 1.5);
    // Rolling lays the barrel's axis along the chest's width; the stretch comes first so that it
    // flattens the lid's height and not its length.
    const Pen barrel = lid.stretched({1, 1, 0.55}).rolled(90);
    barrel.disc({0, 0, -halfWidth}, 2 * halfWidth, depth, Wood.toned(1.15));
    for (const double side : Sides) {
        chest.box({side * halfWidth * 0.62, 0, height / 2 - 0.2}, {1.3, depth + 0.5, height / 2}, bands);
        barrel.disc({0, 0, side * halfWidth * 0.62 - 1.3}, 2.6, depth + 0.6, bands);
    }
}

// Covers its own cell and the one behind it.
void SculptSarcophagus(Pen pen, double opened)
{
    const Pen tomb = Facing(pen, false).at(0, -CellSide / 2, 0);
    tomb.box({0, 0, 2}, {15, 35, 2}, Stone.toned(0.85));
    tomb.box({0, 0, 10}, {13, 33, 8}, Wall.toned(1.15));
    tomb.box({0, 0, 18}, {10, 30, 0.3}, Soot.toned(0.4));
    // The lid's underside lies at 18.5, just clear of the dark slab that ends at 18.3. The figure
    // and the sword are drawn from this pen too, so they slide and turn with the lid.
    const Pen lid = tomb.at(-13 * opened, 0, 20.5).turned(-14 * opened);
    lid.box({}, {14.5, 34.5, 2}, Stone.toned(1.2));
    lid.ball({0, -22, 4}, 5, Stone.toned(1.3));
    lid.egg({0, 5, 2}, {8, 23, 4.5}, Stone.toned(1.3));
    SculptWeapon(lid.at(0, -8, 7).pitched(92).turned(90), Weapon::Sword, {});
}

void SculptStaves(Pen pen, Material wood)
{
    // Twelve staves swell from radius 7 to 9 at half height and back. Multiples of 60 degrees keep
    // the full tone, so neighbours differ.
    for (int angle = 0; angle < 360; angle += 30)
        pen.curve({Around(angle, 7, 2), Around(angle, 9, 13), Around(angle, 7, 24)}, 2.5, 2.5,
                  wood.toned(angle % 60 == 0 ? 1 : 0.88));
    pen.disc({0, 0, 24}, 1.6, 7, wood.with(Finish::Planks));
}

void SculptBarrel(Pen pen, ObjectFrame frame)
{
    const double burst = frame.progress();
    // Only the whole barrel gets hoops; the bursting one is the same staves, thrown apart.
    if (burst == 0) {
        SculptStaves(pen, Wood.toned(1.1));
        for (const double height : {6.5, 18.0})
            pen.disc({0, 0, height}, 2, 11, Iron);
        return;
    }
    const bool explodes = frame.graphic == ObjectGraphic::Barrelex;
    pen.scatter(burst, [&](Pen loose) { SculptStaves(loose, Wood.toned(explodes ? 0.6 : 1.1)); });
    // The flame is 54 high at burst 0.5 and sinks towards nothing at both ends. It is left out at
    // 1, so the last frame shows just the scattered staves.
    if (explodes && burst < 1)
        SculptFlame(pen.stretched({1.3, 1.3, 1}), 54 * Sin(180 * burst), burst);
}

void SculptLectern(Pen pen, bool right, const Material *binding, bool open)
{
    const Pen stand = Facing(pen, right);
    stand.cone({}, 4, 8, 3, Wood);
    stand.rod({}, {0, 0, 26}, 2, Wood);
    const Pen desk = stand.raised(28).pitched(24);
    desk.box({}, {12, 9.5, 1}, Wood.toned(0.9));
    // A null binding leaves the desk bare. The book is placed from the desk's pen and so shares
    // its slope.
    if (binding != nullptr)
        SculptBook(desk.raised(1), *binding, open);
}

// Stands against the wall behind its cell.
void SculptBookcase(Pen pen, bool right, bool full)
{
    const Pen shelves = Facing(pen, right).at(0, 7 - WallFace, 0);
    shelves.box({0, -5, 33}, {19, 1, 33}, Boards.toned(0.55));
    for (const double side : Sides)
        shelves.box({side * 19, 0, 33}, {1.3, 6, 33}, Wood);
    // The seed is fixed, and height and binding are drawn for every place even if no book is put
    // there. The few books of the sparse case therefore look exactly as they do in the full one.
    Dice dice(3);
    // The fifth board is the top of the case and carries no books.
    for (int shelf = 0; shelf <= 4; shelf++) {
        shelves.box({0, 0, 2.0 + shelf * 16}, {20, 6.4, 1.1}, Wood);
        for (int book = 0; book < 9 && shelf < 4; book++) {
            const double height = dice.between(4.2, 6);
            const Material binding = Bindings[dice.below(std::size(Bindings))];
            // The sparse case keeps places 0, 2, 4 and 6 on its four shelves. Height is half the
            // book's height, so adding it to the centre stands short and tall books on the same
            // board.
            if (full || book == shelf * 2)
                shelves.box({book * 3.9 - 15.6, 2, 3 + shelf * 16 + height}, {1.6, 3.6, height}, binding);
        }
    }
}

void SculptWeaponRack(Pen pen, bool full)
{
    const Pen rack = Facing(pen, false);
    for (const double side : Sides) {
        rack.rod({side * 16, 0, 0}, {side * 16, 0, 34}, 1.7, Wood);
        rack.rod({side * 16, -7, 1}, {side * 16, 7, 1}, 1.7, Wood);
    }
    for (const double height : {8, 30})
        rack.rod({-17, 0, height}, {17, 0, height}, 1.4, Wood);
    if (!full)
        return;
    SculptWeapon(rack.at(-9, 3, 11).turned(90), Weapon::Axe, {});
    SculptWeapon(rack.at(1, 3, 24), Weapon::Spear, {});
    SculptWeapon(rack.at(9, 3, 36).pitched(180).turned(90), Weapon::Sword, {});
}

void SculptArmourStand(Pen pen, bool full)
{
    const Pen stand = pen.turned(25);
    stand.cone({}, 4, 9, 3, Wood);
    stand.rod({}, {0, 0, 52}, 1.6, Wood);
    stand.rod({-10, 0, 44}, {10, 0, 44}, 1.5, Wood);
    if (full) {
        SculptItem(stand.raised(33), ItemShape::Plate, ItemTint::Silver);
        SculptHeadgear(stand.raised(54), Headgear::GreatHelm, {});
    }
}

void SculptMushrooms(Pen pen, bool withPrize)
{
    SculptPuddle(pen, 19, GreenCloth.toned(0.55).with(Finish::Rough));
    // Starting at 2 keeps the middle free for the prize: the nearest mushroom is 5.5 * sqrt(2),
    // about 7.8, away, and the farthest, at about 15.6, is still inside the patch of 19.
    for (int i = 2; i < 9; i++)
        SculptItem(pen.at(Around(i * 137.5, 5.5 * std::sqrt(i))).scaled(0.4 + 0.08 * (i % 3)), ItemShape::Mushroom,
                   ItemTint::Bronze);
    if (withPrize)
        SculptItem(pen.scaled(1.3), ItemShape::Mushroom, ItemTint::Black);
}

} // namespace

// Returns false, with nothing drawn, for a graphic that is not furniture.
bool SculptFurniture(Pen pen, ObjectFrame frame)
{
    using enum ObjectGraphic;
    const bool first = frame.number == 1;
    switch (frame.graphic) {
    case Chest1:
    case Chest2:
    case Chest3:
        SculptChest(pen, frame, frame.graphic == Chest1 ? 11 : frame.graphic == Chest2 ? 14 : 17.5);
        break;
    case Sarc:
        SculptSarcophagus(pen, frame.progress());
        break;
    case Barrel:
    case Barrelex:
        SculptBarrel(pen, frame);
        break;
    case Book1:
    case Book2:
        // State 0 is a closed book, 1 an open one and 2 an empty desk.
        SculptLectern(pen, frame.number > 3, StateOf(frame) == 2 ? nullptr : &Bindings[frame.graphic == Book1 ? 0 : 1],
                      StateOf(frame) == 1);
        break;
    case Bkslbrnt:
        // Each binding takes two frames, closed and then open: frame 4 gives 2 + 3 / 2 = 3, green
        // cloth, open. The bindings suffice for frames 1 to 6 only.
        SculptLectern(pen, false, &Bindings[2 + (frame.number - 1) / 2], frame.number % 2 == 0);
        break;
    case BCase:
    case BShelf:
        // Frames 1 and 2 are the sparse case in its two facings, later ones the full case.
        SculptBookcase(pen, frame.number % 2 == 1, frame.number > 2);
        break;
    case WeapStnd:
        SculptWeaponRack(pen, first);
        break;
    case Armstand:
        SculptArmourStand(pen, first);
        break;
    case Mushptch:
        SculptMushrooms(pen, first);
        break;
    case Rockstan:
        // Hovering in items.cpp uses the same height to float the rock above this stand, so the
        // two must agree.
        SculptPedestal(pen, RockStandHeight, 9);
        break;
    case RdStand:
        SculptPedestal(pen, 18, 11);
        if (first)
            SculptItem(pen.raised(42), ItemGraphic::BishopsStaff);
        break;
    case Pedistl:
        SculptPedestal(pen, 26, 11);
        pen.disc({0, 0, 26}, 0.4, 9.5, Blood);
        // Frame 1 has no stones and each later frame adds one; frame 4 has them at 210, 330 and
        // 450 degrees, a third of a turn apart.
        for (int stone = 1; stone < frame.number; stone++)
            SculptItem(pen.at(Around(stone * 120 + 90, 6.5, 26)).scaled(0.65), ItemGraphic::BloodStone);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace vrk::datagen
