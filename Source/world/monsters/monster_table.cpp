// The monster kinds. Each template is put together, at compile time, from two rows for its family and two of its own.
#include "world/monsters/monster_kind.h"
#include "world/monsters/resistance_shorthand.h"

namespace vrk {
namespace {

using namespace resistance_shorthand;

// What all kinds of a family share in art and timing. A change in one row reaches each kind of
// that family: the StormDemon row serves seven kinds, from Diz Death to Maelstorm. What sets kinds
// of one family apart lies in `KindIdentity` and `KindStrength`.
struct FamilyLook {
    int width;
    // Ranges from 364 for the bat to 2420 for the wyrm. The larger the number, the less of the
    // level's budget is left for other kinds, so changing one can change which kinds fit on a
    // level together.
    int imageSize;
    // In the order of `MonsterAnimId`, which is also the order of the file letters. The zombie's
    // {11, 24, 12, 6, 16, 0} means 11 frames of standing, 24 of walking, 12 of attack, 6 of being
    // hit, 16 of dying, and no special. The frames in `FamilyHabits` must stay within the third
    // and sixth of these counts.
    EnumArray<MonsterAnimId, int> frameCounts;
    // The draw in question is the one for `animCounter` in `StartStandingOutOfStep`, which asks
    // for a number below the delay less one: below 3 for the zombie's 4, but below 0 or less for a
    // delay of 1 or 0. Raising a family from 1 to 2 leaves the range at a single value and still
    // adds a draw, which shifts every later roll of the level.
    int standDelay; // Levels are rebuilt from their seeds, and a delay above 1 costs each monster one more draw.
    // Standing and the special are the only animations that take a delay from this table;
    // `MakeTemplate` gives the other four 0. Only the Skeleton King's row has a special delay, of
    // 2.
    int specialDelay;
    bool hasSpecialAnim;
    // Not the last word for one kind: `MakeTemplate` also turns the special sound on for
    // `SkeletonCaptain`, though the row of its family says false. The other three captains follow
    // the row.
    bool hasSpecialSound;
    // Takes one letter from `MonsterAnimLetters`. With 'n', the zombie's format gives
    // Monsters\Zombie\Zombien.CL2, and with 'd' the file of its death. The doubled backslashes are
    // single ones in the string, and a format without its %c would name the same file for every
    // animation.
    const char *graphicFormat;
    // Takes a letter and then a number, in that order, so the placeholders must stay %c and then
    // %i. A family may borrow the sounds of another: the wyrm uses those of the ogre, the bone
    // demon those of the storm demon, and the fireman and the unraveler those of the acid beast.
    // Renaming such a set of files means changing each of these rows.
    const char *soundFormat;
};

// How a family acts, how it is picked with the pointer, and what it leaves behind. It is kept
// apart from `FamilyLook` only as a table; `MakeTemplate` reads both rows with the same family
// index, so the two tables must keep the same order.
struct FamilyHabits {
    // `CopyTemplate` hands this to each new monster as its `aiSlot`. The choice of `Garg` reaches
    // further than the routine: `SetupMonster` tests for it and starts the monster perched, held
    // on the first frame of its special animation. A family given that routine therefore needs a
    // special animation to show.
    MonsterAi ai;
    MonsterClass monsterClass;
    // Holds raw bits, since the shorthands below are plain numbers that can be joined with `|`.
    // `MakeTemplate` turns them into `Flags<MonsterCursorShape>`.
    uint8_t cursorShape;
    // The frame of the attack animation on which the blow falls. In each row it lies within the
    // family's attack frames, such as 8 of the zombie's 12 or 12 of the goat archer's 16.
    // Shortening an attack animation means checking this number too, as a frame that is never
    // reached would never strike.
    uint8_t attackFrame;
    // Where it isn't 0, it lies within the frames of the special animation, such as 13 of the
    // magma demon's 18 or 3 of the slayer's 5.
    uint8_t specialFrame; // 0 for eaters and gargoyles, whose special animation would otherwise strike
    // 0 in most rows, which sets neither of the two drop bits. The bat has `MonsterDropNothing`.
    // The Skeleton King has `MonsterDropFixed | 1`, which is 0x8001: the high bit says that the
    // drop is fixed, and the low bits hold 1. The Butcher's 0x8000 is just as fixed, with 0 in its
    // low bits, so a fixed drop has to be told by the high bit and not by the number under it.
    uint16_t dropSpec;
};

// What tells one kind from another apart from its strength. The row holds no id of its own: its
// place in `Identities` is its `MonsterKind`, and `family` is the link from there to the two
// family tables.
struct KindIdentity {
    MonsterFamily family;
    // Not a key. Both the spear and the sword imps have a "Fallen One", and both goat families a
    // "Flesh Clan", so code that must tell kinds apart has to go by `MonsterKind`. A monster that
    // is not unique points at this very string for its name.
    const char *name;
    // The first and last level on which the kind belongs, both in the template's half levels, with
    // the first never above the last. The zombie has 1 to 3; the Dark Lord has 50 to 50, well past
    // the 30 at which the ranges of the random kinds end.
    int8_t minDungeonLevel, maxDungeonLevel;
    // Independent of the range of levels: the wyrms have ordinary ranges, from 9 to 13 for the
    // first, and are still kept out of the random choice. It is the one column that does not go
    // into `MonsterTemplate`; it fills `monsterAvailability` instead.
    bool available;
    // Bits of `MonsterFlag`, written with the shorthands below. They become the starting flags of
    // each monster of the kind, so a flag meant for a passing state does not belong here.
    uint32_t flags;
    // Null means that the graphics are shown in their own colours, and `MakeTemplate` derives
    // `hasTranslation` from it, so the two cannot disagree. Kinds may share a file: three storm
    // demons in a row and the Diz Storm all use Thinv3.TRN. The Skeleton King takes the white of
    // the axe skeletons.
    const char *translationFile;
};

// To-hit and armour grow with the level, to match the gear of a hero who has cleared the levels above the first one
// that the kind is found on; each family leans one way from that line. From level 2 on, damage is held to what such a
// hero can take: one blow, counting the chance that it lands, costs him at most 2.5% of his life on level 2, and 0.15%
// more on each level below; a shot from afar about a third of that, as a pack shoots all at once; and the mean blow
// stays below his character level, at which a hero reels. Experience grows faster than the level, as the heroes'
// thresholds do. Fire is a sorcerer's first spell, so on the first seven levels, of the kinds met at random, only those
// that burn resist it.
struct KindStrength {
    // Runs from 1 to 30 in this table. The difficulty adds 15 or 30 to it, so a monster of level
    // 30 fights as one of 45 on Nightmare and of 60 on Hell. As to-hit, armour and experience are
    // set by the level, a kind moved to another level needs those columns reworked as well.
    int8_t level;
    // Whole points, with the lower bound first; `SetMonsterLife` turns the roll into 1/64 points.
    // A zombie has 4 to 7, and a roll of 7 leaves it 3.5 points in single player. Equal bounds
    // give a fixed life, such as the Butcher's 320. For the Dark Lord `RollLife` uses the upper
    // bound whatever the roll, so changing only his lower one has no effect on his life.
    int minHitPoints, maxHitPoints;
    // From 0 to `MaxMonsterIntelligence`, which is 3. In many families it climbs by one with each
    // stronger kind, as from the Zombie's 0 to the Black Death's 3, so that kinds with the same
    // routine still play it differently. A kind that stands alone may start at 3, as the Butcher
    // does.
    uint8_t intelligence;
    // The lower damage comes first. On Hell both are multiplied by 4 and raised by 6 in a
    // `uint8_t`, so 62 is the highest damage that fits: 4 * 62 + 6 = 254, while 63 would wrap
    // round to 2. The largest here is the Dark Lord's 60, which becomes 246.
    uint8_t toHit, minDamage, maxDamage;
    // The second attack, filled in for the mace goats, the ogres, the horned demons and the
    // vipers. The last two have damage but a to-hit of 0. Zeros do not stay zeros: on Nightmare
    // they become a to-hit of 85 and a damage of 4, and on Hell 120 and 6. Whether a monster has a
    // second attack can't be told from these fields once it is set up.
    uint8_t toHit2, minDamage2, maxDamage2;
    // At most 82 in this table, for the Blood Knight, which Nightmare raises to 132 and Hell to
    // 162. The sum is kept in a `uint8_t`, so with Hell's bonus of 80 no row may go above 175.
    uint8_t armourClass;
    // The value for Normal. The harder difficulties add 1000 before they multiply, which lifts
    // weak monsters far more than strong ones: the zombie's 54 becomes 2108 on Nightmare, about 39
    // times as much, while the Blood Knight's 5496 becomes 12992, little more than twice as much.
    uint16_t experience;
    // Each is a full set of bits, not a change to the other. The first holds on Normal and
    // Nightmare, and the second takes its place on Hell, so whatever a kind is to keep must be
    // written in both: the Flayed One goes from RM|RF to RM|IF, and would lose RM if the second
    // column left it out.
    uint16_t resistance, hellResistance;
};

// No bit at all, so no cell picks the monster. Only the golem's family has it.
constexpr uint8_t Unselectable = 0;
// Bits 0x01 and 0x02, so 0x03: the monster's own cell and the one next to it in the count.
constexpr uint8_t Upright = ToInt(MonsterCursorShape::OwnCell) | ToInt(MonsterCursorShape::OneBelow);
// 0x02 and 0x04, so 0x06. It leaves out `OwnCell`, as the body hangs above the floor that it is
// over. The bats and the gargoyles have it.
constexpr uint8_t Flying = ToInt(MonsterCursorShape::OneBelow) | ToInt(MonsterCursorShape::TwoBelow);
// 0x03 | 0x06 is 0x07, all three cells; the bit that both share counts once.
constexpr uint8_t Towering = Upright | Flying;

// These four are plain numbers and not `MonsterFlag` values, so that a row can join them with `|`
// and store the result in `KindIdentity::flags`. `Hides|Paths`, for example, is 0x01 | 0x100 =
// 0x101. `MakeTemplate` turns the sum back into `Flags<MonsterFlag>`.
constexpr uint32_t Hides = ToInt(MonsterFlag::Hidden);
// Used by the Dark Lord alone, whose three flags come to 0x80 | 0x100 | 0x200 = 0x380.
constexpr uint32_t Knocks = ToInt(MonsterFlag::KnocksBack);
constexpr uint32_t Paths = ToInt(MonsterFlag::SearchesPath);
constexpr uint32_t Doors = ToInt(MonsterFlag::OpensDoors);

// One row for each MonsterFamily, then one for each MonsterKind, in the order of those enumerations.
// clang-format off
constexpr FamilyLook Looks[ToInt(MonsterFamily::Count)] = {
//   width  size  frames n w a h d s        delay  (s)    s anim  s sound  graphics                            sounds
    {128,   799,  {11, 24, 12,  6, 16,  0}, 4,     0,     false,  false,   "Monsters\\Zombie\\Zombie%c.CL2",   "Monsters\\Zombie\\Zombie%c%i.WAV"},
    {128,   543,  {11, 11, 13, 11, 18, 13}, 3,     0,     true,   true,    "Monsters\\FalSpear\\Phall%c.CL2",  "Monsters\\FalSpear\\Phall%c%i.WAV"},
    {128,   553,  {12,  8, 13,  6, 17, 16}, 3,     0,     true,   false,   "Monsters\\SkelAxe\\SklAx%c.CL2",   "Monsters\\SkelAxe\\SklAx%c%i.WAV"},
    {128,   623,  {12, 12, 13, 11, 14, 15}, 3,     0,     true,   true,    "Monsters\\FalSword\\Fall%c.CL2",   "Monsters\\FalSword\\Fall%c%i.WAV"},
    {128,   410,  {12,  8, 12,  6, 20, 11}, 2,     0,     true,   false,   "Monsters\\Scav\\Scav%c.CL2",       "Monsters\\Scav\\Scav%c%i.WAV"},
    {128,   567,  { 9,  8, 16,  5, 16, 16}, 3,     0,     true,   false,   "Monsters\\SkelBow\\SklBw%c.CL2",   "Monsters\\SkelBow\\SklBw%c%i.WAV"},
    {128,   575,  {13,  8, 12,  7, 15, 16}, 3,     0,     true,   false,   "Monsters\\SkelSd\\SklSr%c.CL2",    "Monsters\\SkelSd\\SklSr%c%i.WAV"},
    {128,   2000, {13, 13, 15, 11, 16,  0}, 2,     0,     false,  false,   "Monsters\\TSneak\\TSneak%c.CL2",   "Monsters\\TSneak\\Sneakl%c%i.WAV"},
    {128,   992,  {16,  8, 12,  8, 24, 15}, 2,     0,     true,   false,   "Monsters\\Sneak\\Sneak%c.CL2",     "Monsters\\Sneak\\Sneak%c%i.WAV"},
    {160,   2000, {13, 13, 14,  9, 16,  0}, 2,     0,     false,  false,   "Monsters\\GoatLord\\GoatL%c.CL2",  "Monsters\\GoatLord\\Goatl%c%i.WAV"},
    {128,   1030, {12,  8, 12,  6, 20, 12}, 2,     0,     true,   false,   "Monsters\\GoatMace\\Goat%c.CL2",   "Monsters\\GoatMace\\Goat%c%i.WAV"},
    {96,    364,  { 9, 13, 10,  9, 13,  0}, 1,     0,     false,  false,   "Monsters\\Bat\\Bat%c.CL2",         "Monsters\\Bat\\Bat%c%i.WAV"},
    {128,   1040, {12,  8, 16,  6, 20,  0}, 2,     0,     false,  false,   "Monsters\\GoatBow\\GoatB%c.CL2",   "Monsters\\GoatBow\\GoatB%c%i.WAV"},
    {128,   716,  {13,  8, 12,  8, 16, 12}, 1,     0,     true,   true,    "Monsters\\Acid\\Acid%c.CL2",       "Monsters\\Acid\\Acid%c%i.WAV"},
    {160,   1010, { 8,  6, 16,  6, 16,  6}, 2,     2,     true,   true,    "Monsters\\SKing\\SKing%c.CL2",     "Monsters\\SKing\\SKing%c%i.WAV"},
    {128,   980,  {10,  8, 12,  6, 16,  0}, 1,     0,     false,  false,   "Monsters\\FatC\\FatC%c.CL2",       "Monsters\\FatC\\FatC%c%i.WAV"},
    {128,   1130, { 8, 10, 15,  6, 16, 10}, 3,     0,     true,   false,   "Monsters\\Fat\\Fat%c.CL2",         "Monsters\\Fat\\Fat%c%i.WAV"},
    {160,   2420, {13, 13, 13, 11, 19,  0}, 2,     0,     false,  false,   "Monsters\\Worm\\Worm%c.CL2",       "Monsters\\Fat\\Fat%c%i.WAV"},
    {128,   1680, { 8, 10, 14,  7, 18, 18}, 2,     0,     true,   true,    "Monsters\\Magma\\Magma%c.CL2",     "Monsters\\Magma\\Magma%c%i.WAV"},
    {160,   1630, { 8,  8, 14,  6, 16,  6}, 2,     0,     true,   true,    "Monsters\\Rhino\\Rhino%c.CL2",     "Monsters\\Rhino\\Rhino%c%i.WAV"},
    {128,   1740, {10,  8, 20,  6, 24, 16}, 2,     0,     true,   true,    "Monsters\\Demskel\\Demskl%c.CL2",  "Monsters\\Thin\\Thin%c%i.WAV"},
    {160,   1740, { 8,  8, 18,  4, 17, 14}, 2,     0,     true,   true,    "Monsters\\Thin\\Thin%c.CL2",       "Monsters\\Thin\\Thin%c%i.WAV"},
    {128,   1460, {14, 19, 20,  8, 14, 23}, 1,     0,     true,   false,   "Monsters\\Fireman\\FireM%c.CL2",   "Monsters\\Acid\\Acid%c%i.WAV"},
    {128,   1650, {10,  8, 11,  8, 17,  0}, 2,     0,     true,   false,   "Monsters\\BigFall\\Fallg%c.CL2",   "Monsters\\BigFall\\Bfal%c%i.WAV"},
    {160,   1650, {14, 14, 14, 10, 18, 14}, 1,     0,     true,   false,   "Monsters\\Gargoyle\\Gargo%c.CL2",  "Monsters\\Gargoyle\\Gargo%c%i.WAV"},
    {160,   2220, { 6,  7, 14,  1, 24,  5}, 2,     0,     true,   true,    "Monsters\\Mega\\Mega%c.CL2",       "Monsters\\Mega\\Mega%c%i.WAV"},
    {160,   1270, {12, 11, 13,  5, 18,  0}, 2,     0,     false,  false,   "Monsters\\Snake\\Snake%c.CL2",     "Monsters\\Snake\\Snake%c%i.WAV"},
    {160,   2120, { 8,  8, 16,  4, 24,  0}, 2,     0,     false,  false,   "Monsters\\Black\\Black%c.CL2",     "Monsters\\Black\\Black%c%i.WAV"},
    {96,    484,  {10, 10, 12,  5, 16,  0}, 1,     0,     false,  false,   "Monsters\\Unrav\\Unrav%c.CL2",     "Monsters\\Acid\\Acid%c%i.WAV"},
    {128,   980,  {14,  8, 16,  7, 24,  0}, 1,     0,     false,  false,   "Monsters\\Succ\\Scbs%c.CL2",       "Monsters\\Succ\\Scbs%c%i.WAV"},
    {128,   2000, {12,  1, 20,  8, 28, 20}, 1,     0,     true,   false,   "Monsters\\Mage\\Mage%c.CL2",       "Monsters\\Mage\\Mage%c%i.WAV"},
    {96,    386,  { 0, 16, 12,  0, 12, 20}, 0,     0,     true,   false,   "Monsters\\Golem\\Golem%c.CL2",     "Monsters\\Golem\\Golm%c%i.WAV"},
    {160,   2000, {16,  6, 16,  6, 16, 16}, 0,     0,     true,   true,    "Monsters\\Kavroth\\Kavroth%c.CL2", "Monsters\\Kavroth\\Kavroth%c%i.WAV"},
    {128,   1060, { 6,  1, 21,  6, 23, 18}, 1,     0,     true,   false,   "Monsters\\DarkMage\\Dmage%c.CL2",  "Monsters\\DarkMage\\Dmag%c%i.WAV"},
};

// The name at the end of each row is only a comment: the place in the list is what counts. A row
// too many does not compile, but a row too few does, and leaves zeros at the end, while a row left
// out in the middle shifts all later families onto the habits of their neighbours. A new family
// therefore needs its row here and in `Looks` at the same place as its enumerator. Several
// families share a routine: knights and wyrms act by `SkelSd`, as the axe skeletons do.
constexpr FamilyHabits Habits[ToInt(MonsterFamily::Count)] = {
//   routine                    class                 shape         blow  special  drop
    {MonsterAi::Zombie,         MonsterClass::Undead, Upright,      8,    0,       0},                    // Zombie
    {MonsterAi::Fallen,         MonsterClass::Animal, Upright,      7,    5,       0},                    // SpearImp
    {MonsterAi::SkelSd,         MonsterClass::Undead, Upright,      7,    3,       0},                    // AxeSkeleton
    {MonsterAi::Fallen,         MonsterClass::Animal, Upright,      7,    5,       0},                    // SwordImp
    {MonsterAi::Scav,           MonsterClass::Animal, Upright,      6,    0,       0},                    // Scavenger
    {MonsterAi::SkelBow,        MonsterClass::Undead, Upright,      11,   3,       0},                    // BowSkeleton
    {MonsterAi::SkelSd,         MonsterClass::Undead, Upright,      7,    3,       0},                    // CaptainSkeleton
    {MonsterAi::SkelSd,         MonsterClass::Demon,  Upright,      8,    0,       0},                    // ShadeLord
    {MonsterAi::Sneak,          MonsterClass::Demon,  Upright,      7,    0,       0},                    // Shade
    {MonsterAi::SkelSd,         MonsterClass::Demon,  Towering,     8,    0,       0},                    // GoatLord
    {MonsterAi::RoundSpecial,   MonsterClass::Demon,  Upright,      7,    6,       0},                    // MaceGoat
    {MonsterAi::Bat,            MonsterClass::Animal, Flying,       5,    0,       MonsterDropNothing},   // Bat
    {MonsterAi::Archer,         MonsterClass::Demon,  Upright,      12,   0,       0},                    // BowGoat
    {MonsterAi::AcidRound,      MonsterClass::Animal, Upright,      7,    8,       0},                    // AcidBeast
    {MonsterAi::SkelKing,       MonsterClass::Undead, Towering,     8,    0,       MonsterDropFixed | 1}, // SkeletonKing
    {MonsterAi::Cleaver,        MonsterClass::Demon,  Upright,      8,    0,       MonsterDropFixed},     // Butcher
    {MonsterAi::Fat,            MonsterClass::Demon,  Upright,      9,    6,       0},                    // Ogre
    {MonsterAi::SkelSd,         MonsterClass::Animal, Upright,      7,    0,       0},                    // Wyrm
    {MonsterAi::FireballRound,  MonsterClass::Demon,  Towering,     5,    13,      0},                    // MagmaDemon
    {MonsterAi::Rhino,          MonsterClass::Animal, Towering,     8,    0,       0},                    // HornedDemon
    {MonsterAi::LightningRound, MonsterClass::Undead, Towering,     9,    11,      0},                    // BoneDemon
    {MonsterAi::LightningRound, MonsterClass::Demon,  Towering,     6,    8,       0},                    // StormDemon
    {MonsterAi::Fireman,        MonsterClass::Demon,  Upright,      11,   0,       0},                    // Fireman
    {MonsterAi::SkelSd,         MonsterClass::Animal, Upright,      6,    0,       0},                    // ImpBrute
    {MonsterAi::Garg,           MonsterClass::Demon,  Flying,       8,    0,       0},                    // Gargoyle
    {MonsterAi::RR2,            MonsterClass::Demon,  Towering,     8,    3,       0},                    // Slayer
    {MonsterAi::Snake,          MonsterClass::Demon,  Towering,     7,    0,       0},                    // Viper
    {MonsterAi::SkelSd,         MonsterClass::Demon,  Towering,     9,    0,       0},                    // Knight
    {MonsterAi::SkelSd,         MonsterClass::Undead, Upright,      7,    0,       0},                    // Unraveler
    {MonsterAi::Succubus,       MonsterClass::Demon,  Upright,      10,   0,       0},                    // Succubus
    {MonsterAi::Counselor,      MonsterClass::Demon,  Towering,     9,    0,       0},                    // Mage
    {MonsterAi::Golum,          MonsterClass::Demon,  Unselectable, 7,    0,       0},                    // Golem
    {MonsterAi::DarkLordRound,  MonsterClass::Demon,  Towering,     4,    11,      0},                    // DarkLord
    {MonsterAi::Counselor,      MonsterClass::Undead, Towering,     10,   0,       0},                    // ArchLitch
};

using enum MonsterFamily;

// The rows carry no `MonsterKind`, and as names repeat, the safest way to find one is to count
// along the enumeration. Most families take four rows in a run, but the storm demons do not: three
// of them follow the Bone Demon, and after the four firemen come the other four. The bare family
// names come from the `using enum` above, which is why `Scavenger` here is the family and not the
// kind of the same name.
constexpr KindIdentity Identities[ToInt(MonsterKind::Count)] = {
//   family           name                       from  to  random  flags               colours
    {Zombie,          "Zombie",                  1,    3,  true,   0,                  nullptr},
    {Zombie,          "Ghoul",                   2,    4,  true,   0,                  "Monsters\\Zombie\\Bluered.TRN"},
    {Zombie,          "Rotting Carcass",         2,    6,  true,   0,                  "Monsters\\Zombie\\Grey.TRN"},
    {Zombie,          "Black Death",             4,    8,  true,   0,                  "Monsters\\Zombie\\Yellow.TRN"},
    {SpearImp,        "Fallen One",              1,    3,  true,   0,                  "Monsters\\FalSpear\\FallenT.TRN"},
    {SpearImp,        "Carver",                  2,    5,  true,   0,                  "Monsters\\FalSpear\\Dark.TRN"},
    {SpearImp,        "Devil Kin",               3,    7,  true,   0,                  nullptr},
    {SpearImp,        "Dark One",                5,    9,  true,   0,                  "Monsters\\FalSpear\\Blue.TRN"},
    {AxeSkeleton,     "Skeleton",                1,    3,  true,   0,                  "Monsters\\SkelAxe\\White.TRN"},
    {AxeSkeleton,     "Corpse Axe",              2,    5,  true,   0,                  "Monsters\\SkelAxe\\Skelt.TRN"},
    {AxeSkeleton,     "Burning Dead",            2,    6,  true,   0,                  nullptr},
    {AxeSkeleton,     "Horror",                  4,    8,  true,   0,                  "Monsters\\SkelAxe\\Black.TRN"},
    {SwordImp,        "Fallen One",              1,    3,  true,   0,                  "Monsters\\FalSword\\FallenT.TRN"},
    {SwordImp,        "Carver",                  2,    5,  true,   0,                  "Monsters\\FalSword\\Dark.TRN"},
    {SwordImp,        "Devil Kin",               3,    7,  true,   0,                  nullptr},
    {SwordImp,        "Dark One",                5,    9,  true,   0,                  "Monsters\\FalSword\\Blue.TRN"},
    {Scavenger,       "Scavenger",               1,    4,  true,   0,                  nullptr},
    {Scavenger,       "Plague Eater",            3,    6,  true,   0,                  "Monsters\\Scav\\ScavBr.TRN"},
    {Scavenger,       "Shadow Beast",            4,    8,  true,   0,                  "Monsters\\Scav\\ScavBe.TRN"},
    {Scavenger,       "Bone Gasher",             6,    10, true,   0,                  "Monsters\\Scav\\ScavW.TRN"},
    {BowSkeleton,     "Skeleton",                2,    5,  true,   0,                  "Monsters\\SkelBow\\White.TRN"},
    {BowSkeleton,     "Corpse Bow",              3,    7,  true,   0,                  "Monsters\\SkelBow\\Skelt.TRN"},
    {BowSkeleton,     "Burning Dead",            5,    9,  true,   0,                  nullptr},
    {BowSkeleton,     "Horror",                  7,    11, true,   0,                  "Monsters\\SkelBow\\Black.TRN"},
    {CaptainSkeleton, "Skeleton Captain",        1,    4,  true,   0,                  "Monsters\\SkelSd\\White.TRN"},
    {CaptainSkeleton, "Corpse Captain",          2,    6,  true,   0,                  "Monsters\\SkelSd\\Skelt.TRN"},
    {CaptainSkeleton, "Burning Dead Captain",    4,    8,  true,   0,                  nullptr},
    {CaptainSkeleton, "Horror Captain",          6,    10, true,   Paths,              "Monsters\\SkelSd\\Black.TRN"},
    {ShadeLord,       "Invisible Lord",          14,   14, false,  Paths,              nullptr},
    {Shade,           "Hidden",                  3,    8,  true,   Hides,              nullptr},
    {Shade,           "Stalker",                 8,    12, true,   Hides|Paths,        "Monsters\\Sneak\\Sneakv2.TRN"},
    {Shade,           "Unseen",                  10,   14, true,   Hides|Paths,        "Monsters\\Sneak\\Sneakv3.TRN"},
    {Shade,           "Illusion Weaver",         14,   18, true,   Hides|Paths,        "Monsters\\Sneak\\Sneakv1.TRN"},
    {GoatLord,        "Lord Sayter",             13,   13, false,  Paths,              nullptr},
    {MaceGoat,        "Flesh Clan",              6,    10, true,   Paths|Doors,        nullptr},
    {MaceGoat,        "Stone Clan",              8,    12, true,   Paths|Doors,        "Monsters\\GoatMace\\Beige.TRN"},
    {MaceGoat,        "Fire Clan",               10,   14, true,   Paths|Doors,        "Monsters\\GoatMace\\Diz.TRN"},
    {MaceGoat,        "Night Clan",              12,   16, true,   Paths|Doors,        "Monsters\\GoatMace\\Gray.TRN"},
    {Bat,             "Fiend",                   2,    5,  true,   0,                  "Monsters\\Bat\\diz.trn"},
    {Bat,             "Blink",                   5,    9,  true,   0,                  nullptr},
    {Bat,             "Gloom",                   7,    11, true,   Paths,              "Monsters\\Bat\\grey.trn"},
    {Bat,             "Familiar",                11,   15, true,   Paths,              "Monsters\\Bat\\orange.trn"},
    {BowGoat,         "Flesh Clan",              6,    10, true,   Doors,              nullptr},
    {BowGoat,         "Stone Clan",              8,    12, true,   Doors,              "Monsters\\GoatBow\\Beige.TRN"},
    {BowGoat,         "Fire Clan",               10,   14, true,   Paths|Doors,        "Monsters\\GoatBow\\Diz.TRN"},
    {BowGoat,         "Night Clan",              12,   16, true,   Paths|Doors,        "Monsters\\GoatBow\\Gray.TRN"},
    {AcidBeast,       "Acid Beast",              10,   14, true,   0,                  nullptr},
    {AcidBeast,       "Poison Spitter",          14,   18, true,   0,                  "Monsters\\Acid\\AcidBlk.TRN"},
    {AcidBeast,       "Pit Beast",               18,   22, true,   0,                  "Monsters\\Acid\\AcidB.TRN"},
    {AcidBeast,       "Lava Maw",                22,   27, true,   0,                  "Monsters\\Acid\\AcidR.TRN"},
    {SkeletonKing,    "Skeleton King",           6,    6,  false,  Paths|Doors,        "Monsters\\SkelAxe\\White.TRN"},
    {Butcher,         "The Butcher",             0,    0,  false,  0,                  nullptr},
    {Ogre,            "Overlord",                8,    12, true,   0,                  nullptr},
    {Ogre,            "Mud Man",                 13,   17, true,   Paths,              "Monsters\\Fat\\Blue.TRN"},
    {Ogre,            "Toad Demon",              15,   19, true,   Paths,              "Monsters\\Fat\\FatB.TRN"},
    {Ogre,            "Flayed One",              19,   23, true,   Paths,              "Monsters\\Fat\\FatF.TRN"},
    {Wyrm,            "Wyrm",                    9,    13, false,  0,                  nullptr},
    {Wyrm,            "Cave Slug",               11,   15, false,  0,                  nullptr},
    {Wyrm,            "Devil Wyrm",              13,   17, false,  0,                  nullptr},
    {Wyrm,            "Devourer",                15,   19, false,  0,                  nullptr},
    {MagmaDemon,      "Magma Demon",             14,   17, true,   Paths|Doors,        nullptr},
    {MagmaDemon,      "Blood Stone",             15,   19, true,   Paths|Doors,        "Monsters\\Magma\\Yellow.TRN"},
    {MagmaDemon,      "Hell Stone",              16,   20, true,   Paths|Doors,        "Monsters\\Magma\\Blue.TRN"},
    {MagmaDemon,      "Lava Lord",               17,   21, true,   Paths|Doors,        "Monsters\\Magma\\Wierd.TRN"},
    {HornedDemon,     "Horned Demon",            12,   16, true,   Paths|Doors,        nullptr},
    {HornedDemon,     "Mud Runner",              14,   18, true,   Paths|Doors,        "Monsters\\Rhino\\Orange.TRN"},
    {HornedDemon,     "Frost Charger",           16,   20, true,   Paths|Doors,        "Monsters\\Rhino\\Blue.TRN"},
    {HornedDemon,     "Obsidian Lord",           18,   22, true,   Paths|Doors,        "Monsters\\Rhino\\RhinoB.TRN"},
    {BoneDemon,       "Bone Demon",              10,   14, false,  0,                  nullptr},
    {StormDemon,      "Diz Death",               14,   18, false,  0,                  "Monsters\\Thin\\Thinv3.TRN"},
    {StormDemon,      "Litch Demon",             16,   20, false,  0,                  "Monsters\\Thin\\Thinv3.TRN"},
    {StormDemon,      "Undead Balrog",           20,   24, false,  0,                  "Monsters\\Thin\\Thinv3.TRN"},
    {Fireman,         "Incinerator",             14,   18, false,  0,                  nullptr},
    {Fireman,         "Flame Lord",              16,   20, false,  0,                  nullptr},
    {Fireman,         "Doom Fire",               18,   22, false,  0,                  nullptr},
    {Fireman,         "Hell Burner",             20,   24, false,  0,                  nullptr},
    {StormDemon,      "Diz Storm",               17,   21, true,   Paths|Doors,        "Monsters\\Thin\\Thinv3.TRN"},
    {StormDemon,      "Storm Rider",             19,   23, true,   Paths|Doors,        nullptr},
    {StormDemon,      "Storm Lord",              21,   25, true,   Paths|Doors,        "Monsters\\Thin\\Thinv2.TRN"},
    {StormDemon,      "Maelstorm",               23,   27, true,   Paths|Doors,        "Monsters\\Thin\\Thinv1.TRN"},
    {ImpBrute,        "Devil Kin Brute",         20,   20, true,   Paths|Doors,        nullptr},
    {Gargoyle,        "Winged-Demon",            8,    12, true,   Doors,              nullptr},
    {Gargoyle,        "Gargoyle",                12,   16, true,   Doors,              "Monsters\\Gargoyle\\GarE.TRN"},
    {Gargoyle,        "Blood Claw",              16,   20, true,   Doors,              "Monsters\\Gargoyle\\GargBr.TRN"},
    {Gargoyle,        "Death Wing",              18,   22, true,   Doors,              "Monsters\\Gargoyle\\GargB.TRN"},
    {Slayer,          "Slayer",                  19,   23, true,   Paths|Doors,        nullptr},
    {Slayer,          "Guardian",                21,   25, true,   Paths|Doors,        "Monsters\\Mega\\Guard.TRN"},
    {Slayer,          "Vortex Lord",             23,   26, true,   Paths|Doors,        "Monsters\\Mega\\Vtexl.TRN"},
    {Slayer,          "Balrog",                  25,   29, true,   Paths|Doors,        "Monsters\\Mega\\Balr.TRN"},
    {Viper,           "Cave Viper",              20,   24, true,   Paths,              nullptr},
    {Viper,           "Fire Drake",              22,   26, true,   Paths,              "Monsters\\Snake\\SnakR.TRN"},
    {Viper,           "Gold Viper",              24,   27, true,   Paths,              "Monsters\\Snake\\Snakg.TRN"},
    {Viper,           "Azure Drake",             28,   30, true,   Paths,              "Monsters\\Snake\\Snakb.TRN"},
    {Knight,          "Black Knight",            23,   27, true,   Paths,              nullptr},
    {Knight,          "Doom Guard",              25,   29, true,   Paths,              "Monsters\\Black\\BlkKntRT.TRN"},
    {Knight,          "Steel Lord",              27,   30, true,   Paths,              "Monsters\\Black\\BlkKntBT.TRN"},
    {Knight,          "Blood Knight",            24,   26, true,   Paths,              "Monsters\\Black\\BlkKntBe.TRN"},
    {Unraveler,       "Unraveler",               26,   28, false,  0,                  nullptr},
    {Unraveler,       "Hollow One",              28,   30, false,  0,                  nullptr},
    {Unraveler,       "Pain Master",             27,   30, false,  0,                  nullptr},
    {Unraveler,       "Reality Weaver",          28,   30, false,  0,                  nullptr},
    {Succubus,        "Succubus",                22,   26, true,   Doors,              nullptr},
    {Succubus,        "Snow Witch",              25,   28, true,   Doors,              "Monsters\\Succ\\Succb.TRN"},
    {Succubus,        "Hell Spawn",              27,   30, true,   Paths|Doors,        "Monsters\\Succ\\Succrw.TRN"},
    {Succubus,        "Soul Burner",             28,   30, true,   Paths|Doors,        "Monsters\\Succ\\Succbw.TRN"},
    {Mage,            "Counselor",               24,   26, true,   Doors,              nullptr},
    {Mage,            "Magistrate",              26,   28, true,   Doors,              "Monsters\\Mage\\Cnselg.TRN"},
    {Mage,            "Cabalist",                28,   30, true,   Doors,              "Monsters\\Mage\\Cnselgd.TRN"},
    {Mage,            "Advocate",                30,   30, true,   Doors,              "Monsters\\Mage\\Cnselbk.TRN"},
    {Golem,           "Golem",                   0,    0,  false,  Doors,              nullptr},
    {DarkLord,        "The Dark Lord",           50,   50, false,  Knocks|Paths|Doors, nullptr},
    {ArchLitch,       "The Arch-Litch Malignus", 30,   30, false,  Doors,              nullptr},
};

// Runs parallel to `Identities`, and the comment at the end of each row names its kind. Inserting
// or moving a kind means the same change in `MonsterKind` and in both tables, or each later kind
// would fight with the strength of its neighbour under its own name and looks. The balance
// described above `KindStrength` ties the columns of a row together, so a change to one of them is
// best weighed against the rest of its row and the kinds of like level.
constexpr KindStrength Strengths[ToInt(MonsterKind::Count)] = {
//   lvl  life        int  hit  dmg      hit2  dmg2      AC  exp    resists      on Hell
    {1,   4,    7,    0,   10,  2,   5,  0,    0,    0,  5,  54,    IM|SP,       IM|SP},       // Zombie
    {2,   7,    11,   1,   13,  2,   5,  0,    0,    0,  7,  83,    IM,          RL|IM},       // Ghoul
    {4,   15,   25,   2,   21,  2,    5, 0,    0,    0,  11, 178,   IM,          RF|IM},       // RottingCarcass
    {6,   25,   40,   3,   28,  3,    8, 0,    0,    0,  16, 316,   RL|IM,       IM|IL},       // BlackDeath
    {1,   1,    4,    0,   15,  1,   3,  0,    0,    0,  0,  46,    0,           0},           // FallenOneSpear
    {3,   4,    8,    1,   21,  2,   5,  0,    0,    0,  4,  108,   0,           RL},          // CarverSpear
    {5,   12,   24,   2,   28,  2,   5,  0,    0,    0,  8,  210,   0,           RF},          // DevilKinSpear
    {7,   20,   36,   3,   36,  3,   7,  0,    0,    0,  13, 346,   RL,          IL},          // DarkOneSpear
    {1,   2,    4,    0,   15,  1,   3,  0,    0,    0,  2,  57,    IM,          RF|IM},       // SkeletonAxe
    {2,   4,    7,    1,   18,  2,   4,  0,    0,    0,  5,  88,    IM,          RL|IM},       // CorpseAxe
    {4,   8,    12,   2,   26,  2,   5,  0,    0,    0,  9,  188,   RF|IM,       IM|IF},       // BurningDeadAxe
    {6,   12,   20,   3,   33,  3,   8,  0,    0,    0,  14, 334,   RL|IM,       IM|IL},       // HorrorAxe
    {1,   2,    5,    0,   13,  1,   3,  0,    0,    0,  5,  50,    0,           RF},          // FallenOneSword
    {3,   5,    9,    1,   20,  2,   5,  0,    0,    0,  10, 116,   0,           RL},          // CarverSword
    {5,   16,   24,   2,   28,  2,   5,  0,    0,    0,  14, 226,   0,           RF},          // DevilKinSword
    {7,   24,   36,   3,   35,  3,    7, 0,    0,    0,  19, 373,   RL,          IL},          // DarkOneSword
    {2,   3,    6,    0,   19,  2,   4,  0,    0,    0,  8,  83,    0,           RF},          // Scavenger
    {4,   12,   24,   1,   27,  2,   5,  0,    0,    0,  12, 178,   0,           RL},          // PlagueEater
    {6,   24,   36,   2,   34,  4,   7,  0,    0,    0,  17, 316,   RL,          IL},          // ShadowBeast
    {8,   28,   40,   3,   42,  3,    9, 0,    0,    0,  21, 492,   RM,          IM},          // BoneGasher
    {3,   2,    4,    0,   21,  1,   3,  0,    0,    0,  3,  128,   IM,          RF|IM},       // SkeletonBow
    {5,   8,    16,   1,   28,  2,   4,  0,    0,    0,  8,  248,   IM,          RL|IM},       // CorpseBow
    {7,   10,   24,   2,   36,  2,   6,  0,    0,    0,  12, 408,   RF|IM,       IM|IF},       // BurningDeadBow
    {9,   15,   45,   3,   43,  3,   7,  0,    0,    0,  17, 606,   RL|IM,       IM|IL},       // HorrorBow
    {2,   3,    6,    0,   20,  2,   5,  0,    0,    0,  11, 101,   IM,          RF|IM},       // SkeletonCaptain
    {4,   12,   20,   1,   28,  2,   5,  0,    0,    0,  15, 218,   IM,          RL|IM},       // CorpseCaptain
    {6,   16,   30,   2,   35,  3,    7, 0,    0,    0,  20, 386,   RF|IM,       IM|IF},       // BurningDeadCaptain
    {8,   35,   50,   3,   43,  4,    8, 0,    0,    0,  24, 601,   RL|IM,       IM|IL},       // HorrorCaptain
    {14,  278,  278,  3,   65,  16,  30, 0,    0,    0,  60, 2000,  RM|RF|RL|SP, RM|RF|RL|SP}, // InvisibleLord
    {5,   8,    24,   0,   32,  2,   5,  0,    0,    0,  16, 269,   0,           RF},          // Hidden
    {9,   30,   45,   1,   47,  4,   10, 0,    0,    0,  25, 659,   0,           RL},          // Stalker
    {11,  35,   50,   2,   52,  4,   10, 0,    0,    0,  29, 912,   RM,          IM},          // Unseen
    {13,  40,   60,   3,   56,  6,   15, 0,    0,    0,  34, 1200,  RM|RF,       RM|IF},       // IllusionWeaver
    {12,  351,  351,  3,   62,   5,  11, 0,    0,    0,  42, 1682,  RM|RF,       RM|IF},       // LordSayter
    {8,   30,   45,   0,   43,  3,    8, 35,   5,    12, 27, 557,   0,           RF},          // FleshClanMace
    {10,  40,   55,   1,   48,  4,    9, 40,   6,    14, 32, 796,   RM,          IM},          // StoneClanMace
    {12,  50,   65,   2,   53,  4,   10, 45,    6,   15, 37, 1072,  RF,          IF},          // FireClanMace
    {14,  55,   70,   3,   57,  5,   12, 49,    8,   17, 41, 1384,  RM|RL,       RM|IL},       // NightClanMace
    {3,   3,    6,    0,   26,  2,   4,  0,    0,    0,  5,  111,   0,           RF},          // Fiend
    {7,   12,   28,   1,   41,  2,   6,  0,    0,    0,  14, 355,   0,           RL},          // Blink
    {9,   28,   36,   2,   48,  3,    7, 0,    0,    0,  19, 527,   RM,          IM},          // Gloom
    {13,  20,   35,   3,   57,  4,    9, 0,    0,    0,  28, 960,   RM|IL,       IM|IL},       // Familiar
    {8,   20,   35,   0,   36,  3,   8,  0,    0,    0,  20, 536,   0,           RF},          // FleshClanBow
    {10,  30,   40,   1,   41,  4,   9,  0,    0,    0,  25, 765,   RM,          IM},          // StoneClanBow
    {12,  40,   50,   2,   46,  5,   11, 0,    0,    0,  30, 1030,  RF,          IF},          // FireClanBow
    {14,  50,   65,   3,   50,  5,   12, 0,    0,    0,  34, 1329,  RM|RL,       RM|IL},       // NightClanBow
    {11,  40,   66,   0,   42,  2,   6,  0,    0,    0,  23, 912,   IA,          RF|IA},       // AcidBeast
    {15,  60,   85,   1,   51,  3,   6,  0,    0,    0,  32, 1522,  IA,          RL|IA},       // PoisonSpitter
    {21,  80,   110,  2,   64,  3,    7, 0,    0,    0,  46, 2678,  RM|IA,       IM|IA},       // PitBeast
    {25,  100,  150,  3,   72,  4,    8, 0,    0,    0,  55, 3599,  IF|IA,       RL|IF|IA},    // LavaMaw
    {9,   140,  140,  3,   60,  6,   16, 0,    0,    0,  70, 570,   RF|RL|IM|SP, IM|IF|IL|SP}, // SkeletonKing
    {1,   320,  320,  3,   50,  6,   12, 0,    0,    0,  50, 710,   RF|RL,       RM|IF|IL},    // Butcher
    {10,  60,   80,   0,   47,  4,    9, 39,    7,   15, 29, 921,   0,           RF},          // Overlord
    {14,  100,  125,  1,   56,  5,   12, 48,    8,   20, 38, 1601,  RL,          IL},          // MudMan
    {16,  135,  160,  2,   61,   5,  12, 53,    8,   18, 43, 2000,  RM,          IM},          // ToadDemon
    {20,  160,  200,  3,   70,   5,  13, 62,    8,   20, 52, 2910,  RM|RF,       RM|IF},       // FlayedOne
    {11,  60,   90,   0,   45,  4,    9, 0,    0,    0,  21, 866,   RM,          IM},          // Wyrm
    {13,  75,   110,  1,   49,  5,   10, 0,    0,    0,  26, 1140,  RM,          IM},          // CaveSlug
    {15,  100,  140,  2,   53,  5,   12, 0,    0,    0,  30, 1446,  RM|RF,       RM|IF},       // DevilWyrm
    {17,  125,  200,  3,   58,  5,   12, 0,    0,    0,  35, 1782,  RM|RF,       RM|IF},       // Devourer
    {13,  50,   70,   0,   49,  3,    7, 0,    0,    0,  40, 1296,  IF,          RL|IF},       // MagmaDemon
    {14,  55,   75,   1,   51,  3,    7, 0,    0,    0,  42, 1465,  IF,          RL|IF},       // BloodStone
    {16,  60,   80,   2,   56,  3,    7, 0,    0,    0,  47, 1831,  RM|IF,       IM|IF},       // HellStone
    {18,  70,   85,   3,   60,  3,    6, 0,    0,    0,  51, 2231,  RM|IF,       IM|IF},       // LavaLord
    {13,  40,   80,   0,   55,  6,   13, 0,     9,   21, 38, 1248,  0,           RF},          // HornedDemon
    {15,  50,   90,   1,   59,  5,   13, 0,     9,   22, 42, 1583,  0,           RL},          // MudRunner
    {17,  60,   100,  2,   64,  5,   13, 0,     9,   22, 47, 1951,  RL,          IL},          // FrostCharger
    {19,  70,   110,  3,   68,   6,  14, 0,    10,   24, 52, 2353,  RM|RL,       RM|IL},       // ObsidianLord
    {12,  70,   70,   3,   50,  4,   10, 0,    0,    0,  36, 1156,  IM,          RF|IM},       // BoneDemon
    {16,  96,   96,   0,   59,  3,    6, 0,    0,    0,  33, 1864,  IM,          RF|IM},       // DizDeath
    {18,  110,  110,  1,   63,  3,    6, 0,    0,    0,  37, 2272,  RL|IM,       IM|IL},       // LitchDemon
    {22,  130,  130,  2,   71,  3,    8, 0,    0,    0,  47, 3187,  RL|IM,       IM|IL},       // UndeadBalrog
    {16,  30,   45,   0,   62,  5,   12, 0,    0,    0,  27, 1695,  IF,          RL|IF},       // Incinerator
    {18,  40,   55,   1,   66,  5,   12, 0,    0,    0,  31, 2065,  IF,          RL|IF},       // FlameLord
    {20,  50,   65,   2,   71,  6,   12, 0,    0,    0,  36, 2466,  RM|IF,       IM|IF},       // DoomFire
    {22,  60,   80,   3,   74,  6,   15, 0,    0,    0,  41, 2898,  RM|IF,       IM|IF},       // HellBurner
    {18,  55,   110,  0,   63,  3,    6, 0,    0,    0,  37, 2272,  IM,          RF|IM},       // DizStorm
    {20,  60,   120,  1,   68,  3,    7, 0,    0,    0,  42, 2713,  RL|IM,       IM|IL},       // StormRider
    {22,  75,   135,  2,   71,  3,    8, 0,    0,    0,  47, 3187,  RL|IM,       IM|IL},       // StormLord
    {24,  90,   150,  3,   77,  4,    9, 0,    0,    0,  51, 3694,  RM|IL,       IM|IL},       // Maelstorm
    {24,  160,  220,  3,   79,   6,  13, 0,    0,    0,  59, 3358,  0,           RF},          // DevilKinBrute
    {9,   45,   60,   0,   47,  4,   10, 0,    0,    0,  33, 692,   RM,          IM},          // WingedDemon
    {13,  60,   90,   1,   56,  5,   12, 0,    0,    0,  42, 1260,  RM|RL,       RM|IL},       // Gargoyle
    {19,  75,   125,  2,   69,   5,  11, 0,    0,    0,  56, 2375,  RM|RF,       RM|IF},       // BloodClaw
    {23,  90,   150,  3,   78,   4,  10, 0,    0,    0,  65, 3280,  RF|IM,       IM|IF},       // DeathWing
    {20,  120,  140,  0,   73,   5,  12, 0,    0,    0,  52, 2713,  RF,          IF},          // Slayer
    {22,  140,  160,  1,   76,   6,  14, 0,    0,    0,  57, 3187,  IF,          RL|IF},       // Guardian
    {24,  160,  180,  2,   82,   7,  16, 0,    0,    0,  61, 3694,  RM|IF,       IM|IF},       // VortexLord
    {26,  180,  200,  3,   85,   7,  17, 0,    0,    0,  66, 4232,  RM|IF,       IM|IF},       // Balrog
    {21,  100,  150,  0,   73,  6,   16, 0,     9,   21, 50, 2785,  RM,          IM},          // CaveViper
    {23,  120,  170,  1,   77,  7,   18, 0,     9,   24, 55, 3249,  IF,          RL|IF},       // FireDrake
    {25,  140,  180,  2,   82,   8,  18, 0,    10,   23, 59, 3743,  RM|RL,       RM|IL},       // GoldViper
    {27,  160,  200,  3,   86,   9,  21, 0,    11,   27, 64, 4266,  RF|RL,       RL|IF},       // AzureDrake
    {24,  150,  150,  0,   83,   7,  16, 0,    0,    0,  68, 3761,  RM|RL,       RM|IL},       // BlackKnight
    {26,  165,  165,  1,   86,   7,  17, 0,    0,    0,  73, 4308,  RM|RF,       RM|IF},       // DoomGuard
    {28,  180,  180,  2,   92,   7,  16, 0,    0,    0,  77, 4887,  RM|RF|RL,    RM|RL|IF},    // SteelLord
    {30,  200,  200,  3,   95,   6,  13, 0,    0,    0,  82, 5496,  RF|IM,       IM|IF},       // BloodKnight
    {25,  70,   150,  0,   70,  11,  25, 0,    0,    0,  55, 3419,  IM,          RF|IM},       // Unraveler
    {27,  135,  240,  1,   75,  10,  25, 0,    0,    0,  60, 3897,  IM,          RL|IM},       // HollowOne
    {29,  110,  200,  2,   79,   8,  19, 0,    0,    0,  65, 4401,  RF|IM,       IM|IF},       // PainMaster
    {30,  135,  240,  3,   81,   9,  20, 0,    0,    0,  67, 4662,  RL|IM,       IM|IL},       // RealityWeaver
    {24,  120,  150,  0,   69,  4,    8, 0,    0,    0,  51, 3425,  RM,          IM},          // Succubus
    {26,  135,  175,  1,   72,  3,    9, 0,    0,    0,  56, 3924,  RL,          IL},          // SnowWitch
    {28,  150,  200,  2,   78,  4,    9, 0,    0,    0,  60, 4451,  RM|RF,       RM|IF},       // HellSpawn
    {30,  140,  225,  3,   81,  4,    9, 0,    0,    0,  65, 5006,  RM|RF|RL,    RM|RL|IF},    // SoulBurner
    {25,  70,   70,   0,   68,   4,   9, 0,    0,    0,  17, 3815,  RF,          IF},          // Counselor
    {27,  85,   85,   1,   73,   4,  10, 0,    0,    0,  22, 4348,  RL,          IL},          // Magistrate
    {29,  120,  120,  2,   77,   4,  10, 0,    0,    0,  27, 4910,  RM|RL,       RM|IL},       // Cabalist
    {30,  145,  145,  3,   79,   4,  10, 0,    0,    0,  29, 5202,  RM|RF|RL,    RM|RL|IF},    // Advocate
    {12,  1,    1,    0,   0,   1,   1,  0,    0,    0,  1,  0,     0,           0},           // Golem
    {30,  1666, 1666, 3,   220, 30,  60, 0,    0,    0,  70, 31666, RF|RL|IM|SP, RF|RL|IM|SP}, // DarkLord
    {30,  160,  160,  3,   89,   4,  10, 0,    0,    0,  59, 5889,  RF|RL|IM,    RL|IM|IF},    // ArchLitch
};
// clang-format on

constexpr MonsterTemplate MakeTemplate(MonsterKind kind)
{
    // Two steps: the kind picks its own two rows, and the family named in the first of them picks
    // the shared two. `MonsterKind::Ghoul` is 1, so it takes `Identities[1]` and `Strengths[1]`,
    // with levels 2 to 4 and 7 to 11 points of life. Its family is `Zombie`, which is 0, so the
    // 128 width and the blow on frame 8 come from `Looks[0]` and `Habits[0]`. `Count` is no kind
    // and lies past the end of the tables.
    const KindIdentity &identity = Identities[ToInt(kind)];
    const KindStrength &strength = Strengths[ToInt(kind)];
    const FamilyLook &look = Looks[ToInt(identity.family)];
    const FamilyHabits &habits = Habits[ToInt(identity.family)];
    // The fields are named in the order in which `MonsterTemplate` declares them, as C++ requires,
    // so a field moved there has to move here too. A field left out would compile and be zero. The
    // exception for the special sound of `SkeletonCaptain` is made here because its family row
    // speaks for all four captains. The list for `animDelays` goes by `MonsterAnimId`: standing
    // first, the special last, and 0 for the four between them.
    return {
        .family = identity.family,
        .width = look.width,
        .imageSize = look.imageSize,
        .graphicFormat = look.graphicFormat,
        .hasSpecialAnim = look.hasSpecialAnim,
        .soundFormat = look.soundFormat,
        .hasSpecialSound = look.hasSpecialSound || kind == MonsterKind::SkeletonCaptain,
        .hasTranslation = identity.translationFile != nullptr,
        .translationFile = identity.translationFile,
        .animFrameCounts = look.frameCounts,
        .animDelays = {look.standDelay, 0, 0, 0, 0, look.specialDelay},
        .name = identity.name,
        .minDungeonLevel = identity.minDungeonLevel,
        .maxDungeonLevel = identity.maxDungeonLevel,
        .monsterLevel = strength.level,
        .minHitPoints = strength.minHitPoints,
        .maxHitPoints = strength.maxHitPoints,
        .aiSlot = habits.ai,
        .flags = Flags<MonsterFlag>::FromBits(identity.flags),
        .intelligence = strength.intelligence,
        .toHit = strength.toHit,
        .attackFrame = habits.attackFrame,
        .minDamage = strength.minDamage,
        .maxDamage = strength.maxDamage,
        .toHit2 = strength.toHit2,
        .specialFrame = habits.specialFrame,
        .minDamage2 = strength.minDamage2,
        .maxDamage2 = strength.maxDamage2,
        .armourClass = strength.armourClass,
        .monsterClass = habits.monsterClass,
        .resistance = Flags<MonsterResistance>::FromBits(strength.resistance),
        .hellResistance = Flags<MonsterResistance>::FromBits(strength.hellResistance),
        .dropSpec = habits.dropSpec,
        .cursorShape = Flags<MonsterCursorShape>::FromBits(habits.cursorShape),
        .experience = strength.experience,
    };
}

// Builds a table by calling `make` once for each kind and storing the result under that kind, so
// its order cannot drift from the enumeration. The type of the elements follows from the function
// passed: `MakeTemplate` gives a table of templates and `IsAvailable` one of `bool`. Everything
// called here has to be `constexpr`, since both tables are worked out by the compiler.
template <class Value> constexpr EnumArray<MonsterKind, Value> ForEachKind(Value (*make)(MonsterKind))
{
    // The braces give each element a value before the loop starts; a constant may not hold
    // elements that were never set.
    EnumArray<MonsterKind, Value> table{};
    for (const MonsterKind kind : EnumValues<MonsterKind>())
        table[kind] = make(kind);
    return table;
}

// Puts the `available` column into the form that `ForEachKind` takes, a function from a kind to a
// value.
constexpr bool IsAvailable(MonsterKind kind)
{
    return Identities[ToInt(kind)].available;
}

} // namespace

// `constinit` makes it an error if the table can't be worked out at compile time. It is thus
// complete before any code runs, and initialisers in other source files may read it whatever their
// order. It also never changes, so monsters can hold pointers into it, as `Monster::templ` does,
// and whatever differs from one monster to the next is copied into the monster first.
constinit const EnumArray<MonsterKind, MonsterTemplate> monsterTemplates = ForEachKind(MakeTemplate);
// False bars a kind only from the random choice. Its template is built like the others, so the
// Butcher or a wyrm can still be created by its kind.
constinit const EnumArray<MonsterKind, bool> monsterAvailability = ForEachKind(IsAvailable);

// Goes by family and not by a list of kinds, so it covers all twelve kinds with an axe, a bow or a
// sword, and would take in a new kind of those families unasked. The Skeleton King and the Bone
// Demon are bony too, but have families of their own and give false.
bool IsSkeleton(MonsterKind kind)
{
    const MonsterFamily family = FamilyOf(kind);
    // A new family of skeletons that rise must be added here by hand. The bare names are those of
    // `MonsterFamily`.
    return family == AxeSkeleton || family == BowSkeleton || family == CaptainSkeleton;
}

} // namespace vrk
