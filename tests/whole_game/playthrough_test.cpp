// A strong hero plays a new game to its end, and is never moved or let through by hand.
#include <algorithm>

#include "base/text.h"
#include "support/game_test.h"
#include "support/main_quest.h"
#include "ui/cursor.h"
#include "ui/speech.h"
#include "whole_game/seeds.h"
#include "world/items/inventory.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
#include "world/players/player_tick.h"

namespace vrk {
namespace {

// In ticks.
constexpr int ReloadPeriod = 8000;
constexpr int InspectionPeriod = 200;
// The number of periods gone by picks the spell in castOddSpell, so a round of the eighteen takes
// 18 * 41 = 738 ticks. A spell whose tick finds the hero not casting is passed over until the next
// round.
constexpr int OddSpellPeriod = 41;

// What a sorcerer casts now and then besides his usual spells, so that frames and saves hold missiles of every kind.
constexpr SpellId OddSpells[] = {
    SpellId::Lightning,   SpellId::Flash,    SpellId::FireWall,       SpellId::StoneCurse, SpellId::Infravision,
    SpellId::ManaShield,  SpellId::Guardian, SpellId::ChainLightning, SpellId::FlameWave,  SpellId::Nova,
    SpellId::Inferno,     SpellId::Golem,    SpellId::Apocalypse,     SpellId::Elemental,  SpellId::BloodStar,
    SpellId::ChargedBolt, SpellId::HolyBolt, SpellId::BoneSpirit,
};

// A mark that its owner has left behind on the map is an invisible wall.
bool HoldsStrayMark(Point cell)
{
    // There is one hero in these games, so a mark on playerMap is taken to be his. One on a
    // neighbouring cell passes, as a step in progress involves two cells.
    if (playerMap[cell] != 0 && CellDistance(cell, MyPlayer().cell()) > 1)
        return true;
    if (monsterMap[cell] == 0)
        return false;
    const Monster &monster = monsters[OccupantIndex(monsterMap[cell])];
    // A monster under way may have a mark one cell off; any other must stand exactly on its mark.
    const bool underWay =
        IsWalking(monster.mode) || monster.mode == MonsterMode::Stone || monster.mode == MonsterMode::Charge;
    // A mark whose monster has left the active list is stray wherever it lies.
    return std::count(ActiveMonsters().begin(), ActiveMonsters().end(), monster.index()) == 0
           || CellDistance(cell, monster.cell()) > (underWay ? 1 : 0);
}

// play drives one game from the town to the last fight, while interrupt, called after the scripted
// player's ticks, inspects the map, reloads and casts in between. The test then judges the game by
// the ending film.
class PlaythroughTest : public GameTest, public testing::WithParamInterface<HeroClass> {
protected:
    void play(uint32_t seed)
    {
        StartGame({.heroClass = GetParam(), .seed = seed});
        // Emptied so that the test counts the films of this game alone.
        port.cinematics.clear();
        nextReload = 0;
        // A fresh player comes before makeStrong and the hook, since the assignment would wipe out
        // both.
        player = {};
        player.makeStrong();
        player.afterTick = [this] { interrupt(); };

        greetTheTown();
        // The loop stops short of FinalLevel, which is entered below, and ends early if a level
        // cannot be reached.
        for (int level = 1; level < FinalLevel && player.travelTo(level); level++) {
            provokeRuvizev();
            plunder();
            visitSetLevels();
            if (level == FirstCavesLevel)
                goHomeAndBack();
        }
        SlayRodivur(player);
        player.travelTo(FinalLevel);
        SlayKavroth(player);
    }

    ScriptedPlayer player;

private:
    void greetTheTown()
    {
        using enum TownNpcKind;
        for (const TownNpcKind npc : {Storyteller, Smith, Tavern, Healer})
            player.talkTo(npc);
    }

    // He may stand in the only doorway, and stays there until he has had his say: one speech for each visit.
    void provokeRuvizev()
    {
        constexpr int Speeches = 4;
        // Taken on arrival, before he has moved, so this is the cell where he entered the level.
        const Point stairs = hero().cell();
        const Monster *ruvizev = FindLiveMonster(UniqueMonster::Ruvizev);
        for (int speech = 0; speech < Speeches && ruvizev != nullptr && player.canReach(ruvizev->cell()); speech++) {
            // Walking back to the entrance between speeches takes the hero away from him; without
            // that the same speech would be met again.
            player.walkTo(stairs);
            player.talkTo(ruvizev);
        }
    }

    // Leaves only the archbishop's staff, for later.
    void plunder()
    {
        player.killAll();
        player.operateAll(
            [](const DungeonObject &object) { return !object.isDoor && object.kind != ObjectKind::VileStand; });
        player.pickUpAll([](const ItemInstance &item) { return item.isGold() || CanGoInBelt(item); });
        // A second sweep for whatever is alive once the objects have been used and the floor
        // searched.
        player.killAll();
    }

    void visitSetLevels()
    {
        for (const QuestId id : {QuestId::PoisonedWater, QuestId::KingVadidi, QuestId::ChamberOfBone}) {
            if (IsQuestOnLevel(id) && player.enterSetLevel(id)) {
                plunder();
                player.takeStairs(MessageId::ReturnFromSetLevel);
            }
        }
    }

    void goHomeAndBack()
    {
        player.takeStairs(MessageId::TownShortcutUp);
        player.takeStairs(MessageId::TownShortcutDown, FirstCavesLevel);
    }

    void interrupt()
    {
        // Saves, inspections and casts wait while the game is in one of these passing states. A
        // period that falls due meanwhile is skipped, but a reload stays due.
        if (IsInTown() || hero().invincible || cursorId != CursorId::Hand || speechActive || !processPlayersEnabled)
            return;
        if (player.ticksPlayed % InspectionPeriod == 0)
            inspectMap();
        // In the thick of things, where a save has the most to lose.
        if (player.ticksPlayed >= nextReload && activeMissileCount > 0)
            saveAndReload();
        if (player.ticksPlayed % OddSpellPeriod == 0 && hero().mode == PlayerMode::Spell
            && GetParam() == HeroClass::Sorcerer)
            castOddSpell();
    }

    void inspectMap()
    {
        for (const Point cell : PointsIn(WholeMap)) {
            if (HoldsStrayMark(cell))
                player.giveUp(Format("saw a stray mark on (%d, %d)", cell.x, cell.y));
        }
    }

    void saveAndReload()
    {
        // Set before saving, so that a failure is not tried again at the next tick. A reload at
        // tick 8123 puts the next at 16123 or later.
        nextReload = player.ticksPlayed + ReloadPeriod;
        // A copy, since loading overwrites pieceMap itself.
        const Grid<int32_t> pieces = pieceMap;
        const Point cell = hero().cell();
        // The comparison is made only after both the save and the load have succeeded.
        if (player.save() && player.load() && (pieceMap != pieces || hero().cell() != cell))
            player.giveUp("found the level changed by reloading");
    }

    void castOddSpell()
    {
        // At tick 82 this is 82 / 41 = 2, the third entry, FireWall.
        const SpellId spell = OddSpells[player.ticksPlayed / OddSpellPeriod % std::size(OddSpells)];
        player.learn(spell);
        SendCast(spell, hero().modeCell());
    }

    int nextReload = 0;
};

TEST_P(PlaythroughTest, ANewGameCanBePlayedToItsEnding)
{
    // Each class gets a seed of its own, one above its number, unless the environment asks for
    // others.
    const uint32_t usual = ToInt(GetParam()) + 1;
    const SeedRange seeds = SeedsToPlay({usual, usual});
    for (uint32_t seed = seeds.first; seed <= seeds.last; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        play(seed);
        StopGame();
        // Exactly one showing is wanted: none means that he did not win, and two that the ending
        // ran twice.
        const bool sawEnding = std::count(port.cinematics.begin(), port.cinematics.end(), "gendata\\Kavrend.smk") == 1;
        EXPECT_TRUE(sawEnding) << "The hero " << player.trouble << player.scene;
        std::printf("seed %u: %s after %d ticks\n", seed, sawEnding ? "won" : "lost", player.ticksPlayed);
    }
}

INSTANTIATE_TEST_SUITE_P(EachClass, PlaythroughTest, EachHeroClass(), HeroClassName);

} // namespace
} // namespace vrk
