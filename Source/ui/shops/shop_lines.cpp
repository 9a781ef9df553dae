/*
 * Holds the open page as a fixed array of styled lines, shared by the code that builds, draws and
 * activates pages. The text, choice and item writers all go through Write, which replaces a whole
 * line, so no earlier style, separator or price is left on it. An item entry takes its colour,
 * name, powers and stats from the item and fills the lines below the name. Line numbers are not
 * checked here, so callers must keep them within the page.
 */
#include "ui/shops/shop_lines.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "world/items/item_text.h"

namespace vrk {

std::array<ShopLine, ShopLineCount> shopLines;
int shopSelectedLine = NoShopLine;
bool shopWidePanel;
bool shopListScrolls;
int shopScrollPos;
int shopListLastLine;
int shopScrollUpDelay = ArrowReleased;
int shopScrollDownDelay = ArrowReleased;

namespace {

constexpr int EntryIndent = 20;
constexpr int DetailIndent = 40;

void Write(int line, std::string_view text, const ShopLine &style)
{
    // The style carries an empty text, so it has to be assigned before the text is copied in.
    shopLines[line] = style;
    CopyText(shopLines[line].text, text);
}

PanelTextColour ColourOf(const ItemInstance &item)
{
    // Unmet requirements win over quality: a magic item that fails them is red, not blue.
    if (!item.requirementsMet)
        return PanelTextColour::Red;
    return item.quality == ItemQuality::Normal ? PanelTextColour::White : PanelTextColour::Blue;
}

std::string PowersText(const ItemInstance &item)
{
    std::string text;
    const auto append = [&](const std::string &part) { text += (text.empty() ? "" : ",  ") + part; };
    for (const ItemPowerId power : {item.prefixPower, item.suffixPower}) {
        if (item.identified && power != ItemPowerId::None)
            append(FormatItemPower(power, item));
    }
    // Charges are listed for an unidentified staff too, unlike the powers above.
    if (const std::string charges = FormatStaffCharges(item); !charges.empty())
        append(charges);
    return text;
}

std::string StatsText(const ItemInstance &item)
{
    std::string text;
    if (item.category == ItemCategory::Weapon)
        text = Format("Damage: %i-%i  ", item.minDamage, item.maxDamage);
    if (item.category == ItemCategory::Armour)
        text = Format("Armor: %i  ", item.armour);
    // A weapon might read "Damage: 2-6  Dur: 10/20,  " before its requirements. A Misc item with
    // no durability adds nothing here.
    if (item.maxDurability != 0 && !item.isIndestructible())
        text += Format("Dur: %i/%i,  ", item.durability, item.maxDurability);
    else if (item.kind != ItemKind::Misc)
        text += "Indestructible,  ";
    const std::string required = FormatItemRequirements(item);
    return text + (required.empty() ? "No required attributes" : required);
}

void AddShopItemDetailLines(const ItemInstance &item, int line, PanelTextColour colour)
{
    const ShopLine style = {.x = DetailIndent, .colour = colour};
    // The line number advances only if there are powers, so the stats close up under the name
    // without a gap.
    if (const std::string powers = PowersText(item); !powers.empty())
        Write(line++, powers, style);
    Write(line++, StatsText(item), style);
    if (item.quality == ItemQuality::Unique && item.identified)
        Write(line, "Unique Item", style);
}

} // namespace

void ClearShopLines(int first, int last)
{
    // The last line is included, while std::fill stops before its end, hence the + 1.
    std::fill(shopLines.begin() + first, shopLines.begin() + last + 1, ShopLine{});
}

void WriteShopText(int line, std::string_view text, PanelTextColour colour)
{
    Write(line, text, {.centred = true, .colour = colour});
}

void WriteShopChoice(int line, std::string_view text, PanelTextColour colour)
{
    Write(line, text, {.centred = true, .colour = colour, .selectable = true});
}

void WriteShopItem(int line, const ItemInstance &item, int price, bool selectable)
{
    const PanelTextColour colour = ColourOf(item);
    const char *name = item.quality != ItemQuality::Normal && item.identified ? item.identifiedName : item.name;
    Write(line, name, {.x = EntryIndent, .colour = colour, .selectable = selectable, .price = price});
    AddShopItemDetailLines(item, line + 1, colour);
}

} // namespace vrk
