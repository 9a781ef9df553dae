// The large pictures behind the menus, the loading bar and the cinematics.
#pragma once

#include "paint/canvas.h"

namespace vrk::datagen {

enum class Sky { Dusk, Night, Dawn };
enum class Hall { Cathedral, Catacombs, Caves, Hell, Throne, Altar, Portal };

// The village in its hollow, under the ruin on the hill.
Canvas Valley(Sky sky);

// A hero before the way onwards.
Canvas Interior(Hall hall);

} // namespace vrk::datagen
