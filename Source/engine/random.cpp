#include "engine/random.h"

namespace vrk {

int32_t rngSeed;
int32_t rngDrawCount;

} // namespace vrk
