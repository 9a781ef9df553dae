/*
 * Keeps a fixed pool of missiles and runs it once per tick. Creating one takes a slot from the
 * free list, fills it from the row of its kind and passes it to that kind's setUp; UpdateMissiles
 * later calls the kind's tick. A missile usually ends by being flagged in EndMissile, and a later
 * sweep gives its slot back, while RemoveMissile frees it at once. A missile keeps its index for
 * life, but its position in activeMissiles can change whenever another is freed.
 */
#include "world/missiles/missile.h"

#include <algorithm>
#include <numeric>

#include "net/send.h"
#include "world/items/item_totals.h"
#include "world/levels/map.h"
#include "world/missiles/missile_sprite_table.h"
#include "world/missiles/procedures.h"
#include "world/sounds/sounds.h"

namespace vrk {

std::array<Missile, MaxMissiles> missiles;
std::array<int, MaxMissiles> activeMissiles;
std::array<int, MaxMissiles> freeMissiles;
int activeMissileCount;
bool missilesInPrePass;
bool manaShieldTickPending;

namespace {

// For a player on another level the flag alone decides, as this pool serves the current level.
// Here a live shield must exist too, so a flag that outlives its missile does not block a new
// cast.
bool HasManaShield(int player)
{
    if (!players[player].manaShieldActive)
        return false;
    return players[player].dungeonLevel != currentLevel || CountMissiles(MissileId::ManaShield, player) > 0;
}

// The order of both lists is saved, and decides the order of ticks and of drawing.
int TakeSlot()
{
    // The last free entry fills the gap at the front. From a fresh pool the slots go out as 0,
    // 124, 123 and so on. The caller must have checked that the pool is not full.
    const int index = freeMissiles[0];
    freeMissiles[0] = freeMissiles[MaxMissiles - 1 - activeMissileCount];
    activeMissiles[activeMissileCount++] = index;
    return index;
}

void FreeSlot(int position)
{
    const int index = activeMissiles[position];
    Missile &missile = missiles[index];
    EndMissile(missile);
    if (missile.kind == MissileId::ManaShield) {
        if (missile.casterIndex == myPlayerIndex)
            SendCommand(CommandId::CmdManaShieldOff);
        CasterPlayer(missile).manaShieldActive = false;
    }
    // Uses the count from before the decrement: with 3 live, entries 0 to 121 are free and the
    // index goes to 122.
    freeMissiles[MaxMissiles - activeMissileCount] = index;
    activeMissiles[position] = activeMissiles[--activeMissileCount];
}

// Only a sprite with a file for each heading starts on any but its first.
int FirstSpriteFile(MissileSpriteId sprite, int direction)
{
    const int files = sprite == MissileSpriteId::None ? 0 : missileSprites[sprite].fileCount;
    return files >= DirectionCount && direction >= 0 && direction < files ? direction : 0;
}

int Create(const Launch &launch, MissileId kind, CasterKind casterKind, int casterIndex, int damage, int spellLevel,
           Sfx sound)
{
    // The kind is tested first, because casterIndex is only sure to be a player's number when a
    // shield is cast.
    if (activeMissileCount == MaxMissiles || (kind == MissileId::ManaShield && HasManaShield(casterIndex)))
        return -1;

    const MissileKind &row = missileKinds[kind];
    const int index = TakeSlot();
    Missile &missile = missiles[index];
    // Slots are reused, so everything the last occupant left has to go.
    missile = {};
    missile.kind = kind;
    missile.drawFlag = row.drawFlag;
    missile.casterKind = casterKind;
    missile.casterIndex = casterIndex;
    missile.damage = damage;
    missile.spellLevel = spellLevel;
    missile.direction = FirstSpriteFile(row.spriteId, launch.direction);
    missile.animStep = 1;
    SetMissileSprite(missile, row.spriteId);
    PlaceMissile(missile, launch.start);

    if (sound != Sfx::None)
        PlaySoundEffectAt(sound, launch.start);
    // Runs last, so that it finds the common fields filled in and can override them. It gets the
    // heading as asked for, while missile.direction holds a sprite file.
    missileProcedures[kind].setUp(missile, launch);
    return index;
}

void UnmarkCell(Point cell)
{
    if (!IsOnMap(cell))
        return;
    missileMap[cell] = 0;
    cellFlags[cell].clear(CellFlag::Missile);
}

void DeleteFlaggedMissiles()
{
    for (int position = 0; position < activeMissileCount;) {
        // The position stays put after a free, because the last entry has moved into it and needs
        // checking too.
        if (missiles[activeMissiles[position]].deleteFlag)
            FreeSlot(position);
        else
            position++;
    }
}

void Animate(Missile &missile)
{
    // A delay of 0 or 1 steps the frame on each call, a delay of 2 on every second one. A negative
    // animStep plays backwards and wraps from frame 1 to the last.
    if ((missile.animFlags & ToInt(MissileSpriteFlag::Still)) != 0 || ++missile.animCounter < missile.animDelay)
        return;
    missile.animCounter = 0;
    missile.animFrame += missile.animStep;
    if (missile.animFrame > missile.animFrames)
        missile.animFrame = 1;
    else if (missile.animFrame < 1)
        missile.animFrame = missile.animFrames;
}

} // namespace

int CreateMissile(Point start, Point target, int direction, MissileId kind, CasterKind casterKind, int casterIndex,
                  int damage, int spellLevel)
{
    return Create({start, target, direction}, kind, casterKind, casterIndex, damage, spellLevel,
                  missileKinds[kind].launchSound);
}

int CreateSilentMissile(Point start, Point target, int direction, MissileId kind, CasterKind casterKind,
                        int casterIndex, int damage, int spellLevel)
{
    return Create({start, target, direction}, kind, casterKind, casterIndex, damage, spellLevel, Sfx::None);
}

void CreateOffspring(const Missile &parent, Point start, Point target, int direction, MissileId kind, int damage)
{
    CreateMissile(start, target, direction, kind, parent.casterKind, parent.casterIndex, damage, parent.spellLevel);
}

int CountMissiles(MissileId kind, int casterIndex)
{
    // Flagged missiles still count until their slot is freed.
    const std::span<const int> live = LiveMissiles();
    return static_cast<int>(std::count_if(live.begin(), live.end(), [&](int index) {
        return missiles[index].kind == kind && missiles[index].casterIndex == casterIndex;
    }));
}

void UpdateMissiles()
{
    // Has to come before the sweep, since a freed missile is no longer listed and its mark would
    // stay on the map.
    for (const int index : LiveMissiles())
        UnmarkCell(missiles[index].cell());
    DeleteFlaggedMissiles();
    missilesInPrePass = false;
    manaShieldTickPending = false;

    // The list grows on the way: a missile made by another has its first tick in the same pass.
    for (int position = 0; position < activeMissileCount; position++) {
        Missile &missile = missiles[activeMissiles[position]];
        // Ticks should end missiles by flagging them: freeing one here would move the last entry
        // into a place that may already have been passed.
        missileProcedures[missile.kind].tick(missile);
        Animate(missile);
    }

    // Shields come last, to see all the damage of this tick.
    for (int position = 0; manaShieldTickPending && position < activeMissileCount; position++) {
        if (Missile &missile = missiles[activeMissiles[position]]; missile.kind == MissileId::ManaShield)
            ManaShieldStep(missile);
    }
    DeleteFlaggedMissiles();
}

void EndMissile(Missile &missile)
{
    missile.deleteFlag = true;
    // A charging monster only lends its light.
    if (missile.kind != MissileId::Charge)
        DeleteLightSource(missile.lightId);
    // FreeSlot calls this again for a missile that was already flagged, and the old light id must
    // not be deleted twice.
    missile.lightId = NoLight;
}

void RemoveMissile(int missile, int position)
{
    // Clears the whole cell, so other missiles there stay unmarked until they are marked again.
    UnmarkCell(missiles[missile].cell());
    FreeSlot(position);
}

void RemovePlayerMissiles(int player, MissileId kind)
{
    for (int position = 0; position < activeMissileCount;) {
        const int index = activeMissiles[position];
        if (missiles[index].kind == kind && missiles[index].casterIndex == player)
            RemoveMissile(index, position); // The last one takes its place, and is looked at next.
        else
            position++;
    }
}

void MarkMissileCell(Missile &missile)
{
    const Point cell = missile.cell();
    // Must precede the grid writes below, which index by this cell.
    if (!IsInMissileBounds(cell))
        EndMissile(missile);
    if (missile.deleteFlag)
        return;
    cellFlags[cell].set(CellFlag::Missile);
    // Holds index + 1 for a lone missile, at most 125, which fits in int8_t. A second one turns it
    // to -1, and it stays -1 for any further ones.
    missileMap[cell] = static_cast<int8_t>(missileMap[cell] == 0 ? IndexOf(missile) + 1 : -1);
    missilesInPrePass |= missile.drawFirst;
}

void MarkMissileCell(int missile)
{
    MarkMissileCell(missiles[missile]);
}

void MarkOrEnd(Missile &missile)
{
    // A missile ended here gets no mark, because MarkMissileCell skips flagged ones.
    if (missile.range <= 0)
        EndMissile(missile);
    MarkMissileCell(missile);
}

void ResetLevelMissiles()
{
    MyPlayer().spellFlags.clear(SpellEffect::Ethereal);
    // Needs the old pool, so it has to run before the count is zeroed.
    if (MyPlayer().infravision && CountMissiles(MissileId::Infravision, myPlayerIndex) > 0)
        ApplyWornItemBonuses(myPlayerIndex, true);

    // Drops the missiles without FreeSlot, so no light is deleted, no shield command is sent and
    // manaShieldActive stays as it was.
    activeMissileCount = 0;
    activeMissiles.fill(0);
    std::iota(freeMissiles.begin(), freeMissiles.end(), 0);
    for (const Point cell : PointsIn(WholeMap))
        UnmarkCell(cell);
}

} // namespace vrk
