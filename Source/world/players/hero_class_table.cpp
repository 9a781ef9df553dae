/*
 * Holds the fixed numbers of the hero classes that the attribute and experience code looks up;
 * rows follow the order of HeroClass and attribute columns that of Attribute, so reordering either
 * enum means reordering these tables.
 */
#include "world/players/hero_class.h"

namespace vrk {

// clang-format off
const EnumArray<HeroClass, AttributeValues> classMaxStats = {
    //              strength magic dexterity vitality
    AttributeValues{     250,   50,       60,     100}, // Warrior
    AttributeValues{      55,   70,      250,      80}, // Rogue
    AttributeValues{      45,  250,       85,      80}, // Sorcerer
};

const EnumArray<HeroClass, AttributeValues> classStartStats = {
    AttributeValues{      30,   10,       20,      25},
    AttributeValues{      20,   15,       30,      20},
    AttributeValues{      15,   35,       15,      20},
};

// In 64ths, so a Warrior starts with 4480 / 64 = 70 life and 640 / 64 = 10 mana.
const EnumArray<HeroClass, ClassStartValues> classStartValues = {
    //               block  life  mana
    ClassStartValues{   30, 4480,  640},
    ClassStartValues{   20, 2880, 1440},
    ClassStartValues{   10, 1920, 4480},
};

// Entry 0 only fills the place of a level that doesn't exist, so a character level can be the
// index: leaving level 1 takes 2000, leaving level 10 takes 83419. The values must keep rising.
const std::array<int32_t, MaxCharLevel + 1> experienceTable = {
             0,       2000,      4620,      8040,     12489,     18258,     25712,     35309,      47622,      63364,
         83419,     108879,    141086,    181683,    231075,    313656,    424067,    571190,     766569,    1025154,
       1366227,    1814568,   2401895,   3168651,   4166200,   5459523,   7130496,   9281874,   12042092,   15571031,
      20066900,   25774405,  32994399,  42095202,  53525811,  67831218,  85670061, 107834823,  135274799,  169122009,
     210720231,  261657253, 323800420, 399335440, 490808349, 601170414, 733825617, 892680222, 1082908612, 1310707109,
    1583495809,
};
// clang-format on

} // namespace vrk
