// A sweep of the fields that a load reads, which needs no luck: each field of each kind of record, one at a time, at
// each end of the range that the load takes, and one past each end where the load names a range. A value past an end
// must be refused; one that is taken is played and held to what the door's inputs are held to (see CheckAccepted).
//
// The fields are learnt from the load itself, which tells of each that it reads (see fieldObserver), so that there is
// no second list of them. A record that many slots hold is swept in each part that it plays differently, such as a
// monster in a pack and one alone, or a missile of each kind, not in every slot; a map, at the cells that differ, such
// as the hero's and the rim's.
#pragma once

#include <functional>
#include <string>

#include "fuzz/fuzz_target.h"

namespace vrk::fuzz {

// The doors that a sweep goes through: a game's stream, made in each of game_stream's scenes, and each stored level of
// saved_game's saves, which Load Game judges and going there reads.
extern const Target SweptGameStreamTarget, SweptSavedGameTarget;

// Where a scene's set-up writes the values that it sweeps, for the process that sends them.
extern std::string sweepPlanPath;

// Where the sweep of a scene is planned, once for all its shards: each scene sweeps only the parts that no scene before
// it plays, as the same missile, object or golem in another level.
std::string PlanPath(const std::string &folder, int scene);

// Sends each value of the plan that the scene wrote to a copy of it, every `shards`th from `shard` on, and reports each
// that the copy did not survive by its record, field and value, of those whose report would hold `only`. Returns how
// many it reported.
int SweepScene(const std::function<bool(ByteSpan input)> &survives, const std::string &name, const std::string &folder,
               int scene, int shard, int shards, const std::string &only);

} // namespace vrk::fuzz
