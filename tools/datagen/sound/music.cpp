/*
 * Builds each piece from a row of numbers: a key, a scale, eight chords and a few choices of
 * rhythm and colour. Compose walks through sixteen bars, lays the accompaniment under all of them
 * and a tune over all but the first four, then adds echoes and folds the overhang back onto the
 * start. Chords and tune both count in steps of the scale, which become hertz only at the end, so
 * a new scale recolours a piece without touching its notes.
 */
#include "sound/music.h"

#include "core/noise.h"
#include "groups.h"

#include <array>

namespace vrk::datagen {
namespace {

using Scale = std::array<int, 7>;

constexpr Scale Dorian{0, 2, 3, 5, 7, 9, 10};
constexpr Scale Minor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale Phrygian{0, 1, 3, 5, 7, 8, 10};
constexpr Scale Mixolydian{0, 2, 4, 5, 7, 9, 10};

constexpr int BeatsPerBar = 6;
constexpr int PhraseBars = 4;
constexpr int Bars = 16;

struct Piece {
    int key;
    Scale scale;
    // Negative steps lie below the key note. The eight bars are played twice.
    std::array<int, 8> chords; // steps of the scale, one a bar
    double beat;               // seconds
    int pluckEvery;            // beats
    Source lead;
    bool drum;
};

// clang-format off
constexpr EnumArray<MusicTrack, Piece> Pieces = {{{
    {-2, Mixolydian, {0, 3, 0, -1, 0, 3, 1, -1},   0.52, 1, Source::Tone,  false}, // Town
    {-7, Minor,      {0, 0, -2, -2, 3, 0, -1, -3}, 0.62, 3, Source::Bell,  false}, // Cathedral
    {-9, Phrygian,   {0, 1, 0, -1, 0, 3, 1, 0},    0.6,  2, Source::Tone,  true},  // Catacombs
    {-5, Dorian,     {0, 0, 2, 3, 0, -1, 3, 0},    0.56, 2, Source::Pluck, true},  // Caves
    {-12, Phrygian,  {0, 0, 1, 0, -2, -1, 1, 0},   0.66, 3, Source::Bell,  true},  // Hell
    {-4, Minor,      {0, -2, 2, -1, 0, 3, -2, -3}, 0.55, 1, Source::Bell,  false}, // Intro
}}};
// clang-format on

double PitchOfStep(const Piece &piece, int step)
{
    // Division rounds towards zero, so four octaves are added before it and taken off after, which
    // holds for steps down to -28. Step -3 gives 25 / 7 - 4 = -1, an octave down, and index -3 + 7
    // = 4.
    const int size = std::ssize(piece.scale);
    const int octave = (step + 4 * size) / size - 4;
    return Pitch(piece.key + 12 * octave + piece.scale[step - octave * size]);
}

void Accompany(Track &track, const Piece &piece, double start, int chord)
{
    constexpr std::array<int, BeatsPerBar> BrokenChord{0, 4, 7, 9, 7, 4};
    const double bar = piece.beat * BeatsPerBar;
    // A bass note an octave below the chord and a soft triad. They last half a bar beyond their
    // own, so the chords melt into one another.
    for (const int step : {-7, 0, 2, 4}) {
        const double pitch = PitchOfStep(piece, chord + step);
        track.add({Source::Tone, start, bar * 1.5, pitch, pitch, step < 0 ? 0.3 : 0.13, 0.35});
    }
    for (int beat = 0; beat < BeatsPerBar; beat += piece.pluckEvery) {
        const double pitch = PitchOfStep(piece, chord + BrokenChord[beat]);
        track.add({Source::Pluck, start + beat * piece.beat, 2, pitch, pitch, beat == 0 ? 0.42 : 0.3, 0.003});
    }
    // Without a drum the loop does not run at all.
    for (int stroke = 0; stroke < 2 && piece.drum; stroke++)
        track.add({Source::Tone, start + stroke * piece.beat * 0.6, 0.5, 78, 48, 0.6 - 0.25 * stroke});
}

// Opens each bar on a note of its chord and wanders by steps from there; a phrase ends on one long note.
void Sing(Track &track, const Piece &piece, int bar, int chord)
{
    const int barOfPhrase = bar % PhraseBars;
    // The second sung phrase, bars 8 to 11, gets seeds of its own; the phrases before and after it
    // share seeds and chords, so the tune returns note for note.
    Dice dice(static_cast<uint32_t>(piece.key * 8 + barOfPhrase + (bar / PhraseBars == 2 ? PhraseBars : 0)));
    int step = 7 + chord + 2 * dice.below(3);
    for (int beat = 0; beat < BeatsPerBar;) {
        // A note never crosses the bar line: at beat 4 a roll of 3 is cut to 2.
        const int beats = barOfPhrase == PhraseBars - 1 ? BeatsPerBar : std::min(1 + dice.below(3), BeatsPerBar - beat);
        const double pitch = PitchOfStep(piece, step);
        const bool blown = piece.lead == Source::Tone;
        track.add({piece.lead, (bar * BeatsPerBar + beat) * piece.beat, blown ? beats * piece.beat * 1.3 : 2.6, pitch,
                   pitch, 0.27, blown ? 0.2 : 0.003});
        step += dice.below(5) < 3 ? -1 : 1;
        beat += beats;
    }
}

} // namespace

Track Compose(MusicTrack which)
{
    const Piece &piece = Pieces[which];
    const double barLength = piece.beat * BeatsPerBar;
    Track track;
    for (int bar = 0; bar < Bars; bar++) {
        const int chord = piece.chords[bar % piece.chords.size()];
        Accompany(track, piece, bar * barLength, chord);
        if (bar >= PhraseBars)
            Sing(track, piece, bar, chord);
    }
    // The order matters: the echoes run past the end, the loop folds them back, and only then is
    // the final peak known.
    track.reverberate(0.22, 2.2);
    track.loop(Bars * barLength);
    track.normalise(0.3);
    return track;
}

void AddMusic(Catalog &catalog)
{
    for (const MusicTrack track : EnumValues<MusicTrack>())
        catalog.add(musicTracks[track], [=] { return Compose(track).wav(); });
}

} // namespace vrk::datagen
