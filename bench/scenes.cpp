/*
 * Puts the running game into the scenes to be timed and checks with Require that each one holds.
 * The staging functions work on the game's global state: they place the hero, measure the lit free
 * floor around him, spread monsters or missiles over it, run some ticks and count the result.
 * KeepBattleGoing only refills the missiles and the hero's life, so StageBattle has to come first.
 * Some functions keep static counters, so a repeated call carries on the sequence and does not
 * start it again.
 */
#include "scenes.h"

#include <algorithm>
#include <vector>

#include "engine/direction_to.h"
#include "engine/draw_state.h"
#include "engine/light_table.h"
#include "engine/viewport.h"
#include "measure.h"
#include "support/game_driver.h"
#include "view/map_cell.h"
#include "world/levels/map.h"
#include "world/missiles/missile.h"
#include "world/monsters/monster.h"
#include "world/monsters/movement.h"
#include "world/monsters/placement.h"
#include "world/players/player.h"
#include "world/players/player_walk.h"

namespace vrk::bench {
namespace {

constexpr int RoomMonsters = 20;
constexpr int RoomMissiles = 10;
constexpr int RoomWalls = 8;

constexpr int LevelMonsters = 150;
constexpr int Fighters = 30;
constexpr int BattleMissiles = 40;

constexpr int ArenaRadius = 4;
constexpr int ViewRadius = 10;
constexpr int EndlessLife = 60'000 * OnePoint; // near the most that a saved game may hold

bool IsSeen(Point cell)
{
    // IsOnMap stays first in the chain, since a cell beyond the edge may not index cellFlags or
    // lightMap. A light value counts down towards bright, so only darkestLight itself is unseen.
    constexpr Rect View{0, 0, ScreenWidth, ViewHeight};
    return IsOnMap(cell) && View.contains(test::ScreenPositionOf(cell)) && cellFlags[cell].has(CellFlag::Lit)
           && lightMap[cell] < darkestLight;
}

bool IsFree(Point cell)
{
    // The monster to be placed has no index yet, hence -1.
    return MonstPosOK(-1, cell);
}

int SeeThroughWallsInView()
{
    int count = 0;
    for (const Point cell : PointsAround(ViewCell(), ViewRadius))
        count += IsSeen(cell) && IsCellSolid(cell) && IsSeeThrough(cell) ? 1 : 0;
    return count;
}

// The free floor that the hero sees around him.
std::vector<Point> Arena()
{
    std::vector<Point> cells;
    for (const Point cell : PointsAround(MyPlayer().cell(), ArenaRadius)) {
        if (IsSeen(cell) && IsFree(cell))
            cells.push_back(cell);
    }
    return cells;
}

// To where the arena is largest, of the places with so many see-through walls in view.
void MoveHeroToOpenFloor(int walls)
{
    // If no cell qualifies, the hero goes back to where he stood.
    Point best = MyPlayer().cell();
    size_t bestSize = 0;
    for (const Point cell : PointsIn(MonsterPlacementArea)) {
        if (!IsFree(cell))
            continue;
        // Arena and SeeThroughWallsInView measure from the hero's own position, so he has to stand
        // on each candidate in turn.
        test::PlaceHero(cell);
        // The comparison is strict: of equal arenas the first is kept, and an empty one never
        // wins.
        if (const size_t size = Arena().size(); size > bestSize && SeeThroughWallsInView() >= walls) {
            best = cell;
            bestSize = size;
        }
    }
    test::PlaceHero(best);
}

void AddEndlessMonster(Point cell)
{
    // Modelled on monsters from all over the list, for a mixture of the level's kinds.
    constexpr int Stride = 37;
    static int added;
    // With 100 monsters beyond the golem slots, the first three calls pick entries 37, 74 and 11.
    // The level must hold at least one such monster, because their number is the divisor.
    const int model = ActiveMonsters().subspan(GolemSlots)[++added * Stride % (activeMonsterCount - GolemSlots)];
    const int index = AddMonster(DirectionTo(cell, MyPlayer().cell()), monsters[model].typeIndex, cell);
    Require(index >= 0, "room for another monster");
    monsters[index].hitPoints = monsters[index].maxHitPoints = EndlessLife;
}

void SurroundHero(int count)
{
    const std::vector<Point> arena = Arena();
    Require(std::ssize(arena) >= count, "floor for the monsters");
    // Spreads the monsters over the whole list: with 50 cells for 20 monsters the indices run 0,
    // 2, 5, 7 up to 47. No index repeats as long as there are at least as many cells as monsters,
    // which the check above ensures.
    for (int i = 0; i < count; i++)
        AddEndlessMonster(arena[i * arena.size() / count]);
}

void SetMonsterCount(int count)
{
    // Drops monsters from the end of the list. The count is lowered first, so the index read is
    // that of the monster just dropped.
    while (activeMonsterCount > GolemSlots + count)
        M_ClearGridMarks(activeMonsterList[--activeMonsterCount]);
    // Fills up on every third cell both ways, and out of view, which keeps the floor around the
    // hero free for those that SurroundHero adds.
    for (const Point cell : PointsIn(MonsterPlacementArea)) {
        const bool sparse = cell.x % 3 == 0 && cell.y % 3 == 0;
        if (activeMonsterCount < GolemSlots + count && sparse && IsFree(cell) && !IsSeen(cell))
            AddEndlessMonster(cell);
    }
    // Monsters that came with the level get the same life as the added ones.
    for (const int index : ActiveMonsters().subspan(GolemSlots))
        monsters[index].hitPoints = monsters[index].maxHitPoints = EndlessLife;
}

void Shoot(MissileId kind, Point from, Direction direction)
{
    CreateMissile(from, from + direction, direction, kind, CasterKind::Player, myPlayerIndex, 1, 1);
}

int CountMonsters(bool (*counts)(const Monster &))
{
    const auto isCounted = [counts](int index) { return counts(monsters[index]); };
    return static_cast<int>(std::ranges::count_if(ActiveMonsters().subspan(GolemSlots), isCounted));
}

bool IsMonsterShown(const Monster &monster)
{
    return IsSeen(monster.cell()) && !monster.isDead() && !monster.flags.has(MonsterFlag::Hidden);
}

bool IsFighting(const Monster &monster)
{
    // A gargoyle whose animation is held does not count, even when its activity is above zero.
    const bool perched = monster.family() == MonsterFamily::Gargoyle && monster.flags.has(MonsterFlag::AnimHeld);
    return monster.activity > 0 && !monster.isDead() && !perched;
}

bool IsMissileShown(int index)
{
    const Missile &missile = missiles[index];
    return missile.drawFlag && missile.animData.hasFrame(missile.animFrame) && IsSeen(missile.cell());
}

// The next tick cuts it down to what a hero may have, which is still more than he can lose in a few.
void MakeHeroEndless()
{
    Player &hero = MyPlayer();
    hero.hitPoints = hero.maxHitPoints = hero.baseHitPoints = hero.baseMaxHitPoints = EndlessLife;
}

} // namespace

void WalkOnInTown()
{
    constexpr Point Ends[] = {{75, 68}, {60, 64}};
    static int leg;
    const auto isScrolling = [] { return viewScroll.offset != Point{}; };
    // One tick always passes first, so a call made in mid-step still moves the game on.
    test::RunTicks(1);
    if (MyPlayer().mode == PlayerMode::Stand)
        MakePlrPath(myPlayerIndex, Ends[++leg % 2], PathEnd::OnTarget);
    Require(IsInTown() && test::RunUntil(isScrolling, 20), "the hero is walking in town");
}

void StageBusyRoom()
{
    MakeHeroEndless();
    MoveHeroToOpenFloor(RoomWalls);
    SurroundHero(RoomMonsters);
    // Measured again, now that the monsters have taken their cells. Flames may share a cell: with
    // 4 cells left, the ten indices are 0, 0, 0, 1, 1, 2, 2, 2, 3, 3.
    const std::vector<Point> arena = Arena();
    for (int i = 0; i < RoomMissiles; i++) {
        const Point cell = arena[i * arena.size() / RoomMissiles];
        CreateMissile(cell, cell, Direction::South, MissileId::FireWallSegment, CasterKind::Player, myPlayerIndex, 1,
                      1);
    }
    test::RunTicks(15); // The flames rise.

    Require(CountMonsters(IsMonsterShown) >= RoomMonsters, "20 monsters in view");
    Require(std::ranges::count_if(LiveMissiles(), IsMissileShown) >= RoomMissiles, "10 missiles in view");
    Require(SeeThroughWallsInView() >= RoomWalls, "see-through walls in view");
}

void StageBattle()
{
    MakeHeroEndless();
    MoveHeroToOpenFloor(0);
    // The 120 others come first and out of view, then the 30 fighters make 150.
    SetMonsterCount(LevelMonsters - Fighters);
    SurroundHero(Fighters);
    test::RunTicks(20);
    KeepBattleGoing();
}

void KeepBattleGoing()
{
    constexpr MissileId Kinds[] = {MissileId::Firebolt, MissileId::Arrow, MissileId::ChargedBolt};
    static int shot;
    // Needed on every call, because a tick cuts the life down again.
    MakeHeroEndless();
    for (; activeMissileCount < BattleMissiles; shot++)
        Shoot(Kinds[shot % std::size(Kinds)], MyPlayer().cell(), AllDirections[shot % DirectionCount]);

    Require(activeMonsterCount - GolemSlots >= LevelMonsters, "150 monsters on the level");
    Require(CountMonsters(IsFighting) >= Fighters, "30 monsters fighting");
}

} // namespace vrk::bench
