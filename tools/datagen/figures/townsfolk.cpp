// The people of the town, each at a chore, and the cows.
#include "core/formats.h"
#include "figures/animation.h"
#include "groups.h"
#include "scene/props.h"
#include "world/town/npc_table.h"

namespace vrk::datagen {

using namespace material;

namespace {

// Each person faces one way for good, so only a single view is rendered, unlike the cows.
struct Townsperson {
    Action chore;
    Direction facing;
    Biped figure;
};

constexpr Material Homespun{ramp::Beige, 0.55};
constexpr Material Ochre{ramp::Gold, 0.6};

// clang-format off
constexpr EnumArray<TownNpcKind, Townsperson, ToInt(TownNpcKind::Cow)> Townsfolk = {{{
    // Smith
    {Action::Hammer, Direction::SouthWest,
     {.size = 1.22, .girth = 1.3, .brawn = 1.3, .face = Face::Bearded, .legs = Soot.toned(1.7), .boots = DarkLeather,
      .cloth = Leather, .hair = {ramp::Flame, 0.5}, .traits = Trait::Apron, .weapon = Weapon::Hammer}},
    // Healer
    {Action::Beckon, Direction::SouthEast,
     {.size = 1.14, .headSize = 1.05, .chest = Linen, .boots = Leather, .cloth = Linen, .headgear = Headgear::Cap,
      .traits = Trait::Robe, .livery = {.trim = RedCloth, .accent = RedCloth}}},
    // DeadGuy
    {Action::Lie, Direction::SouthWest,
     {.size = 1.15, .chest = Homespun, .sleeves = Blood, .legs = BlueCloth.toned(0.7), .boots = DarkLeather,
      .headgear = Headgear::Hair}},
    // Tavern
    {Action::Beckon, Direction::SouthWest,
     {.size = 1.16, .girth = 1.15, .headSize = 1.1, .chest = GreenCloth, .sleeves = Linen, .legs = DarkLeather,
      .cloth = Linen, .headgear = Headgear::Hair, .traits = {Trait::Apron, Trait::Belly}, .weapon = Weapon::Mug}},
    // Storyteller
    {Action::Beckon, Direction::South,
     {.size = 1.14, .headSize = 1.08, .stoop = 16, .face = Face::Bearded, .chest = Ochre, .boots = Leather,
      .cloth = Ochre, .hair = Linen, .headgear = Headgear::Hair, .traits = Trait::Robe, .weapon = Weapon::Crook,
      .livery = {.trim = Leather}}},
    // Drunk
    {Action::Drink, Direction::SouthWest,
     {.size = 1.12, .headSize = 1.1, .stoop = 8, .face = Face::Bearded, .skin = {ramp::Orange, 0.92}, .chest = Homespun,
      .legs = Leather, .headgear = Headgear::Cap, .traits = Trait::Belly, .weapon = Weapon::Mug,
      .livery = {.accent = BlueCloth.toned(0.8)}}},
    // Witch
    {Action::Beckon, Direction::SouthWest,
     {.size = 1.12, .girth = 0.88, .brawn = 0.85, .stoop = 8, .chest = VioletCloth, .boots = Soot, .cloth = VioletCloth,
      .headgear = Headgear::Hat, .traits = {Trait::Robe, Trait::Cape}, .weapon = Weapon::Sceptre,
      .livery = {.accent = VioletCloth.toned(0.8)}}},
    // Barmaid
    {Action::Beckon, Direction::South,
     {.size = 1.1, .girth = 0.88, .brawn = 0.82, .headSize = 1.08, .chest = RedCloth, .sleeves = Linen,
      .boots = Leather,
      .cloth = BlueCloth.toned(1.15), .hair = {ramp::Gold, 0.85}, .headgear = Headgear::Braid, .traits = Trait::Robe,
      .livery = {.trim = Linen}}},
    // Boy
    {Action::Beckon, Direction::South,
     {.size = 0.88, .girth = 0.92, .brawn = 0.95, .headSize = 1.3, .chest = Ochre, .legs = GreenCloth.toned(0.8),
      .boots = Leather, .headgear = Headgear::Cap, .traits = Trait::PegLeg, .livery = {.accent = Leather}}},
}}};
// clang-format on

constexpr Quadruped Cow{Quadruped::Breed::Cow, 1.35, 1.35, 17, Leather.toned(1.2), Linen, Soot};

// Fixes the header choice, so the function takes only the frames and can be handed to
// FilmAllDirections as its encoder.
Bytes EncodeHeaderedCel(const Frames &frames)
{
    return EncodeCel(frames, FrameHeader::With);
}

void SculptAnvil(Pen pen)
{
    // The heights depend on one another: the narrow block, the wider one at 28, the horn tapering
    // from 2 to 0.4, and the glowing rod lying on top at 31. Moving one of them means moving those
    // above it.
    pen.disc({}, 20, 7, Wood);
    pen.box({0, 0, 23}, {3, 2.5, 3}, Iron);
    pen.box({0, 0, 28}, {7, 3.5, 2}, Iron);
    pen.limb({6, 0, 28}, {13, 0, 29}, 2, 0.4, Iron);
    pen.rod({-4, 0, 31}, {4, 0, 31}, 1, Fire);
}

Bytes MakeTownsperson(const TownNpcDef &def)
{
    // The table stops before Cow, so a definition's kind must be one of those listed ahead of it.
    const Townsperson &person = Townsfolk[def.kind];
    Frames frames;
    for (int index = 0; index < def.frameCount; index++) {
        // A fresh model for each frame, or the shapes of earlier frames would pile up in later
        // ones.
        Model model;
        Pen pen(model);
        if (person.chore == Action::Hammer) {
            // The smith steps back by 14 to make room, and everything drawn with this pen
            // afterwards moves too. The anvil's 36 is measured from the moved pen, so it stands at
            // 22 from the sprite's own origin.
            pen = pen.at(0, -14, 0);
            SculptAnvil(pen.at(-8, 36, 0));
        }
        // The puddle is placed from the same pen as the body, so the two keep their positions
        // relative to each other.
        if (person.chore == Action::Lie)
            SculptPuddle(pen.at(6, -4, 0), 17, Blood);
        // None of the chores in the table ends at rest, so time is the index divided by the count
        // and stops short of 1: ten frames run from 0 to 0.9. Chore is back at its starting pose
        // at time 1, so the last frame leads into the first without repeating it.
        Sculpt(pen, person.figure, Moment::Of(person.chore, index, def.frameCount));
        frames.push_back(RenderSprite(model, NpcWidth, TurnFor(person.facing)));
    }
    return EncodeHeaderedCel(frames);
}

} // namespace

void AddTownsfolk(Catalog &catalog)
{
    // The closure copies the definition, so it does not depend on the loop's reference.
    for (const TownNpcDef &def : townNpcDefs)
        catalog.add(def.file, [=] { return MakeTownsperson(def); });
    catalog.add(CowFile, [] {
        // The cows bypass MakeTownsperson: they graze in one shared animation filmed from all
        // directions, with the same headered frames as the people.
        return FilmAllDirections({Cow, Action::Eat, CowFrameCount, CowWidth}, EncodeHeaderedCel);
    });
}

} // namespace vrk::datagen
