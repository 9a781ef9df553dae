// The cinematics: a few cards each, a picture and two lines, fading one into the next.
#include "cinema/smacker.h"
#include "groups.h"
#include "paint/font.h"
#include "paint/vistas.h"
#include "sound/music.h"

#include <variant>

namespace vrk::datagen {
namespace {

// The scene also decides the layout: PaintCard sets the words large in the middle when there is
// none, and small at the foot of a picture otherwise.
struct Card {
    std::variant<std::monostate, Sky, Hall> scene; // nothing: the words alone, large
    std::string_view firstLine;
    std::string_view secondLine;
};

// One film. Its name becomes the file name in AddCinematics, and bits of None means that no music
// is composed, whatever the track says.
struct Cinematic {
    const char *name;
    double secondsPerCard;
    SampleBits bits;
    MusicTrack music;
    std::vector<Card> cards;
};

std::vector<Cinematic> Cinematics()
{
    using enum SampleBits;
    // An empty first brace in a card picks the first alternative of the variant, no scene.
    return {
        {"logo", 2, None, MusicTrack::None, {{{}, "DUSKHOLLOW", "A descent in sixteen levels"}}},
        {"kavroth1",
         4.4,
         Sixteen,
         MusicTrack::Intro,
         {{Sky::Dusk, "There is a village where the evening comes early,", "and each year it stays a little longer."},
          {Hall::Cathedral, "Under the ruin on the hill a door stands open.",
           "Those who went to close it have not come home."},
          {Hall::Throne, "Sixteen floors down, Kavroth is waking,", "and he means to keep the dawn for himself."},
          {Sky::Night, "The lamps are lit. The village waits.", "Someone is coming up the road."}}},
        {"fprst3",
         3.5,
         Eight,
         MusicTrack::Hell,
         {{Hall::Altar, "Rodivur turns from his altar.", "He has been expecting you."}}},
        {"KavrVic2",
         4,
         Sixteen,
         MusicTrack::Cathedral,
         {{Sky::Night, "Kavroth falls, and the deep halls are still.", "The warrior lowers his blade at last."}}},
        {"KavrVic3",
         4,
         Sixteen,
         MusicTrack::Cathedral,
         {{Sky::Night, "Kavroth falls, and the deep halls are still.",
           "The rogue unstrings her bow, and starts to climb."}}},
        {"KavrVic1",
         4,
         Sixteen,
         MusicTrack::Cathedral,
         {{Hall::Portal, "Kavroth falls, and the deep halls are still.",
           "The sorcerer speaks the word that seals them."}}},
        {"Kavrend",
         4,
         Sixteen,
         MusicTrack::Town,
         {{Sky::Dusk, "The red windows on the hill gutter like spent candles.",
           "Nobody in the village has dared to sleep."},
          {Sky::Dawn, "And then, for the first time in years,", "morning comes to Duskhollow."}}},
        {"loopdend", 3, None, MusicTrack::None, {{{}, "THE END", "Thank you for playing"}}},
    };
}

void WriteLine(Canvas &canvas, std::string_view text, int size, int middleRow)
{
    // The second argument is a whole division: 2 for the title at size 58, and 1 for the lines at
    // 21 and 22.
    const Mask line = Font(Typeface::Serif, size).line(text, size / 20);
    // Centres the area of the line itself on the middle column and the given row, so text of any
    // length or height stays centred.
    const Point corner = Point{Canvas::Area.centre().x, middleRow} - line.area().centre();
    // The black copy, one pixel right and two down, goes first, so that the bright one covers it
    // and leaves only a shadow.
    canvas.stamp(line, corner + Point{1, 2}, {0, 0, 0});
    canvas.stamp(line, corner, {250, 226, 164});
}

Picture PaintCard(const Card &card)
{
    Canvas canvas;
    if (std::holds_alternative<std::monostate>(card.scene)) {
        canvas.shine(Canvas::Area.centre(), 190, {74, 30, 52});
        WriteLine(canvas, card.firstLine, 58, 222);
        WriteLine(canvas, card.secondLine, 21, 280);
    } else {
        const Sky *sky = std::get_if<Sky>(&card.scene);
        // With no scene ruled out above, a card without a sky must hold a hall, so the get cannot
        // throw.
        canvas = sky != nullptr ? Valley(*sky) : Interior(std::get<Hall>(card.scene));
        // Darkens a band from row 374 down, behind both lines at 422 and 451. It reaches past the
        // left edge of the canvas.
        canvas.dim({-60, 374, 760, 200}, 0.22, 40);
        WriteLine(canvas, card.firstLine, 22, 422);
        WriteLine(canvas, card.secondLine, 22, 451);
    }
    // The encoder uses pairs with entry 255 as escape values, so a picture must never contain that
    // entry.
    return canvas.reduced({}, 1, Transparent - 1);
}

// Rises from 0 at the start and falls back to it at the end.
double Fade(double time, double length)
{
    constexpr double Seconds = 0.55;
    // The nearer end counts: in a card of 2 seconds, 1.9 gives the same as 0.1. A length under 1.1
    // seconds would never reach full brightness.
    return Ease(std::min(time, length - time), 0, Seconds);
}

Bytes MakeCinematic(const Cinematic &cinematic)
{
    // The frames point into this vector, so it is filled completely first. Adding a picture later
    // could move the others and leave the pointers dangling.
    std::vector<Picture> pictures;
    for (const Card &card : cinematic.cards)
        pictures.push_back(PaintCard(card));
    std::vector<VideoFrame> frames;
    for (const Picture &picture : pictures) {
        // A fraction of a frame counts as a whole one. Brightness is taken at the middle of each
        // frame, so the fade runs alike at both ends of a card.
        for (double frame = 0; frame < cinematic.secondsPerCard * VideoFramesPerSecond; frame++)
            frames.push_back({&picture, Fade((frame + 0.5) / VideoFramesPerSecond, cinematic.secondsPerCard)});
    }

    std::vector<double> sound;
    if (cinematic.bits != SampleBits::None)
        sound = Compose(cinematic.music).samples();
    // Taken from the frames actually made, so that the music fades out with the last picture. The
    // encoder cuts its pieces up to that point, so the music must last at least as long.
    const double seconds = static_cast<double>(frames.size()) / VideoFramesPerSecond;
    for (size_t i = 0; i < sound.size(); i++)
        sound[i] *= Fade(static_cast<double>(i) / SampleRate, seconds);
    return EncodeSmacker(frames, sound, cinematic.bits);
}

} // namespace

void AddCinematics(Catalog &catalog)
{
    // The copy capture matters: the closure gets a Cinematic of its own and stays valid after the
    // list from Cinematics has gone at the end of the loop.
    for (const Cinematic &cinematic : Cinematics())
        catalog.add(std::string("gendata\\") + cinematic.name + ".smk", [=] { return MakeCinematic(cinematic); });
}

} // namespace vrk::datagen
