/*
 * Turns each object graphic into a CEL file of the catalog. AddObjects registers one maker per
 * graphic; when run, it takes width and frame count from the table of object kinds, has
 * ObjectModel build each frame, then renders and encodes them. ObjectModel offers one model to
 * three sculptors in turn until one accepts the graphic.
 */
#include "things/objects.h"

#include "base/text.h"
#include "core/formats.h"
#include "groups.h"

namespace vrk::datagen {
namespace {

Bytes MakeObjectSprite(ObjectGraphic graphic)
{
    constexpr int UsualWidth = 96; // for the graphics that no kind uses
    int width = UsualWidth;
    int frameCount = 1;
    // Kinds can share a graphic: the longest animation among them sets the frame count, but the
    // last kind sets the width.
    for (const ObjectKind kind : EnumValues<ObjectKind>()) {
        if (objectKindTable[kind].graphic == graphic) {
            width = objectKindTable[kind].width;
            frameCount = std::max(frameCount, LastObjectFrame(kind));
        }
    }

    using enum ObjectGraphic;
    constexpr ObjectGraphic OnWalls[] = {L1Doors, L2Doors, WTorch1, WTorch2, WTorch3, WTorch4, Traphole};
    const Shadow shadow = std::ranges::count(OnWalls, graphic) == 0 ? Shadow::With : Shadow::Without;
    Frames frames;
    for (int number = 1; number <= frameCount; number++)
        frames.push_back(RenderSprite(ObjectModel({graphic, number, frameCount}), width, 0, shadow));
    return EncodeCel(frames, FrameHeader::With);
}

} // namespace

void SculptPedestal(Pen pen, double height, double radius)
{
    pen.turned(45).box({0, 0, 2}, {radius + 1, radius + 1, 2}, material::Stone.toned(0.9));
    // The shaft ends at height - 3, one unit inside the cap, so the height must be more than 7.
    pen.cone({0, 0, 4}, height - 7, radius * 0.8, radius * 0.62, material::Stone);
    pen.cone({0, 0, height - 4}, 4, radius * 0.7, radius + 1, material::Stone.toned(1.1));
}

Model ObjectModel(ObjectFrame frame)
{
    Model model;
    const Pen pen(model);
    // A sculptor must add nothing before it returns false, since the next one draws into the same
    // model.
    if (!SculptFixture(pen, frame) && !SculptFurniture(pen, frame) && !SculptMonument(pen, frame))
        Fail(Format("no model for the object %s", objectGraphicNames[frame.graphic]));
    return model;
}

void AddObjects(Catalog &catalog)
{
    for (const ObjectGraphic graphic : EnumValues<ObjectGraphic>())
        catalog.add(Format("Objects\\%s.CEL", objectGraphicNames[graphic]), [=] { return MakeObjectSprite(graphic); });
}

} // namespace vrk::datagen
