// Light and fire, painted by heaping up soft spots of heat and colouring by how hot each pixel has become.
#pragma once

#include "core/image.h"
#include "scene/space.h"

namespace vrk::datagen {

enum class Element : uint8_t { Fire, Lightning, Holy, Acid, Blood, Arcane, Spirit };

// One frame of a missile. Positions are in model space, around the middle of the missile's cell.
class Glow {
public:
    explicit Glow(int width);

    void spot(Vec centre, double radius, double heat);
    void streak(Vec from, Vec to, double radius, double heat);

    // Faint heat comes out as a mesh of holes, through which the scene shows.
    Image picture(Element element) const;

private:
    int width_;
    std::vector<double> heat_;
};

} // namespace vrk::datagen
