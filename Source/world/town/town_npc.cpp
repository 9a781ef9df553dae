/*
 * Puts the townsfolk and cows into the town, animates them and ends talks whose player has walked
 * off. InitTownNpcs empties the table and appends the people, then the cows; AddNpc gives each an
 * entry, a seed and a cell in monsterMap. UpdateTownNpcs takes the filled entries in turn: first
 * the talk check, then the wounded man's state, then Animate, which relies on the counter he has
 * just been given.
 */
#include "world/town/town_npc.h"

#include "base/text.h"
#include "engine/random.h"
#include "ui/speech.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/players/player.h"
#include "world/town/npc_table.h"

namespace vrk {

std::array<TownNpc, MaxTownNpcs> townNpcs;
int townNpcCount;

namespace {

constexpr int CowAnimDelay = 3;
constexpr int MotionlessDelay = 1000;

// One file for each kind, which is how the cows share theirs.
EnumArray<TownNpcKind, SpriteFile> npcFiles;

TownNpc &AddNpc(TownNpcKind kind, const char *name, Point cell, int width)
{
    TownNpc &npc = townNpcs[townNpcCount++];
    npc = {};
    npc.kind = kind;
    npc.x = cell.x;
    npc.y = cell.y;
    // Each entry draws here once, so leaving someone out or changing the order shifts the draws of
    // those added later.
    npc.seed = NextSeed();
    npc.width = width;
    npc.drawOffset = CentringOffset(width);
    npc.selectable = true;
    CopyText(npc.name, name);
    // The count has already been raised, so this is the entry's index plus one: the first entry
    // writes 1, and 0 stays free to mean an empty cell.
    monsterMap[cell] = townNpcCount;
    return npc;
}

void AddPerson(const TownNpcDef &def)
{
    TownNpc &npc = AddNpc(def.kind, def.name, def.cell, NpcWidth);
    npcFiles[def.kind] = LoadSprite(def.file, SpriteFormat::HeaderedCel);
    npc.animFrames = npcFiles[def.kind];
    npc.frameCount = def.frameCount;
    npc.frame = 1;
    npc.animDelay = def.animDelay;
    npc.animOrder = def.animOrder;
}

// A cow seen from the side is two cells long; any other view of it blocks four.
Point FarCornerOfCow(Direction facing)
{
    if (facing == Direction::SouthWest || facing == Direction::NorthEast)
        return {0, -1};
    if (facing == Direction::NorthWest || facing == Direction::SouthEast)
        return {-1, 0};
    return {-1, -1};
}

void AddCow(const CowPlace &place)
{
    TownNpc &cow = AddNpc(TownNpcKind::Cow, "Cow", place.cell, CowWidth);
    cow.animFrames = npcFiles[TownNpcKind::Cow].sprite(place.facing);
    cow.frameCount = CowFrameCount;
    cow.frame = RandomBelow(CowFrameCount - 1) + 1;
    cow.animDelay = CowAnimDelay;
    cow.animOrder = PlainLoop;
    // The cow's own cell already holds a positive number and is skipped. A cow that is the ninth
    // entry and faces SouthWest at (10, 20) keeps 9 there and puts -9 into (10, 19), unless that
    // cell is taken.
    for (const Point cell : PointsIn(Rect::Spanning(place.cell + FarCornerOfCow(place.facing), place.cell))) {
        if (monsterMap[cell] == 0)
            monsterMap[cell] = -townNpcCount;
    }
}

bool IsInTownToday(TownNpcKind kind)
{
    const QuestState butcher = questStates[QuestId::Butcher].state;
    return kind != TownNpcKind::DeadGuy || butcher == QuestStateWaiting || butcher == QuestStateActive;
}

// He holds still while anyone speaks, and dies once his tale has been told.
void UpdateWoundedTownsman(TownNpc &npc)
{
    const Quest &quest = questStates[QuestId::Butcher];
    if (quest.state == QuestStateWaiting)
        return;
    if (speechActive) {
        npc.animCounter = 0;
    } else if (quest.state != QuestStateActive || quest.logged) {
        // The counter goes back to 0 on every tick and Animate only brings it to 1, so this delay
        // never runs out and frame 1 stays.
        npc.animDelay = MotionlessDelay;
        npc.animCounter = 0;
        npc.frame = 1;
        CopyText(npc.name, "Slain Townsman");
    }
}

void Animate(TownNpc &npc)
{
    if (++npc.animCounter < npc.animDelay)
        return;
    npc.animCounter = 0;
    if (npc.animOrder == PlainLoop) {
        // With 12 frames, 11 leads to 12, and 12 back to 1.
        npc.frame = npc.frame % npc.frameCount + 1;
        return;
    }
    const std::span<const int8_t> order = townNpcAnimOrders[npc.animOrder];
    // The position moves before it is read, so a fresh entry begins with the order's second
    // element and reaches the first only after a wrap.
    npc.orderPosition = (npc.orderPosition + 1) % static_cast<int>(order.size());
    npc.frame = order[npc.orderPosition];
}

} // namespace

void InitTownNpcs()
{
    FreeTownNpcs();
    for (const TownNpcDef &def : townNpcDefs) {
        if (IsInTownToday(def.kind))
            AddPerson(def);
    }
    npcFiles[TownNpcKind::Cow] = LoadSprite(CowFile, SpriteFormat::HeaderedCelGroup);
    for (const CowPlace &place : cowPlaces)
        AddCow(place);
}

namespace {

// Ends the conversation when the player has walked off.
void StopTownerTalkIfAway(int npcIndex)
{
    TownNpc &npc = townNpcs[npcIndex];
    if (npc.talkTimer == 0 || CellDistance(npc.cell(), players[npc.talkingPlayer].cell()) <= 1)
        return;
    npc.talkTimer = 0;
    StopSpeech();
}

} // namespace

void UpdateTownNpcs()
{
    for (int i = 0; i < townNpcCount; i++) {
        StopTownerTalkIfAway(i);
        if (townNpcs[i].kind == TownNpcKind::DeadGuy)
            UpdateWoundedTownsman(townNpcs[i]);
        Animate(townNpcs[i]);
    }
}

void FreeTownNpcs()
{
    townNpcs = {};
    townNpcCount = 0;
    npcFiles = {};
}

} // namespace vrk
