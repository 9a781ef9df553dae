// The whole game, and a level that has been left, as plain bytes. The layouts are fixed: there is no version field.
//
// A read that fails has already overwritten part of the game, which cannot go on.
#pragma once

#include <memory>

#include "base/bytes.h"
#include "world/levels/quest_id.h"

namespace vrk {

struct Quest;
struct TownPortal;

Bytes WriteGameStream();

// Builds the stream's level, through LoadCurrentLevel, and fills it.
[[nodiscard]] bool ReadGameStream(ByteSpan bytes, bool firstLoad);

Bytes WriteLevelStream();

// Fills the current level, which has just been built from its seed.
[[nodiscard]] bool ReadLevelStream(ByteSpan bytes);

// What the game stream holds a quest and a town portal to, beyond the ranges of their fields. A quest keeps what no
// game changes, and what later decides which level is built; a portal that is open leads to a level of its type.
bool MatchesTemplate(const Quest &quest, QuestId id);
bool IsSoundPortal(const TownPortal &portal);

// Judges the streams of levels that the hero has left, each as ReadLevelStream would take it when he goes there again,
// without building the level. The running level, its identity and the random state are set aside while it lives.
class StoredLevelJudge {
public:
    StoredLevelJudge();
    ~StoredLevelJudge();
    StoredLevelJudge(const StoredLevelJudge &) = delete;
    StoredLevelJudge &operator=(const StoredLevelJudge &) = delete;

    // `level` is a dungeon level, or LevelCount + a set level, as the save's entries count them.
    [[nodiscard]] bool reads(int level, ByteSpan bytes);

private:
    struct RunningLevel;
    std::unique_ptr<RunningLevel> running_;
};

} // namespace vrk
