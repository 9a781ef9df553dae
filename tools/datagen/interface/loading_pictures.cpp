// The pictures shown while a level loads, each with a trough for the progress bar.
#include "core/formats.h"
#include "game/loading_picture_table.h"
#include "groups.h"
#include "paint/decor.h"
#include "paint/vistas.h"

namespace vrk::datagen {
namespace {

// Looks for an interior first. A picture that has none is drawn as the valley, at dusk for Start
// and at night for the others.
Canvas Scene(LoadingPicture picture)
{
    constexpr std::pair<LoadingPicture, Hall> Halls[] = {
        {LoadingPicture::Cathedral, Hall::Cathedral}, {LoadingPicture::Catacombs, Hall::Catacombs},
        {LoadingPicture::Caves, Hall::Caves},         {LoadingPicture::Hell, Hall::Hell},
        {LoadingPicture::Gate, Hall::Throne},         {LoadingPicture::Altar, Hall::Altar},
        {LoadingPicture::Portal, Hall::Portal},
    };
    for (const auto &[candidate, hall] : Halls) {
        if (candidate == picture)
            return Interior(hall);
    }
    return Valley(picture == LoadingPicture::Start ? Sky::Dusk : Sky::Night);
}

void MakeLoadingPicture(Files &files, LoadingPicture which)
{
    const LoadingPictureDef &def = loadingPictureDefs[which];
    const auto [position, barColour] = def.progressBarStyle;
    const Rect bar{position.x, position.y, FullProgressBarWidth, ProgressBarHeight};

    // The scene takes the longer run of entries beside the bar's own, short of the gold of the trough.
    const bool below = barColour > ramp::Gold.first / 2;
    // If gold began at entry 200, a bar colour of 150 would leave the scene entries 1 to 149, and
    // a bar colour of 50 would leave it 51 to 199.
    const int lastFree = ramp::Gold.first - 1;
    Picture picture = Scene(which).reduced(CommonPalette(), below ? 1 : barColour + 1,
                                           below ? std::min(barColour - 1, lastFree) : lastFree);
    // The bar's own entry lies outside the range given to the scene, so it can be turned gold
    // without tinting the picture.
    picture.palette[barColour] = picture.palette[ramp::Gold.step(4)];
    // The trough is painted after the reduction because it uses palette entries directly.
    picture.image.fill(bar.x - 2, bar.y - 2, bar.width + 4, bar.height + 4, Black);
    PaintTrim(picture.image, Grown(bar, 5));

    // Picture and palette come from the same reduction and are useless apart, so one batch makes
    // both.
    files.push_back({def.picture, EncodeCel({picture.image}, FrameHeader::Without)});
    files.push_back({def.palette, EncodePalette(picture.palette)});
}

} // namespace

void AddLoadingPictures(Catalog &catalog)
{
    // The job captures the picture by value, since the loop variable is gone once the loop moves
    // on.
    for (const LoadingPicture picture : EnumValues<LoadingPicture>())
        catalog.addBatch([=](Files &files) { MakeLoadingPicture(files, picture); });
}

} // namespace vrk::datagen
