// Making and destroying locks, which only the port does.
#pragma once

#include "port/threads.h"

namespace vrk {

PortLock *CreateLock();
void DestroyLock(PortLock *lock);

} // namespace vrk
