/*
 * Holds the table of base items, built at compile time from small functions that each return a
 * whole row. Plain sets the common fields; Consumable and Gear start from it, and Scroll, Coins,
 * Weapon, Armour and Jewel start from those two. Given, UniqueOnly, QuestItem, Linked and Charged
 * adjust a row that is already built, and where two steps set the same field the outer one wins.
 * Rows belong to ItemBase values by position alone, so inserting or moving one shifts the meaning
 * of those after it. IsValidBase tells whether a value has a real row.
 */
#include "world/items/item_table.h"

namespace vrk {

namespace {

using Pic = ItemGraphic;
using Use = ItemUseId;
using Spell = SpellId;
using enum ItemKind;

// What a hero needs to use the item. Trailing values may be left out and are then 0: {18} asks for
// strength alone, {0, 20} for magic, and {20, 0, 24} for 20 strength and 24 dexterity. The order
// of the fields is therefore part of how the table is written. A constant above 255 does not
// compile inside the braces.
struct Needs {
    uint8_t strength = 0;
    uint8_t magic = 0;
    uint8_t dexterity = 0;
};

// Keeps a position in the table occupied where ItemBase has no item, so that the rows after it
// stay in step. It has no name, which is how IsValidBase recognises it.
constexpr BaseItemDef Unused = {};

// The root of all the other builders. What it sets is a default that they overwrite: an item of no
// particular kind that cannot be worn and has an ordinary chance to drop.
constexpr BaseItemDef Plain(const char *name, ItemGraphic graphic, int level, int value, ItemUseId use)
{
    // Starts from an empty row, so fields that no builder mentions, such as the short name, the
    // unique link and the durability of a potion, keep their default.
    BaseItemDef row = {};
    // The usual weight. Weapon raises it to 2 for bows, and Given lowers it to 0 to keep a row out
    // of random drops.
    row.dropWeight = 1;
    row.category = ItemCategory::Misc;
    // Gear does not change this, so Weapon, Armour and Jewel must each choose a slot; a new
    // builder for wearable things has to do the same.
    row.equipSlot = EquipSlotKind::NotWearable;
    row.graphic = graphic;
    // This is the kind, brought in by the using declaration above. The category has a value of the
    // same name and must be written out in full.
    row.kind = Misc;
    row.name = name;
    row.minLevel = level;
    row.useId = use;
    row.value = value;
    return row;
}

// For things that are used up or carried in quantity. Scrolls, books and gold are built through it
// too, and so carry the belt flag as well; the elixirs made directly with Plain do not.
constexpr BaseItemDef Consumable(const char *name, ItemGraphic graphic, int level, int value, ItemUseId use)
{
    BaseItemDef row = Plain(name, graphic, level, value, use);
    row.beltable = true;
    return row;
}

// The use tells the two sorts of scroll apart: TargetedScroll for a spell that has to be aimed,
// Scroll for one that works at once. Three numbers stand in a row, so mind their order: 5, 380, 21
// for Flash means level 5, a value of 380 and 21 magic needed.
constexpr BaseItemDef Scroll(const char *name, SpellId spell, int level, int value, uint8_t minMagic, ItemUseId use)
{
    // All scrolls share one picture, so the caller passes none.
    BaseItemDef row = Consumable(name, Pic::Scroll, level, value, use);
    row.spell = spell;
    row.minMagic = minMagic;
    return row;
}

// The row itself is worth 0. It keeps the ordinary drop weight of 1, while the category and the
// kind set it apart from other consumables.
constexpr BaseItemDef Coins()
{
    BaseItemDef row = Consumable("Gold", Pic::GoldCoin, 1, 0, Use::None);
    row.category = ItemCategory::Gold;
    row.kind = Gold;
    return row;
}

// The part that weapons, armour and jewellery have in common. It leaves the slot at NotWearable
// and the category at Misc, so it does not make a complete row by itself.
constexpr BaseItemDef Gear(const char *name, const char *shortName, ItemGraphic graphic, ItemKind kind, uint8_t link,
                           int level, int durability, Needs needs, int value)
{
    BaseItemDef row = Plain(name, graphic, level, value, Use::None);
    // Used in place of the full name when an item with affixes would get too wide a name, so it
    // should still make sense behind a prefix: "Studded Leather Armor" becomes "Armor".
    row.shortName = shortName;
    row.kind = kind;
    // Several bases may carry the same number: Helm and Full Helm both have 35, and the three
    // rings that drop all have 54. Renumbering one row alone takes it out of its group.
    row.uniqueLink = link;
    row.durability = durability;
    row.minStrength = needs.strength;
    row.minMagic = needs.magic;
    row.minDexterity = needs.dexterity;
    return row;
}

// Hands and link are neighbouring small numbers that the compiler cannot tell apart. In the row of
// the Claymore, 1, 11, 5, 34 reads as one hand, link 11, level 5 and durability 34.
constexpr BaseItemDef Weapon(const char *name, const char *shortName, ItemGraphic graphic, ItemKind kind, int hands,
                             uint8_t link, int level, int durability, ItemRange damage, Needs needs, int value)
{
    BaseItemDef row = Gear(name, shortName, graphic, kind, link, level, durability, needs, value);
    // Gives each bow twice the weight of any other weapon. Given sets the weight again afterwards,
    // so the Short Bow that is handed out still ends up at 0.
    row.dropWeight = kind == Bow ? 2 : 1;
    row.category = ItemCategory::Weapon;
    // Any number other than 1 means both hands.
    row.equipSlot = hands == 1 ? EquipSlotKind::OneHand : EquipSlotKind::TwoHands;
    row.minDamage = damage.min;
    row.maxDamage = damage.max;
    // Every staff gets this use, whether or not it holds a spell, because the spell is rolled
    // later and belongs to the single item, not to its base. The exception is a row wrapped in
    // Charged, which names its spell here.
    row.useId = kind == Staff ? Use::Staff : Use::None;
    return row;
}

// Covers helmets and shields as well as body armour. The kind alone decides the slot, so there is
// no parameter for it.
constexpr BaseItemDef Armour(const char *name, const char *shortName, ItemGraphic graphic, ItemKind kind, uint8_t link,
                             int level, int durability, ItemRange armour, Needs needs, int value)
{
    BaseItemDef row = Gear(name, shortName, graphic, kind, link, level, durability, needs, value);
    row.category = ItemCategory::Armour;
    // A shield takes a hand, just like a one-handed weapon. LightArmour, Mail and Plate all end in
    // the last branch, and so would any other kind passed in by mistake.
    row.equipSlot = kind == Helm ? EquipSlotKind::Head : kind == Shield ? EquipSlotKind::OneHand : EquipSlotKind::Body;
    // Equal ends leave nothing to chance: {15, 15} on The Undead Crown is always 15, while the
    // Cap's {1, 3} leaves room for a roll.
    row.minArmour = armour.min;
    row.maxArmour = armour.max;
    return row;
}

// Jewellery has neither durability nor needs, and its category stays Misc, unlike that of weapons
// and armour. Code that looks for wearable things should therefore go by the slot.
constexpr BaseItemDef Jewel(const char *name, ItemGraphic graphic, ItemKind kind, uint8_t link, int level, int value)
{
    // The name is passed twice because "Ring" and "Amulet" are already as short as they can be.
    BaseItemDef row = Gear(name, name, graphic, kind, link, level, 0, {}, value);
    // Whatever is not a ring is treated as an amulet, here and for the use below.
    row.equipSlot = kind == Ring ? EquipSlotKind::Ring : EquipSlotKind::Amulet;
    row.useId = kind == Ring ? Use::Ring : Use::Amulet;
    return row;
}

// Handed out by name, never at random.
constexpr BaseItemDef Given(BaseItemDef row)
{
    // Overwrites the weight that Plain or Weapon has set, which is why Given must wrap the
    // finished row and cannot be applied before the builder.
    row.dropWeight = 0;
    // With no short name, ShortNameOf in the affix code falls back on the full one, so a row that
    // is handed out is never shortened.
    row.shortName = nullptr;
    return row;
}

// For a base that exists just to carry one particular unique item. The numbers in its row, such as
// armour 16 and durability 72 for the Veil of Steel, still describe the base. The flags are
// optional, and The Undead Crown is the one row that passes any.
constexpr BaseItemDef UniqueOnly(BaseItemDef row, Flags<ItemSpecialFlag> flags = {})
{
    // Replaces the use that the inner builder chose: the Ring of Truth comes out of Jewel with
    // Use::Ring and ends up with UniqueOnly.
    row.useId = Use::UniqueOnly;
    row.specialFlags = flags;
    return Given(row);
}

// Level and value are both 0, and Given takes the row out of random drops, so such an item appears
// only where a quest places it.
constexpr BaseItemDef QuestItem(const char *name, ItemGraphic graphic, ItemUseId use = Use::None)
{
    BaseItemDef row = Given(Plain(name, graphic, 0, 0, use));
    row.category = ItemCategory::Quest;
    // The star map is the one quest item that goes on the belt. The flag follows from the use, so
    // another item given Use::StarMap would get it too.
    row.beltable = use == Use::StarMap;
    return row;
}

// Adds a link to rows whose builder has no parameter for one, such as the Golden Elixir with 63
// and the Map of the Stars with 62. Around a weapon or a piece of armour it would replace the link
// given there.
constexpr BaseItemDef Linked(uint8_t link, BaseItemDef row)
{
    row.uniqueLink = link;
    return row;
}

// Ties a spell to a base that does not get one from its builder. It sets neither the charges nor
// the price: the Short Staff of Charged Bolt states its own value of 520, against 30 for the plain
// Short Staff.
constexpr BaseItemDef Charged(SpellId spell, BaseItemDef row)
{
    row.spell = spell;
    return row;
}

} // namespace

// Weapon:     name, short name, picture, kind, hands, unique link, level, durability, damage, needs, value
// Armour:     name, short name, picture, kind, unique link, level, durability, armour, needs, value
// Jewel:      name, picture, kind, unique link, level, value
// Consumable: name, picture, level, value, use
// Scroll:     name, spell, level, value, magic needed, use
// clang-format off
constexpr EnumArray<ItemBase, BaseItemDef> baseItemTable = {{
    Coins(),
    Given(Weapon("Short Sword", "", Pic::ShortSword, Sword, 1, 0, 2, 20, {2, 6}, {18}, 50)),
    Given(Armour("Buckler", "", Pic::Buckler, Shield, 0, 2, 18, {3, 3}, {}, 25)),
    Given(Weapon("Club", "", Pic::Club, Mace, 1, 0, 1, 22, {2, 5}, {}, 25)),
    Given(Weapon("Short Bow", "", Pic::ShortBow, Bow, 2, 0, 1, 30, {1, 4}, {}, 100)),
    Given(Charged(Spell::ChargedBolt, Weapon("Short Staff of Charged Bolt", "", Pic::ShortStaff, Staff, 2, 0, 1, 25, {2, 4}, {0, 20}, 520))),
    UniqueOnly(Weapon("Cleaver", "", Pic::Cleaver, Axe, 2, 17, 10, 10, {4, 24}, {}, 2000)),
    UniqueOnly(Armour("The Undead Crown", "", Pic::TarnishedCrown, Helm, 57, 0, 50, {15, 15}, {}, 10000), ItemSpecialFlag::RandomStealLife),
    UniqueOnly(Jewel("Empyrean Band", Pic::StarRing, Ring, 58, 0, 4000)),
    QuestItem("Magic Rock", Pic::MagicRock),
    UniqueOnly(Jewel("Optic Amulet", Pic::EyeAmulet, Amulet, 59, 0, 4500)),
    UniqueOnly(Jewel("Ring of Truth", Pic::TruthRing, Ring, 60, 0, 2500)),
    QuestItem("Tavern Sign", Pic::TavernSign),
    UniqueOnly(Armour("Harlequin Crest", "", Pic::MotleyCap, Helm, 61, 0, 24, {4, 4}, {}, 900)),
    UniqueOnly(Armour("Veil of Steel", "", Pic::VeiledHelm, Helm, 65, 0, 72, {16, 16}, {}, 9000)),
    Given(Linked(63, Plain("Golden Elixir", Pic::GoldenElixir, 15, 0, Use::None))),
    QuestItem("Anvil of Fury", Pic::Anvil),
    QuestItem("Black Mushroom", Pic::BlackMushroom),
    QuestItem("Brain", Pic::Brain),
    QuestItem("Fungal Tome", Pic::FungalTome),
    Given(Plain("Spectral Elixir", Pic::SpectralElixir, 15, 0, Use::SpectralElixir)),
    QuestItem("Blood Stone", Pic::BloodStone),
    Linked(62, QuestItem("Map of the Stars", Pic::StarMap, Use::StarMap)),
    QuestItem("Heart", Pic::SorcererEar, Use::Ear),
    Given(Consumable("Potion of Healing", Pic::HealingPotion, 0, 50, Use::Healing)),
    Given(Consumable("Potion of Mana", Pic::ManaPotion, 0, 50, Use::Mana)),
    Given(Scroll("Scroll of Identify", Spell::Identify, 1, 120, 0, Use::Scroll)),
    Given(Scroll("Scroll of Town Portal", Spell::TownPortal, 4, 200, 0, Use::Scroll)),
    UniqueOnly(Armour("Zuzezid's Valor", "", Pic::HerosMail, Mail, 64, 0, 56, {22, 22}, {}, 3000)),
    Given(Consumable("Potion of Full Healing", Pic::FullHealingPotion, 1, 140, Use::FullHealing)),
    Given(Consumable("Potion of Full Mana", Pic::FullManaPotion, 1, 140, Use::FullMana)),
    UniqueOnly(Weapon("Vudiroze's Edge", "", Pic::SmithsSword, Sword, 1, 66, 0, 64, {6, 14}, {38}, 2400)),
    UniqueOnly(Weapon("Lightforge", "", Pic::ShiningMace, Mace, 1, 67, 0, 36, {2, 7}, {15}, 180)),
    QuestItem("Staff of Rodivur", Pic::BishopsStaff),
    Given(Scroll("Scroll of Resurrect", Spell::Resurrect, 1, 250, 0, Use::TargetedScroll)),
    Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused,

    Armour("Cap",                   "Cap",    Pic::Cap,                 Helm,         0,  1, 15, {1, 3},   {},     15),
    Armour("Skull Cap",             "Cap",    Pic::SkullCap,            Helm,        34,  3, 22, {2, 5},   {},     45),
    Armour("Helm",                  "Helm",   Pic::Helm,                Helm,        35,  7, 32, {4, 7},   {22},  130),
    Armour("Full Helm",             "Helm",   Pic::FullHelm,            Helm,        35, 11, 42, {6, 9},   {34},  280),
    Armour("Crown",                 "Crown",  Pic::Crown,               Helm,        36, 15, 44, {8, 11},  {},    520),
    Armour("Great Helm",            "Helm",   Pic::GreatHelm,           Helm,        37, 19, 64, {11, 16}, {52},  860),
    Armour("Cape",                  "Cape",   Pic::Cape,                LightArmour, 39,  1, 14, {1, 4},   {},     12),
    Armour("Rags",                  "Rags",   Pic::Rags,                LightArmour, 40,  1,  9, {2, 5},   {},     14),
    Armour("Cloak",                 "Cloak",  Pic::Cloak,               LightArmour, 41,  2, 20, {3, 6},   {},     45),
    Armour("Robe",                  "Robe",   Pic::Robe,                LightArmour, 42,  3, 22, {5, 8},   {},     90),
    Armour("Quilted Armor",         "Armor",  Pic::QuiltedArmor,        LightArmour, 43,  4, 28, {7, 11},  {},    180),
    Armour("Leather Armor",         "Armor",  Pic::LeatherArmor,        LightArmour, 43,  5, 34, {9, 13},  {},    290),
    Armour("Hard Leather Armor",    "Armor",  Pic::HardLeatherArmor,    LightArmour, 44,  7, 40, {12, 16}, {18},  460),
    Armour("Studded Leather Armor", "Armor",  Pic::StuddedLeatherArmor, LightArmour, 44,  9, 46, {14, 19}, {22},  680),
    Armour("Ring Mail",             "Mail",   Pic::RingMail,            Mail,        45, 10, 52, {17, 22}, {27},  960),
    Armour("Chain Mail",            "Mail",   Pic::ChainMail,           Mail,        45, 12, 56, {20, 26}, {32}, 1320),
    Armour("Scale Mail",            "Mail",   Pic::ScaleMail,           Mail,        46, 14, 62, {24, 30}, {37}, 1800),
    Armour("Breast Plate",          "Plate",  Pic::BreastPlate,         Plate,       47, 16, 70, {27, 34}, {43}, 2400),
    Armour("Splint Mail",           "Mail",   Pic::SplintMail,          Mail,        46, 17, 68, {32, 39}, {47}, 3000),
    Armour("Plate Mail",            "Plate",  Pic::PlateMail,           Plate,       47, 19, 76, {38, 47}, {58}, 3800),
    Armour("Field Plate",           "Plate",  Pic::FieldPlate,          Plate,       47, 21, 82, {45, 54}, {68}, 4700),
    Armour("Gothic Plate",          "Plate",  Pic::GothicPlate,         Plate,       48, 23, 86, {52, 64}, {78}, 5600),
    Armour("Full Plate Mail",       "Plate",  Pic::FullPlate,           Plate,       48, 25, 90, {60, 75}, {90}, 6500),
    Armour("Buckler",               "Shield", Pic::Buckler,             Shield,      49,  1, 18, {2, 4},   {},     35),
    Armour("Small Shield",          "Shield", Pic::SmallShield,         Shield,      50,  4, 26, {4, 7},   {20},  110),
    Armour("Large Shield",          "Shield", Pic::LargeShield,         Shield,      51,  8, 36, {6, 11},  {36},  290),
    Armour("Kite Shield",           "Shield", Pic::KiteShield,          Shield,      52, 13, 46, {9, 14},  {48},  620),
    Armour("Tower Shield",          "Shield", Pic::TowerShield,         Shield,      53, 18, 58, {13, 18}, {62}, 1150),
    Armour("Gothic Shield",         "Shield", Pic::GothicShield,        Shield,      53, 22, 70, {16, 22}, {76}, 1950),

    Consumable("Potion of Healing",           Pic::HealingPotion,           1,   50, Use::Healing),
    Consumable("Potion of Full Healing",      Pic::FullHealingPotion,       2,  140, Use::FullHealing),
    Consumable("Potion of Mana",              Pic::ManaPotion,              1,   50, Use::Mana),
    Consumable("Potion of Full Mana",         Pic::FullManaPotion,          2,  140, Use::FullMana),
    Consumable("Potion of Rejuvenation",      Pic::RejuvenationPotion,      4,  130, Use::Rejuvenation),
    Consumable("Potion of Full Rejuvenation", Pic::FullRejuvenationPotion,  8,  450, Use::FullRejuvenation),
    Consumable("Elixir of Strength",          Pic::StrengthElixir,         15, 5000, Use::StrengthElixir),
    Consumable("Elixir of Magic",             Pic::MagicElixir,            15, 5000, Use::MagicElixir),
    Consumable("Elixir of Dexterity",         Pic::DexterityElixir,        15, 5000, Use::DexterityElixir),
    Consumable("Elixir of Vitality",          Pic::VitalityElixir,         16, 5500, Use::VitalityElixir),
    Scroll("Scroll of Healing",         Spell::Healing,         1,  60,  0, Use::Scroll),
    Scroll("Scroll of Lightning",       Spell::Lightning,       3, 130,  0, Use::TargetedScroll),
    Scroll("Scroll of Identify",        Spell::Identify,        1, 120,  0, Use::Scroll),
    Scroll("Scroll of Resurrect",       Spell::Resurrect,       1, 250,  0, Use::TargetedScroll),
    Scroll("Scroll of Fire Wall",       Spell::FireWall,        4, 320, 17, Use::TargetedScroll),
    Scroll("Scroll of Inferno",         Spell::Inferno,         2,  90, 19, Use::TargetedScroll),
    Scroll("Scroll of Town Portal",     Spell::TownPortal,      4, 200,  0, Use::Scroll),
    Scroll("Scroll of Flash",           Spell::Flash,           5, 380, 21, Use::Scroll),
    Scroll("Scroll of Infravision",     Spell::Infravision,     6, 420, 24, Use::Scroll),
    Scroll("Scroll of Phasing",         Spell::Phasing,         7, 180, 26, Use::Scroll),
    Scroll("Scroll of Mana Shield",     Spell::ManaShield,      8, 900,  0, Use::Scroll),
    Scroll("Scroll of Flame Wave",      Spell::FlameWave,       9, 540, 32, Use::TargetedScroll),
    Scroll("Scroll of Fireball",        Spell::Fireball,        9, 280, 34, Use::TargetedScroll),
    Scroll("Scroll of Stone Curse",     Spell::StoneCurse,     10, 680, 36, Use::TargetedScroll),
    Scroll("Scroll of Chain Lightning", Spell::ChainLightning, 11, 640, 40, Use::Scroll),
    Scroll("Scroll of Guardian",        Spell::Guardian,       12, 820, 44, Use::TargetedScroll),
    Given(Plain("Non Item", Pic::Scroll, 0, 0, Use::None)),
    Scroll("Scroll of Nova",            Spell::Nova,           15, 1100, 55, Use::Scroll),
    Scroll("Scroll of Golem",           Spell::Golem,          13, 960,  50, Use::Scroll),
    Given(Scroll("Scroll of None", Spell::Empty, 99, 1000, 61, Use::TargetedScroll)),
    Scroll("Scroll of Teleport",        Spell::Teleport,       16, 1050, 72, Use::TargetedScroll),
    Scroll("Scroll of Apocalypse",      Spell::Apocalypse,     21, 2400, 117, Use::Scroll),
    Consumable("Book of ", Pic::LightningBook,  2, 0, Use::Book),
    Consumable("Book of ", Pic::LightningBook,  8, 0, Use::Book),
    Consumable("Book of ", Pic::LightningBook, 14, 0, Use::Book),
    Consumable("Book of ", Pic::LightningBook, 20, 0, Use::Book),

    Weapon("Dagger",           "Dagger", Pic::Dagger,         Sword, 1,  7,  1,  16, {1, 4},   {},            60),
    Weapon("Short Sword",      "Sword",  Pic::ShortSword,     Sword, 1,  8,  1,  22, {2, 6},   {18},         110),
    Weapon("Falchion",         "Sword",  Pic::Falchion,       Sword, 1,  9,  2,  26, {3, 7},   {24},         190),
    Weapon("Scimitar",         "Sword",  Pic::Scimitar,       Sword, 1, 10,  3,  28, {3, 8},   {20, 0, 24},  250),
    Weapon("Claymore",         "Sword",  Pic::Claymore,       Sword, 1, 11,  5,  34, {2, 11},  {33},         360),
    Weapon("Blade",            "Blade",  Pic::Blade,          Sword, 1,  8,  6,  36, {4, 9},   {24, 0, 32},  420),
    Weapon("Sabre",            "Sabre",  Pic::Sabre,          Sword, 1, 12,  7,  42, {4, 10},  {22, 0, 36},  520),
    Weapon("Long Sword",       "Sword",  Pic::LongSword,      Sword, 1, 13,  8,  46, {4, 12},  {36, 0, 28},  700),
    Weapon("Broad Sword",      "Sword",  Pic::BroadSword,     Sword, 1, 14, 10,  54, {5, 13},  {44},         940),
    Weapon("Bastard Sword",    "Sword",  Pic::BastardSword,   Sword, 1, 14, 12,  62, {7, 14},  {54},        1350),
    Weapon("Two-Handed Sword", "Sword",  Pic::TwoHandedSword, Sword, 2, 15, 14,  80, {8, 18},  {62},        2050),
    Weapon("Great Sword",      "Sword",  Pic::GreatSword,     Sword, 2, 16, 17, 100, {10, 20}, {75},        3000),
    Weapon("Small Axe",        "Axe",    Pic::SmallAxe,       Axe,   2, 18,  1,  26, {2, 9},   {15},         140),
    Weapon("Axe",              "Axe",    Pic::Axe,            Axe,   2, 19,  3,  34, {3, 13},  {26},         340),
    Weapon("Large Axe",        "Axe",    Pic::LargeAxe,       Axe,   2, 20,  6,  42, {5, 16},  {36},         660),
    Weapon("Broad Axe",        "Axe",    Pic::BroadAxe,       Axe,   2, 21,  9,  52, {7, 19},  {48},        1120),
    Weapon("Battle Axe",       "Axe",    Pic::BattleAxe,      Axe,   2, 21, 12,  64, {9, 23},  {62},        1850),
    Weapon("Great Axe",        "Axe",    Pic::GreatAxe,       Axe,   2, 22, 16,  78, {11, 28}, {82},        2900),
    Weapon("Mace",             "Mace",   Pic::Mace,           Mace,  1, 23,  2,  36, {2, 7},   {15},         180),
    Weapon("Morning Star",     "Mace",   Pic::MorningStar,    Mace,  1, 24,  4,  42, {2, 10},  {27},         330),
    Weapon("War Hammer",       "Hammer", Pic::WarHammer,      Mace,  1, 25,  7,  54, {5, 10},  {38},         640),
    Weapon("Spiked Club",      "Club",   Pic::SpikedClub,     Mace,  1, 26,  3,  24, {3, 7},   {20},         160),
    Weapon("Club",             "Club",   Pic::Club,           Mace,  1, 26,  1,  22, {2, 5},   {},            25),
    Weapon("Flail",            "Flail",  Pic::Flail,          Mace,  1, 27, 10,  44, {4, 15},  {42, 0, 25},  980),
    Weapon("Maul",             "Maul",   Pic::Maul,           Mace,  2, 28, 13,  66, {9, 19},  {60},        1700),
    Weapon("Short Bow",        "Bow",    Pic::ShortBow,       Bow,   2,  1,  1,  30, {1, 4},   {},           100),
    Weapon("Hunter's Bow",     "Bow",    Pic::HuntersBow,     Bow,   2,  2,  3,  36, {2, 5},   {0, 0, 32},   260),
    Weapon("Long Bow",         "Bow",    Pic::LongBow,        Bow,   2,  3,  5,  38, {2, 7},   {22, 0, 36},  430),
    Weapon("Composite Bow",    "Bow",    Pic::CompositeBow,   Bow,   2,  4,  7,  44, {3, 8},   {24, 0, 44},  680),
    Weapon("Short Battle Bow", "Bow",    Pic::ShortBattleBow, Bow,   2,  5, 10,  48, {4, 9},   {28, 0, 52}, 1000),
    Weapon("Long Battle Bow",  "Bow",    Pic::LongBattleBow,  Bow,   2,  5, 13,  52, {4, 11},  {32, 0, 62}, 1400),
    Weapon("Short War Bow",    "Bow",    Pic::ShortWarBow,    Bow,   2,  6, 16,  58, {5, 12},  {36, 0, 72}, 1900),
    Weapon("Long War Bow",     "Bow",    Pic::LongWarBow,     Bow,   2,  6, 20,  64, {5, 15},  {44, 0, 85}, 2600),
    Weapon("Short Staff",      "Staff",  Pic::ShortStaff,     Staff, 2, 30,  1,  25, {2, 4},   {},            30),
    Weapon("Long Staff",       "Staff",  Pic::LongStaff,      Staff, 2, 29,  3,  34, {3, 7},   {},           120),
    Weapon("Composite Staff",  "Staff",  Pic::CompositeStaff, Staff, 2, 31,  6,  44, {4, 10},  {},           380),
    Weapon("Quarter Staff",    "Staff",  Pic::QuarterStaff,   Staff, 2, 32, 10,  56, {6, 13},  {22},         820),
    Weapon("War Staff",        "Staff",  Pic::WarStaff,       Staff, 2, 33, 14,  70, {8, 15},  {32},        1450),

    Jewel("Ring",   Pic::Ring,   Ring,   54,  5, 1000),
    Jewel("Ring",   Pic::Ring,   Ring,   54, 10, 1000),
    Jewel("Ring",   Pic::Ring,   Ring,   54, 15, 1000),
    Jewel("Amulet", Pic::Amulet, Amulet, 56,  8, 1200),
    Jewel("Amulet", Pic::Amulet, Amulet, 56, 16, 1200),
}};
// clang-format on

static_assert(baseItemTable[ItemBase::Amulet2].minLevel == 16, "every base has its row");

// Separates positions that hold an item from the gaps and from values beyond the table. It says
// nothing about drops: rows of weight 0, such as "Non Item", have a name and count as valid.
bool IsValidBase(ItemBase base)
{
    // The range check must come first, because && then skips the lookup for a value outside the
    // table. Within the table, an Unused row is given away by its missing name.
    return baseItemTable.contains(base) && baseItemTable[base].name != nullptr;
}

} // namespace vrk
