// An empty, open floor on a real level, on which a test sets monsters against the hero.
#pragma once

#include "support/game_test.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/levels/triggers.h"
#include "world/missiles/missile.h"
#include "world/monsters/monster.h"
#include "world/monsters/placement.h"
#include "world/monsters/population.h"
#include "world/objects/object.h"

namespace vrk {

// Whether `monsterMap` and the side-cell flags say exactly what the monsters' records do.
inline testing::AssertionResult GridMarksAreConsistent()
{
    // The expected marks are rebuilt from the monsters' records alone and then compared over the
    // whole map, so a mark left by a monster that has gone fails just as a missing one does.
    Grid<int32_t> expected{};
    Grid<bool> sideCells{};
    for (const int index : ActiveMonsters()) {
        const Monster &monster = monsters[index];
        if (monster.y == 0) // parked, or waiting to be raised
            continue;
        if (IsCellSolid(monster.cell()))
            return testing::AssertionFailure() << monster.name << " is in a wall at " << monster.x << "," << monster.y;
        // Checked before this monster writes its own marks, so a value here can only come from one
        // earlier in the list.
        if (expected[monster.oldCell()] != 0 || expected[monster.futureCell()] != 0)
            return testing::AssertionFailure() << monster.name << " shares " << monster.x << "," << monster.y;
        // Indices are stored one higher, because zero means an empty cell. Monster 4 puts -5 on
        // the cells it leaves and enters, then 5 on the cell it occupies; the positive mark is
        // written last and wins where the cells coincide. In Walk3 and Charge only the negative
        // marks stand.
        expected[monster.oldCell()] = expected[monster.futureCell()] = -(index + 1);
        if (monster.mode == MonsterMode::Walk3)
            sideCells[monster.sideCell()] = true;
        else if (monster.mode != MonsterMode::Charge)
            expected[monster.cell()] = index + 1;
    }
    for (const Point cell : PointsIn(WholeMap)) {
        if (monsterMap[cell] != expected[cell]
            || (cellFlags[cell].has(CellFlag::MonsterDrawnHere) && !sideCells[cell])) {
            return testing::AssertionFailure()
                   << cell.x << "," << cell.y << " is marked " << monsterMap[cell] << ", not " << expected[cell];
        }
    }
    return testing::AssertionSuccess();
}

class ArenaTest : public GameTest {
protected:
    static constexpr Point Centre{56, 56};
    static constexpr int Tireless = 1500 * OnePoint;

    static void EnterArena(const GameOptions &options = {.level = 1})
    {
        StartGame(options);
        // Read from under the hero while the level is still whole, since this piece then paves the
        // placement area.
        const int floor = pieceMap[hero().cell()];
        ClearObjects();
        ClearTriggers();
        objectMap.fill(0);
        transMap.fill(1);
        cellFlags.fill({});
        for (const Point cell : PointsIn(MonsterPlacementArea))
            pieceMap[cell] = floor;
        ClearArena();
    }

    // Keeps the kinds loaded.
    static void RemoveAllButGolems()
    {
        activeMonsterCount = GolemSlots;
        monsterMap.fill(0);
        for (const Point cell : PointsIn(WholeMap))
            cellFlags[cell].clear(CellFlag::MonsterDrawnHere);
    }

    // Leaves only the golems' slots, and the hero in the middle.
    static void ClearArena()
    {
        // Light sources are released while the active list still reaches the uniques; once
        // RemoveAllButGolems has cut the list, this loop would no longer find them.
        ResetLevelMissiles();
        for (const int index : ActiveMonsters()) {
            if (monsters[index].isUnique())
                DeleteLightSource(monsters[index].lightId);
        }
        RemoveAllButGolems();
        ResetMonsterTable();
        // The golems go in before a test adds anything, so they hold the first slots and
        // monsters[0] is a golem.
        const int golem = AddLevelMonsterType(MonsterKind::Golem, PlacementFlags::Special);
        for (int slot = 0; slot < GolemSlots; slot++)
            AddMonsterOffMap(Direction::South, golem, GolemParkingCell);
        Heal();
        PlaceHero(Centre);
        RunTicks(1);
    }

    // Notices only what was lost since the last Heal, so a test that counts wounds heals after
    // every tick.
    static bool IsHurt() { return hero().hitPoints < hero().maxHitPoints; }

    static void Heal()
    {
        hero().hitPoints = hero().maxHitPoints = hero().baseHitPoints = hero().baseMaxHitPoints = Tireless;
    }

    // The point is an offset: {6, 0} puts the monster on {62, 56}. Clearing the arena frees the
    // slot for another monster, so the reference should not be kept beyond that.
    static Monster &Add(MonsterKind kind, Point fromCentre)
    {
        const int type = AddLevelMonsterType(kind, PlacementFlags::Special);
        return monsters[AddMonster(Direction::South, type, Centre + fromCentre)];
    }

    // Somewhere out of sight, with its pack.
    static Monster &AddUnique(UniqueMonster unique, int packSize)
    {
        // The first unused entry of the active list names the slot the leader will take, so it has
        // to be read before the spawn raises the count.
        Monster &monster = monsters[activeMonsterList[activeMonsterCount]];
        const int type = AddLevelMonsterType(uniqueMonsterTemplates[unique].kindId, PlacementFlags::Unique);
        SpawnUniqueMonster(unique, type, packSize);
        return monster;
    }
};

} // namespace vrk
