/*
 * Turns an item's state into the lines of the info box. BuildItemInfoText finds the item under the
 * pointer, resets the box and hands the item to DescribeInInfoBox, which sets title and colour and
 * then appends gear, magic, usage and requirement lines in that order. The Format functions only
 * build strings, and an empty result from the charge or requirement text means that no line is
 * added. Power texts come from a switch where they need the item's numbers, and from a fixed table
 * otherwise. An identified unique item also opens a second box, which is passed its own copy of
 * the item.
 */
#include "world/items/item_text.h"

#include "base/text.h"
#include "port/messages.h"
#include "ui/info_box.h"
#include "ui/panel_state.h"
#include "world/items/inventory.h"
#include "world/items/inventory_slots.h"
#include "world/items/item_totals.h"
#include "world/missiles/spells.h"
#include "world/players/player.h"

namespace vrk {

// A copy, not a pointer, so it stays valid when the item under the pointer is moved or destroyed.
// AppendMagicLines fills it in the same step that sets uniqueItemBoxOpen.
ItemInstance uniqueInfoItem;

namespace {

using Flag = ItemSpecialFlag;

// A row without needs fits every item that has the power, so it must stand after the rows of the
// same power that ask for a flag.
struct FixedText {
    ItemPowerId power;
    const char *text;
    Flags<Flag> needs = {};
};

// The first row that fits is used, so a power's grades stand best first.
constexpr FixedText FixedTexts[] = {
    {ItemPowerId::ExtraCharges, "Extra charges"},
    {ItemPowerId::Durability, "high durability"},
    {ItemPowerId::DurabilityCurse, "decreased durability"},
    {ItemPowerId::Indestructible, "indestructible"},
    {ItemPowerId::Graphic, " "},
    {ItemPowerId::Thorns, "attacker takes 1-3 damage"},
    {ItemPowerId::NoMana, "user loses all mana"},
    {ItemPowerId::NoHealing, "you can't heal"},
    {ItemPowerId::AbsorbTraps, "absorbs half of trap damage"},
    {ItemPowerId::KnockBack, "knocks target back"},
    {ItemPowerId::StopMonsterHealing, "hit monster doesn't heal"},
    {ItemPowerId::StealMana, "hit steals 5% mana", Flag::StealMana5},
    {ItemPowerId::StealMana, "hit steals 3% mana"},
    {ItemPowerId::StealLife, "hit steals 5% life", Flag::StealLife5},
    {ItemPowerId::StealLife, "hit steals 3% life"},
    {ItemPowerId::PierceArmour, "damages target's armor"},
    {ItemPowerId::AttackSpeed, "fastest attack", Flag::FastestAttack},
    {ItemPowerId::AttackSpeed, "faster attack", Flag::FasterAttack},
    {ItemPowerId::AttackSpeed, "fast attack", Flag::FastAttack},
    {ItemPowerId::AttackSpeed, "quick attack"},
    {ItemPowerId::HitRecovery, "fastest hit recovery", Flag::FastestRecovery},
    {ItemPowerId::HitRecovery, "faster hit recovery", Flag::FasterRecovery},
    {ItemPowerId::HitRecovery, "fast hit recovery"},
    {ItemPowerId::FastBlock, "fast block"},
    {ItemPowerId::RandomArrowSpeed, "fires random speed arrows"},
    {ItemPowerId::SetDamage, "unusual item damage"},
    {ItemPowerId::SetDurability, "altered durability"},
    {ItemPowerId::NoStrengthNeeded, "no strength requirement"},
    {ItemPowerId::FasterSwing, "Faster attack swing"},
    {ItemPowerId::OneHanded, "one handed sword"},
    {ItemPowerId::DemonBane, "+200% damage vs. demons"},
    {ItemPowerId::ZeroResist, "All Resistance equals 0"},
    {ItemPowerId::DrainLife, "constantly lose hit points"},
    {ItemPowerId::RandomStealLife, "life stealing"},
    {ItemPowerId::Infravision, "see with infravision"},
    {ItemPowerId::ArmourToLife, "Armor class added to life"},
    {ItemPowerId::ManaToArmour, "10% of mana added to armor"},
};

// An item with AttackSpeed and the FasterAttack flag fails the "fastest attack" row and stops at
// "faster attack"; with none of the three speed flags it falls through to "quick attack". A power
// with no row gets the general text at the end.
const char *FixedPowerText(ItemPowerId power, const ItemInstance &item)
{
    for (const FixedText &row : FixedTexts) {
        if (row.power == power && item.specialFlags.has(row.needs))
            return row.text;
    }
    return "Another ability (NW)";
}

// Both are format strings, which is why the percent sign is doubled even in the capped text, where
// no number is filled in.
struct ResistFormats {
    const char *plain;
    const char *capped;
};

constexpr ResistFormats FireFormats = {"Resist Fire : %+i%%", "Resist Fire : 75%% MAX"};
constexpr ResistFormats LightningFormats = {"Resist Lightning : %+i%%", "Resist Lightning : 75%% MAX"};
constexpr ResistFormats MagicFormats = {"Resist Magic : %+i%%", "Resist Magic : 75%% MAX"};
constexpr ResistFormats AllFormats = {"Resist All : %+i%%", "Resist All : 75%% MAX"};

std::string ResistText(ResistFormats formats, int percent)
{
    // The capped text starts at MaxResistance itself, not above it. Its 75 is spelled out in the
    // strings and does not follow the constant.
    return Format(percent < MaxResistance ? formats.plain : formats.capped, percent);
}

// No item gives more than two levels, or takes more than one.
const char *SpellLevelText(int levels)
{
    if (levels <= 0)
        return "spells are decreased 1 level";
    return levels == 1 ? "spells are increased 1 level" : "spells are increased 2 levels";
}

// Null for a use that has no text of its own; the caller then leaves out the effect line but still
// says how to use the item.
const char *DraughtEffect(ItemUseId use)
{
    // clang-format off
    switch (use) {
    case ItemUseId::FullHealing:      return "fully recover life";
    case ItemUseId::Healing:          return "recover partial life";
    case ItemUseId::OldHealing:       return "recover life";
    case ItemUseId::DeadlyHealing:    return "deadly heal";
    case ItemUseId::Mana:             return "recover mana";
    case ItemUseId::FullMana:         return "fully recover mana";
    case ItemUseId::StrengthElixir:   return "increase strength";
    case ItemUseId::MagicElixir:      return "increase magic";
    case ItemUseId::DexterityElixir:  return "increase dexterity";
    case ItemUseId::VitalityElixir:   return "increase vitality";
    case ItemUseId::WeaknessElixir:
    case ItemUseId::FrailtyElixir:    return "decrease strength";
    case ItemUseId::ClumsinessElixir: return "decrease dexterity";
    case ItemUseId::SicknessElixir:   return "decrease vitality";
    case ItemUseId::Rejuvenation:     return "recover life and mana";
    case ItemUseId::FullRejuvenation: return "fully recover life and mana";
    default:                          return nullptr;
    }
    // clang-format on
}

std::string WeaponLine(const ItemInstance &item)
{
    if (item.isIndestructible())
        return Format("damage: %i-%i  Indestructible", item.minDamage, item.maxDamage);
    return Format("damage: %i-%i  Dur: %i/%i", item.minDamage, item.maxDamage, item.durability, item.maxDurability);
}

std::string ArmourLine(const ItemInstance &item)
{
    if (item.isIndestructible())
        return Format("armor: %i  Indestructible", item.armour);
    return Format("armor: %i  Dur: %i/%i", item.armour, item.durability, item.maxDurability);
}

void AppendGearLines(const ItemInstance &item)
{
    if (item.category == ItemCategory::Weapon)
        AddInfoBoxLine(WeaponLine(item));
    if (item.category == ItemCategory::Armour)
        AddInfoBoxLine(ArmourLine(item));
    // This depends on the use and not on the category, so a staff that is a weapon shows its
    // damage line first and its charges below.
    if (const std::string charges = FormatStaffCharges(item); !charges.empty())
        AddInfoBoxLine(charges);
}

void AppendMagicLines(const ItemInstance &item)
{
    // Returning here keeps the powers and the unique box hidden until the item is identified. A
    // normal item has nothing to reveal and gets no line, but a ring or amulet is marked whatever
    // its quality.
    if (!item.identified) {
        if (item.quality != ItemQuality::Normal || item.kind == ItemKind::Ring || item.kind == ItemKind::Amulet)
            AddInfoBoxLine("Not Identified");
        return;
    }
    for (const ItemPowerId power : {item.prefixPower, item.suffixPower}) {
        if (power != ItemPowerId::None)
            AddInfoBoxLine(FormatItemPower(power, item));
    }
    if (item.quality == ItemQuality::Unique) {
        AddInfoBoxLine("unique item");
        uniqueItemBoxOpen = true;
        uniqueInfoItem = item;
    }
}

// Adds to the info box what using the item does.
void AppendMiscItemInfo(const ItemInstance &item)
{
    // The range test relies on the order of ItemUseId: draughts lie after None and up to
    // LastDraught. A new draught must be placed inside that range to get the right-click line.
    if (item.useId > ItemUseId::None && item.useId <= ItemUseId::LastDraught) {
        if (const char *effect = DraughtEffect(item.useId))
            AddInfoBoxLine(effect);
        AddInfoBoxLine("Right click to use");
    } else if (item.useId == ItemUseId::Scroll) {
        AddInfoBoxLine("Right-click to read");
    } else if (item.useId == ItemUseId::TargetedScroll) {
        AddInfoBoxLine("Right-click to read, then");
        AddInfoBoxLine("left-click to target");
    } else if (item.useId == ItemUseId::Book) {
        AddInfoBoxLine("Right click to read");
    } else if (item.useId == ItemUseId::StarMap) {
        AddInfoBoxLine("Right click to view");
    } else if (item.useId == ItemUseId::Ear) {
        // For an ear, value holds the level that is shown here, not a price.
        AddInfoBoxLine(Format("Level : %i", item.value));
    }
}

void DescribeInInfoBox(const ItemInstance &item)
{
    NameItemInInfoBox(item);
    AppendGearLines(item);
    AppendMagicLines(item);
    AppendMiscItemInfo(item);
    if (const std::string required = FormatItemRequirements(item); !required.empty())
        AddInfoBoxLine(required);
}

} // namespace

// The numbers are read from the item's own fields, not from the affix tables, so a line shows what
// the item holds now. Powers whose text needs no number go to FixedPowerText by way of the default
// case.
std::string FormatItemPower(ItemPowerId power, const ItemInstance &item)
{
    using enum ItemPowerId;
    // clang-format off
    switch (power) {
    // A power and its curse share one text because %+i writes the sign: 15 gives "+15%" and -15
    // gives "-15%".
    case ToHit: case ToHitCurse:           return Format("chance to hit : %+i%%", item.toHitPercent);
    case Damage: case DamageCurse:         return Format("%+i%% damage", item.damagePercent);
    case ToHitAndDamage:
    case ToHitAndDamageCurse:              return Format("to hit: %+i%%, %+i%% damage", item.toHitPercent, item.damagePercent);
    case Armour: case ArmourCurse:         return Format("%+i%% armor", item.armourPercent);
    case FireResist:                       return ResistText(FireFormats, item.fireResist);
    case LightningResist:                  return ResistText(LightningFormats, item.lightningResist);
    case MagicResist:                      return ResistText(MagicFormats, item.magicResist);
    // One field stands for all the resistances here, as strengthBonus does for all the attributes
    // below.
    case AllResist:                        return ResistText(AllFormats, item.fireResist);
    // Once the resistance is down to 0 the text is a single space, so the caller still adds a
    // line, but a blank one.
    case FadingFireResist:                 return item.fireResist > 0 ? ResistText(FireFormats, item.fireResist) : " ";
    case SpellLevels:                      return SpellLevelText(item.spellLevelBonus);
    case FireHit:                          return Format("Fire hit damage: %i-%i", item.fireHitMin, item.fireHitMax);
    case LightningHit:                     return Format("Lightning hit damage: %i-%i", item.lightningHitMin, item.lightningHitMax);
    case FireArrows:                       return Format("fire arrows damage: %i-%i", item.fireHitMin, item.fireHitMax);
    case LightningArrows:                  return Format("lightning arrows damage %i-%i", item.lightningHitMin, item.lightningHitMax);
    case Strength: case StrengthCurse:     return Format("%+i to strength", item.strengthBonus);
    case Magic: case MagicCurse:           return Format("%+i to magic", item.magicBonus);
    case Dexterity: case DexterityCurse:   return Format("%+i to dexterity", item.dexterityBonus);
    case Vitality: case VitalityCurse:     return Format("%+i to vitality", item.vitalityBonus);
    case Attributes: case AttributesCurse: return Format("%+i to all attributes", item.strengthBonus);
    case MoreDamageTaken:
    case LessDamageTaken:                  return Format("%+i damage from enemies", item.damageTakenModifier);
    // Life and mana are kept in fractions of a point, OnePoint to the whole, so they are divided
    // before they are shown. The division drops any remainder.
    case Life: case LifeCurse:             return Format("Hit Points : %+i", item.lifeBonus / OnePoint);
    case Mana: case ManaCurse:             return Format("Mana : %+i", item.manaBonus / OnePoint);
    // Each step of light radius is shown as 10%, so a bonus of 2 reads "+20%".
    case Light:                            return Format("+%i%% light radius", 10 * item.lightRadiusBonus);
    // The bonus is negative here and the minus sign is part of the text, so the number is turned
    // positive first: -4 reads "-40%".
    case LightCurse:                       return Format("-%i%% light radius", -10 * item.lightRadiusBonus);
    case DamageBonus:                      return Format("adds %i points to damage", item.damageBonus);
    case StaffSpell:                       return Format("%i %s charges", item.maxCharges, spellDefs[item.spell].name);
    case SetArmour: case ReduceArmour:     return Format("armor class: %i", item.armour);
    default:                               return FixedPowerText(power, item);
    }
    // clang-format on
}

// Each part brings its own leading space, so the parts join without separators: 30 strength and 20
// dexterity give "Required: 30 Str 20 Dex". A minimum of 0 is left out, and with no minimum at all
// the result is empty.
std::string FormatItemRequirements(const ItemInstance &item)
{
    std::string needs;
    if (item.minStrength != 0)
        needs += Format(" %i Str", item.minStrength);
    if (item.minMagic != 0)
        needs += Format(" %i Mag", item.minMagic);
    if (item.minDexterity != 0)
        needs += Format(" %i Dex", item.minDexterity);
    return needs.empty() ? needs : "Required:" + needs;
}

std::string FormatStaffCharges(const ItemInstance &item)
{
    // A staff whose maximum has been worn down to 0 by recharging counts as having no charges to
    // show.
    if (item.useId != ItemUseId::Staff || item.maxCharges <= 0)
        return {};
    return Format("Charges: %i/%i", item.charges, item.maxCharges);
}

void NameItemInInfoBox(const ItemInstance &item)
{
    // Indexed by the raw value of the quality, so the entries must keep the order of ItemQuality,
    // and a further quality needs an entry here.
    constexpr PanelTextColour ColourOfQuality[] = {PanelTextColour::White, PanelTextColour::Blue,
                                                   PanelTextColour::Gold};
    infoBoxColour = ColourOfQuality[ToInt(item.quality)];
    // For gold, value is the number of pieces: 1 gives "1 gold piece", 250 gives "250 gold
    // pieces".
    if (item.isGold())
        SetInfoBoxTitle(Format("%i gold %s", item.value, item.value == 1 ? "piece" : "pieces"));
    else
        SetInfoBoxTitle(item.identified ? item.identifiedName : item.name);
}

// Returns the carried-item number of the item described, or -1 when there is none under the
// pointer. The number is the one that CarriedItem accepts.
int BuildItemInfoText()
{
    const int screenCell = ScreenCellAt(PointerPosition());
    // Off the cells, the info box is left just as it was.
    if (screenCell < 0)
        return -1;
    // Cleared before the lookup, so an empty cell leaves a white box without lines from the item
    // shown before.
    infoBoxColour = PanelTextColour::White;
    infoBoxLineCount = 0;
    if (screenCell >= FirstBeltScreenCell)
        redrawBelt = true; // For the outline.

    int number = CarriedNumberOnScreenCell(myPlayerIndex, screenCell);
    // A two-handed item is stored in the left hand only. Pointing at the right hand must therefore
    // be redirected, or the lookup would not reach the item drawn there.
    if (number == ToInt(BodySlot::RightHand) && MyPlayer().bodyItems[BodySlot::LeftHand].isTwoHanded())
        number = ToInt(BodySlot::LeftHand); // It is shown in both hands.
    const ItemInstance *item = CarriedItem(myPlayerIndex, number);
    if (item == nullptr)
        return -1;
    DescribeInInfoBox(*item);
    return number;
}

} // namespace vrk
