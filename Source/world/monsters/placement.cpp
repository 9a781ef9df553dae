// Levels are rebuilt from their seeds by every peer and every load, so the order of the draws here must stay.
#include "world/monsters/placement.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "engine/files.h"
#include "engine/light_table.h"
#include "world/levels/level.h"
#include "world/levels/lighting.h"
#include "world/levels/pieces.h"
#include "world/levels/quests.h"
#include "world/levels/themes.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/pack.h"
#include "world/monsters/population.h"
#include "world/monsters/set_up.h"

namespace vrk {
namespace {

// Together these limit a group to 1000 steps of wandering.
constexpr int GroupAttempts = 10;
constexpr int TriesPerAttempt = 100;
constexpr int UniqueLightRadius = 3;

bool IsFreeCell(Point cell)
{
    return !IsCellSolid(cell) && monsterMap[cell] == 0 && playerMap[cell] == 0
           && !cellFlags[cell].hasAny({CellFlag::Visible, CellFlag::Populated});
}

int CountFreeCells(Rect area, int enough)
{
    int count = 0;
    for (const Point cell : PointsIn(area)) {
        // Stopping at `enough` spares a caller that needs a single free cell from scanning the
        // whole area.
        if (IsFreeCell(cell) && ++count == enough)
            break;
    }
    return count;
}

bool IsLevelFull()
{
    return CountFreeCells(MonsterPlacementArea, 1) == 0;
}

Point RandomFreeCell()
{
    Point cell = RandomPointIn(MonsterPlacementArea);
    // Ends only if there is a free cell, which PlaceMonsterGroup makes sure of with IsLevelFull.
    while (!IsFreeCell(cell))
        cell = RandomPointIn(MonsterPlacementArea);
    return cell;
}

// Undoes the statue pose of a gargoyle that has been given another routine. Every other routine makes the draw too.
void StandUnlessGargoyle(Monster &monster)
{
    if (monster.aiSlot == MonsterAi::Garg)
        return;
    ShowFrames(monster, MonsterAnimId::Stand, monster.direction);
    // Gives 1 to `animLength` - 1, so a length of 12 gives 1 to 11.
    monster.animFrame = RandomBelow(monster.animLength - 1) + 1;
    monster.flags.clear(MonsterFlag::AnimHeld);
    monster.mode = MonsterMode::Stand;
}

void MakeMinion(Monster &minion, const Monster &leader)
{
    minion.intelligence = leader.intelligence;
    minion.maxHitPoints *= 2;
    minion.hitPoints = minion.maxHitPoints;
    // A leader whose pack does not follow still gives its minions its intelligence and doubled
    // life, but neither a tie nor its routine.
    if (LeadsPack(leader)) {
        minion.leader = static_cast<uint8_t>(leader.index());
        minion.leaderRelation = LeaderRelation::Following;
        // Has to precede StandUnlessGargoyle, which goes by the new routine: a gargoyle whose
        // leader has another one leaves its statue pose.
        minion.aiSlot = leader.aiSlot;
    }
    StandUnlessGargoyle(minion);
}

// Wanders from the start cell, leaving a monster on every cell that will do. Returns how many.
int SpreadGroup(int typeIndex, int size, Point start, const Monster *leader)
{
    const bool stayClose = leader != nullptr && LeadsPack(*leader);
    int placed = 0;
    Point cell = start;
    // A try is spent whether or not the cell will do, so a group can come out smaller than `size`.
    for (int tries = 0; tries < TriesPerAttempt && placed < size; tries++) {
        // The `transMap` value has to match that of the start, which keeps the group from settling
        // in a region marked differently.
        if (IsFreeCell(cell) && transMap[cell] == transMap.valueOr(start, 0)
            && (!stayClose || CellDistance(cell, start) <= PackRadius)) {
            Monster &member = monsters[AddMonster(RandomDirection(), typeIndex, cell)];
            if (leader != nullptr)
                MakeMinion(member, *leader);
            placed++;
        }
        cell.x += stepOffsetX[RandomDirection()];
        cell.y += stepOffsetX[RandomDirection()]; // The x table again, as every level made so far has it.
    }
    return placed;
}

void RemoveLastMonsters(int count)
{
    // Relies on the newest monsters standing at the end of the active list: with 12 active and a
    // count of 2, the marks of entries 11 and 10 are cleared.
    for (int i = 0; i < count; i++)
        monsterMap[monsters[activeMonsterList[--activeMonsterCount]].cell()] = 0;
}

// A free cell, for choice with room around it for a pack.
std::optional<Point> SearchCellForUnique()
{
    constexpr int RoomNeeded = 9;
    constexpr int CrampedCellsRefused = 999;
    if (IsLevelFull())
        return std::nullopt;
    for (int cramped = 0;;) {
        const Point cell = RandomPointIn(MonsterPlacementArea);
        // Looks at 6 by 6 cells, from 3 before the cell to 2 after it on each axis. Nine free ones
        // are enough.
        const bool roomy = CountFreeCells({cell.x - 3, cell.y - 3, 6, 6}, RoomNeeded) == RoomNeeded;
        // The counter goes up for cramped cells alone: 999 are refused, and from the 1000th on a
        // cramped cell will do if it is free. The check for a full level above keeps this from
        // looping without end.
        if ((roomy || ++cramped > CrampedCellsRefused) && IsFreeCell(cell))
            return cell;
    }
}

std::optional<Point> ButchersCell()
{
    for (const Point cell : PointsIn({0, 0, MapSize - 1, MapSize - 1})) {
        if (pieceMap[cell] == CathedralPiece::ButcherRoom)
            return cell + Direction::South;
    }
    // Without the room there is no fixed cell, and SpawnUniqueMonster stays with the one that it
    // searched for.
    return std::nullopt;
}

std::optional<Point> VozosCell()
{
    if (vozoLibraryTheme < 0 || vozoLibraryTheme >= themeRoomCount)
        return std::nullopt;
    const ThemeRoom &library = themeRooms[vozoLibraryTheme];
    return CellOfMegaTile({library.x + 2, library.y + 2});
}

// Where a quest wants its monster. A single-player game meets the king and the archbishop on levels of their own.
std::optional<Point> FixedCellOf(UniqueMonster unique)
{
    const bool alone = IsSinglePlayer();
    switch (unique) {
    case UniqueMonster::Vevaduvez:
        return SetPieceCell({8, 12});
    case UniqueMonster::Warlord:
        return SetPieceCell({6, 7});
    case UniqueMonster::Vozo:
        return VozosCell();
    case UniqueMonster::Butcher:
        return ButchersCell();
    case UniqueMonster::Rodivur:
        return alone ? Point{32, 46} : SetPieceCell({3, 6});
    case UniqueMonster::RorUru:
        return alone ? Point{40, 45} : SetPieceCell({5, 3});
    case UniqueMonster::VavidArov:
        return alone ? Point{38, 49} : SetPieceCell({5, 9});
    case UniqueMonster::SkeletonKing:
        return alone ? std::optional(Point{35, 47}) : std::nullopt;
    default:
        return std::nullopt;
    }
}

void TakeUniqueStrength(Monster &monster, const UniqueMonsterTemplate &row)
{
    constexpr int QuestBossLevelBonus = 5;
    // A row with level 7 gives 14. A row with level 0 builds on the kind instead, so a monster of
    // level 20 becomes 25.
    const int level = row.uniqueLevel != 0 ? 2 * row.uniqueLevel : monster.level + QuestBossLevelBonus;
    monster.level = static_cast<uint8_t>(level);
    monster.experience = static_cast<uint16_t>(2 * monster.experience);
    SetMonsterLife(monster, row.maxHitPoints);
    monster.aiSlot = row.aiSlot;
    monster.intelligence = row.intelligence;
    monster.minDamage = monster.minDamage2 = row.minDamage;
    monster.maxDamage = monster.maxDamage2 = row.maxDamage;
    monster.resistance = row.resistance;
    // Has to follow the row's values, which it scales. The custom to-hit and armour are set after
    // it and so are the same on each difficulty.
    ScaleStrengthToDifficulty(monster);
    if (row.attributes.has(UniqueAttribute::CustomToHit))
        monster.toHit = monster.toHit2 = row.attrValue;
    if (row.attributes.has(UniqueAttribute::CustomArmour))
        monster.armourClass = row.attrValue;
}

void TakeUniqueSpeech(Monster &monster, const UniqueMonsterTemplate &row)
{
    const bool multiplayer = !IsSinglePlayer();
    const bool silent = multiplayer && row.aiSlot == MonsterAi::RodivurHelp;
    // Past the PortalOpened stage a multiplayer game leaves him his message, but he no longer
    // waits to speak it.
    const bool hasSpoken = multiplayer && row.aiSlot == MonsterAi::Rodivur
                           && questStates[QuestId::Archbishop].var1 > ArchbishopStage::PortalOpened;
    monster.talkMessage = silent ? SpeechId{} : row.talkMessage;
    if (monster.hasSomethingToSay() && !hasSpoken)
        monster.goal = MonsterGoal::WaitingToTalk;
}

void TakeUniqueLook(Monster &monster, const UniqueMonsterTemplate &row)
{
    monster.name = row.name;
    monster.lightId = static_cast<int8_t>(AddLightSource(monster.cell(), UniqueLightRadius));
    // The row is loaded before the count goes up, so `uniqueTrans` is its offset from
    // FirstUniqueRow. SpawnUniqueMonster has checked beforehand that a row is left.
    LoadFileOfSize(Format(UniqueTranslationFormat, row.translationFile), lightTable[FirstUniqueRow + uniqueTransCount]);
    monster.uniqueTrans = static_cast<uint8_t>(uniqueTransCount++);
}

} // namespace

int PlaceMonsterGroup(int typeIndex, int size, int leaderIndex)
{
    Monster *leader = leaderIndex >= 0 ? &monsters[leaderIndex] : nullptr;
    if (leader == nullptr && IsLevelFull())
        return 0;

    // Cuts the group to what the level's target still allows: with a target of 100 and 97 active,
    // 5 becomes 3. Once the target is reached the size is 0, and the first attempt ends the loop.
    size = std::clamp(levelMonsterTarget - activeMonsterCount, 0, size);
    int placed = 0;
    for (int attempt = 0; attempt < GroupAttempts; attempt++) {
        // Takes back the attempt that fell short, which also returns its cells for RandomFreeCell
        // to find. The last attempt stands even if it is short.
        RemoveLastMonsters(placed);
        const Point start = leader != nullptr ? leader->cell() + RandomDirection() : RandomFreeCell();
        placed = SpreadGroup(typeIndex, size, start, leader);
        if (placed == size)
            break;
    }
    // MakeMinion sets Following without going through SetRelation, so the leader's count is
    // written here, once the final attempt is known.
    if (leader != nullptr && LeadsPack(*leader))
        leader->packSize = static_cast<uint8_t>(placed);
    return placed;
}

void SpawnUniqueMonster(UniqueMonster unique, int minionType, int packSize)
{
    const UniqueMonsterTemplate &row = uniqueMonsterTemplates[unique];
    const int type = FindLevelMonsterType(row.kindId);
    // Leaves before any draw is made when the kind is not on the level, the translations are used
    // up or the monster list is full.
    if (type < 0 || uniqueTransCount == MaxUniqueTranslations || activeMonsterCount == MaxMonsters)
        return;

    std::optional<Point> cell = SearchCellForUnique(); // Its draws count even when a fixed cell overrules it.
    if (const std::optional<Point> fixed = FixedCellOf(unique); fixed && IsOnMap(*fixed))
        cell = fixed;
    if (!cell)
        return;

    Monster &monster = monsters[AddMonster(RandomDirection(), type, *cell)];
    // Set before the pack is placed, because LeadsPack asks the leader for its unique template.
    monster.uniqueType = static_cast<uint8_t>(ToInt(unique) + 1);
    TakeUniqueStrength(monster, row);
    TakeUniqueSpeech(monster, row);
    TakeUniqueLook(monster, row);
    // The minions copy the leader's intelligence and routine, so the row must have been applied by
    // now.
    if (row.attributes.has(UniqueAttribute::HasPack))
        PlaceMonsterGroup(minionType, packSize, monster.index());
    // Comes after the pack, so its draw follows those of the minions.
    StandUnlessGargoyle(monster);
}

} // namespace vrk
