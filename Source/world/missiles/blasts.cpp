// Spells that strike an area without flying: the flash, the apocalypse and the final boss's pillars.
#include <algorithm>

#include "world/levels/map.h"
#include "world/missiles/procedures.h"
#include "world/monsters/movement.h"

namespace vrk {
namespace {

constexpr int FlashTicks = 19;
// With FlashBackCells this makes up the 3 by 3 block around the caster. Two missiles share it, so
// that the back row can be drawn first and the front six cells later.
constexpr Point FlashFrontCells[] = {{-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr Point FlashBackCells[] = {{-1, -1}, {0, -1}, {1, -1}};

constexpr int ApocalypseReach = 8;

// In 1/64 points.
int RollFlashDamage(const Missile &flash, int sides)
{
    if (IsFromTrap(flash))
        return currentLevel / 2;
    // A hero of level 9 rolls ten dice: with 20 sides for the front half, with 2 for the back. The
    // next line adds half again, rounded down, so 25 becomes 37.
    const int damage = ScaleBySpellLevel(RollDice(CasterPlayer(flash).charLevel + 1, sides), flash.spellLevel);
    return damage + damage / 2;
}

void StrikeWithFlash(Missile &flash, std::span<const Point> offsets)
{
    flash.range--;
    if (IsFromPlayer(flash))
        CasterPlayer(flash).invincible = true;
    for (const Point offset : offsets)
        MissileHitCellKeep(flash, OwnDamage(flash, DamageUnit::Fraction), flash.cell() + offset);
    MarkOrEnd(flash);
    // Tested after MarkOrEnd, which decides whether the flash is over. The flag is raised in each
    // tick and lowered only here, so a flash removed by another path would leave its caster
    // invincible.
    if (IsFromPlayer(flash) && flash.deleteFlag)
        CasterPlayer(flash).invincible = false;
}

// How far an apocalypse has come in combing its area, row by row.
struct Scan {
    // References into the missile's own variables, so that the scan resumes in the next tick where
    // it stopped. They can be written even through a const Scan.
    int32_t &row;
    int32_t &endRow;
    int32_t &column;
    int32_t &endColumn;
    int32_t &firstColumn;
};

Scan ScanOf(Missile &apocalypse)
{
    return {apocalypse.var2, apocalypse.var3, apocalypse.var4, apocalypse.var5, apocalypse.var6};
}

} // namespace

void AddFlash(Missile &flash, const Launch &)
{
    flash.damage = flash.casterKind == CasterKind::Player ? RollFlashDamage(flash, 20) : 2 * CasterMonster(flash).level;
    PayForCast(flash, SpellId::Flash);
    flash.range = FlashTicks;
}

void AddFlashBack(Missile &flash, const Launch &)
{
    // Otherwise the damage given at creation stands. Only the front half pays for the cast.
    if (flash.casterKind == CasterKind::Player)
        flash.damage = RollFlashDamage(flash, 2);
    flash.drawFirst = true;
    flash.range = FlashTicks;
}

void TickFlash(Missile &flash)
{
    StrikeWithFlash(flash, FlashFrontCells);
}

void TickFlashBack(Missile &flash)
{
    StrikeWithFlash(flash, FlashBackCells);
}

void AddApocalypse(Missile &apocalypse, const Launch &launch)
{
    const Scan scan = ScanOf(apocalypse);
    // The end row and end column are exclusive. Cast from (5, 50), the scan covers rows 42 to 57
    // and, cut off at the edge, columns 1 to 12.
    scan.row = std::max(launch.start.y - ApocalypseReach, 1);
    scan.endRow = std::min(launch.start.y + ApocalypseReach, MapSize - 1);
    scan.column = scan.firstColumn = std::max(launch.start.x - ApocalypseReach, 1);
    scan.endColumn = std::min(launch.start.x + ApocalypseReach, MapSize - 1);
    apocalypse.damage += RollDice(CasterPlayer(apocalypse).charLevel, 6);
    apocalypse.range = FlightTicks - 1; // never counted down: it ends with its scan
    PayForCast(apocalypse, SpellId::Apocalypse);
}

// One monster a tick.
void TickApocalypse(Missile &apocalypse)
{
    const Scan scan = ScanOf(apocalypse);
    for (; scan.row < scan.endRow; scan.row++, scan.column = scan.firstColumn) {
        while (scan.column < scan.endColumn) {
            // The column moves on before the return below, or the next tick would find the same
            // monster again.
            const Point cell = {scan.column++, scan.row};
            // Empty cells, golems and negative entries all fail the second test.
            if (!IsCellSolid(cell) && monsterMap[cell] > GolemSlots)
                return CreateOffspring(apocalypse, cell, cell, 0, MissileId::ApocalypseBoom, apocalypse.damage);
        }
    }
    EndMissile(apocalypse);
}

void AddFirePillars(Missile &emitter, const Launch &launch)
{
    for (int index = 0; index < maxPlayers; index++) {
        const Player &player = players[index];
        // Each pillar rises where the player is about to be, provided that the boss has a free
        // line to that cell.
        if (player.active && MissileLineFree(launch.start, player.futureCell()))
            CreateOffspring(emitter, {0, 0}, player.futureCell(), 0, MissileId::FirePillar, emitter.damage);
    }
    EndMissile(emitter);
}

// var1: set once it has hit.
void AddBoom(Missile &boom, const Launch &launch)
{
    PlaceMissile(boom, launch.target);
    boom.range = boom.animFrames;
}

void TickBoom(Missile &boom)
{
    boom.range--;
    // Tries in every tick until something is hit, then only the animation runs on.
    if (boom.var1 == 0)
        MissileHitCellKeep(boom, OwnDamage(boom), boom.cell());
    if (boom.hitFlag)
        boom.var1 = 1;
    MarkOrEnd(boom);
}

} // namespace vrk
