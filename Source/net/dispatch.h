// Running command records.
#pragma once

#include "base/bytes.h"

namespace vrk {

// A delayed record runs again as the local player's, whoever it names.
enum class CommandOrigin : bool { Packet, Delayed };

// The length of the record at the start of `records`; 0 if it is cut short or its id is unknown.
size_t CommandSize(ByteSpan records);

// Runs the record at the start of `records` and returns its length; one with a field out of range is skipped.
// 0 means that nothing more can be read from there.
size_t DispatchCommand(int sender, ByteSpan records, CommandOrigin origin = CommandOrigin::Packet);

} // namespace vrk
