// Everything that is not a voice: steps, blows, doors, items and spells.
#include "core/noise.h"
#include "groups.h"
#include "scene/space.h"
#include "sound/synth.h"
#include "world/sounds/sfx.h"

namespace vrk::datagen {
namespace {

// The effects of one recipe are the same sound at slightly different pitches.
struct Recipe {
    // The peak of the finished sound, out of 1. At 0 the whole file comes out silent.
    double loudness;
    // Laid over one another, each from its own start, so their order in the list does not set the
    // order in time.
    std::vector<Layer> layers;
    // One file is registered for each entry, with its own detune.
    std::vector<Sfx> effects;
};

// Builds one layer per note, counted in semitones from 220 hertz, each starting `step` seconds
// after the one before and lasting `ring` seconds. A ring longer than the step lets the notes
// overlap; a step of 0 would strike them all at once as a chord.
std::vector<Layer> Arpeggio(Source source, double step, double ring, std::initializer_list<int> notes)
{
    std::vector<Layer> layers;
    // The number of layers so far is the index of the coming note. Gold's step of 0.045 starts its
    // five notes at 0, 0.045, 0.09, 0.135 and 0.18 seconds, and its first note, 38, sounds at
    // about 1976 hertz.
    for (const int note : notes)
        layers.push_back({source, step * static_cast<double>(layers.size()), ring, Pitch(note)});
    return layers;
}

// A layer reads: source, start, length, pitch, end pitch, gain, attack. Left out, the end pitch
// equals the pitch, the gain is 1 and the attack 0.02. The fields go by position, so a steady
// layer that needs a gain must repeat its pitch first, as in 590, 590, 0.6.
std::vector<Recipe> Recipes()
{
    using enum Sfx;
    using enum Source;
    // The first recipe is silence: its loudness of 0 scales the tone and its echoes away, yet the
    // file still lasts 0.25 seconds, 0.05 of tone and 0.2 of tail.
    return {
        {0, {{Tone, 0, 0.05, 100}}, {Blank}},
        {0.1, {{Noise, 0, 0.09, 420, 200}, {Tone, 0, 0.07, 95, 60}}, {Walk1, Walk2, Walk3, Walk4}},
        {0.24, {{Noise, 0, 0.2, 500, 1900, 1, 0.55}}, {Swing, Swing2}},
        {0.3, {{Pluck, 0, 0.22, 190, 150}, {Noise, 0.02, 0.16, 2200, 1100, 0.3, 0.2}}, {BowFire, ArrowWall}},
        {0.4, {{Tone, 0, 0.16, 150, 55}, {Noise, 0, 0.11, 900, 300, 0.8}}, {BlowHit, BlowHit2, BloodStarImpact}},
        {0.4,
         {{Noise, 0, 0.14, 700},
          {Tone, 0, 0.18, 130, 70},
          {Noise, 0.1, 0.1, 1100, 900, 0.5},
          {Noise, 0.2, 0.14, 600, 500, 0.4}},
         {BarrelBreaks, ShieldBreaks, Shatter, GolemDeath, BoneSpiritImpact}},
        {0.35,
         {{Bell, 0, 0.35, 760}, {Noise, 0, 0.08, 2400}, {Bell, 0.12, 0.3, 590, 590, 0.6}},
         {ArmourBreaks, HelmetBreaks, SwordBreaks}},
        {0.45,
         {{Noise, 0, 0.8, 600, 70}, {Tone, 0, 0.5, 90, 35}},
         {BarrelExplodes, FireImpact1, FireImpact2, Apocalypse}},
        {0.3, {{Noise, 0, 0.05, 1500}, {Voice, 0.05, 0.42, 48, 86, 0.7, 0.4}}, {DoorOpen, Chest}},
        {0.36, {{Voice, 0, 0.2, 80, 52, 0.4, 0.4}, {Tone, 0.18, 0.24, 110, 55}, {Noise, 0.18, 0.1, 500}}, {DoorClose}},
        {0.32,
         {{Noise, 0, 0.8, 170, 230, 1, 0.3}, {Tone, 0.68, 0.2, 90, 55}},
         {Sarcophagus, Golem, StoneCurse, StoneCurseImpact}},
        {0.3,
         {{Noise, 0, 0.04, 1800}, {Bell, 0.09, 0.12, 420}, {Tone, 0.18, 0.16, 140, 80}},
         {Lever, Trap, TrapDisarm}},
        {0.22, Arpeggio(Bell, 0.045, 0.2, {38, 42, 37, 41, 43}), {Gold}},
        {0.2, Arpeggio(Bell, 0.09, 0.4, {41, 41}), {FlipRing, InvRing, FlipBloodStone, InvBloodStone}},
        {0.22, {{Bell, 0, 0.16, 1500}, {Tone, 0.05, 0.08, 380, 720, 0.8}}, {FlipPotion, InvPotion, InvisibilityPotion}},
        {0.26, {{Bell, 0, 0.3, 1050}, {Noise, 0, 0.1, 3000, 2000, 0.4}}, {FlipSword, InvSword, FlipAxe, InvAxe}},
        {0.28,
         {{Bell, 0, 0.25, 430}, {Noise, 0, 0.18, 2200, 1600, 0.6}, {Bell, 0.07, 0.2, 560, 560, 0.5}},
         {FlipHeavyArmour, InvHeavyArmour, FlipCap, InvCap, FlipShield, InvShield}},
        {0.3, Arpeggio(Bell, 0.22, 0.5, {20, 20}), {FlipAnvil, InvAnvil, Repair}},
        {0.26,
         {{Pluck, 0, 0.08, 330, 260}, {Pluck, 0.08, 0.07, 390, 300, 0.6}},
         {FlipBow, InvBow, FlipStaff, InvStaff, FlipSign, InvSign}},
        {0.24,
         {{Tone, 0, 0.12, 130, 75}, {Noise, 0, 0.14, 650, 350, 0.6}},
         {FlipLightArmour, InvLightArmour, FlipBodyPart, InvBodyPart, FlipMushroom, InvMushroom, FlipRock, InvRock,
          FlipBook, InvBook}},
        {0.15,
         {{Noise, 0, 0.1, 2600, 3200, 1, 0.3}, {Noise, 0.1, 0.16, 3200, 2000, 0.7, 0.2}},
         {FlipScroll, InvScroll, ReadBook}},
        {0.15, {{Noise, 0, 0.08, 800, 1500, 1, 0.3}}, {InvGrab}},
        {0.16, Arpeggio(Pluck, 0, 0.12, {12}), {MenuMove}},
        {0.22, Arpeggio(Pluck, 0.07, 0.4, {12, 19}), {MenuSelect}},
        {0.32, Arpeggio(Pluck, 0.16, 1.4, {0, 7, 12, 16, 19, 24}), {QuestDone}},
        {0.26,
         Arpeggio(Bell, 0.08, 0.8, {12, 16, 19, 24}),
         {Healing, Resurrect, HolyBolt, FlipMagic, FlipMagic2, Cast8}},
        {0.26,
         Arpeggio(Tone, 0.09, 0.9, {7, 10, 14, 17, 22}),
         {Magic, Magic2, TownMagic, GoatShrine, Infravision, ManaShield}},
        {0.26,
         {{Tone, 0, 0.6, 220, 880, 1, 0.5},
          {Tone, 0.05, 0.6, 333, 1320, 0.5, 0.5},
          {Noise, 0, 0.6, 600, 2600, 0.3, 0.6}},
         {Teleport, Portal, Sentinel, Etherealize, Invisibility, Hyper, Cast6, Cast7, Cast9, Cast10, Cast12}},
        {0.28,
         {{Tone, 0, 0.6, 330, 110, 1, 0.2}, {Voice, 0, 0.6, 160, 104, 0.5, 0.3}},
         {BloodStar, BoneSpirit, BloodBoil, VitalityTheft, SoulFire, DoomSerpents, Guardian}},
        {0.3,
         {{Noise, 0, 0.5, 250, 900, 1, 0.25}, {Tone, 0, 0.3, 120, 80, 0.4, 0.2}},
         {FireMagic, Cast1, Cast2, Cast3, Firebolt1, Firebolt2, Fireball, GuardianLaunch, Elemental}},
        {0.28,
         {{Noise, 0, 1, 260, 420, 1, 0.2},
          {Noise, 0.2, 0.03, 2500},
          {Noise, 0.45, 0.03, 2100},
          {Noise, 0.6, 0.03, 2800}},
         {FlameWave, WallLoop, WallStart, SpoutLoop, SpoutStart}},
        {0.24,
         {{Voice, 0, 0.35, 62, 55}, {Noise, 0, 0.09, 3200}, {Noise, 0.08, 0.08, 2500}, {Noise, 0.17, 0.2, 3200, 1200}},
         {LightningHit, LightningHit2, ChargedBolt, ChainLightning, LightningImpact, Lightning1, Lightning2, Flash,
          Nova, Storm, Cast4, Cast5}},
        {0.22,
         {{Tone, 0, 0.09, 300, 700},
          {Tone, 0.1, 0.08, 420, 900},
          {Tone, 0.17, 0.1, 260, 620},
          {Noise, 0, 0.45, 1800, 2600, 0.25, 0.2}},
         {Acid, Acid2, Puddle, Cauldron, Fountain}},
        {0.3, {{Voice, 0, 0.85, 140, 52, 1, 0.15}, {Tone, 0.6, 0.25, 110, 50}}, {HeroDeath}},
        {0.28, {{Voice, 0, 0.35, 98, 122, 0.7, 0.7}, {Voice, 0.15, 0.75, 124, 92, 1, 0.25}}, {Cow1, Cow2}},
    };
}

// The detune depends on nothing but the effect's number, so reordering the recipes leaves each
// sound as it was, while renumbering the effects changes them. A noise value of 0.5 gives a factor
// of 1.01.
Bytes MakeEffect(const Recipe &recipe, Sfx effect)
{
    const double detune = Lerp(0.86, 1.16, WhiteNoise(ToInt(effect), 0));
    Track track;
    // Copied, since the recipe is constant and the factor must not pile up. One factor for both
    // pitches of all layers keeps slides and intervals in proportion: at 1.01 a fall from 95 to 60
    // hertz becomes one from 95.95 to 60.6. The new pitch also enters the seed in `Track::add`.
    for (Layer layer : recipe.layers) {
        layer.pitch *= detune;
        layer.endPitch *= detune;
        track.add(layer);
    }
    // Echoes add to the samples, so the scaling has to come after them; the other way round the
    // peak could pass the recipe's loudness.
    track.reverberate(0.15, 0.2);
    track.normalise(recipe.loudness);
    return track.wav();
}

} // namespace

void AddEffects(Catalog &catalog)
{
    for (const Recipe &recipe : Recipes()) {
        // The list of recipes lives no longer than the outer loop. Capturing by value copies the
        // whole recipe into each closure, so it can still be run afterwards; a captured reference
        // would dangle.
        for (const Sfx effect : recipe.effects)
            catalog.add(soundEffects[effect].fileName, [=] { return MakeEffect(recipe, effect); });
    }
}

} // namespace vrk::datagen
