// A cinematic in the middle of play.
#include "engine/palette.h"
#include "engine/viewport.h"
#include "game/session_state.h"
#include "port/cinematics.h"
#include "view/frame.h"
#include "world/game_requests.h"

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
