/*
 * Holds the unique items as one constant table keyed by UniqueItemId, so a row's place is its
 * identity and must agree with the enum. The powers in a row are plain parameters until
 * ApplyItemPower carries them out on an item. Fixed, Looks and Casts build the common forms, and a
 * power is written out in braces when it needs no parameters or two different ones. A new row
 * belongs where its level falls among the rows of its link: with link 54, an item of level 4 gets
 * as far as The Bleeder, and one of level 5 reaches the Constricting Ring.
 */
#include "world/items/item_table.h"

namespace vrk {

namespace {

using enum ItemPowerId;
using Pic = ItemGraphic;

// Gives a power one certain amount by making both ends of its range equal. ApplyItemPower then has
// a span of 0, so the roll is 0 and the value is the amount: Fixed(Strength, 10) adds 10 to
// strengthBonus. Curses take a positive amount, because FieldPowers holds the minus sign:
// Fixed(ToHitCurse, 5) takes 5 off toHitPercent. SpellLevels is stored as it stands, so
// BloodSlayer writes its loss as -1. The unit depends on the power: Durability is a percentage, so
// 150 turns a maximum of 40 into 100, while SetDurability gives the number itself.
constexpr ItemPower Fixed(ItemPowerId power, int amount)
{
    // Both parameters are filled because some powers use the rolled value and others read param1
    // directly. For AttackSpeed, HitRecovery, StealMana and StealLife the amount is a grade and
    // must match a row of FlagPowers: Fixed(AttackSpeed, 2) sets FastAttack. Powers that store
    // param2 on its own, such as FireHit and SetDamage, are written out in the table, since this
    // would make their minimum and maximum equal. Real ranges are written out too: {PierceArmour,
    // 4, 12} on the Ring of Engagement can come out as any whole number from 4 to 12.
    return {power, amount, amount};
}

// Gives an item a picture of its own. The Graphic power overwrites item.graphic and touches no
// other field, while a row without Looks leaves the picture that the item already has. It is a
// power like the others and takes up an entry in the row's list: Harlequin Crest has five powers
// that change its numbers, and Looks is the sixth. A picture need not belong to one item, as
// BlackSword serves both Shadowhawk and Doombringer.
constexpr ItemPower Looks(ItemGraphic graphic)
{
    // The picture has to be in param1, because ApplySpecialPower casts that parameter back to
    // ItemGraphic and does not read the 0. The 0 still matters: ApplyItemPower subtracts the two
    // parameters and draws before it looks at which power it has, so another number here would
    // change what RandomBelow is asked for, and stored items count on the draws. The drawn value
    // has no say in the picture: Looks(Pic::Dirk) sets ItemGraphic::Dirk whatever the roll.
    return {Graphic, ToInt(graphic), 0};
}

// Puts a spell into a staff, fully charged. Casts(SpellId::Phasing, 48) sets the spell to Phasing
// and both charges and maxCharges to 48, replacing whatever spell and charges the item had. In
// this table each staff has one such entry, and no other kind of item does. It may stand anywhere
// in the row, as in Gleamsong, where it comes last, because no other power used on the staves
// touches the spell or the charges. ExtraCharges does touch them: it multiplies the charges, so it
// would have to be applied after this one.
constexpr ItemPower Casts(SpellId spell, int charges)
{
    // The two parameters are separate facts here, the spell in param1 and its charges in param2,
    // so they cannot be swapped. Fixed would not do either, as it would store the spell's number
    // as the charges. ApplyItemPower still treats them as the ends of a range and draws a value,
    // but the StaffSpell case reads the parameters themselves. The charges are therefore not
    // rolled: Immolator gets Inferno with 70 charges each time. The cast to SpellId in
    // ApplySpecialPower undoes ToInt.
    return {StaffSpell, ToInt(spell), charges};
}

} // namespace

// Of the rows that fit an item the last is chosen, so the levels of one link rise from row to row.
// name, link, level, value, powers
// clang-format off
const EnumArray<UniqueItemId, UniqueItemDef> uniqueTable = {{{
    // Quest rewards. Their powers are fixed, because they are first made without a seed.
    {"The Butcher's Cleaver",   17,  1,   3650, {Fixed(Strength, 10), {SetDamage, 4, 24}, Fixed(SetDurability, 10)}},
    {"The Undead Crown",        57,  1,  16650, {{RandomStealLife}, Fixed(SetArmour, 8), Looks(Pic::BoneCrown)}},
    {"Empyrean Band",           58,  1,   8500, {Fixed(Attributes, 3), Fixed(Light, 2), Fixed(LightningResist, 15), {AbsorbTraps}}},
    {"Optic Amulet",            59,  1,   9200, {Fixed(Light, 3), Fixed(ToHit, 12), Fixed(Magic, 6), Fixed(MagicResist, 20)}},
    {"Ring of Truth",           60,  1,   6800, {Fixed(Life, 12), Fixed(AllResist, 8), Fixed(ToHit, 5)}},
    {"Harlequin Crest",         61,  1,   4000, {Fixed(ReduceArmour, 3), Fixed(LessDamageTaken, 1), Fixed(Attributes, 2), Fixed(Life, 7), Fixed(Mana, 7), Looks(Pic::MotleyCap)}},
    {"Veil of Steel",           65,  1,  58000, {Fixed(AllResist, 35), Fixed(Armour, 75), Fixed(Vitality, 12), Fixed(LessDamageTaken, 2), Fixed(LightCurse, 2)}},
    {"Zuzezid's Valor",         64,  1,  24000, {Fixed(Vitality, 8), Fixed(Strength, 5), Fixed(HitRecovery, 2), Fixed(LessDamageTaken, 2)}},
    {"Vudiroze's Edge",         66,  1,  36000, {{FireHit, 3, 12}, Fixed(Damage, 45), Fixed(ToHit, 20), Fixed(AttackSpeed, 2), Fixed(Durability, 50)}},
    // A mace
    {"Lightforge",              23,  3,  14500, {Fixed(Light, 4), Fixed(Damage, 90), {FireHit, 2, 8}, {Indestructible}, Looks(Pic::ShiningMace)}},
    // Bows
    {"The Rift Bow",             1,  1,   1900, {{RandomArrowSpeed}, Fixed(DamageBonus, 2), Fixed(MagicResist, 10)}},
    {"The Needler",              1,  4,   7400, {Fixed(ToHit, 45), {SetDamage, 2, 3}, Fixed(AttackSpeed, 2), Fixed(PierceArmour, 8)}},
    {"The Celestial Bow",        3,  5,   5200, {{NoStrengthNeeded}, Fixed(Light, 3), Fixed(DamageBonus, 3), Looks(Pic::ShiningBow)}},
    {"Deadly Hunter",            2,  4,   6600, {{DemonBane}, Fixed(Dexterity, 6), Fixed(LightCurse, 1)}},
    {"Bow of the Dead",          4,  7,   8800, {Fixed(Damage, 70), {StopMonsterHealing}, Fixed(VitalityCurse, 6), Fixed(MagicResist, 25), Looks(Pic::BlackBow)}},
    {"The Blackoak Bow",         3,  9,   9600, {Fixed(Damage, 60), Fixed(Strength, 8), Fixed(Durability, 150), Fixed(DexterityCurse, 4), Looks(Pic::BlackBow)}},
    {"Flamedart",                2, 10,  13800, {{FireArrows, 3, 10}, Fixed(FireResist, 30), Fixed(ToHit, 15), Fixed(Light, 1)}},
    {"Fleshstinger",             5, 13,  21500, {Fixed(DamageBonus, 7), Fixed(PierceArmour, 14), Fixed(Dexterity, 10), Fixed(MoreDamageTaken, 1)}},
    {"Windforce",                6, 17,  44000, {{KnockBack}, Fixed(Damage, 130), Fixed(AttackSpeed, 2), Fixed(LightningResist, 20)}},
    {"Eaglehorn",                6, 24,  62000, {Fixed(ToHit, 60), Fixed(Damage, 110), Fixed(Dexterity, 22), Fixed(Light, 2), {Indestructible}, Looks(Pic::ShiningBow)}},
    // Swords
    {"Zurozuro's Dirk",          7,  1,   2400, {Fixed(AttackSpeed, 3), Fixed(Dexterity, 5), {AbsorbTraps}, Looks(Pic::Dirk)}},
    {"The Defender",             8,  2,   3300, {Fixed(SetArmour, 8), {FastBlock}, Fixed(Vitality, 4), Fixed(ToHitCurse, 5)}},
    {"Gryphons Claw",            9,  3,   3900, {Fixed(Damage, 65), {KnockBack}, Fixed(MagicCurse, 3)}},
    {"Black Razor",              7,  4,   5400, {Fixed(DamageBonus, 5), {StopMonsterHealing}, Fixed(SetDurability, 9), Looks(Pic::Razor)}},
    {"Gibbous Moon",            10,  4,   6900, {Fixed(StealMana, 3), Fixed(Mana, 18), Fixed(Damage, 30), Fixed(LightCurse, 2), Looks(Pic::MoonSabre)}},
    {"Ice Shank",               11,  6,   7800, {Fixed(FireResist, 45), Fixed(PierceArmour, 8), Fixed(Damage, 50), Fixed(DurabilityCurse, 40)}},
    {"The Executioner's Blade", 15, 12,  17500, {Fixed(Damage, 160), Fixed(ToHitCurse, 15), {StopMonsterHealing}, Fixed(LifeCurse, 8), Looks(Pic::HeadsmansSword)}},
    {"The Bonesaw",              9,  8,   9400, {{SetDamage, 1, 24}, Fixed(Strength, 8), Fixed(PierceArmour, 10), Fixed(DexterityCurse, 6)}},
    {"Shadowhawk",              13,  9,  19800, {Fixed(StealLife, 3), {Infravision}, Fixed(LightCurse, 4), Fixed(ToHit, 20), Looks(Pic::BlackSword)}},
    {"Wizardspike",              7, 12,  22500, {Fixed(Magic, 18), Fixed(Mana, 40), Fixed(SpellLevels, 1), Fixed(StrengthCurse, 5), Looks(Pic::Spike)}},
    {"Lightsabre",              12, 13,  21000, {{LightningHit, 2, 16}, Fixed(Light, 4), Fixed(LightningResist, 35), Fixed(ToHit, 25), Looks(Pic::ShiningSabre)}},
    {"The Falcon's Talon",      10, 15,  26500, {Fixed(AttackSpeed, 4), Fixed(Dexterity, 15), Fixed(ToHit, 30), Fixed(DamageBonus, 3)}},
    {"Inferno",                 13, 18,  38000, {{FireHit, 8, 24}, Fixed(FireResist, 60), Fixed(Light, 3), Fixed(ManaCurse, 15), Looks(Pic::FlameSword)}},
    {"Doombringer",             14, 20,  46000, {Fixed(Damage, 220), Fixed(StealLife, 5), {ZeroResist}, Fixed(LightCurse, 2), Looks(Pic::BlackSword)}},
    {"The Grizzly",             15, 23,  64000, {Fixed(Damage, 170), Fixed(Strength, 25), Fixed(Life, 30), {KnockBack}, Fixed(MagicCurse, 12)}},
    {"The Grandfather",         16, 27, 119800, {{OneHanded}, Fixed(Attributes, 5), Fixed(ToHit, 20), Fixed(Damage, 70), Fixed(Life, 20), Looks(Pic::AncestralSword)}},
    // Axes
    {"The Mangler",             18,  1,   2600, {Fixed(Damage, 100), Fixed(ToHitCurse, 12), {StopMonsterHealing}}},
    {"Sharp Beak",              18,  4,   4400, {Fixed(PierceArmour, 10), Fixed(ToHit, 20), Fixed(Life, 10), Looks(Pic::BeakedAxe)}},
    {"BloodSlayer",             19,  3,   2500, {Fixed(Damage, 100), Fixed(DemonBane, 50), Fixed(AttributesCurse, 5), Fixed(SpellLevels, -1), Looks(Pic::BloodAxe)}},
    {"The Celestial Axe",       20,  6,  11200, {{NoStrengthNeeded}, Fixed(Light, 3), Fixed(ToHit, 20), Fixed(MagicResist, 25), Looks(Pic::ShiningAxe)}},
    {"Wicked Axe",              19,  8,  15500, {Fixed(StealLife, 5), Fixed(Damage, 55), Fixed(MoreDamageTaken, 2), Looks(Pic::BeakedAxe)}},
    {"Stonecleaver",            21, 10,  23000, {Fixed(PierceArmour, 24), Fixed(Damage, 80), {Indestructible}, Fixed(LightningResist, 20)}},
    {"Rurozodo's Hatchet",      18, 13,  24500, {Fixed(SpellLevels, 1), Fixed(Magic, 12), Fixed(MagicResist, 50), Fixed(DamageBonus, 6)}},
    {"Hellslayer",              22, 17,  41000, {{DemonBane}, Fixed(Damage, 90), Fixed(FireResist, 40), Fixed(Vitality, 10), Looks(Pic::HellAxe)}},
    {"Devazerizadaz's Reaver",  22, 25,  72000, {Fixed(Damage, 210), {FireHit, 5, 20}, Fixed(StealLife, 5), {DrainLife}, Fixed(Attributes, 6), Looks(Pic::HellAxe)}},
    // Maces
    {"Crackrust",               23,  6,   8600, {Fixed(Damage, 75), Fixed(PierceArmour, 12), {Thorns, 1, 3}, Fixed(SetDurability, 20)}},
    {"Hammer of Zuzad",         28, 11,  18500, {Fixed(Damage, 85), Fixed(Strength, 12), {Indestructible}, Looks(Pic::RuneHammer)}},
    {"Zazeru's Cudgel",         26,  1,   2900, {{DemonBane}, Fixed(ToHit, 10), Fixed(MagicCurse, 4)}},
    {"The Celestial Star",      27,  9,  12800, {{NoStrengthNeeded}, Fixed(DamageBonus, 5), Fixed(Light, 3), Fixed(FireResist, 20), Looks(Pic::StarFlail)}},
    {"Radidod's Star",          24,  5,   7200, {Fixed(AttackSpeed, 2), Fixed(Damage, 55), Fixed(HitRecovery, 1), Fixed(ToHit, 10)}},
    {"Gnarled Root",            26,  9,  11800, {Fixed(Damage, 140), Fixed(Vitality, 12), {Thorns, 1, 3}, Fixed(DexterityCurse, 8), Looks(Pic::RootClub)}},
    {"The Cranium Basher",      28, 16,  37000, {Fixed(DamageBonus, 18), {KnockBack}, Fixed(Strength, 15), {NoMana}, Fixed(MagicCurse, 20)}},
    {"Wendrake's Hammer",       25, 15,  43000, {{LightningHit, 4, 32}, Fixed(LightningResist, 60), Fixed(ToHit, 25), Fixed(Life, 20), Looks(Pic::RuneHammer)}},
    {"Dreamflange",             23, 24,  58000, {Fixed(SpellLevels, 1), Fixed(Magic, 25), Fixed(StealMana, 5), Fixed(Mana, 45), Fixed(MagicResist, 40)}},
    // Staves
    {"Staff of Shadows",        29,  3,   3600, {Casts(SpellId::Phasing, 48), {Infravision}, Fixed(LightCurse, 3), Fixed(Dexterity, 5)}},
    {"Immolator",               29,  7,   7900, {Casts(SpellId::Inferno, 70), {FireHit, 2, 7}, Fixed(FireResist, 25), Fixed(VitalityCurse, 4)}},
    {"Storm Spire",             31,  8,  12400, {Casts(SpellId::Lightning, 64), Fixed(LightningResist, 45), {LightningHit, 1, 9}, Fixed(StrengthCurse, 5)}},
    {"Gleamsong",               30,  8,   6520, {Fixed(Mana, 25), Fixed(StrengthCurse, 3), Fixed(VitalityCurse, 3), Casts(SpellId::Phasing, 76)}},
    {"Thundercall",             31, 14,  26000, {Casts(SpellId::ChainLightning, 45), {KnockBack}, Fixed(Magic, 10), Fixed(Light, 2)}},
    {"The Protector",           32, 13,  23500, {Casts(SpellId::ManaShield, 14), Fixed(SetArmour, 30), Fixed(LessDamageTaken, 3), Fixed(Vitality, 8)}},
    {"Orv's Puzzler",           32, 18,  36500, {Casts(SpellId::Teleport, 40), Fixed(Magic, 20), Fixed(AllResist, 18), Fixed(LifeCurse, 20)}},
    {"Mindcry",                 33, 20,  52000, {Casts(SpellId::StoneCurse, 36), Fixed(SpellLevels, 1), Fixed(Magic, 15), Fixed(Mana, 50)}},
    {"Rod of Zedo",             33, 25,  84000, {Casts(SpellId::Golem, 50), Fixed(SpellLevels, 2), Fixed(Attributes, 6), Fixed(Damage, 80)}},
    // Helms
    {"Helm of Sprits",          35,  5,   6400, {Fixed(StealMana, 3), Fixed(MagicResist, 20), Looks(Pic::SpiritHelm)}},
    {"Thinking Cap",            34,  6,  13500, {Fixed(SpellLevels, 1), Fixed(Magic, 8), Fixed(Mana, 20), Fixed(SetDurability, 8), Looks(Pic::ScholarsCap)}},
    {"OverLord's Helm",         35, 12,  17000, {Fixed(Strength, 18), Fixed(Vitality, 10), Fixed(Armour, 60), Fixed(MagicCurse, 15), Looks(Pic::BronzeHelm)}},
    {"Fool's Crest",            34, 13,  12500, {Fixed(Life, 70), Fixed(AttributesCurse, 3), Fixed(MoreDamageTaken, 2), {Thorns, 1, 3}, Looks(Pic::MotleyCap)}},
    {"Gotterdamerung",          37, 21,  56000, {Fixed(SetArmour, 48), Fixed(Attributes, 14), Fixed(LessDamageTaken, 3), {ZeroResist}, Fixed(LightCurse, 3), Looks(Pic::BlackHelm)}},
    {"Royal Circlet",           36, 25,  54000, {Fixed(Attributes, 9), Fixed(Mana, 45), Fixed(AllResist, 15), Fixed(SetArmour, 24), Fixed(Light, 2), Looks(Pic::Circlet)}},
    // Body armour
    {"Torn Flesh of Souls",     40,  2,   4200, {Fixed(SetArmour, 11), Fixed(Life, 16), Fixed(MagicResist, 15), Fixed(LightCurse, 1), Looks(Pic::FlayedHide)}},
    {"The Gladiator's Bane",    44,  8,   7600, {Fixed(SetArmour, 26), {Thorns, 1, 3}, Fixed(HitRecovery, 2), Fixed(MagicCurse, 6)}},
    {"The Rainbow Cloak",       41,  3,   6200, {Fixed(SetArmour, 9), Fixed(AllResist, 14), Fixed(Light, 1), Looks(Pic::RainbowCloak)}},
    {"Leather of Aut",          43,  5,   7900, {Fixed(SetArmour, 17), Fixed(Dexterity, 9), {AbsorbTraps}, Fixed(Durability, 120)}},
    {"Wisdom's Wrap",           42,  6,   8800, {Fixed(SetArmour, 13), Fixed(Magic, 9), Fixed(Mana, 24), Fixed(MagicResist, 20)}},
    {"Sparking Mail",           45, 11,  16800, {Fixed(SetArmour, 33), {LightningHit, 1, 8}, Fixed(LightningResist, 35), Fixed(Light, 2), Looks(Pic::SparkingMail)}},
    {"Scavenger Carapace",      46, 14,  19500, {Fixed(SetArmour, 20), Fixed(LessDamageTaken, 8), Fixed(FireResist, 25), Fixed(DexterityCurse, 6)}},
    {"Nightscape",              39, 16,  22000, {Fixed(SetArmour, 24), {Infravision}, Fixed(LightCurse, 4), Fixed(AllResist, 22), Fixed(HitRecovery, 2), Looks(Pic::NightCape)}},
    {"Orv's Light Plate",       47, 19,  68000, {{NoStrengthNeeded}, Fixed(SetArmour, 48), Fixed(SpellLevels, 1), Fixed(Mana, 35), Fixed(Magic, 8)}},
    {"Demonspike Coat",         48, 25, 251175, {Fixed(SetArmour, 100), Fixed(LessDamageTaken, 6), Fixed(Strength, 10), {Indestructible}, Fixed(FireResist, 50)}},
    // Shields
    {"The Deflector",           49,  1,   2300, {Fixed(SetArmour, 6), {FastBlock}, Fixed(DamageCurse, 10)}},
    {"Split Skull Shield",      50,  4,   3800, {Fixed(SetArmour, 10), {Thorns, 1, 3}, Fixed(Life, 12), Fixed(SetDurability, 18), Looks(Pic::SkullShield)}},
    {"Dragon's Breach",         52, 12,  17500, {Fixed(SetArmour, 21), Fixed(FireResist, 55), Fixed(Strength, 6), Looks(Pic::DragonShield)}},
    {"Blackoak Shield",         51,  8,   8200, {Fixed(SetArmour, 17), Fixed(Vitality, 8), Fixed(Durability, 200), Fixed(LightningResist, 15), Looks(Pic::OakShield)}},
    {"Holy Defender",           52, 17,  29000, {Fixed(SetArmour, 23), {FastBlock}, Fixed(LessDamageTaken, 3), Fixed(AllResist, 15), Fixed(Light, 2), Looks(Pic::HolyShield)}},
    {"Stormshield",             53, 24,  61000, {Fixed(SetArmour, 38), Fixed(LightningResist, 60), {FastBlock}, {Indestructible}, {LightningHit, 1, 12}, Looks(Pic::StormShield)}},
    // Rings
    {"Bramble",                 54,  1,   3400, {{Thorns, 1, 3}, Fixed(DamageBonus, 2), Fixed(LifeCurse, 4), Looks(Pic::ThornRing)}},
    {"Ring of Vudav",           54,  3,   6400, {Fixed(Magic, 12), Fixed(MagicResist, 20), Fixed(StrengthCurse, 4), Looks(Pic::SignetRing)}},
    {"The Bleeder",             54,  4,   9800, {Fixed(Mana, 40), Fixed(LifeCurse, 12), {StopMonsterHealing}, Looks(Pic::BloodRing)}},
    {"Constricting Ring",       54,  5,  62000, {Fixed(AllResist, 75), {DrainLife}, Looks(Pic::SerpentRing)}},
    {"Ring of Engagement",      54, 11,  12476, {{LessDamageTaken, 1, 2}, {Thorns, 1, 3}, Fixed(SetArmour, 5), {PierceArmour, 4, 12}, Looks(Pic::PledgeRing)}},
}}};
// clang-format on

} // namespace vrk
