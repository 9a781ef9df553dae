/*
 * Keeps one line of speech waiting and plays it when its countdown runs out. There is a single
 * slot, so a newly queued line replaces one that hasn't been heard yet. Remarks on entering a part
 * of the dungeon use the same slot.
 */
#include "world/players/hero_speech.h"

#include "world/players/player.h"
#include "world/sounds/sounds.h"

namespace vrk {

int pendingSpeechDelay;
Sfx pendingSpeechSound;

namespace {

constexpr int EntryRemarkDelay = 40;

struct EntryRemark {
    int level;
    // An earlier visit to this level silences the remark; it is given separately from the level
    // the remark belongs to.
    int unlessVisited;
    DungeonMessage message;
    Sfx sound;
};

} // namespace

void QueueHeroLine(HeroLine line, int delayTicks)
{
    pendingSpeechSound = HeroSound(line, MyPlayer().heroClass);
    pendingSpeechDelay = delayTicks;
}

void UpdatePendingSpeech()
{
    // Zero means that nothing is waiting. A delay of 1 plays on the next call.
    if (pendingSpeechDelay > 0 && --pendingSpeechDelay == 0)
        PlaySoundEffect(pendingSpeechSound);
}

void InitDungMsgs()
{
    CheckedPlayer(myPlayerIndex, "InitDungMsgs").dungeonMessageFlags = {};
}

void PlayDungMsgs()
{
    Player &player = CheckedPlayer(myPlayerIndex, "PlayDungMsgs");
    const auto voice = [&](HeroLine line) { return HeroSound(line, player.heroClass); };
    const EntryRemark remarks[] = {
        {1, 1, DungeonMessage::Cathedral, voice(HeroLine::EnterCathedral)},
        {FirstCatacombsLevel, FirstCatacombsLevel, DungeonMessage::Catacombs, voice(HeroLine::EnterCatacombs)},
        {FirstCavesLevel, FirstCavesLevel, DungeonMessage::Caves, voice(HeroLine::EnterCaves)},
        {FirstHellLevel, FirstHellLevel, DungeonMessage::Hell, voice(HeroLine::EnterHell)},
        {FinalLevel, ArchbishopLevel, DungeonMessage::LastLevel, Sfx::KavrothGreeting},
    };

    // A line still waiting from before is dropped, even if no remark takes its place.
    pendingSpeechDelay = 0;
    for (const EntryRemark &remark : remarks) {
        if (remark.level != currentLevel || !IsSinglePlayer() || player.levelsVisited[remark.unlessVisited]
            || player.dungeonMessageFlags.has(remark.message))
            continue;
        pendingSpeechSound = remark.sound;
        pendingSpeechDelay = EntryRemarkDelay;
        // Set when the remark is queued, so it won't come again even if it is replaced before it
        // plays.
        player.dungeonMessageFlags.set(remark.message);
    }
}

} // namespace vrk
