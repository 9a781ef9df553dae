/*
 * Renders items in two ways: as inventory pictures and as the animations seen on the floor.
 * AddItems registers one file for each floor animation, finds a graphic to stand for it and
 * renders that graphic either falling or, for the rock, hovering. All models come from SculptItem,
 * so an item has the same shape in the pack and on the ground.
 */
#include "things/items.h"

#include "base/text.h"
#include "core/formats.h"
#include "groups.h"
#include "scene/render.h"
#include "things/item_models.h"
#include "things/objects.h"

namespace vrk::datagen {
namespace {

// One floor animation serves many pictures, and shows the plainest of them.
ItemGraphic TypicalGraphic(FloorAnimation animation)
{
    using enum ItemGraphic;
    // The order is the preference: the first of these that uses the animation wins, and the full
    // list is searched only if none does.
    for (const ItemGraphic graphic : {ShortSword, Mace, Helm, Ring, Crown, GoldMedium, LeatherArmor, ChainMail,
                                      KiteShield, ShortBow, ManaPotion, RejuvenationPotion, FireBook}) {
        if (floorItemGraphic(graphic) == animation)
            return graphic;
    }
    for (const ItemGraphic graphic : EnumValues<ItemGraphic>()) {
        if (floorItemGraphic(graphic) == animation)
            return graphic;
    }
    return BlackMushroom; // Food, which nothing drops.
}

// Tossed up, it turns over once and lands.
Frames Falling(ItemGraphic graphic, int frameCount)
{
    const bool upright = StandsUp(itemGraphicDefs[graphic].shape);
    Frames frames;
    for (int frame = 1; frame <= frameCount; frame++) {
        // The fall takes four fifths of the frames: with 10 of them, time reaches 1 at frame 8 and
        // the rest show the item at rest.
        const double time = Progress(frame, 0, frameCount * 0.8);
        // Starts at 17, passes 42.5 at half time and ends at 3.
        const double height = 14 * (1 - time) + 130 * time * (1 - time) + 3;
        const Model model = Sculpted([&](Pen pen) {
            // Things that lie down start at -90 degrees and end at 270, on their back; upright
            // ones end as they began.
            const Pen tumbling = pen.raised(height).turned(upright ? 0 : 55).pitched(360 * time - (upright ? 0 : 90));
            SculptItem(tumbling.scaled(1.1), graphic);
        });
        frames.push_back(RenderSprite(model, FloorItemWidth));
    }
    return frames;
}

// The magic rock never lands: it turns for ever, on the floor and then above its stand.
Frames Hovering(ItemGraphic graphic)
{
    Frames frames;
    // Both loops go into one file, the floor loop first.
    for (const double height : {8.0, RockStandHeight + 9}) {
        for (int frame = 0; frame < RockLoopFrames; frame++) {
            // Time never reaches 1, because the full turn would repeat frame 0 and make the loop
            // stutter.
            const double time = frame / double{RockLoopFrames};
            const Model model =
                Sculpted([&](Pen pen) { SculptItem(pen.raised(height + Wave(time)).turned(360 * time), graphic); });
            frames.push_back(RenderSprite(model, FloorItemWidth, 0, Shadow::Without));
        }
    }
    return frames;
}

} // namespace

Image InventoryPicture(ItemGraphic graphic)
{
    const auto [shape, tint, size, floorAnimation] = itemGraphicDefs[graphic];
    // Long weapons lean in the largest of these slots to fill its corners.
    const bool leans = size == ItemSize{2, 3}
                       && (shape == ItemShape::GreatSword || shape == ItemShape::Bow || shape == ItemShape::Hammer);
    const Model model = Sculpted([&](Pen pen) { SculptItem(pen.rolled(leans ? 24 : 0), graphic); });
    // Coins are seen from higher up so that the separate stacks show.
    const double pitch = shape == ItemShape::Coins ? 35 : StandsUp(shape) ? 16 : 5;
    const double scale = size.cells() == 1 ? 1.7 : 2.7;
    const double turn = shape == ItemShape::Book ? 30 : 0; // to show its pages
    return RenderFitted(model, {turn, pitch, scale}, size.columns * InventoryCellPixels,
                        size.rows * InventoryCellPixels);
}

void AddItems(Catalog &catalog)
{
    for (const FloorAnimation animation : EnumValues<FloorAnimation>()) {
        const FloorAnimationDef &def = floorAnimationDefs[animation];
        const ItemGraphic graphic = TypicalGraphic(animation);
        // The copying capture also copies def, so the builder does not depend on this loop's
        // locals.
        catalog.add(Format("Items\\%s.CEL", def.celName), [=] {
            return EncodeCel(animation == FloorAnimation::Rock ? Hovering(graphic) : Falling(graphic, def.frameCount),
                             FrameHeader::With);
        });
    }
}

} // namespace vrk::datagen
