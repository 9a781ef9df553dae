/*
 * Checks rules about the hero outside of combat: the limits of attributes, the state in which a
 * hero enters a level, the link between a loaded animation and the one on show, and when a right
 * click casts. The tests set fields of the hero directly and then call the function concerned.
 * Random draws are counted as well, because one too many would shift everything drawn later.
 */
#include "engine/random.h"
#include "net/send.h"
#include "port/messages.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/item_totals.h"
#include "world/players/player_anim_table.h"
#include "world/players/player_graphics.h"
#include "world/players/spell_request.h"

namespace vrk {
namespace {

using HeroTest = GameTest;

TEST_F(HeroTest, AttributesStopAtTheClassMaximumAndBringLifeAndMana)
{
    StartGame();
    const Player before = hero();
    ModifyPlrVit(myPlayerIndex, 1);
    ModifyPlrMag(myPlayerIndex, 200);
    EXPECT_EQ(hero().hitPoints, before.hitPoints + 2 * OnePoint);
    EXPECT_EQ(hero().baseMagic, 50);
    // Mana follows the gain that was really made, 40 points up to the maximum, and not the 200
    // asked for.
    EXPECT_EQ(hero().maxMana, before.maxMana + 40 * OnePoint);

    ModifyPlrStr(myPlayerIndex, -100);
    CheckStats(myPlayerIndex);
    EXPECT_EQ(hero().baseStrength, 0);
    // Players are numbered from 0 to 3, so 4 is the first illegal index.
    EXPECT_FATAL(ModifyPlrDex(4, 1), "ModifyPlrDex: illegal player 4");
}

TEST_F(HeroTest, ANewGameBindsNoHotKeys)
{
    StartGame();
    for (const SpellId spell : hero().hotKeySpells)
        EXPECT_EQ(spell, SpellId::None);
}

TEST_F(HeroTest, TheLivingArriveWithTwoDrawsAndTheDeadWithNoneButWithACorpse)
{
    StartGame({.level = 1});
    const int32_t living = hero().graphicCode;
    // 63 is still above zero but already counts as dead, which is why both sides of that border
    // are tried.
    for (const auto &[life, draws] : {std::pair{64, 2}, {63, 0}, {-500, 0}}) {
        hero().hitPoints = life;
        InitPlayerGFX(myPlayerIndex);
        // Seeded after the graphics are loaded and right before the call, so that only the draws
        // of InitPlayer are counted.
        SetSeed(1);
        InitPlayer(myPlayerIndex, false);
        EXPECT_EQ(rngDrawCount, draws);
        EXPECT_EQ(hero().mode, draws != 0 ? PlayerMode::Stand : PlayerMode::Death);
        EXPECT_TRUE(hero().animData.hasFrame(hero().animFrame));
        const bool asCorpse = hero().graphicCode == GraphicCode(ArmourLook::Light, WeaponLook::Unarmed);
        EXPECT_EQ(asCorpse, draws == 0) << life;
        // A dead hero is left with the corpse's look, which the next round must not start from.
        hero().graphicCode = living;
    }
}

TEST_F(HeroTest, ReloadingTheAnimationOnShowLeavesNoDanglingFrames)
{
    StartGame();
    LoadPlrGFX(myPlayerIndex, PlayerAnim::Stand);
    // The hero was showing the very frames that were replaced, so the pointer on show has to move
    // to the new ones.
    EXPECT_EQ(hero().animData, hero().standAnim[hero().direction]);
}

TEST_F(HeroTest, ARightClickCastsOnlyWhatCanBeCastFromThere)
{
    constexpr Point View = {200, 100};
    constexpr Point Inventory = {500, 100};
    constexpr Point LeftOfPanel = {100, 400};
    constexpr Point RightOfPanel = {500, 400};
    const struct {
        SpellId spell;
        int level;
        int mana;
        Point pointer;
        bool casts;
    } clicks[] = {
        {SpellId::Firebolt, 1, 50, View, true},         {SpellId::Firebolt, 0, 50, View, false},
        {SpellId::Firebolt, 1, 1, View, false},         {SpellId::Firebolt, 1, 50, Inventory, false},
        {SpellId::Healing, 1, 50, Inventory, true},     {SpellId::Firebolt, 1, 50, LeftOfPanel, false},
        {SpellId::Firebolt, 1, 50, RightOfPanel, true}, {SpellId::FireWall, 1, 50, View, true},
    };
    StartGame({.heroClass = HeroClass::Sorcerer, .level = 1});
    ClearStage();
    // Open for all rows. That is why the pointer at the right can hit the inventory, where Healing
    // may be cast but Firebolt may not.
    inventoryOpen = true;
    for (const auto &click : clicks) {
        hero().readySpell = click.spell;
        hero().readySpellType = SpellSourceType::Spell;
        hero().spellLevels[click.spell] = static_cast<int8_t>(click.level);
        hero().mana = click.mana * OnePoint;
        MovePointer(click.pointer);
        CheckPlrSpell();
        RunTicks(20);
        // Spent mana is the sign of a cast. The pointer difference prints the number of the row.
        EXPECT_EQ(hero().mana < click.mana * OnePoint, click.casts) << &click - clicks;
    }
}

} // namespace
} // namespace vrk
