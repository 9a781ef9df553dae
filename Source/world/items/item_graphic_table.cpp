/*
 * Holds the constant tables of item looks and floor animations, and works out from the first how
 * wide and high each cursor picture is. A row is found by its place alone, so the rows must keep
 * the order of ItemGraphic and FloorAnimation; the numbers and names behind them are only for the
 * reader. A graphic leads to its floor animation through its last column, and to its cursor size
 * through the size in cells. The rows marked unused keep the later graphics at their numbers. The
 * cursor sizes are computed during compilation, so the item table must stay constexpr and stand
 * above them.
 */
#include "world/items/item_graphic_table.h"

namespace vrk {

using Shape = ItemShape;
using Tint = ItemTint;
using Falls = FloorAnimation;

// clang-format off
constexpr EnumArray<ItemGraphic, ItemGraphicDef> itemGraphicDefs = {{{
    {Shape::Flask,       Tint::Blue,      {1, 1}, Falls::FullManaBottle},    //   0 FullManaPotion
    {Shape::Scroll,      Tint::Parchment, {1, 1}, Falls::Scroll},            //   1 Scroll
    {Shape::Scroll,      Tint::Red,       {1, 1}, Falls::Scroll},            //   2 SealedScroll
    {Shape::Scroll,      Tint::Bone,      {1, 1}, Falls::Scroll},            //   3 FadedScroll
    {Shape::Coins,       Tint::Gold,      {1, 1}, Falls::Gold},              //   4 GoldSmall
    {Shape::Coins,       Tint::Gold,      {1, 1}, Falls::Gold},              //   5 GoldMedium
    {Shape::Coins,       Tint::Gold,      {1, 1}, Falls::Gold},              //   6 GoldLarge
    {Shape::Ring,        Tint::Blue,      {1, 1}, Falls::Ring},              //   7 SignetRing
    {Shape::Ring,        Tint::Red,       {1, 1}, Falls::Ring},              //   8 BloodRing
    {Shape::Ring,        Tint::Green,     {1, 1}, Falls::Ring},              //   9 ThornRing
    {Shape::Ring,        Tint::Silver,    {1, 1}, Falls::Ring},              //  10 TruthRing
    {Shape::Ring,        Tint::Iron,      {1, 1}, Falls::Ring},              //  11 IronRing
    {Shape::Ring,        Tint::Gold,      {1, 1}, Falls::Ring},              //  12 Ring
    {Shape::Ring,        Tint::Bronze,    {1, 1}, Falls::Ring},              //  13 PledgeRing
    {Shape::Ring,        Tint::Black,     {1, 1}, Falls::Ring},              //  14 SerpentRing
    {Shape::Vial,        Tint::Silver,    {1, 1}, Falls::PaleBottle},        //  15 SpectralElixir
    {Shape::Vial,        Tint::Red,       {1, 1}, Falls::PaleBottle},        //  16 VitalityElixir
    {Shape::Flask,       Tint::Gold,      {1, 1}, Falls::MixedBottle},       //  17 GoldenElixir
    {Shape::Ring,        Tint::Violet,    {1, 1}, Falls::Ring},              //  18 StarRing
    {Shape::Ear,         Tint::Leather,   {1, 1}, Falls::Ear},               //  19 SorcererEar
    {Shape::Ear,         Tint::Bronze,    {1, 1}, Falls::Ear},               //  20 WarriorEar
    {Shape::Ear,         Tint::Bone,      {1, 1}, Falls::Ear},               //  21 RogueEar
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  22 (unused)
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  23 (unused)
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  24 (unused)
    {Shape::Gem,         Tint::Red,       {1, 1}, Falls::BloodStone},        //  25 BloodStone
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  26 (unused)
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  27 (unused)
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  28 (unused)
    {Shape::Vial,        Tint::Blue,      {1, 1}, Falls::ManaBottle},        //  29 MagicElixir
    {Shape::Vial,        Tint::Blue,      {1, 1}, Falls::ManaBottle},        //  30 AzureVial
    {Shape::Vial,        Tint::Green,     {1, 1}, Falls::GreenBottle},       //  31 DexterityElixir
    {Shape::Bottle,      Tint::Red,       {1, 1}, Falls::HealingBottle},     //  32 HealingPotion
    {Shape::Flask,       Tint::Violet,    {1, 1}, Falls::MixedBottle},       //  33 FullRejuvenationPotion
    {Shape::Vial,        Tint::Gold,      {1, 1}, Falls::AmberBottle},       //  34 AmberVial
    {Shape::Flask,       Tint::Red,       {1, 1}, Falls::FullHealingBottle}, //  35 FullHealingPotion
    {Shape::Bottle,      Tint::Blue,      {1, 1}, Falls::ManaBottle},        //  36 ManaPotion
    {Shape::Bottle,      Tint::Violet,    {1, 1}, Falls::MixedBottle},       //  37 RejuvenationPotion
    {Shape::Vial,        Tint::Bronze,    {1, 1}, Falls::DarkBottle},        //  38 StrengthElixir
    {Shape::Vial,        Tint::Black,     {1, 1}, Falls::DarkBottle},        //  39 DarkVial
    {Shape::Brain,       Tint::Red,       {1, 1}, Falls::Brain},             //  40 Brain
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  41 (unused)
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  42 (unused)
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  43 (unused)
    {Shape::Amulet,      Tint::Blue,      {1, 1}, Falls::Ring},              //  44 EyeAmulet
    {Shape::Amulet,      Tint::Gold,      {1, 1}, Falls::Ring},              //  45 Amulet
    {Shape::Amulet,      Tint::Silver,    {1, 1}, Falls::Ring},              //  46 SilverAmulet
    {Shape::Amulet,      Tint::Bone,      {1, 1}, Falls::Ring},              //  47 BoneAmulet
    {Shape::Amulet,      Tint::Green,     {1, 1}, Falls::Ring},              //  48 JadeAmulet
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  49 (unused)
    {Shape::Dagger,      Tint::Bronze,    {1, 2}, Falls::Sword},             //  50 Dirk
    {Shape::Dagger,      Tint::Iron,      {1, 2}, Falls::Sword},             //  51 Dagger
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              //  52 (unused)
    {Shape::Dagger,      Tint::Black,     {1, 2}, Falls::Sword},             //  53 Razor
    {Shape::Dagger,      Tint::Blue,      {1, 2}, Falls::Sword},             //  54 Spike
    {Shape::CurvedSword, Tint::Iron,      {1, 3}, Falls::Sword},             //  55 Falchion
    {Shape::CurvedSword, Tint::Bronze,    {1, 3}, Falls::Sword},             //  56 Scimitar
    {Shape::Sword,       Tint::Bronze,    {1, 3}, Falls::Sword},             //  57 Claymore
    {Shape::Sword,       Tint::Silver,    {1, 3}, Falls::Sword},             //  58 Blade
    {Shape::Club,        Tint::Wood,      {1, 3}, Falls::Mace},              //  59 Club
    {Shape::CurvedSword, Tint::Silver,    {1, 3}, Falls::Sword},             //  60 Sabre
    {Shape::Sword,       Tint::Silver,    {1, 3}, Falls::Sword},             //  61 LongSword
    {Shape::Sword,       Tint::Iron,      {1, 3}, Falls::Sword},             //  62 BroadSword
    {Shape::Club,        Tint::Iron,      {1, 3}, Falls::Mace},              //  63 SpikedClub
    {Shape::Sword,       Tint::Iron,      {1, 3}, Falls::Sword},             //  64 ShortSword
    {Shape::Sword,       Tint::Blue,      {1, 3}, Falls::Sword},             //  65 BastardSword
    {Shape::Mace,        Tint::Iron,      {1, 3}, Falls::Mace},              //  66 Mace
    {Shape::Sword,       Tint::Gold,      {1, 3}, Falls::Sword},             //  67 SmithsSword
    {Shape::Sword,       Tint::Black,     {1, 3}, Falls::Sword},             //  68 BlackSword
    {Shape::Mace,        Tint::Silver,    {1, 3}, Falls::Mace},              //  69 MorningStar
    {Shape::Mace,        Tint::Gold,      {1, 3}, Falls::Mace},              //  70 ShiningMace
    {Shape::Club,        Tint::Green,     {1, 3}, Falls::Mace},              //  71 RootClub
    {Shape::CurvedSword, Tint::Blue,      {1, 3}, Falls::Sword},             //  72 MoonSabre
    {Shape::CurvedSword, Tint::Gold,      {1, 3}, Falls::Sword},             //  73 ShiningSabre
    {Shape::Sword,       Tint::Red,       {1, 3}, Falls::Sword},             //  74 FlameSword
    {Shape::Cap,         Tint::Iron,      {2, 2}, Falls::Helm},              //  75 SkullCap
    {Shape::Rock,        Tint::Blue,      {2, 2}, Falls::Rock},              //  76 MagicRock
    {Shape::Crown,       Tint::Bone,      {2, 2}, Falls::Crown},             //  77 BoneCrown
    {Shape::Crown,       Tint::Iron,      {2, 2}, Falls::Crown},             //  78 TarnishedCrown
    {Shape::Crown,       Tint::Silver,    {2, 2}, Falls::Crown},             //  79 Circlet
    {Shape::Helm,        Tint::Iron,      {2, 2}, Falls::Helm},              //  80 Helm
    {Shape::Cap,         Tint::Green,     {2, 2}, Falls::Helm},              //  81 MotleyCap
    {Shape::ClosedHelm,  Tint::Iron,      {2, 2}, Falls::Helm},              //  82 FullHelm
    {Shape::RoundShield, Tint::Wood,      {2, 2}, Falls::WoodenShield},      //  83 Buckler
    {Shape::ClosedHelm,  Tint::Silver,    {2, 2}, Falls::Helm},              //  84 GreatHelm
    {Shape::ClosedHelm,  Tint::Blue,      {2, 2}, Falls::Helm},              //  85 VeiledHelm
    {Shape::Book,        Tint::Violet,    {2, 2}, Falls::Book},              //  86 MagicBook
    {Shape::Book,        Tint::Red,       {2, 2}, Falls::Book},              //  87 FireBook
    {Shape::Book,        Tint::Blue,      {2, 2}, Falls::Book},              //  88 LightningBook
    {Shape::Mushroom,    Tint::Black,     {2, 2}, Falls::Mushroom},          //  89 BlackMushroom
    {Shape::Helm,        Tint::Bone,      {2, 2}, Falls::Helm},              //  90 SpiritHelm
    {Shape::Cap,         Tint::Leather,   {2, 2}, Falls::Helm},              //  91 Cap
    {Shape::Cloak,       Tint::Red,       {2, 3}, Falls::LightArmour},       //  92 Cape
    {Shape::Cap,         Tint::Blue,      {2, 2}, Falls::Helm},              //  93 ScholarsCap
    {Shape::Tunic,       Tint::Parchment, {2, 3}, Falls::LightArmour},       //  94 Rags
    {Shape::Crown,       Tint::Gold,      {2, 2}, Falls::Crown},             //  95 Crown
    {Shape::Map,         Tint::Parchment, {2, 2}, Falls::Scroll},            //  96 StarMap
    {Shape::Book,        Tint::Green,     {2, 2}, Falls::Book},              //  97 FungalTome
    {Shape::ClosedHelm,  Tint::Black,     {2, 2}, Falls::Helm},              //  98 BlackHelm
    {Shape::Helm,        Tint::Bronze,    {2, 2}, Falls::Helm},              //  99 BronzeHelm
    {Shape::RoundShield, Tint::Iron,      {2, 3}, Falls::Shield},            // 100 LargeShield
    {Shape::Axe,         Tint::Iron,      {2, 3}, Falls::Axe},               // 101 SmallAxe
    {Shape::Bow,         Tint::Leather,   {2, 3}, Falls::Bow},               // 102 HuntersBow
    {Shape::Plate,       Tint::Iron,      {2, 3}, Falls::Plate},             // 103 PlateMail
    {Shape::Axe,         Tint::Bronze,    {2, 3}, Falls::Axe},               // 104 Axe
    {Shape::RoundShield, Tint::Bronze,    {2, 2}, Falls::WoodenShield},      // 105 SmallShield
    {Shape::Cleaver,     Tint::Red,       {2, 3}, Falls::Cleaver},           // 106 Cleaver
    {Shape::Cloak,       Tint::Green,     {2, 3}, Falls::LightArmour},       // 107 Cloak
    {Shape::Bow,         Tint::Wood,      {2, 3}, Falls::Bow},               // 108 LongBow
    {Shape::Staff,       Tint::Wood,      {1, 3}, Falls::Staff},             // 109 ShortStaff
    {Shape::GreatSword,  Tint::Iron,      {2, 3}, Falls::Sword},             // 110 TwoHandedSword
    {Shape::Mail,        Tint::Bronze,    {2, 3}, Falls::Mail},              // 111 RingMail
    {Shape::Axe,         Tint::Silver,    {2, 3}, Falls::Axe},               // 112 LargeAxe
    {Shape::KiteShield,  Tint::Red,       {2, 3}, Falls::Shield},            // 113 KiteShield
    {Shape::Mail,        Tint::Iron,      {2, 3}, Falls::Mail},              // 114 ChainMail
    {Shape::TowerShield, Tint::Iron,      {2, 3}, Falls::Shield},            // 115 TowerShield
    {Shape::TowerShield, Tint::Wood,      {2, 3}, Falls::WoodenShield},      // 116 OakShield
    {Shape::KiteShield,  Tint::Silver,    {2, 3}, Falls::Shield},            // 117 GothicShield
    {Shape::Bow,         Tint::Wood,      {2, 3}, Falls::Bow},               // 118 ShortBow
    {Shape::Bow,         Tint::Iron,      {2, 3}, Falls::Bow},               // 119 LongBattleBow
    {Shape::Bow,         Tint::Bone,      {2, 3}, Falls::Bow},               // 120 CompositeBow
    {Shape::Hammer,      Tint::Iron,      {2, 3}, Falls::Mace},              // 121 WarHammer
    {Shape::Flail,       Tint::Iron,      {2, 3}, Falls::Mace},              // 122 Flail
    {Shape::Staff,       Tint::Leather,   {1, 3}, Falls::Staff},             // 123 LongStaff
    {Shape::Staff,       Tint::Bronze,    {1, 3}, Falls::Staff},             // 124 CompositeStaff
    {Shape::Staff,       Tint::Iron,      {1, 3}, Falls::Staff},             // 125 QuarterStaff
    {Shape::Sign,        Tint::Wood,      {2, 3}, Falls::TavernSign},        // 126 TavernSign
    {Shape::Cloak,       Tint::Blue,      {2, 3}, Falls::LightArmour},       // 127 Robe
    {Shape::Tunic,       Tint::Bone,      {2, 3}, Falls::LightArmour},       // 128 QuiltedArmor
    {Shape::Tunic,       Tint::Leather,   {2, 3}, Falls::LightArmour},       // 129 LeatherArmor
    {Shape::Hammer,      Tint::Black,     {2, 3}, Falls::Mace},              // 130 Maul
    {Shape::Hammer,      Tint::Gold,      {2, 3}, Falls::Mace},              // 131 RuneHammer
    {Shape::RoundShield, Tint::Bone,      {2, 2}, Falls::Shield},            // 132 SkullShield
    {Shape::Bow,         Tint::Bronze,    {2, 3}, Falls::Bow},               // 133 ShortBattleBow
    {Shape::GreatSword,  Tint::Silver,    {2, 3}, Falls::Sword},             // 134 GreatSword
    {Shape::Tunic,       Tint::Wood,      {2, 3}, Falls::LightArmour},       // 135 HardLeatherArmor
    {Shape::Mail,        Tint::Green,     {2, 3}, Falls::Mail},              // 136 ScaleMail
    {Shape::Tunic,       Tint::Iron,      {2, 3}, Falls::LightArmour},       // 137 StuddedLeatherArmor
    {Shape::Tunic,       Tint::Red,       {2, 3}, Falls::LightArmour},       // 138 FlayedHide
    {Shape::Mail,        Tint::Silver,    {2, 3}, Falls::Mail},              // 139 SplintMail
    {Shape::Anvil,       Tint::Iron,      {2, 3}, Falls::Anvil},             // 140 Anvil
    {Shape::DoubleAxe,   Tint::Bronze,    {2, 3}, Falls::Axe},               // 141 BroadAxe
    {Shape::DoubleAxe,   Tint::Iron,      {2, 3}, Falls::Axe},               // 142 BattleAxe
    {Shape::DoubleAxe,   Tint::Silver,    {2, 3}, Falls::Axe},               // 143 GreatAxe
    {Shape::Axe,         Tint::Red,       {2, 3}, Falls::Axe},               // 144 BloodAxe
    {Shape::Axe,         Tint::Black,     {2, 3}, Falls::Axe},               // 145 BeakedAxe
    {Shape::KiteShield,  Tint::Green,     {2, 3}, Falls::Shield},            // 146 DragonShield
    {Shape::KiteShield,  Tint::Gold,      {2, 3}, Falls::Shield},            // 147 HolyShield
    {Shape::TowerShield, Tint::Blue,      {2, 3}, Falls::Shield},            // 148 StormShield
    {Shape::Cloak,       Tint::Violet,    {2, 3}, Falls::LightArmour},       // 149 RainbowCloak
    {Shape::Cloak,       Tint::Black,     {2, 3}, Falls::LightArmour},       // 150 NightCape
    {Shape::Plate,       Tint::Silver,    {2, 3}, Falls::Plate},             // 151 FullPlate
    {Shape::Plate,       Tint::Black,     {2, 3}, Falls::Plate},             // 152 GothicPlate
    {Shape::Plate,       Tint::Bronze,    {2, 3}, Falls::Plate},             // 153 BreastPlate
    {Shape::Mail,        Tint::Blue,      {2, 3}, Falls::Mail},              // 154 SparkingMail
    {Shape::Staff,       Tint::Red,       {1, 3}, Falls::BishopsStaff},      // 155 BishopsStaff
    {Shape::DoubleAxe,   Tint::Gold,      {2, 3}, Falls::Axe},               // 156 ShiningAxe
    {Shape::Mail,        Tint::Gold,      {2, 3}, Falls::Mail},              // 157 HerosMail
    {Shape::Bow,         Tint::Red,       {2, 3}, Falls::Bow},               // 158 ShortWarBow
    {Shape::Plate,       Tint::Blue,      {2, 3}, Falls::Plate},             // 159 FieldPlate
    {Shape::GreatSword,  Tint::Black,     {2, 3}, Falls::Sword},             // 160 HeadsmansSword
    {Shape::GreatSword,  Tint::Gold,      {2, 3}, Falls::Sword},             // 161 AncestralSword
    {Shape::Flail,       Tint::Gold,      {2, 3}, Falls::Mace},              // 162 StarFlail
    {Shape::DoubleAxe,   Tint::Red,       {2, 3}, Falls::Axe},               // 163 HellAxe
    {Shape::Bow,         Tint::Silver,    {2, 3}, Falls::Bow},               // 164 LongWarBow
    {Shape::Bow,         Tint::Black,     {2, 3}, Falls::Bow},               // 165 BlackBow
    {Shape::Staff,       Tint::Silver,    {1, 3}, Falls::Staff},             // 166 WarStaff
    {Shape::Bow,         Tint::Gold,      {2, 3}, Falls::Bow},               // 167 ShiningBow
    {Shape::Coins,       Tint::Gold,      {1, 1}, Falls::Gold},              // 168 GoldCoin
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              // 169 (unused)
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              // 170 (unused)
    {Shape::None,        Tint::Iron,      {1, 1}, Falls::Mail},              // 171 (unused)
}}};

// One row for each FloorAnimation, in the order of the enumerators named behind the rows; a row
// inserted in the wrong place would shift the names and numbers of those after it. Many graphics
// share a row: swords and daggers use Sword, and rings and amulets both use Ring. To follow one
// through, graphic 106 has Falls::Cleaver in its last column, which leads to the row with Cleaver
// and 13. The names are often spelt unlike their enumerators, as Armor2 for Mail or Helmut for
// Helm, so neither can be derived from the other.
constexpr EnumArray<FloorAnimation, FloorAnimationDef> floorAnimationDefs = {{{
    {"Armor2",   15}, // Mail
    {"Axe",      13}, // Axe
    {"FBttle",   16}, // HealingBottle
    {"Bow",      13}, // Bow
    {"GoldFlip", 10}, // Gold
    {"Helmut",   13}, // Helm
    {"Mace",     13}, // Mace
    {"Shield",   13}, // Shield
    {"SwrdFlip", 13}, // Sword
    {"Rock",     10}, // Rock
    {"Cleaver",  13}, // Cleaver
    {"Staff",    13}, // Staff
    {"Ring",     13}, // Ring
    {"CrownF",   13}, // Crown
    {"LArmor",   13}, // LightArmour
    {"WShield",  13}, // WoodenShield
    {"Scroll",   13}, // Scroll
    {"FPlateAr", 13}, // Plate
    {"FBook",    13}, // Book
    {"Food",      1}, // Food
    {"FBttleBB", 16}, // FullManaBottle
    {"FBttleDY", 16}, // PaleBottle
    {"FBttleOR", 16}, // AmberBottle
    {"FBttleBR", 16}, // FullHealingBottle
    {"FBttleBL", 16}, // ManaBottle
    {"FBttleBY", 16}, // MixedBottle
    {"FBttleWH", 16}, // GreenBottle
    {"FBttleDB", 16}, // DarkBottle
    {"FEar",     13}, // Ear
    {"FBrain",   12}, // Brain
    {"FMush",    12}, // Mushroom
    {"Innsign",  13}, // TavernSign
    {"Bldstn",   13}, // BloodStone
    {"Fanvil",   13}, // Anvil
    {"FRodStaf",  8}, // BishopsStaff
}}};
// clang-format on

namespace {

// In pixels, the width of cursor picture 1, the hand. Of the pictures that show no item and have
// any size, it is the only one that is not square, 33 by 29. That is why CursorExtents takes the
// hand's extent as an argument, while the other pointers share one constant. It goes with
// ItemSize::columns, the horizontal measure of an item.
constexpr int HandWidth = 33;
// In pixels, the height of the same picture, which goes with ItemSize::rows. Nothing checks that a
// hand extent and an ItemSize member belong to the same direction: if the two hand constants were
// exchanged, the code would still compile and just the hand's entries would be wrong.
constexpr int HandHeight = 29;
// The side in pixels of each picture from 2 up to, but not including, FirstItemCursor. One number
// serves for both width and height because they are square. A pointer picture of another size
// could not be described by this constant and would need an entry of its own, as the hand has.
constexpr int PointerPixels = 32;

// Fills in one extent, width or height, for every cursor picture. The caller picks the direction
// with a pointer to a member of ItemSize, so one pair of loops serves both arrays and they cannot
// differ in how they number the pictures. `handExtent` and `cells` must describe the same
// direction. By id, 0 has no extent, 1 is the hand, the ids from 2 to FirstItemCursor - 1 are
// pointers, and the rest are items. Being constexpr, it can run while the program is compiled,
// which requires that whatever it reads is constexpr too.
constexpr std::array<int, CursorPictureCount> CursorExtents(int handExtent, int ItemSize::*cells)
{
    // Sets ids 0 and 1 and leaves the rest at 0, as aggregate initialisation does for elements
    // without a value. Picture 0 is not touched again and so keeps an extent of 0 in both
    // directions. Since the whole array has a value from the start, an id that neither loop
    // reached would read as 0 and not as something indeterminate.
    std::array<int, CursorPictureCount> extents{0, handExtent};
    // Starts at 2 because the initialiser has dealt with 0 and 1; a lower start would overwrite
    // the empty picture and the hand. It ends just before FirstItemCursor, where the next loop
    // begins, so the two together leave no id out and write none twice. A pointer picture added
    // before the items is covered as soon as FirstItemCursor moves up.
    for (int id = 2; id < FirstItemCursor; id++)
        extents[id] = PointerPixels;
    // The item pictures follow one another in the order of ItemGraphic, unused numbers included,
    // so the id minus FirstItemCursor is the row of the item table. For the id FirstItemCursor +
    // 50 that is row 50, the dirk of 1 x 2 cells: one InventoryCellPixels wide and two high. The
    // .* operator binds tighter than the multiplication, so the member is picked first and then
    // scaled. An unused row has a size of 1 x 1 and gets the extent of one cell. An id beyond the
    // table would stop the build, since a constant expression may not read outside an array.
    for (int id = FirstItemCursor; id < CursorPictureCount; id++)
        extents[id] = itemGraphicDefs[static_cast<ItemGraphic>(id - FirstItemCursor)].size.*cells * InventoryCellPixels;
    // With HandWidth the entries 0 and 1 are now 0 and 33, with HandHeight 0 and 29. An item's
    // entry is a whole multiple of InventoryCellPixels, not of InventoryCellPitch, so a picture
    // several cells wide has no pixels for the lines between the pack's cells. ScreenCellUnderItem
    // measures from an item's corner to its centre in the same unit, so the two have to change
    // together.
    return extents;
}

} // namespace

// Indexed by cursor picture id, not by ItemGraphic: the width of graphic 109, a staff, is at
// FirstItemCursor + 109 and is one cell, while graphic 110, a sword of 2 x 3 cells, is two cells
// wide. As the values are constants, they are there before any code runs, and initialisers
// elsewhere may use them whatever their order. A new size in the item table reaches this array at
// the next build without a change here.
constexpr std::array<int, CursorPictureCount> cursorWidths = CursorExtents(HandWidth, &ItemSize::columns);
// Uses the same ids as cursorWidths, so one index into both gives the full size of a picture. For
// graphic 101, an axe of 2 x 3 cells, the width is two cells and the height three; for a pointer
// between the hand and the items both are 32. Both arguments are the vertical ones here,
// HandHeight and ItemSize::rows, and have to be changed as a pair.
constexpr std::array<int, CursorPictureCount> cursorHeights = CursorExtents(HandHeight, &ItemSize::rows);

} // namespace vrk
