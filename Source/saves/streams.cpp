#include "saves/streams.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "engine/random.h"
#include "engine/viewport.h"
#include "net/level_deltas.h"
#include "saves/fields.h"
#include "saves/records.h"
#include "saves/saved_game.h"
#include "ui/automap.h"
#include "ui/cursor.h"
#include "ui/full_screen_map.h"
#include "ui/panel_state.h"
#include "world/items/floor_animation.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/items/item_description.h"
#include "world/items/town_stock.h"
#include "world/levels/corpses.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/levels/tile_data.h"
#include "world/missiles/missile.h"
#include "world/monsters/monster.h"
#include "world/monsters/monster_types.h"
#include "world/monsters/population.h"
#include "world/monsters/talk.h"
#include "world/objects/object.h"
#include "world/players/level_change.h"
#include "world/players/player.h"
#include "world/players/player_graphics.h"
#include "world/players/player_tick.h"
#include "world/running_game.h"

namespace vrk {
namespace {

constexpr std::string_view GameMagic = "RETL";
constexpr ByteOrder StreamOrder = ByteOrder::Big;

// Room for a dungeon's stream, whose grids take half of it, so that it is written without growing.
constexpr size_t UsualStreamSize = 1 << 18;

// Every tick makes these anew.
constexpr Flags<CellFlag> PassingCellFlags = {CellFlag::Missile, CellFlag::Visible, CellFlag::DeadPlayer};

// A stream has these at its head, but they only take effect with their pools. The town stores the counts of pools
// that it does not store, and keeps those of its own set-up.
struct PoolCounts {
    int monsters = activeMonsterCount;
    int items = floorItemCount;
    int missiles = activeMissileCount;
    int objects = objectCount;
};

// Set while a stored level is only judged (see StoredLevelJudge): the tile set's piece count that the level's set-up
// would load. Its records are then read over the running level's, which are set aside, and nothing links them to
// sprites, lights or the map.
const int *judgedPieceCount = nullptr;

// Whether a stream that reads puts what it read to work.
template <class Stream> bool Renews(const Stream &stream)
{
    return Stream::IsReading && stream.ok() && judgedPieceCount == nullptr;
}

// Whether the two lists share out all the slots of a pool between them.
template <class Index> bool SharesOutPool(std::span<const Index> used, std::span<const Index> free = {})
{
    std::vector<Index> slots(used.begin(), used.end());
    slots.insert(slots.end(), free.begin(), free.end());
    std::sort(slots.begin(), slots.end());
    return std::adjacent_find(slots.begin(), slots.end()) == slots.end();
}

// The list of slots in use, the list of free ones, and the records in use.
template <class Stream, class Records, size_t Size>
void TransferPool(Stream &stream, Records &records, std::array<int, Size> &used, std::array<int, Size> &free, int count)
{
    for (int &slot : used)
        stream.int8(slot, 0, Size - 1);
    for (int &slot : free)
        stream.int8(slot, 0, Size - 1);
    stream.require(SharesOutPool<int>(std::span(used).first(count), std::span(free).first(Size - count)));
    for (const int slot : std::span(used).first(count))
        Transfer(stream, records[slot]);
}

// The slots out of use still hold what the level's set-up put there. A golem or a missile may yet refer to one.
void BuryUnlistedMonsters()
{
    for (const int slot : std::span(activeMonsterList).subspan(activeMonsterCount)) {
        monsters[slot].hitPoints = 0;
        SyncMonsterAnim(slot);
    }
}

template <class Stream> void TransferMonsters(Stream &stream, int count)
{
    activeMonsterCount = count;
    for (int &slot : activeMonsterList)
        stream.int32(slot, 0, MaxMonsters - 1);
    stream.require(SharesOutPool<int>(activeMonsterList) && count >= GolemSlots);
    for (int slot = 0; slot < GolemSlots; slot++)
        stream.require(activeMonsterList[slot] == slot);
    for (const int slot : ActiveMonsters()) {
        Transfer(stream, monsters[slot]);
        stream.require(IsTalkInStepWithQuests(monsters[slot]));
    }

    if (Renews(stream)) {
        for (const int slot : ActiveMonsters())
            SyncMonsterAnim(slot);
        BuryUnlistedMonsters();
    }
}

template <class Stream> void TransferMissiles(Stream &stream, int count)
{
    activeMissileCount = count;
    TransferPool(stream, missiles, activeMissiles, freeMissiles, count);
}

template <class Stream> void TransferObjects(Stream &stream, int count)
{
    objectCount = count;
    TransferPool(stream, objects, objectList, freeObjectSlots, count);
    const int pieceCount = judgedPieceCount ? *judgedPieceCount : static_cast<int>(levelPieceFile.size());
    for (int i = 0; Stream::IsReading && stream.ok() && i < count; i++)
        stream.require(IsSoundObject(objects[objectList[i]], pieceCount));
    // Each wing's circle sends its charge to the one where the hero arrives.
    stream.require(!IsOnSetLevel(SetLevel::UnholyAltar) || FindObject(AltarArrival) != nullptr);
    if (Renews(stream))
        RestoreAllObjectStates();
}

template <class Stream> void TransferFloorItems(Stream &stream, int count)
{
    floorItemCount = count;
    TransferPool(stream, items, floorItemList, freeItemSlots, count);
    for (const int slot : FloorItemIndices()) {
        stream.require(IsOnMap(items[slot].cell()) && IsWholeItem(items[slot]));
        if (Renews(stream))
            RelinkFloorItemAnimation(slot);
    }
}

// A missile or a monster that strikes a cell strikes the player whom the cell names.
bool NamesOnlyPlayersInGame(const Grid<int8_t> &grid)
{
    const auto names = [](int8_t entry) { return entry == 0 || players[OccupantIndex(entry)].active; };
    return std::all_of(grid.columns.begin(), grid.columns.end(),
                       [&](const auto &column) { return std::all_of(column.begin(), column.end(), names); });
}

template <class Stream> void TransferLights(Stream &stream)
{
    stream.int32(lightCount, 0, MaxLights);
    for (uint8_t &id : activeLightIds)
        stream.uint8(id, 0, MaxLights - 1);
    stream.require(SharesOutPool<uint8_t>(activeLightIds));
    for (const uint8_t id : std::span(activeLightIds).first(lightCount))
        Transfer(stream, lightSources[id]);

    TransferCounters(stream, nextVisionId);
    stream.int32(visionCount, 0, MaxVisionSources);
    for (LightSource &vision : std::span(visionSources).first(visionCount))
        Transfer(stream, vision);
}

// Fills a buffer of one row's size, which then goes to the stream at once.
template <size_t Size> class RowWriter : public FieldStream<RowWriter<Size>> {
public:
    static constexpr bool IsReading = false;

    ByteSpan data() const { return bytes_; }

    template <class Stored, class T> void field(const T &value, int64_t = 0, int64_t = 0)
    {
        StoreField(&bytes_[position_], static_cast<Stored>(value), StreamOrder);
        position_ += sizeof(Stored);
    }

private:
    std::array<uint8_t, Size> bytes_;
    size_t position_ = 0;
};

// All grids are stored row by row, although they lie in memory column by column. Each row goes through the stream at
// once, as a cell at a time is slow under the sanitizers. `passCell` passes a cell through any stream. A reader that
// runs short of a row, or meets a value out of range, goes on a cell at a time from there, and so fails as it would.
template <class Stored, class Stream, class T, int Width, int Height, class PassCell>
void TransferRows(Stream &stream, Grid<T, Width, Height> &grid, PassCell passCell)
{
    constexpr size_t RowSize = sizeof(Stored) * Width;
    for (int y = 0; y < Height; y++) {
        int x = 0;
        if constexpr (Stream::IsReading) {
            if (stream.ok() && stream.remaining() >= RowSize) {
                ByteReader row(stream.rest().first(RowSize), StreamOrder);
                for (; x < Width; x++) {
                    T cell = grid[x][y];
                    passCell(row, cell);
                    if (!row.ok())
                        break;
                    grid[x][y] = cell;
                }
                stream.skip(x * sizeof(Stored));
            }
        } else {
            RowWriter<RowSize> row;
            for (; x < Width; x++)
                passCell(row, grid[x][y]);
            stream.bytes(row.data());
        }
        for (; x < Width; x++)
            passCell(stream, grid[x][y]);
    }
}

template <class Stream> void TransferGrid(Stream &stream, Grid<int8_t> &grid, int lowest, int highest)
{
    TransferRows<int8_t>(stream, grid, [=](auto &cells, int8_t &cell) { cells.int8(cell, lowest, highest); });
}

template <class Stream> void TransferLightGrid(Stream &stream, Grid<int8_t> &grid)
{
    TransferGrid(stream, grid, 0, darkestLight);
}

template <class Stream> void TransferCellFlags(Stream &stream)
{
    TransferRows<uint8_t>(stream, cellFlags, [](auto &cells, Flags<CellFlag> &cell) {
        Flags<CellFlag> lasting = cell;
        lasting.clear(PassingCellFlags);
        cells.uint8(Stream::IsReading ? cell : lasting);
    });
}

template <class Stream> void TransferCorpseMap(Stream &stream)
{
    TransferRows<uint8_t>(stream, corpseMap, [](auto &cells, uint8_t &cell) { cells.uint8(cell); });
}

template <class Stream> void TransferMonsterMap(Stream &stream)
{
    TransferRows<int32_t>(stream, monsterMap,
                          [](auto &cells, int32_t &cell) { cells.int32(cell, -MaxMonsters, MaxMonsters); });
}

// What both streams end a dungeon's grids with.
template <class Stream> void TransferRemainingGrids(Stream &stream)
{
    TransferGrid(stream, objectMap, -MaxObjects, MaxObjects);
    TransferLightGrid(stream, lightMap);
    TransferLightGrid(stream, staticLightMap);
    for (const Point megaTile : PointsIn(automapSeen.bounds()))
        TransferFlag(stream, automapSeen[megaTile]);
    TransferGrid(stream, missileMap, -1, MaxMissiles);
}

// A set level's maps are made for one tile set.
bool IsTypeOfSetLevel(LevelType type, SetLevel level)
{
    return level != SetLevel::None
           && std::any_of(questTemplates.begin(), questTemplates.end(),
                          [=](const QuestTemplate &row) { return row.setLevel == level && row.setLevelType == type; });
}

} // namespace

bool MatchesTemplate(const Quest &quest, QuestId id)
{
    const QuestTemplate &row = questTemplates[id];
    return quest.level == row.level && quest.setLevel == row.setLevel
           && (row.setLevel == SetLevel::None || quest.setLevelType == row.setLevelType);
}

bool IsSoundPortal(const TownPortal &portal)
{
    if (!portal.open)
        return true;
    return LeadsToALevel(portal)
           && (!portal.onSetLevel || IsTypeOfSetLevel(portal.levelType, static_cast<SetLevel>(portal.level)));
}

namespace {

template <class Stream> void TransferLevelIdentity(Stream &stream)
{
    TransferFlag(stream, setLevelActive);
    stream.int32(setLevelNumber, 0, LastOf<SetLevel>);
    stream.int32(currentLevel, TownLevel, FinalLevel);
    stream.int32(levelType, 0, LastOf<LevelType>);
    if (setLevelActive)
        stream.require(currentLevel != TownLevel && IsTypeOfSetLevel(levelType, setLevelNumber));
    else
        stream.require(levelType == TypeOfLevel(currentLevel));
}

template <class Stream> void TransferQuests(Stream &stream)
{
    // The five values are stored after every quest, and the last copy stands.
    for (const QuestId id : EnumValues<QuestId>()) {
        Transfer(stream, questStates[id]);
        stream.require(MatchesTemplate(questStates[id], id));
        TransferCoordinates(stream, returnCellX, returnCellY);
        stream.int32(returnLevel, TownLevel, FinalLevel);
        stream.int32(returnLevelType, 0, LastOf<LevelType>);
        stream.int32(questTimer, 0, INT32_MAX / 2);
    }
    stream.require(!setLevelActive || returnLevelType == TypeOfLevel(returnLevel));
}

// All that building the level depends on.
template <class Stream> void TransferGameHead(Stream &stream, Point &view, PoolCounts &counts)
{
    for (char letter : GameMagic)
        stream.uint8(letter, letter, letter);
    TransferLevelIdentity(stream);
    TransferCoordinates(stream, view.x, view.y);
    TransferFlag(stream, inventoryOpen);
    TransferFlag(stream, characterPanelOpen);
    stream.int32(counts.monsters, 0, MaxMonsters);
    stream.int32(counts.items, 0, MaxFloorItems);
    stream.int32(counts.missiles, 0, MaxMissiles);
    stream.int32(counts.objects, 0, MaxObjects);
    for (int level = 0; level < LevelCount; level++) {
        stream.uint32(levelSeeds[level]);
        stream.int32(levelTypes[level]);
        stream.require(levelTypes[level] == TypeOfLevel(level));
    }
    Transfer(stream, MyPlayer());
    stream.require(MyPlayer().active);
    TransferQuests(stream);
    for (TownPortal &portal : townPortals) {
        Transfer(stream, portal);
        stream.require(IsSoundPortal(portal));
    }
}

template <class Stream> void TransferGameBody(Stream &stream, const PoolCounts &counts)
{
    for (int &kills : monsterKillCounts)
        TransferCounters(stream, kills);
    if (!IsInTown()) {
        TransferMonsters(stream, counts.monsters);
        TransferMissiles(stream, counts.missiles);
        TransferObjects(stream, counts.objects);
        TransferLights(stream);
    }
    TransferFloorItems(stream, counts.items);
    for (bool &dropped : uniqueItemDropped)
        TransferFlag(stream, dropped);

    TransferLightGrid(stream, lightMap); // A dungeon's is stored again below.
    TransferCellFlags(stream);
    TransferGrid(stream, playerMap, -MaxPlayers, MaxPlayers);
    stream.require(NamesOnlyPlayersInGame(playerMap));
    TransferGrid(stream, itemMap, 0, MaxFloorItems);
    if (!IsInTown()) {
        TransferMonsterMap(stream);
        TransferCorpseMap(stream);
        TransferRemainingGrids(stream);
    }

    stream.int32(premiumItemCount, 0, premiumStock.size());
    stream.int32(premiumStockLevel, 0, MaxCharLevel);
    for (ItemInstance &item : premiumStock)
        Transfer(stream, item);
    TransferFlag(stream, automapOn);
    stream.int32(automapScale);
}

// The level's set-up has lit each unique monster where it first stood. The lights of the slain stay with their corpses.
void MoveUniqueLightsToCorpses()
{
    for (const int slot : ActiveMonsters()) {
        const Monster &monster = monsters[slot];
        if (!monster.isUnique() || monster.uniqueCorpse == 0)
            continue;
        for (const Point cell : PointsIn(WholeMap)) {
            if (CorpseIndexOf(corpseMap[cell]) == monster.uniqueCorpse)
                MoveLightSource(monster.lightId, cell);
        }
    }
}

template <class Stream> void TransferLevel(Stream &stream)
{
    if (!IsInTown()) {
        TransferCorpseMap(stream);
        if (Stream::IsReading && judgedPieceCount == nullptr)
            MoveUniqueLightsToCorpses();
    }
    PoolCounts counts;
    stream.int32(counts.monsters, 0, MaxMonsters);
    stream.int32(counts.items, 0, MaxFloorItems);
    stream.int32(counts.objects, 0, MaxObjects);
    if (!IsInTown()) {
        TransferMonsters(stream, counts.monsters);
        TransferObjects(stream, counts.objects);
    }
    TransferFloorItems(stream, counts.items);
    TransferCellFlags(stream);
    TransferGrid(stream, itemMap, 0, MaxFloorItems);
    if (!IsInTown()) {
        TransferMonsterMap(stream);
        TransferRemainingGrids(stream);
    }
}

bool RelinkMissiles()
{
    return std::all_of(LiveMissiles().begin(), LiveMissiles().end(),
                       [](int slot) { return RelinkLoadedMissile(missiles[slot]); });
}

void ResumeGame()
{
    SetAutomapScale(automapScale);
    automapOffsetX = automapOffsetY = 0;
    ResyncQuestEffects();
    if (!IsInTown()) {
        lightsChanged = true;
        ProcessLightSources();
    }
    MovePlayerVisions();
    ProcessVisionSources();
    SetCursorGraphic(CursorId::Hand);
    processPlayersEnabled = true;
}

// A level entry holds no missiles, and so nothing that depends on one may stay.
void ResumeLevel()
{
    missileMap.fill(0);
    for (const int slot : ActiveMonsters()) {
        EndOrphanedCharge(slot);
        if (monsters[slot].isUnique())
            MoveLightSource(monsters[slot].lightId, monsters[slot].cell());
    }
    automapOffsetX = automapOffsetY = 0;
    ResyncQuestEffects();
    RestorePortals();
    MoveLightSource(MyPlayer().lightId, MyPlayer().cell());
    lightsChanged = true;
}

} // namespace

Bytes WriteGameStream()
{
    ByteWriter stream(StreamOrder, Bytes(UsualStreamSize));
    Point view = ViewCell();
    PoolCounts counts;
    TransferGameHead(stream, view, counts);
    TransferGameBody(stream, counts);
    return stream.release();
}

bool ReadGameStream(ByteSpan bytes, bool firstLoad)
{
    ByteReader stream(bytes, StreamOrder);
    Point view;
    PoolCounts counts;
    TransferGameHead(stream, view, counts);
    if (!stream.ok() || !HoldsLevelsLeft())
        return false;

    // The level's set-up ends the lasting spells of the missiles it clears away, which are not the stored hero's.
    const auto [infravision, spellFlags] = std::pair(MyPlayer().infravision, MyPlayer().spellFlags);
    MyPlayer().dungeonLevel = currentLevel; // or the level would be built without him
    LoadCurrentLevel(firstLoad, EntryLoadGame);
    MyPlayer().infravision = infravision;
    MyPlayer().spellFlags = spellFlags;
    SyncInitPlr(myPlayerIndex);
    SyncPlrAnim(myPlayerIndex);
    SetViewCell(view);

    TransferGameBody(stream, counts);
    if (!stream.ok() || stream.remaining() != 0 || !RelinkMissiles())
        return false;
    ResumeGame();
    return true;
}

Bytes WriteLevelStream()
{
    ByteWriter stream(StreamOrder, Bytes(UsualStreamSize));
    TransferLevel(stream);
    return stream.release();
}

bool ReadLevelStream(ByteSpan bytes)
{
    ByteReader stream(bytes, StreamOrder);
    TransferLevel(stream);
    if (!stream.ok() || stream.remaining() != 0)
        return false;
    ResumeLevel();
    return true;
}

namespace {

// Copies of globals, which are put back when it goes. Held on the heap, as the pools and grids are large.
template <class... T> class SetAside {
public:
    explicit SetAside(T &...places) : places_(places...), copies_(std::make_unique<std::tuple<T...>>(places...)) {}
    ~SetAside() { places_ = *copies_; }
    SetAside(const SetAside &) = delete;
    SetAside &operator=(const SetAside &) = delete;

private:
    std::tuple<T &...> places_;
    std::unique_ptr<std::tuple<T...>> copies_;
};

// All that reading a level stream changes, and all that judging one stands in for its set-up.
auto SetAsideRunningLevel()
{
    return SetAside(currentLevel, levelType, setLevelActive, setLevelNumber, rngSeed, rngDrawCount, monsterTypeCount,
                    corpseMap, activeMonsterCount, activeMonsterList, monsters, objectCount, objectList,
                    freeObjectSlots, objects, floorItemCount, floorItemList, freeItemSlots, items, cellFlags, itemMap,
                    monsterMap, objectMap, lightMap, staticLightMap, automapSeen, missileMap);
}

// The identity that the level change gives a stored level: false where none does, as for a set level that no quest
// leads to.
bool AimAtStoredLevel(int level)
{
    setLevelActive = level >= LevelCount;
    if (!setLevelActive) {
        currentLevel = level;
        levelType = levelTypes[level];
        return true;
    }
    setLevelNumber = static_cast<SetLevel>(level - LevelCount);
    const auto row = std::find_if(questTemplates.begin(), questTemplates.end(),
                                  [](const QuestTemplate &quest) { return quest.setLevel == setLevelNumber; });
    if (setLevelNumber == SetLevel::None || row == questTemplates.end())
        return false;
    // A portal there leaves `currentLevel` at the set level's number instead; nothing read depends on which.
    currentLevel = row->level;
    levelType = row->setLevelType;
    return true;
}

} // namespace

struct StoredLevelJudge::RunningLevel {
    decltype(SetAsideRunningLevel()) kept = SetAsideRunningLevel();
};

StoredLevelJudge::StoredLevelJudge() = default;
StoredLevelJudge::~StoredLevelJudge() = default;

bool StoredLevelJudge::reads(int level, ByteSpan bytes)
{
    if (!running_)
        running_ = std::make_unique<RunningLevel>();
    if (!AimAtStoredLevel(level))
        return true;
    int pieceCount = 0;
    if (!IsInTown()) {
        SetSeed(levelSeeds[currentLevel]); // as the level's set-up reseeds before it chooses its kinds
        monsterTypeCount = CountSetUpMonsterKinds();
        pieceCount = PieceCountOfTileSet(levelType);
    }
    judgedPieceCount = &pieceCount;
    ByteReader stream(bytes, StreamOrder);
    TransferLevel(stream);
    judgedPieceCount = nullptr;
    return stream.ok() && stream.remaining() == 0;
}

} // namespace vrk
