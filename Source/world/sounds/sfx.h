// The ids of the sound effects, the heroes' lines and the music, and the files behind them.
#pragma once

#include <cstdint>

#include "base/enum_array.h"
#include "world/players/hero_class.h"

namespace vrk {

// "Flip" is an item landing on the floor, "Inv" an item put into the inventory. Speech goes by its speaker and the
// number of its recording; HeroLine names the heroes' lines by what they mean.
// clang-format off
enum class Sfx : int16_t {
    // Lies outside the table, whose first index is 0, so it must be tested for before soundEffects
    // is indexed. It is also why the underlying type is signed.
    None = -1,

    // The values are indexes into soundEffects, so the order here and the order of the table must
    // change together. The number on the first name of a line restates the running count as a
    // check: Walk1 is 0 and this line holds eleven names, so the next line begins at 11. An id
    // added in the middle means renumbering each line start after it.
    Walk1 = 0, Walk2, Walk3, Walk4, BowFire, FireMagic, TownMagic, LightningHit, LightningHit2, Swing, Swing2,
    // HeroDeath doubles as a hero's line: HeroSounds uses it for the warrior's Death, while the
    // rogue and the sorcerer have recordings of their own, Rogue71 and Sorcerer71. QuestDone, at
    // 12, is Streamed, unlike the Overlaps entries on both sides of it.
    HeroDeath = 11, QuestDone,

    // From here to SwordBreaks, 13 to 68, each entry is flagged Overlaps, so several items may
    // land or break at once without cutting each other off.
    ArmourBreaks = 13, BarrelExplodes, BarrelBreaks, BlowHit, BlowHit2, Chest, DoorClose, DoorOpen, FlipAnvil,
    FlipAxe = 22, FlipBloodStone, FlipBodyPart, FlipBook, FlipBow, FlipCap, FlipHeavyArmour, FlipLightArmour,
    FlipMagic = 30, FlipMagic2, FlipMushroom, FlipPotion, FlipRing, FlipRock, FlipScroll, FlipShield, FlipSign,
    FlipStaff = 39, FlipSword, Gold, HelmetBreaks, InvAnvil, InvAxe, InvBloodStone, InvBodyPart, InvBook, InvBow,
    InvCap = 49, InvGrab, InvHeavyArmour, InvLightArmour, InvMushroom, InvPotion, InvRing, InvRock, InvScroll,
    InvShield = 58, InvSign, InvStaff, InvSword, Lever, Magic, Magic2, ReadBook, Sarcophagus, ShieldBreaks,
    // MenuMove and MenuSelect, 69 and 70, carry FrontEnd in place of Overlaps.
    SwordBreaks = 68, MenuMove, MenuSelect,

    // Flagged FrontEnd like the two menu sounds just before it, which makes 69 to 71 the only ids
    // with that flag.
    Blank = 71,

    // Goes back to Overlaps after the three FrontEnd ids.
    Trap = 72,

    // The Cast names are sorted as text, not by number: Cast1 is 73, Cast10 is 74, Cast12 is 75
    // and Cast2 only 76, and there is no Cast11. An id can therefore not be worked out from Cast1
    // plus a number. All of 73 to 139 is flagged Overlaps.
    Cast1 = 73, Cast10, Cast12, Cast2, Cast3, Cast4, Cast5, Cast6, Cast7, Cast8, Cast9, Healing, Repair, Acid, Acid2,
    Apocalypse = 88, ArrowWall, BloodBoil, BloodStar, BloodStarImpact, BoneSpirit, BoneSpiritImpact, Cauldron,
    ChargedBolt = 96, ChainLightning, DoomSerpents, LightningImpact, Elemental, Etherealize, Fireball, Firebolt1,
    Firebolt2 = 104, FireImpact1, FireImpact2, FlameWave, Flash, Fountain, Golem, GolemDeath, GoatShrine, Guardian,
    GuardianLaunch = 114, HolyBolt, Hyper, Infravision, Invisibility, InvisibilityPotion, Lightning1, Lightning2,
    ManaShield = 122, Nova, Portal, Puddle, Resurrect, StoneCurse, StoneCurseImpact, Sentinel, Shatter, SoulFire,
    SpoutLoop = 132, SpoutStart, Storm, TrapDisarm, Teleport, VitalityTheft, WallLoop, WallStart,

    // The townspeople's speech starts here and is Streamed, except for the cows. The barmaid's
    // recordings run without a gap from 01, so an id is 139 plus its number: Barmaid10 is 149.
    Barmaid01 = 140, Barmaid02, Barmaid03, Barmaid04, Barmaid05, Barmaid06, Barmaid07, Barmaid08, Barmaid09,
    Barmaid10 = 149, Barmaid11, Barmaid12, Barmaid13, Barmaid14, Barmaid15, Barmaid16, Barmaid17, Barmaid18,
    Barmaid19 = 158, Barmaid20, Barmaid21, Barmaid22, Barmaid23, Barmaid24, Barmaid25, Barmaid26, Barmaid27,
    Barmaid28 = 167, Barmaid29, Barmaid30, Barmaid31, Barmaid32, Barmaid33, Barmaid34, Barmaid35, Barmaid36,
    Barmaid37 = 176, Barmaid38, Barmaid39, Barmaid40,

    // An id is 179 plus the recording's number, as with Smith13 at 192. The files are called
    // Bsmith.
    Smith01 = 180, Smith02, Smith03, Smith04, Smith05, Smith06, Smith07, Smith08, Smith09, Smith10, Smith11, Smith12,
    Smith13 = 192, Smith14, Smith15, Smith16, Smith17, Smith18, Smith19, Smith20, Smith21, Smith22, Smith23, Smith24,
    Smith25 = 204, Smith26, Smith27, Smith28, Smith29, Smith30, Smith31, Smith32, Smith33, Smith34, Smith35, Smith36,
    Smith37 = 216, Smith38, Smith39, Smith40, Smith41, Smith42, Smith43, Smith44, Smith45, Smith46, Smith47, Smith48,
    Smith49 = 228, Smith50, Smith51, Smith52, Smith53, Smith54, Smith55, Smith56,

    // The only entries with no flags at all: they are not streamed, may not overlap themselves,
    // are not front-end sounds and belong to no hero's voice.
    Cow1 = 236, Cow2,

    // A single recording, Streamed like the rest of the speech around it, kept in a file whose
    // name ends in 2.
    DyingTownsman = 238,

    // An id is 238 plus the recording's number, as with Drunk25 at 263.
    Drunk01 = 239, Drunk02, Drunk03, Drunk04, Drunk05, Drunk06, Drunk07, Drunk08, Drunk09, Drunk10, Drunk11, Drunk12,
    Drunk13 = 251, Drunk14, Drunk15, Drunk16, Drunk17, Drunk18, Drunk19, Drunk20, Drunk21, Drunk22, Drunk23, Drunk24,
    Drunk25 = 263, Drunk26, Drunk27, Drunk28, Drunk29, Drunk30, Drunk31, Drunk32, Drunk33, Drunk34, Drunk35,

    // An id is 273 plus the recording's number, as with Healer31 at 304.
    Healer01 = 274, Healer02, Healer03, Healer04, Healer05, Healer06, Healer07, Healer08, Healer09, Healer10,
    Healer11 = 284, Healer12, Healer13, Healer14, Healer15, Healer16, Healer17, Healer18, Healer19, Healer20,
    Healer21 = 294, Healer22, Healer23, Healer24, Healer25, Healer26, Healer27, Healer28, Healer29, Healer30,
    Healer31 = 304, Healer32, Healer33, Healer34, Healer35, Healer36, Healer37, Healer38, Healer39, Healer40,
    Healer41 = 314, Healer42, Healer43, Healer44, Healer45, Healer46, Healer47,

    // An id is 320 plus the recording's number, as with Boy16 at 336. The files are called Pegboy.
    Boy01 = 321, Boy02, Boy03, Boy04, Boy05, Boy06, Boy07, Boy08, Boy09, Boy10, Boy11, Boy12, Boy13, Boy14, Boy15,
    Boy16 = 336, Boy17, Boy18, Boy19, Boy20, Boy21, Boy22, Boy23, Boy24, Boy25, Boy26, Boy27, Boy28, Boy29, Boy30,
    Boy31 = 351, Boy32, Boy33, Boy34, Boy35, Boy36, Boy37, Boy38, Boy39, Boy40, Boy41, Boy42, Boy43,

    // Numbered from 00, so an id is 364 plus the recording's number and the eight recordings end
    // at Priest07, 371.
    Priest00 = 364, Priest01, Priest02, Priest03, Priest04, Priest05, Priest06, Priest07,

    // Numbered from 00 as well: an id is 372 plus the recording's number, as with Storyteller28 at
    // 400.
    Storyteller00 = 372, Storyteller01, Storyteller02, Storyteller03, Storyteller04, Storyteller05, Storyteller06,
    Storyteller07 = 379, Storyteller08, Storyteller09, Storyteller10, Storyteller11, Storyteller12, Storyteller13,
    Storyteller14 = 386, Storyteller15, Storyteller16, Storyteller17, Storyteller18, Storyteller19, Storyteller20,
    Storyteller21 = 393, Storyteller22, Storyteller23, Storyteller24, Storyteller25, Storyteller26, Storyteller27,
    Storyteller28 = 400, Storyteller29, Storyteller30, Storyteller31, Storyteller32, Storyteller33, Storyteller34,
    Storyteller35 = 407, Storyteller36, Storyteller37, Storyteller38,

    // The last speaker numbered from 00: an id is 411 plus the recording's number, as with
    // TavernOwner21 at 432.
    TavernOwner00 = 411, TavernOwner01, TavernOwner02, TavernOwner03, TavernOwner04, TavernOwner05, TavernOwner06,
    TavernOwner07 = 418, TavernOwner08, TavernOwner09, TavernOwner10, TavernOwner11, TavernOwner12, TavernOwner13,
    TavernOwner14 = 425, TavernOwner15, TavernOwner16, TavernOwner17, TavernOwner18, TavernOwner19, TavernOwner20,
    TavernOwner21 = 432, TavernOwner22, TavernOwner23, TavernOwner24, TavernOwner25, TavernOwner26, TavernOwner27,
    TavernOwner28 = 439, TavernOwner29, TavernOwner30, TavernOwner31, TavernOwner32, TavernOwner33, TavernOwner34,
    TavernOwner35 = 446, TavernOwner36, TavernOwner37, TavernOwner38, TavernOwner39, TavernOwner40, TavernOwner41,
    TavernOwner42 = 453, TavernOwner43, TavernOwner44, TavernOwner45,

    // Numbered from 01 again, so an id is 456 plus the recording's number, as with Witch25 at 481.
    Witch01 = 457, Witch02, Witch03, Witch04, Witch05, Witch06, Witch07, Witch08, Witch09, Witch10, Witch11, Witch12,
    Witch13 = 469, Witch14, Witch15, Witch16, Witch17, Witch18, Witch19, Witch20, Witch21, Witch22, Witch23, Witch24,
    Witch25 = 481, Witch26, Witch27, Witch28, Witch29, Witch30, Witch31, Witch32, Witch33, Witch34, Witch35, Witch36,
    Witch37 = 493, Witch38, Witch39, Witch40, Witch41, Witch42, Witch43, Witch44, Witch45, Witch46, Witch47, Witch48,
    Witch49 = 505, Witch50,

    WoundedTownsman = 507,

    // The three heroes' recordings follow, each entry flagged with its speaker's voice. The same
    // number stands for the same occasion in nearly every row of HeroSounds, but the ids are not a
    // fixed distance apart, because the extra recordings with letters differ between the heroes.
    // Up to Sorcerer69 an id is 507 plus the number.
    Sorcerer01 = 508, Sorcerer02, Sorcerer03, Sorcerer04, Sorcerer05, Sorcerer06, Sorcerer07, Sorcerer08, Sorcerer09,
    Sorcerer10 = 517, Sorcerer11, Sorcerer12, Sorcerer13, Sorcerer14, Sorcerer15, Sorcerer16, Sorcerer17, Sorcerer18,
    Sorcerer19 = 526, Sorcerer20, Sorcerer21, Sorcerer22, Sorcerer23, Sorcerer24, Sorcerer25, Sorcerer26, Sorcerer27,
    Sorcerer28 = 535, Sorcerer29, Sorcerer30, Sorcerer31, Sorcerer32, Sorcerer33, Sorcerer34, Sorcerer35, Sorcerer36,
    Sorcerer37 = 544, Sorcerer38, Sorcerer39, Sorcerer40, Sorcerer41, Sorcerer42, Sorcerer43, Sorcerer44, Sorcerer45,
    Sorcerer46 = 553, Sorcerer47, Sorcerer48, Sorcerer49, Sorcerer50, Sorcerer51, Sorcerer52, Sorcerer53, Sorcerer54,
    Sorcerer55 = 562, Sorcerer56, Sorcerer57, Sorcerer58, Sorcerer59, Sorcerer60, Sorcerer61, Sorcerer62, Sorcerer63,
    // Sorcerer69b, 577, pushes the later ids up by one: from Sorcerer70 on, an id is 508 plus the
    // number, as with Sorcerer72 at 580.
    Sorcerer64 = 571, Sorcerer65, Sorcerer66, Sorcerer67, Sorcerer68, Sorcerer69, Sorcerer69b, Sorcerer70, Sorcerer71,
    Sorcerer72 = 580, Sorcerer73, Sorcerer74, Sorcerer75, Sorcerer76, Sorcerer77, Sorcerer78, Sorcerer79, Sorcerer80,
    Sorcerer81 = 589, Sorcerer82, Sorcerer83, Sorcerer84, Sorcerer85, Sorcerer86, Sorcerer87, Sorcerer88, Sorcerer89,
    Sorcerer90 = 598, Sorcerer91, Sorcerer92, Sorcerer93, Sorcerer94, Sorcerer95, Sorcerer96, Sorcerer97, Sorcerer98,
    Sorcerer99 = 607, Sorcerer100, Sorcerer101, Sorcerer102,

    // Laid out just like the sorcerer's block and 103 ids after it, so Rogue13 is 520 + 103 = 623.
    // That distance holds for the whole block, since both have one extra recording, 69b, in the
    // same place.
    Rogue01 = 611, Rogue02, Rogue03, Rogue04, Rogue05, Rogue06, Rogue07, Rogue08, Rogue09, Rogue10, Rogue11, Rogue12,
    Rogue13 = 623, Rogue14, Rogue15, Rogue16, Rogue17, Rogue18, Rogue19, Rogue20, Rogue21, Rogue22, Rogue23, Rogue24,
    Rogue25 = 635, Rogue26, Rogue27, Rogue28, Rogue29, Rogue30, Rogue31, Rogue32, Rogue33, Rogue34, Rogue35, Rogue36,
    Rogue37 = 647, Rogue38, Rogue39, Rogue40, Rogue41, Rogue42, Rogue43, Rogue44, Rogue45, Rogue46, Rogue47, Rogue48,
    Rogue49 = 659, Rogue50, Rogue51, Rogue52, Rogue53, Rogue54, Rogue55, Rogue56, Rogue57, Rogue58, Rogue59, Rogue60,
    Rogue61 = 671, Rogue62, Rogue63, Rogue64, Rogue65, Rogue66, Rogue67, Rogue68, Rogue69, Rogue69b, Rogue70, Rogue71,
    Rogue72 = 683, Rogue73, Rogue74, Rogue75, Rogue76, Rogue77, Rogue78, Rogue79, Rogue80, Rogue81, Rogue82, Rogue83,
    Rogue84 = 695, Rogue85, Rogue86, Rogue87, Rogue88, Rogue89, Rogue90, Rogue91, Rogue92, Rogue93, Rogue94, Rogue95,
    Rogue96 = 707, Rogue97, Rogue98, Rogue99, Rogue100, Rogue101, Rogue102,

    // The warrior has 114 ids against 103 for each of the others, as he has more variants with
    // letters. The simple rule of 713 plus the number holds only up to Warrior14, 727.
    Warrior01 = 714, Warrior02, Warrior03, Warrior04, Warrior05, Warrior06, Warrior07, Warrior08, Warrior09,
    // The variants 14b, 14c, 15b, 15c, 16b and 16c sit beside their plain recordings, so an id
    // plus one is not always the next number: Warrior14 + 1 is Warrior14b. These neighbours can be
    // reached by adding 1 or 2 to the plain id, which an insertion between them would break.
    Warrior10 = 723, Warrior11, Warrior12, Warrior13, Warrior14, Warrior14b, Warrior14c, Warrior15, Warrior15b,
    Warrior15c = 732, Warrior16, Warrior16b, Warrior16c, Warrior17, Warrior18, Warrior19, Warrior20, Warrior21,
    // After the six variants above, and up to Warrior69, an id is 719 plus the number: Warrior22
    // is 741.
    Warrior22 = 741, Warrior23, Warrior24, Warrior25, Warrior26, Warrior27, Warrior28, Warrior29, Warrior30,
    Warrior31 = 750, Warrior32, Warrior33, Warrior34, Warrior35, Warrior36, Warrior37, Warrior38, Warrior39,
    Warrior40 = 759, Warrior41, Warrior42, Warrior43, Warrior44, Warrior45, Warrior46, Warrior47, Warrior48,
    Warrior49 = 768, Warrior50, Warrior51, Warrior52, Warrior53, Warrior54, Warrior55, Warrior56, Warrior57,
    Warrior58 = 777, Warrior59, Warrior60, Warrior61, Warrior62, Warrior63, Warrior64, Warrior65, Warrior66,
    // Warrior69b, 789, shifts the rest by one more, so Warrior70 is 790 and the rule is 720 plus
    // the number up to Warrior95.
    Warrior67 = 786, Warrior68, Warrior69, Warrior69b, Warrior70, Warrior71, Warrior72, Warrior73, Warrior74,
    Warrior75 = 795, Warrior76, Warrior77, Warrior78, Warrior79, Warrior80, Warrior81, Warrior82, Warrior83,
    Warrior84 = 804, Warrior85, Warrior86, Warrior87, Warrior88, Warrior89, Warrior90, Warrior91, Warrior92,
    // Five variants follow Warrior95, and then comes Warrior96b. There is no plain Warrior96,
    // which is why the EnterCatacombs row uses the b recording for the warrior and the plain
    // number for the other two.
    Warrior93 = 813, Warrior94, Warrior95, Warrior95b, Warrior95c, Warrior95d, Warrior95e, Warrior95f, Warrior96b,
    // From Warrior97 to Warrior102 an id is 725 plus the number, which ends the heroes' voices at
    // 827.
    Warrior97 = 822, Warrior98, Warrior99, Warrior100, Warrior101, Warrior102,

    // From here to the end each entry is Streamed and carries no voice flag, so a test against
    // AnyVoice leaves the narrator and the monsters out.
    Narrator01 = 828, Narrator02, Narrator03, Narrator04, Narrator05, Narrator06, Narrator07, Narrator08, Narrator09,

    // Kept apart from KavrothDeath, which closes the table at 857. Its file lies in the Misc
    // folder, unlike those of the other monsters.
    KavrothGreeting = 837,

    // The names mix Greeting and Death with plain numbers, but the files behind most of them are
    // numbered: RodivurGreeting is recording 01 of the pair that Rodivur02 completes.
    ButcherGreeting = 838, Ruvizev01, Ruvizev02, Ruvizev03, Ruvizev04, Zedirov01, Rozivurer01, Rozivurer02,
    Rozivurer03 = 846, RodivurGreeting, Rodivur02, SkeletonKingGreeting, Vevaduvez01, Vevaduvez02, Vevaduvez03,
    WarlordGreeting = 853, WarlockGreeting, Vozo01, Vozo02, KavrothDeath,

    // One past the last id, 857, and so the number of entries soundEffects needs. It is no sound
    // itself. A new id at the end must go before it and raise it by one.
    Count = 858,
};
// clang-format on

// What each of the three classes says in its own voice.
enum class HeroLine : uint8_t {
    // The values are row numbers in HeroSounds, counted from 0, so a line added, removed or moved
    // here needs the same change in that table. The rows are told apart by position alone; the
    // names beside them are comments.
    AvengeTownsman,
    SlainHeroFound,
    CannotUseYet,
    CannotCarryMore,
    NoRoom,
    CannotOpenYet,
    CannotCastHere,
    FungalTomeRead,
    NoSpellReady,
    NotEnoughMana,
    NotReadyForLevel,
    // The remarks do not follow the numbers of the recordings: the first uses number 52, the
    // second 49 and the third 50. Number 52 is also Streamed for all three heroes, while 49 and 50
    // are not.
    CowRemark1,
    CowRemark2,
    CowRemark3,
    RuvizevSlain,
    VozoSlain,
    // Burnt, Pain and Death are the short cries among the lines, and none of their recordings is
    // Streamed. In the warrior's case Death is the shared HeroDeath effect, which has no voice
    // flag either.
    Burnt,
    Pain,
    Death,
    ButcherSlain,
    SkeletonKingSlain,
    RodivurSlain,
    MagicRockFound,
    GoldenElixirFound,
    AnvilFound,
    ValorFound,
    WarlordSlain,
    BlackMushroomFound,
    EnterCathedral,
    EnterCatacombs,
    EnterCaves,
    EnterHell,
    // The number of lines, 32, which sets the number of rows in HeroSounds. It must stay last and
    // is not a line to ask for.
    Count,
};

// Turns the meaning of a line into the recording of one hero. The result is an id to look up in
// soundEffects, not a playing sound. Both arguments must be real values, as neither is checked.
Sfx HeroSound(HeroLine line, HeroClass heroClass);

// One entry of the sound table: how the sound is kept and played, who speaks it, and where its
// file is. It is a plain aggregate, filled in the table by position, so flags must stay before
// fileName and a new member belongs after them.
struct SoundEffect {
    enum Flag : uint8_t {
        // The flags are separate bits and may be combined. In the table Streamed occurs alone or
        // with a voice, while Overlaps and FrontEnd each stand alone.
        Streamed = 0x01, // read again for every play, one at a time
        Overlaps = 0x02, // may start again while it plays
        FrontEnd = 0x04, // loaded at start-up
        // The voice bits tell which hero a recording belongs to, so that one hero's recordings can
        // be picked out by mask. No entry has more than one of them.
        RogueVoice = 0x10,
        WarriorVoice = 0x20,
        SorcererVoice = 0x40,
        // Makes 0x10 | 0x20 | 0x40 = 0x70, a mask for testing whether any hero speaks the
        // recording. It is not meant as the flags of an entry.
        AnyVoice = RogueVoice | WarriorVoice | SorcererVoice,
    };

    // A number rather than a Flag, because an OR of these enumerators gives an integer: Streamed |
    // SorcererVoice is 0x01 | 0x40 = 0x41. Zero is valid and means that none of the flags applies.
    uint8_t flags;
    // Points at a string literal in the table, which lives as long as the program, so it is never
    // freed. The path uses backslashes, written doubled in the source.
    const char *fileName;

    // True when at least one bit of the mask is set, not only when all are. An entry with flags
    // 0x41 gives true for AnyVoice, since 0x41 & 0x70 is 0x40, and false for RogueVoice. An empty
    // mask always gives false.
    constexpr bool has(uint8_t mask) const { return (flags & mask) != 0; }
};

// Indexed by Sfx, from 0 to Count - 1. None, at -1, has no entry and must be caught by the caller.
extern const EnumArray<Sfx, SoundEffect> soundEffects;

// The first five follow the level types.
enum class MusicTrack : uint8_t { Town, Cathedral, Catacombs, Caves, Hell, Intro, Count, None = Count };

// Holds a path for each of the six real tracks, Town to Intro, in the order of the enum. None
// shares its value with Count, so it has no path and must not be used as an index.
extern const EnumArray<MusicTrack, const char *> musicTracks;

} // namespace vrk
