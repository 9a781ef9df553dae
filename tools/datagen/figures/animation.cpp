/*
 * Sculpts one model for each frame of an action, then renders the models as sprites seen from a
 * direction. The poses do not depend on the direction, so FilmAllDirections sculpts them once and
 * renders the same models for each one.
 */
#include "figures/animation.h"

#include "core/formats.h"

namespace vrk::datagen {
namespace {

std::vector<Model> Poses(const Animation &animation)
{
    // Sized up front, because each pen works on a model inside this vector.
    std::vector<Model> models(animation.frameCount);
    for (int index = 0; index < animation.frameCount; index++) {
        const Moment moment = Moment::Of(animation.action, index, animation.frameCount, animation.strikeFrame);
        const Pen pen(models[index]);
        // The type held by the variant picks the Sculpt overload.
        std::visit([&](const auto &figure) { Sculpt(pen, figure, moment); }, animation.figure);
        // Vanish runs the fade of Appear backwards, by using 1 - time.
        if (moment.action == Action::Appear || moment.action == Action::Vanish)
            pen.fade(Lerp(0.1, 1.0, moment.action == Action::Appear ? moment.time : 1 - moment.time));
    }
    return models;
}

Frames Film(const std::vector<Model> &poses, int width, Direction facing)
{
    Frames frames;
    for (const Model &pose : poses)
        frames.push_back(RenderSprite(pose, width, TurnFor(facing)));
    return frames;
}

} // namespace

Frames Film(const Animation &animation, Direction facing)
{
    return Film(Poses(animation), animation.width, facing);
}

Bytes FilmAllDirections(const Animation &animation, Bytes (*encode)(const Frames &))
{
    const std::vector<Model> poses = Poses(animation);
    std::vector<Bytes> tables;
    // The order of AllDirections becomes the order of the tables in the group.
    for (const Direction facing : AllDirections)
        tables.push_back(encode(Film(poses, animation.width, facing)));
    return EncodeDirectionGroup(tables);
}

} // namespace vrk::datagen
