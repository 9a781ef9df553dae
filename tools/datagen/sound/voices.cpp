// Speech, as a wordless murmur in each speaker's own pitch, and the cries of heroes and monsters.
#include "base/text.h"
#include "core/noise.h"
#include "groups.h"
#include "scene/space.h"
#include "sound/synth.h"
#include "world/monsters/monster_kind.h"
#include "world/sounds/sfx.h"

namespace vrk::datagen {
namespace {

// Half the rate halves the work and the size of the files. The vowels' resonances reach no higher
// than 1500 hertz, well below the 5512 this rate can carry.
constexpr int VoiceRate = SampleRate / 2;

// Speaks every effect from `first` up to the next speaker's.
struct Speaker {
    // The rows must follow the order of the effects, because a speaker's range ends where the next
    // row begins.
    Sfx first;
    // Hertz. A row with 0 is skipped and serves to end the range before it, as Cow1 does for the
    // smith.
    double pitch;
    double seconds;
};

// clang-format off
constexpr Speaker Speakers[] = {
    {Sfx::Barmaid01, 235, 1.5},     {Sfx::Smith01, 96, 1.5},          {Sfx::Cow1, 0, 0},
    {Sfx::DyingTownsman, 120, 2},   {Sfx::Drunk01, 112, 1.5},         {Sfx::Healer01, 142, 1.5},
    {Sfx::Boy01, 265, 1.3},         {Sfx::Priest00, 118, 1.5},        {Sfx::Storyteller00, 126, 1.8},
    {Sfx::TavernOwner00, 132, 1.5}, {Sfx::Witch01, 188, 1.6},         {Sfx::WoundedTownsman, 120, 2},
    {Sfx::Sorcerer01, 116, 0.7},    {Sfx::Rogue01, 215, 0.7},         {Sfx::Warrior01, 102, 0.7},
    {Sfx::Narrator01, 108, 2.5},    {Sfx::KavrothGreeting, 58, 3.5},  {Sfx::ButcherGreeting, 72, 3},
    {Sfx::KavrothDeath, 52, 4},     {Sfx::Count, 0, 0},
};
// clang-format on

Bytes Murmur(const Speaker &speaker, Sfx line)
{
    // Seeded by the line's number, so each line has its own rhythm and melody.
    Dice dice(ToInt(line));
    Track track(VoiceRate);
    for (double time = 0; time < speaker.seconds;) {
        const double length = dice.between(0.13F, 0.26F);
        // The voice sinks over the line from 1.06 to about 0.9 of its pitch, before the random
        // factor: for 235 hertz, from 249 towards 211.
        const double pitch = speaker.pitch * dice.between(0.92F, 1.14F) * (1.06 - 0.16 * time / speaker.seconds);
        track.add({Source::Voice, time, length, pitch, pitch * 0.95, dice.between(0.6F, 1), 0.25});
        // Most syllables overlap the next by a fifth; now and then a longer step leaves a pause of
        // half a syllable, like a gap between words.
        time += length * (dice.below(5) == 0 ? 1.5 : 0.8);
    }
    track.normalise(0.16);
    return track.wav();
}

// The course of a cry: its pitch is a share of the crier's.
struct Cry {
    char letter; // in the names of the monsters' files
    double seconds;
    double firstPitch;
    double lastPitch;
};

constexpr Cry AttackCry{'a', 0.32, 0.9, 1.25};
constexpr Cry PainCry{'h', 0.2, 1.5, 1.05};
constexpr Cry DeathCry{'d', 0.85, 1.35, 0.5};
constexpr Cry SpecialCry{'s', 0.7, 0.75, 1.4};

// A voice with a breath of noise three to five times higher. A rattling cry keeps only 0.3 of the
// voice and adds a dry click every 0.055 seconds, six of them in an attack cry. The cry's letter
// plays no part here.
Bytes MakeCry(const Cry &cry, double pitch, bool rattles = false)
{
    Track track(VoiceRate);
    track.add({Source::Voice, 0, cry.seconds, pitch * cry.firstPitch, pitch * cry.lastPitch, rattles ? 0.3 : 1, 0.15});
    track.add({Source::Noise, 0, cry.seconds, pitch * 5, pitch * 3, 0.12, 0.15});
    for (double time = 0; rattles && time < cry.seconds; time += 0.055)
        track.add({Source::Pluck, time, 0.04, pitch * (3 + WhiteNoise(static_cast<int>(time * 1000), 0))});
    track.reverberate(0.15, 0.25);
    track.normalise(0.28);
    return track.wav();
}

Bytes MakeSpeech(const Speaker &speaker, Sfx line)
{
    // Heroes' lines of pain, burning and death become cries instead of murmurs, so these tests
    // must come before the fall back to Murmur.
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        const int pain = ToInt(HeroSound(HeroLine::Pain, heroClass));
        // The second follows the first in the numbering and is a tenth higher, so the pair can be
        // told apart.
        if (ToInt(line) == pain || ToInt(line) == pain + 1) // The game picks one of the two.
            return MakeCry(PainCry, speaker.pitch * (1 + 0.1 * (ToInt(line) - pain)));
        if (line == HeroSound(HeroLine::Burnt, heroClass))
            return MakeCry(PainCry, speaker.pitch * 1.2);
        if (line == HeroSound(HeroLine::Death, heroClass))
            return MakeCry(DeathCry, speaker.pitch);
    }
    // This one line cries for its speaker's full 4 seconds, from 104 down to about 36 hertz.
    return line == Sfx::KavrothDeath ? MakeCry({'d', speaker.seconds, 2, 0.7}, speaker.pitch) : Murmur(speaker, line);
}

// The larger the body, the deeper the voice; the pattern's hash keeps families of one size apart.
double PitchOf(const MonsterTemplate &monster)
{
    // An image size of 800 gives 150 hertz before the hash shifts it; the size must not be 0.
    // Monsters with the same pattern and size get the same voice.
    return 120'000.0 / monster.imageSize * Lerp(0.85, 1.2, WhiteNoise(0, 0, HashText(monster.soundFormat)));
}

} // namespace

void AddVoices(Catalog &catalog)
{
    // The row with Count stops the loop before `speaker[1]` could read past the table. The
    // closures copy just the pointer, which stays valid because the table lasts as long as the
    // program.
    for (const Speaker *speaker = Speakers; speaker->first != Sfx::Count; speaker++) {
        for (int id = ToInt(speaker->first); id < ToInt(speaker[1].first) && speaker->pitch > 0; id++) {
            const auto line = static_cast<Sfx>(id);
            catalog.add(soundEffects[line].fileName, [=] { return MakeSpeech(*speaker, line); });
        }
    }
    for (const MonsterTemplate &monster : monsterTemplates) {
        // Bare bones rattle; zombies still have flesh to shout with.
        const bool rattles = monster.monsterClass == MonsterClass::Undead && monster.family != MonsterFamily::Zombie;
        for (const Cry &cry : {AttackCry, PainCry, DeathCry, SpecialCry}) {
            // Two variants of each cry, but the special one only for monsters that have it.
            for (int variant = 1; variant <= 2 && (cry.letter != SpecialCry.letter || monster.hasSpecialSound);
                 variant++) {
                // Factors of 0.93 and 1.06, one a little below the monster's pitch and one a
                // little above.
                const double pitch = PitchOf(monster) * (0.8 + 0.13 * variant);
                catalog.add(Format(monster.soundFormat, cry.letter, variant),
                            [=] { return MakeCry(cry, pitch, rattles); });
            }
        }
    }
}

} // namespace vrk::datagen
