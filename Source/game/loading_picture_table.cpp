/*
 * Gives each loading picture its image, its palette and the look of its progress bar. The table is
 * indexed by LoadingPicture, so its nine rows must keep the order of that enum.
 */
#include "game/loading_picture_table.h"

namespace vrk {
namespace {

// The position is the bar's top left corner: a full bar here covers x 53 to 586 and y 37 to 58.
// The colour is an index into the picture's own palette.
constexpr ProgressBarStyle RedAtTop = {{53, 37}, 138};
constexpr ProgressBarStyle AtBottom = {{53, 421}, 43};
constexpr ProgressBarStyle DarkAtTop = {{53, 37}, 254};

} // namespace

// clang-format off
const EnumArray<LoadingPicture, LoadingPictureDef> loadingPictureDefs = {{{
    { "Gendata\\Cuttt.CEL",    "Gendata\\Cuttt.pal",    AtBottom },
    { "Gendata\\Cutl1d.CEL",   "Gendata\\Cutl1d.pal",   RedAtTop },
    { "Gendata\\Cut2.CEL",     "Gendata\\Cut2.pal",     DarkAtTop },
    { "Gendata\\Cut3.CEL",     "Gendata\\Cut3.pal",     AtBottom },
    { "Gendata\\Cut4.CEL",     "Gendata\\Cut4.pal",     AtBottom },
    { "Gendata\\Cutgate.CEL",  "Gendata\\Cutgate.pal",  AtBottom },
    { "Gendata\\Cutportr.CEL", "Gendata\\Cutportr.pal", AtBottom },
    { "Gendata\\Cutportl.CEL", "Gendata\\Cutportl.pal", AtBottom },
    { "Gendata\\Cutstart.CEL", "Gendata\\Cutstart.pal", AtBottom },
}}};
// clang-format on

} // namespace vrk
