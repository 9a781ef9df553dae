// The monsters' sprites, and the colour tables that make kinds and uniques of one family's sprites.
#include "base/text.h"
#include "core/formats.h"
#include "core/noise.h"
#include "figures/bestiary.h"
#include "groups.h"

#include <numeric>
#include <utility>

namespace vrk::datagen {
namespace {

// The tone multiplies the brightness that Redye works out, so with a tone of 1.1 the brightest
// step asks for 1.1 and a step at half brightness asks for 0.55.
struct Dye {
    Ramp ramp;
    double tone = 1;
};

// The kind does two jobs: its template names the table's file, and its family tells which hide
// ramp is to be replaced.
struct KindDye {
    MonsterKind kind;
    Dye dye;
};

using enum MonsterKind;
using namespace ramp;

// One row for each colour table; kinds that share a table go by the first of them.
// clang-format off
constexpr KindDye KindDyes[] = {
    {Ghoul, {Blue, 1.1}},           {RottingCarcass, {Grey}},     {BlackDeath, {Gold, 0.85}},
    {FallenOneSpear, {Gold}},       {CarverSpear, {Green, 0.85}}, {DarkOneSpear, {Blue, 0.8}},
    {FallenOneSword, {Gold}},       {CarverSword, {Green, 0.85}}, {DarkOneSword, {Blue, 0.8}},
    {SkeletonAxe, {Beige, 1.08}},   {CorpseAxe, {Gold, 0.85}},    {HorrorAxe, {Grey, 0.66}},
    {SkeletonBow, {Beige, 1.08}},   {CorpseBow, {Gold, 0.85}},    {HorrorBow, {Grey, 0.66}},
    {SkeletonCaptain, {Beige, 1.08}}, {CorpseCaptain, {Gold, 0.85}}, {HorrorCaptain, {Grey, 0.66}},
    {PlagueEater, {Green, 0.9}},    {ShadowBeast, {Violet, 0.75}}, {BoneGasher, {Beige, 1.35}},
    {Stalker, {Green}},             {Unseen, {Grey}},             {IllusionWeaver, {Gold, 1.15}},
    {StoneClanMace, {Grey, 1.1}},   {FireClanMace, {Red}},        {NightClanMace, {Blue, 0.85}},
    {StoneClanBow, {Grey, 1.1}},    {FireClanBow, {Red}},         {NightClanBow, {Blue, 0.85}},
    {Fiend, {Red, 0.9}},            {Gloom, {Grey, 0.8}},         {Familiar, {Gold, 1.1}},
    {PoisonSpitter, {Violet}},      {PitBeast, {Blue}},           {LavaMaw, {Red, 1.1}},
    {MudMan, {Orange, 0.8}},        {ToadDemon, {Green, 0.8}},    {FlayedOne, {Red, 0.9}},
    {BloodStone, {Red}},            {HellStone, {Blue}},          {LavaLord, {Yellow}},
    {MudRunner, {Orange}},          {FrostCharger, {Blue, 1.3}},  {ObsidianLord, {Violet, 0.9}},
    {DizDeath, {Red}},              {StormLord, {Grey}},          {Maelstorm, {Violet}},
    {Gargoyle, {Beige}},            {BloodClaw, {Red}},           {DeathWing, {Violet, 0.8}},
    {Guardian, {Gold}},             {VortexLord, {Blue}},         {Balrog, {Flame}},
    {FireDrake, {Red}},             {GoldViper, {Gold, 1.1}},     {AzureDrake, {Blue, 1.1}},
    {DoomGuard, {Gold, 1.1}},       {SteelLord, {Blue, 1.3}},     {BloodKnight, {Red, 1.15}},
    {SnowWitch, {Blue, 1.45}},      {HellSpawn, {Red, 1.1}},      {SoulBurner, {Gold, 1.2}},
    {Magistrate, {Green}},          {Cabalist, {Gold, 1.1}},      {Advocate, {Grey, 0.78}},
};
// clang-format on

Bytes UnchangedColours()
{
    // Each entry starts as its own index, from 0 to 255, so colours outside the ramps that are
    // later redyed stay as they are.
    Bytes table(256);
    std::iota(table.begin(), table.end(), 0);
    return table;
}

// Brightness falls evenly from 1 at step 0 to 0 at the last step. With 16 steps and a tone of 0.9,
// step 5 has brightness 1 - 5/15 = 0.67 and asks for shade 0.6. The source ramp needs at least two
// steps, because its length less one is the divisor.
void Redye(Bytes &table, Ramp from, Dye dye)
{
    for (int step = 0; step < from.length; step++) {
        const double brightness = 1 - step / (from.length - 1.0);
        // The new value comes from the dye's ramp and not from the table, so several calls on
        // separate ramps do not compound: red sent to gold stays gold even if gold is then sent to
        // green.
        table[from.step(step)] = dye.ramp.shade(static_cast<float>(brightness * dye.tone));
    }
}

// A unique's table may meet any kind, so it moves every ramp that a hide can be in.
Bytes UniqueColours(std::string_view stem)
{
    constexpr std::array Hues{Red, Gold, Green, Blue, Violet, Orange, Grey};
    // The shift lies between 1 and 6, so no hue is mapped to itself, and the same stem gives the
    // same shift each time. If the hash leaves 2, the shift is 3: Red at 0 becomes Blue at 3, and
    // Grey at 6 wraps round to Green at 2. Since all hues move by the same amount, no two of them
    // end up on one ramp.
    const size_t shift = 1 + HashText(stem) % (Hues.size() - 1);
    Bytes table = UnchangedColours();
    for (size_t hue = 0; hue < Hues.size(); hue++)
        Redye(table, Hues[hue], {Hues[(hue + shift) % Hues.size()]});
    return table;
}

Animation AnimationOf(const MonsterTemplate &monster, MonsterAnimId anim)
{
    const FamilyArt &art = bestiary[monster.family];
    // Listed in the order of MonsterAnimId. The attack and the special are the family's own
    // choice; the other four actions are common to all families.
    const EnumArray<MonsterAnimId, Action> actions = {Action::Stand,  Action::Walk, art.attack,
                                                      Action::Flinch, Action::Die,  art.special};
    return {art.figure, actions[anim], monster.animFrameCounts[anim], monster.width,
            anim == MonsterAnimId::Special ? monster.specialFrame : monster.attackFrame};
}

void AddSprites(Catalog &catalog, MonsterKind kind)
{
    const MonsterTemplate &monster = monsterTemplates[kind];
    for (const MonsterAnimId anim : EnumValues<MonsterAnimId>()) {
        const Animation animation = AnimationOf(monster, anim);
        // A frame count of zero means that this monster lacks the animation, so no file is added
        // for it.
        if (animation.frameCount == 0)
            continue;
        catalog.add(Format(monster.graphicFormat, MonsterAnimLetters[anim]), [=] {
            // Where the kind has no directions for an animation, a single view from the south is
            // encoded instead of the full set.
            return HasDirections(kind, anim) ? FilmAllDirections(animation, EncodeCl2)
                                             : EncodeCl2(Film(animation, Direction::South));
        });
    }
}

} // namespace

void AddMonsters(Catalog &catalog)
{
    EnumArray<MonsterFamily, bool> added{};
    for (const MonsterKind kind : EnumValues<MonsterKind>()) {
        // The exchange returns the old flag and sets it in one go, so only the first kind of each
        // family, in enum order, adds sprites. Its template therefore decides the file names,
        // frame counts and width for the whole family.
        if (!std::exchange(added[FamilyOf(kind)], true))
            AddSprites(catalog, kind);
    }
    for (const KindDye &row : KindDyes) {
        catalog.add(monsterTemplates[row.kind].translationFile, [=] {
            Bytes table = UnchangedColours();
            // The ramp replaced is the family's hide, so eyes, bone and other parts on different
            // ramps keep their colours.
            Redye(table, bestiary[FamilyOf(row.kind)].hide, row.dye);
            return table;
        });
    }
    for (const UniqueMonsterTemplate &unique : uniqueMonsterTemplates) {
        const char *stem = unique.translationFile;
        // The closure copies the pointer and not the characters, so the template's text must still
        // exist when the table is made.
        catalog.add(Format(UniqueTranslationFormat, stem), [=] { return UniqueColours(stem); });
    }
}

} // namespace vrk::datagen
