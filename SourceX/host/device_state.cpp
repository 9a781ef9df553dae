// What every port tells the game about its devices.

#include "port/audio.h"
#include "port/cinematics.h"
#include "port/controller.h"

namespace vrk {

bool audioOpened;
bool cinematicPlaying;

bool uiControllerActive;
float leftStickX;
float leftStickY;
float rightStickX;
float rightStickY;

} // namespace vrk
