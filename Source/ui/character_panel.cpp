/*
 * Draws the hero's figures into the left panel and lets the mouse spend stat points and open the
 * panel. A press only records which button is held; drawing picks the button's frame from that
 * record, and the release clears it and acts if the pointer is still on the button. Spending sends
 * a command for the attribute and takes the point off the local player. Drawing also changes the
 * player: it lowers a point total that the attributes have no room for.
 */
#include "ui/character_panel.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/draw_sprite.h"
#include "net/send.h"
#include "ui/interface_art.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "world/items/item_totals.h"
#include "world/players/player.h"

namespace vrk {

bool statButtonsActive;
bool levelUpPressed;

namespace {

using enum PanelTextColour;

constexpr int ButtonWidth = 41;
constexpr int FirstButtonFrame = 2; // each attribute has two, released and pressed

constexpr EnumArray<HeroClass, const char *> ClassNames = {"Warrior", "Rogue", "Sorcerer"};
constexpr EnumArray<Attribute, int> AttributeRows = {155, 183, 211, 239};
constexpr EnumArray<Attribute, int> StatButtonRows = {159, 187, 216, 244};
constexpr EnumArray<Attribute, CommandId> RaiseCommands = {CommandId::CmdRaiseStrength, CommandId::CmdRaiseMagic,
                                                           CommandId::CmdRaiseDexterity, CommandId::CmdRaiseVitality};

// The screen columns of a box on the panel.
struct Column {
    int left;
    int right;
};

constexpr Column NameColumn = {20, 151};
constexpr Column ClassColumn = {168, 299};
constexpr Column LevelColumn = {66, 109};
constexpr Column WideColumn = {216, 300};
constexpr Column BaseColumn = {95, 126};
constexpr Column CurrentColumn = {143, 173};
constexpr Column PoolColumn = {143, 174};
constexpr Column CombatColumn = {258, 301};
constexpr Column ResistanceColumn = {257, 300};

// Set together with statButtonsActive on a press and cleared with it on release or reset.
EnumArray<Attribute, bool> statButtonPressed;

void DrawField(Column column, int row, std::string_view text, PanelTextColour colour = White)
{
    DrawPanelTextCentred(column.left, row, column.right, text, colour);
}

void DrawField(Column column, int row, int value, PanelTextColour colour = White)
{
    DrawField(column, row, Format("%i", value), colour);
}

PanelTextColour BonusColour(int bonus)
{
    if (bonus == 0)
        return White;
    return bonus > 0 ? Blue : Red;
}

int RoomToGrow(const Player &player, Attribute attribute)
{
    // Measured from the base value, so whatever lifts the current value above the base uses up no
    // room.
    return classMaxStats[player.heroClass][attribute] - player.baseAttribute(attribute);
}

void DrawIdentity(const Player &player)
{
    DrawField(NameColumn, 32, player.name);
    DrawField(ClassColumn, 32, ClassNames[player.heroClass]);
    DrawField(LevelColumn, 69, player.charLevel);
    DrawField(WideColumn, 69, player.experience);
    if (player.charLevel == MaxCharLevel)
        DrawField(WideColumn, 97, "None", Gold);
    else
        DrawField(WideColumn, 97, player.nextLevelExperience);
    DrawField(WideColumn, 146, player.gold);
}

int ShownDamage(const Player &player, int weaponDamage)
{
    const bool clumsyWithBow =
        player.bodyItems[BodySlot::LeftHand].kind == ItemKind::Bow && player.heroClass != HeroClass::Rogue;
    // Halving drops the fraction: a damageModifier of 9 adds 4 for a Warrior or Sorcerer with a
    // bow in the left hand.
    const int modifier = clumsyWithBow ? player.damageModifier / 2 : player.damageModifier;
    // The percentage applies to the weapon's own damage, not to the flat bonus. With damage 10,
    // bonus 3, 50 percent and modifier 4 this gives 10 + 3 + 5 + 4 = 22.
    return weaponDamage + player.itemDamageBonus + player.itemDamagePercent * weaponDamage / 100 + modifier;
}

// The range is set without spacing to fit its box, and tighter still with three digits.
void DrawDamage(const Player &player)
{
    const int min = ShownDamage(player, player.itemMinDamage);
    const int max = ShownDamage(player, player.itemMaxDamage);
    const bool tight = min > 99 || max > 99;
    // The tight box is 8 pixels wider and starts 4 further left, so its middle stays at column 280
    // either way.
    const int width = tight ? 52 : 44;
    DrawPanelGlyphsCentred(ScreenToBuffer({tight ? 254 : 258, 239}), width, Format("%i-%i", min, max),
                           BonusColour(player.itemDamagePercent), width - 1, tight ? -1 : 0);
}

void DrawCombatFigures(const Player &player)
{
    const int armour = player.armourClass();
    // Dexterity counts half, rounded down: 20 from items and 35 dexterity show 20 + 17 + 50 = 87%.
    const int toHit = player.itemToHitPercent + player.dexterity / 2 + 50;
    DrawField(CombatColumn, 183, armour, BonusColour(player.itemArmourBonus));
    DrawField(CombatColumn, 211, Format("%i%%", toHit), BonusColour(player.itemToHitPercent));
    DrawDamage(player);
}

void DrawResistance(int row, int percent)
{
    if (percent >= MaxResistance)
        DrawField(ResistanceColumn, row, "MAX", Gold);
    else
        DrawField(ResistanceColumn, row, Format("%i%%", percent), percent != 0 ? Blue : White);
}

void DrawAttributes(const Player &player)
{
    for (const Attribute attribute : EnumValues<Attribute>()) {
        const int base = player.baseAttribute(attribute);
        const int current = player.attribute(attribute);
        // Gold marks a base value that has reached the class's limit.
        DrawField(BaseColumn, AttributeRows[attribute], base, RoomToGrow(player, attribute) == 0 ? Gold : White);
        DrawField(CurrentColumn, AttributeRows[attribute], current, BonusColour(current - base));
    }
}

void DropUnspendablePoints(Player &player)
{
    // The room of the attributes is summed, as a point can go to any that has some: with 5 points
    // and room for 1, 0, 2 and 0, 3 points stay.
    int room = 0;
    for (const Attribute attribute : EnumValues<Attribute>())
        room += RoomToGrow(player, attribute);
    if (player.statPoints > 0)
        player.statPoints = std::min(player.statPoints, room);
}

void DrawStatPoints(const Player &player)
{
    DrawField(BaseColumn, 266, player.statPoints, Red);
    for (const Attribute attribute : EnumValues<Attribute>()) {
        if (RoomToGrow(player, attribute) <= 0)
            continue;
        // Only the column comes from the click rectangle; the picture's row has its own table, so
        // moving a button up or down means changing both.
        const Point position = {statButtonRects[ToInt(attribute)].x, StatButtonRows[attribute]};
        // The second attribute, number 1, uses frame 4 released and 5 pressed.
        const int frame = FirstButtonFrame + 2 * ToInt(attribute) + (statButtonPressed[attribute] ? 1 : 0);
        DrawCel(ScreenToBuffer(position), charButtonCel, frame, ButtonWidth);
    }
}

// Life or mana.
void DrawPool(int row, int current, int max, int baseMax)
{
    const PanelTextColour colour = max > baseMax ? Blue : White;
    DrawField(BaseColumn, row, max / OnePoint, colour);
    // Compares the raw values, before the division by OnePoint drops fractions, so this figure can
    // be red although both numbers print alike.
    DrawField(PoolColumn, row, current / OnePoint, current < max ? Red : colour);
}

} // namespace

void ResetCharacterPanel()
{
    characterPanelOpen = false;
    statButtonPressed.fill(false);
    statButtonsActive = false;
    levelUpPressed = false;
}

void DrawCharacterPanel()
{
    Player &player = MyPlayer();
    DrawCel(SpriteOrigin(LeftPanelRect), characterPanelCel, 1, LeftPanelRect.width);
    DrawIdentity(player);
    DrawCombatFigures(player);
    DrawResistance(276, player.magicResist);
    DrawResistance(304, player.fireResist);
    DrawResistance(332, player.lightningResist);
    DrawAttributes(player);
    // Must come before the test below: with no room left the points fall to 0 and no buttons are
    // drawn.
    DropUnspendablePoints(player);
    if (player.statPoints > 0)
        DrawStatPoints(player);
    DrawPool(304, player.hitPoints, player.maxHitPoints, player.baseMaxHitPoints);
    DrawPool(332, player.mana, player.maxMana, player.baseMaxMana);
}

void DrawLevelUpButton()
{
    DrawField({0, 120}, 303, "Level Up");
    DrawCel(SpriteOrigin(LevelUpButtonRect), charButtonCel, FirstButtonFrame + (levelUpPressed ? 1 : 0), ButtonWidth);
}

void PressStatButtons(Point pointer)
{
    const Player &player = MyPlayer();
    // While one button is held, another press changes nothing until the release.
    if (statButtonsActive || player.statPoints <= 0)
        return;
    for (const Attribute attribute : EnumValues<Attribute>()) {
        if (RoomToGrow(player, attribute) > 0 && statButtonRects[ToInt(attribute)].contains(pointer))
            statButtonsActive = statButtonPressed[attribute] = true;
    }
}

void ReleaseStatButtons(Point pointer)
{
    statButtonsActive = false;
    for (const Attribute attribute : EnumValues<Attribute>()) {
        // The exchange stands first so that the flag is cleared even when the pointer has slid
        // off; the other way round the button would stay drawn as pressed.
        if (std::exchange(statButtonPressed[attribute], false) && statButtonRects[ToInt(attribute)].contains(pointer)) {
            SendCommandParam(RaiseCommands[attribute], 1);
            // The count falls here, without waiting for the command to take effect, so the next
            // press already sees one point fewer.
            MyPlayer().statPoints--;
        }
    }
}

bool PressLevelUpButton(Point pointer)
{
    if (MyPlayer().statPoints > 0 && !spellListOpen && LevelUpButtonRect.contains(pointer))
        levelUpPressed = true;
    return levelUpPressed;
}

void ReleaseLevelUpButton(Point pointer)
{
    if (std::exchange(levelUpPressed, false) && LevelUpButtonRect.contains(pointer))
        characterPanelOpen = true;
}

} // namespace vrk
