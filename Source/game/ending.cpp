/*
 * Ends a won game in two stages. HandOffToEnding runs while the game is still up: it stops the
 * loop, makes the players invincible and raises playEndingCinematic. PlayEnding then clears that
 * flag, leaves a multiplayer session and shows the films.
 */
#include "game/ending.h"

#include <algorithm>
#include <utility>

#include "port/cinematics.h"
#include "port/clock.h"
#include "port/transport.h"
#include "world/players/player.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

constexpr EnumArray<HeroClass, const char *> VictoryCinematics = {
    "gendata\\KavrVic2.smk",
    "gendata\\KavrVic3.smk",
    "gendata\\KavrVic1.smk",
};

// Time for the other machines to hear of the victory.
constexpr uint32_t FarewellMilliseconds = 1000;

// A multiplayer hero is written out after the game, and must not be written out dead.
void KeepOnePoint(int32_t &value)
{
    // Only 0 up to just below OnePoint is raised; negative values stay as they are.
    if (value >= 0 && value < OnePoint)
        value = OnePoint;
}

void PlayClosingLoop()
{
    // Music is forced on for the loop even if it was switched off; switch and volume are both put
    // back afterwards.
    const bool musicWasOn = std::exchange(musicOn, true);
    const int volume = musicVolume;
    SetMusicVolume(FullVolume);
    StartMusic(MusicTrack::Catacombs);
    PlayCinematic("gendata\\loopdend.smk", true);
    StopMusic();
    SetMusicVolume(volume);
    musicOn = musicWasOn;
}

} // namespace

void HandOffToEnding()
{
    soundOn = savedSoundOn;
    playEndingCinematic = true;
    gameLoopRunning = false;
    myPlayerDead = false;

    int32_t &best = MyPlayer().finalBossKillLevel;
    // Stored as difficulty plus one and never lowered: a best of 2 stays 2 after a win on
    // difficulty 0.
    best = static_cast<int32_t>(std::max<uint32_t>(best, ToInt(gameDifficulty) + 1));

    for (Player &player : players) {
        player.mode = PlayerMode::Quit;
        player.invincible = true;
        if (!IsSinglePlayer()) {
            KeepOnePoint(player.hitPoints);
            KeepOnePoint(player.mana);
        }
    }
}

void PlayEnding()
{
    playEndingCinematic = false;
    StopMusic();
    if (!IsSinglePlayer()) {
        VNetQuitGame(LeaveReason::KilledFinalBoss);
        Delay(FarewellMilliseconds);
    }
    PlayCinematic(VictoryCinematics[MyPlayer().heroClass], false);
    PlayCinematic("gendata\\Kavrend.smk", false);
    PlayClosingLoop();
}

} // namespace vrk
