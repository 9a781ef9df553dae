// A dungeon level with nothing in it, not even walls, in which only the missiles move.
#pragma once

#include "support/game_test.h"
#include "world/levels/map.h"
#include "world/levels/triggers.h"
#include "world/missiles/toolkit.h"
#include "world/objects/object.h"

namespace vrk {

// Every helper works on the global game state, so a test sets its stage first, then launches
// missiles, then drives them with RunMissiles. That loop updates missiles and lights but nothing
// else, so monsters and players take no turns of their own while a missile flies.
class ArenaTest : public GameTest {
protected:
    static constexpr Point Middle = {56, 56};
    static constexpr int Plenty = 2000 * OnePoint;

    void SetUp() override
    {
        StartGame({.heroClass = HeroClass::Sorcerer, .level = 1});
        RemoveMonsters();
        ClearObjects();
        objectMap.fill(0);
        ClearTriggers();
        // The level keeps its piece numbers; walls vanish because no piece counts as solid or
        // stops a missile any longer.
        pieceSolid.fill(false);
        pieceBlocksMissile.fill(false);
        PlaceHero(Middle);
        hero().charLevel = 10;
        hero().magic = 250;
        hero().canBlock = false;
        Refresh();
        RunTicks(1);
    }

    static void Refresh()
    {
        // Current, base and maximum values are all the same, so a test can read any loss as Plenty
        // minus what is left.
        hero().mana = hero().maxMana = hero().baseMana = hero().baseMaxMana = Plenty;
        hero().hitPoints = hero().maxHitPoints = hero().baseHitPoints = hero().baseMaxHitPoints = Plenty;
    }

    static void RemoveMonsters()
    {
        // The first GolemSlots monsters belong to the players' golems and stay in the list;
        // ordinary monsters come after them. A zero in monsterMap means an empty cell.
        activeMonsterCount = GolemSlots;
        monsterMap.fill(0);
    }

    // Undead, without resistances, and too tough to die.
    static Monster &AddDummy(Point cell, MonsterKind kind = MonsterKind::Zombie)
    {
        Monster &dummy =
            monsters[AddMonster(Direction::South, AddLevelMonsterType(kind, PlacementFlags::Special), cell)];
        dummy.hitPoints = dummy.maxHitPoints = Plenty;
        dummy.resistance = {};
        return dummy;
    }

    static void BuildWall(Rect area)
    {
        // All walls share one piece number, whose two flags make each of their cells solid. SetUp
        // clears those flags again for the next test.
        for (const Point cell : PointsIn(area))
            pieceMap[cell] = MaxPieces;
        pieceSolid[MaxPieces] = pieceBlocksMissile[MaxPieces] = true;
    }

    // As at the cast frame.
    static void Cast(SpellId spell, Point target, int level = 1, SpellSourceType source = SpellSourceType::Spell)
    {
        hero().castSpell = spell;
        hero().castSpellType = source;
        hero().castSpellSource = CastSource::ReadySpell;
        hero().setModeCell(target);
        hero().setModeDirection(hero().direction);
        hero().castLevel() = level;
        CastSpellMissiles(myPlayerIndex);
    }

    static void RunMissiles(int ticks)
    {
        for (; ticks > 0; ticks--) {
            UpdateMissiles();
            ProcessLightSources();
        }
    }

    // Returns the ticks that it took, or -1 if some missile never ends.
    static int RunMissilesOut()
    {
        // The count is checked before each tick, so the result is 0 when nothing is in flight at
        // the call.
        for (int ticks = 0; ticks < 3000; ticks++) {
            if (activeMissileCount == 0)
                return ticks;
            RunMissiles(1);
        }
        return -1;
    }

    static Missile *Find(MissileId kind)
    {
        for (const int index : LiveMissiles()) {
            if (missiles[index].kind == kind)
                return &missiles[index];
        }
        return nullptr;
    }
};

} // namespace vrk
