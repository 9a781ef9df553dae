// What the handlers of the different objects share.
#pragma once

#include "world/objects/object.h"
#include "world/sounds/sfx.h"

namespace vrk {

// Someone using an object.
struct Operation {
    int player; // or `NoOperator`
    DungeonObject &object;
    bool sendItems; // the local player's own act: the items that it makes are told to the others

    bool isLocal() const;

    // Tell the other players, if the act is the local player's own, not a command. The second form names the player
    // too.
    void announce() const;
    void announceWithPlayer(CommandId command = CommandId::CmdPlayerOperate) const;
};

// Silent while a level delta is replayed.
void PlayObjectSound(Sfx sound, const DungeonObject &object);

// Marks an object as used and moves its frame on. True if its effect is to follow, with the random stream set to its
// seed: false if it had been used already, or if a level delta is replayed, which changes only its looks.
bool UseUp(DungeonObject &object, int frameStep);

} // namespace vrk
