// A cinematic in the middle of play.
#include "engine/palette.h"
#include "engine/viewport.h"
#include "port/cinematics.h"
#include "view/frame.h"
#include "world/running_game.h"

namespace vrk {

void PlayCutscene(const char *fileName)
{
    FadeScreenOut();
    PlayCinematic(fileName, false);
    ClearViewBuffer();
    fullRedraw = true;
    PresentGameScreen();
    FadeScreenIn();
    fullRedraw = true;
}

} // namespace vrk
