#include "fuzz/sweep.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <execinfo.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"
#include "fuzz/play.h"
#include "fuzz/scene.h"
#include "host/disk.h"
#include "saves/archive_writer.h"
#include "saves/hero_slots.h"
#include "saves/save_entries.h"
#include "saves/saved_game.h"
#include "saves/streams.h"
#include "support/brawl.h"
#include "world/items/floor_items.h"
#include "world/items/town_stock.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk::fuzz {

std::string sweepPlanPath;

namespace {

using namespace test;

// One value to try in one field.
struct SweptValue {
    int level = -1; // the stored level whose stream holds the field, or -1 for the game's stream
    size_t place = 0;
    int width = 0;
    int64_t value = 0;
    bool refused = false; // as it must be
    std::string kind;     // of record
    std::string owner;    // the part that the record or field plays, which another scene may sweep already
    std::string what;     // the record, the field and the value
};

// The streams are big-endian.
void StoreValue(std::span<uint8_t> stream, const SweptValue &swept)
{
    auto bits = static_cast<uint64_t>(swept.value);
    for (int i = swept.width - 1; i >= 0; i--, bits >>= 8)
        stream[swept.place + i] = static_cast<uint8_t>(bits);
}

void WritePlan(const std::vector<SweptValue> &plan)
{
    std::ofstream file(sweepPlanPath);
    for (const SweptValue &swept : plan) {
        file << swept.level << ' ' << swept.place << ' ' << swept.width << ' ' << swept.value << ' ' << swept.refused
             << ' ' << swept.kind << ' ' << swept.owner << '\t' << swept.what << '\n';
    }
    if (!file.flush())
        Fail("the sweep's plan could not be written");
}

std::vector<SweptValue> ReadPlan(const std::string &path = sweepPlanPath)
{
    std::vector<SweptValue> plan;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        SweptValue swept;
        const size_t tab = line.find('\t');
        std::istringstream(line.substr(0, tab)) >> swept.level >> swept.place >> swept.width >> swept.value
            >> swept.refused >> swept.kind >> swept.owner;
        swept.what = line.substr(tab + 1);
        plan.push_back(std::move(swept));
    }
    return plan;
}

// The kinds of record that a stream holds many of, each in a pool of its own. Fields that lie in none are the stream's
// own: its head, its counts, its lists and its maps.
enum class Kind { Hero, HeroItem, FloorItem, StockItem, Monster, Missile, Light, Sight, Object, Quest, Portal, Stream };

constexpr const char *KindNames[] = {"hero",  "hero_item", "floor_item", "stock_item", "monster", "missile",
                                     "light", "sight",     "object",     "quest",      "portal",  "stream"};

struct RecordId {
    Kind kind = Kind::Stream;
    int slot = 0;
    const uint8_t *base = nullptr; // in memory

    auto operator<=>(const RecordId &other) const
    {
        return std::pair(kind, slot) <=> std::pair(other.kind, other.slot);
    }
    bool operator==(const RecordId &other) const { return kind == other.kind && slot == other.slot; }
};

template <class Record> std::optional<RecordId> FindIn(Kind kind, std::span<const Record> pool, const void *address)
{
    const auto *first = reinterpret_cast<const uint8_t *>(pool.data());
    const auto *at = static_cast<const uint8_t *>(address);
    if (at < first || at >= first + pool.size_bytes())
        return std::nullopt;
    const int slot = static_cast<int>((at - first) / sizeof(Record));
    return RecordId{kind, slot, first + slot * sizeof(Record)};
}

// The hero's items are numbered worn, then packed, then on the belt, then held.
constexpr int PackedItems = 100, BeltItems = 200, HeldItem = 300;

RecordId RecordAt(const void *address)
{
    const Player &hero = MyPlayer();
    const std::pair<int, std::span<const ItemInstance>> carried[] = {{0, hero.bodyItems.elements},
                                                                     {PackedItems, hero.inventoryItems},
                                                                     {BeltItems, hero.beltItems},
                                                                     {HeldItem, std::span(&hero.heldItem, 1)}};
    for (const auto &[first, pool] : carried) {
        if (const auto found = FindIn(Kind::HeroItem, pool, address))
            return {Kind::HeroItem, first + found->slot, found->base};
    }
    std::optional<RecordId> found;
    (found = FindIn(Kind::Hero, std::span<const Player>(&hero, 1), address))
        || (found = FindIn(Kind::FloorItem, std::span<const ItemInstance>(items), address))
        || (found = FindIn(Kind::StockItem, std::span<const ItemInstance>(premiumStock), address))
        || (found = FindIn(Kind::Monster, std::span<const Monster>(monsters), address))
        || (found = FindIn(Kind::Missile, std::span<const Missile>(missiles), address))
        || (found = FindIn(Kind::Light, std::span<const LightSource>(lightSources), address))
        || (found = FindIn(Kind::Sight, std::span<const LightSource>(visionSources), address))
        || (found = FindIn(Kind::Object, std::span<const DungeonObject>(objects), address))
        || (found = FindIn(Kind::Quest, std::span<const Quest>(questStates.elements), address))
        || (found = FindIn(Kind::Portal, std::span<const TownPortal>(townPortals), address));
    return found.value_or(RecordId{});
}

// A field as the load met it, with the calls that read it, by which the fields of one loop are told apart from the
// others: each call of a field list is a place of its own in the program, even where one line reads several.
struct MetField {
    FieldRead read;
    size_t place; // in the stream
    RecordId record;
    std::vector<void *> calls;
};

ByteSpan learnt;
std::vector<MetField> met;
std::vector<bool> metPlaces;

void Meet(const FieldRead &field)
{
    if (field.place < learnt.data() || field.place >= learnt.data() + learnt.size())
        return;
    const size_t place = field.place - learnt.data();
    if (metPlaces[place])
        return;
    metPlaces[place] = true;
    void *frames[40];
    const int count = backtrace(frames, std::size(frames));
    met.push_back({field, place, RecordAt(field.destination), std::vector<void *>(frames + 1, frames + count)});
}

// Learns the fields of `stream` as `read` reads it.
void LearnFields(ByteSpan stream, const std::function<bool()> &read)
{
    learnt = stream;
    met.clear();
    metPlaces.assign(stream.size(), false);
    fieldObserver = Meet;
    const bool accepted = read();
    fieldObserver = nullptr;
    if (!accepted)
        Fail("the sweep's scene does not load as it was made");
}

// What a symbolised frame says, shortly: the file's name, the line and the function.
std::string ShortFrame(std::string frame)
{
    for (const std::string_view noise : {"(anonymous namespace)::", "vrk::fuzz::", "vrk::"}) {
        for (size_t at; (at = frame.find(noise)) != std::string::npos;)
            frame.erase(at, noise.size());
    }
    const size_t space = frame.find(' ');
    std::string file = frame.substr(0, space), function = space == std::string::npos ? "" : frame.substr(space + 1);
    file = file.substr(file.rfind('/') + 1);
    // Without its arguments and templates.
    std::string name;
    int depth = 0;
    for (const char c : function) {
        if (c == '(' || c == '<')
            depth++;
        else if (c == ')' || c == '>')
            depth--;
        else if (depth == 0)
            name += c;
    }
    name = name.substr(name.rfind(' ') + 1);
    return file + " " + name;
}

std::string Join(const std::vector<std::string> &parts, const char *between)
{
    std::string joined;
    for (const std::string &part : parts)
        joined += (joined.empty() ? "" : between) + part;
    return joined;
}

// Where the field list reads the field: the first few calls outside the reader and the kinds of field.
std::string CallsOf(const std::vector<void *> &calls, size_t most = 3)
{
    static std::map<void *, std::vector<std::string>> symbolised;
    std::vector<std::string> shown;
    for (void *call : calls) {
        auto [known, added] = symbolised.try_emplace(call);
        if (added) {
            char text[4096];
            __sanitizer_symbolize_pc(call, "%s:%l %f", text, sizeof text);
            for (const char *frame = text; *frame != '\0'; frame += std::strlen(frame) + 1)
                known->second.push_back(frame);
        }
        for (const std::string &frame : known->second) {
            if (frame.find("base/bytes.h") != std::string::npos || frame.find("saves/fields.h") != std::string::npos
                || frame.find("fuzz/sweep.cpp") != std::string::npos || frame.find("sanitizer") != std::string::npos)
                continue;
            if (frame.find("ReadGameStream") != std::string::npos
                || frame.find("StoredLevelJudge") != std::string::npos)
                return Join(shown, " < ");
            shown.push_back(ShortFrame(frame));
            if (shown.size() == most)
                return Join(shown, " < ");
        }
    }
    return Join(shown, " < ");
}

// The records and the cells of the maps that are swept: of each kind, one in each part that plays differently.
struct Part {
    std::string name;
    std::string owner; // the same for the records of any scene that play the same part
};

struct Choice {
    std::map<RecordId, Part> records;
    std::vector<Point> cells;

    void add(Kind kind, int slot, const std::string &name, const std::string &owner)
    {
        records[{kind, slot}] = {name, Format("%s %s", KindNames[ToInt(kind)], owner.c_str())};
    }
};

// The level that a part is played on, where it plays differently on each.
std::string LevelTag()
{
    return setLevelActive ? Format("on set level %d", ToInt(setLevelNumber)) : Format("on level %d", currentLevel);
}

std::string PlaceTag()
{
    return IsInTown() ? "in town" : "in a dungeon";
}

void ChooseMonsters(Choice &choice)
{
    std::set<std::string> taken;
    for (const int slot : ActiveMonsters()) {
        const Monster &monster = monsters[slot];
        std::vector<std::string> parts;
        if (slot < GolemSlots)
            parts.push_back(slot == myPlayerIndex ? "the hero's golem" : "a golem's slot");
        if (monster.isUnique())
            parts.push_back("a unique");
        if (monster.packSize > 0)
            parts.push_back("a pack's leader");
        if (monster.leaderRelation != LeaderRelation::None)
            parts.push_back("in a pack");
        if (parts.empty())
            parts.push_back("alone");
        for (const std::string &part : parts) {
            if (taken.insert(part).second) {
                choice.add(Kind::Monster, slot, part, slot < GolemSlots ? part : part + " " + LevelTag());
                break;
            }
        }
    }
}

void ChooseLights(Choice &choice)
{
    std::map<int, std::string> owners;
    for (const int slot : LiveMissiles())
        owners.try_emplace(missiles[slot].lightId, "a missile's");
    for (const int slot : ActiveMonsters())
        owners.try_emplace(monsters[slot].lightId, "a monster's");
    for (const int object : ActiveObjects())
        owners.try_emplace(objects[object].lightId, "an object's");
    owners[MyPlayer().lightId] = "the hero's";
    std::set<std::string> taken;
    for (const uint8_t id : std::span(activeLightIds).first(lightCount)) {
        if (const auto owner = owners.find(id); owner != owners.end() && taken.insert(owner->second).second)
            choice.add(Kind::Light, id, owner->second + " light", owner->second);
    }
    if (visionCount > 0)
        choice.add(Kind::Sight, 0, "the first sight", "first");
}

// As the level's records stand once it has been read.
Choice Choose(bool storedLevel)
{
    Choice choice;
    const Player &hero = MyPlayer();
    if (!storedLevel) {
        choice.add(Kind::Hero, 0, "the hero", PlaceTag());
        choice.cells.push_back(hero.cell());
        const std::pair<int, const char *> carried[] = {{ToInt(BodySlot::LeftHand), "worn in the left hand"},
                                                        {ToInt(BodySlot::RightHand), "worn in the right hand"},
                                                        {ToInt(BodySlot::Chest), "worn on the chest"},
                                                        {PackedItems, "the first in the pack"},
                                                        {BeltItems, "the first on the belt"}};
        for (const auto &[slot, part] : carried) {
            const ItemInstance &item = slot < PackedItems ? hero.bodyItems.elements[slot]
                                       : slot < BeltItems ? hero.inventoryItems[slot - PackedItems]
                                                          : hero.beltItems[slot - BeltItems];
            if (!item.isEmpty())
                choice.add(Kind::HeroItem, slot, part, part);
        }
        for (int slot = 0; slot < static_cast<int>(premiumStock.size()); slot++) {
            if (!premiumStock[slot].isEmpty()) {
                choice.add(Kind::StockItem, slot, "the first in the premium stock", "first");
                break;
            }
        }
        for (const QuestId id : EnumValues<QuestId>()) {
            const Quest &quest = questStates[id];
            const bool here = setLevelActive ? quest.setLevel == setLevelNumber : quest.level == currentLevel;
            if (here || IsInTown()) {
                choice.add(Kind::Quest, ToInt(id), here ? "a quest of this level" : "a quest elsewhere",
                           Format("%d %s", ToInt(id), here ? LevelTag().c_str() : "elsewhere"));
            }
        }
        choice.add(Kind::Portal, myPlayerIndex, "the hero's", "the hero's");
        choice.add(Kind::Portal, (myPlayerIndex + 1) % MaxPlayers, "another player's", "another player's");
    }
    if (!FloorItemIndices().empty()) {
        choice.add(Kind::FloorItem, FloorItemIndices()[0], "the first on the floor",
                   storedLevel ? "on a stored level" : PlaceTag());
        choice.cells.push_back(items[FloorItemIndices()[0]].cell());
    }
    if (!IsInTown()) {
        ChooseMonsters(choice);
        if (activeMonsterCount > GolemSlots)
            choice.cells.push_back(monsters[activeMonsterList[GolemSlots]].cell());
        std::set<int> kinds;
        for (const int slot : LiveMissiles()) {
            if (kinds.insert(ToInt(missiles[slot].kind)).second)
                choice.add(Kind::Missile, slot, Format("of kind %d", ToInt(missiles[slot].kind)),
                           Format("%d", ToInt(missiles[slot].kind)));
        }
        kinds.clear();
        for (const int object : ActiveObjects()) {
            if (kinds.insert(ToInt(objects[object].kind)).second) {
                // A stored level's objects are judged against its own tile set, not the running level's.
                choice.add(Kind::Object, object, Format("of kind %d", ToInt(objects[object].kind)),
                           Format("%d%s", ToInt(objects[object].kind), storedLevel ? " on a stored level" : ""));
                if (kinds.size() == 1)
                    choice.cells.push_back(objects[object].cell());
            }
        }
        if (!storedLevel)
            ChooseLights(choice);
    }
    choice.cells.push_back({0, 0});
    choice.cells.push_back({MapSize - 1, MapSize - 1});
    return choice;
}

std::string RecordName(const RecordId &record, const std::string &part)
{
    switch (record.kind) {
    case Kind::Hero:
        return "the hero";
    case Kind::HeroItem:
        return "the hero's item " + part;
    case Kind::FloorItem:
        return Format("the item on the floor in slot %d (%s)", record.slot, part.c_str());
    case Kind::StockItem:
        return Format("the item in slot %d of the premium stock", record.slot);
    case Kind::Monster:
        return Format("the monster in slot %d (%s)", record.slot, part.c_str());
    case Kind::Missile:
        return Format("the missile in slot %d (%s)", record.slot, part.c_str());
    case Kind::Light:
        return Format("the light %d (%s)", record.slot, part.c_str());
    case Kind::Sight:
        return Format("the sight in slot %d", record.slot);
    case Kind::Object:
        return Format("the object in slot %d (%s)", record.slot, part.c_str());
    case Kind::Quest:
        return Format("quest %d (%s)", record.slot, part.c_str());
    case Kind::Portal:
        return Format("the town portal of player %d (%s)", record.slot, part.c_str());
    case Kind::Stream:
        break;
    }
    return "the stream";
}

// Whether the load would take the stream with the field at the value, as far as can be told without building a level.
using Probe = std::function<bool(const MetField &field, int64_t value)>;

// The field and value that the planning process is probing, in memory that it shares with the process that started
// it: a value that the load's own checks of a record cannot judge without a fatal error ends the planning, and is then
// reported as a finding like the values that play does not survive.
std::span<char> ProbeNote()
{
    constexpr size_t Size = 4096;
    static char *const note = [] {
        void *shared = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED)
            Fail("the sweep's note of what it probes could not be made");
        return static_cast<char *>(shared);
    }();
    return {note, Size};
}

void NoteProbe(const std::string &what)
{
    const std::span<char> note = ProbeNote();
    const size_t length = std::min(what.size(), note.size() - 1);
    std::copy_n(what.begin(), length, note.begin());
    note[length] = '\0';
}

// For a planning process that failed: false, after the finding if it failed in a probe.
bool ReportFailedProbe(const char *name, int scene)
{
    if (ProbeNote()[0] != '\0')
        std::fprintf(stderr, "SWEEP FINDING in %s scene %d: %s, which the load's checks of it do not survive.\n", name,
                     scene, ProbeNote().data());
    return false;
}

// The ends of the range that the load takes of a field: those of its range, or of its stored width where it names
// none, unless the checks of the record that follow take less, which are then searched from the value that the scene
// stored.
struct Ends {
    int64_t lowest, highest;
    bool lowestChecked = false, highestChecked = false; // set by the checks that follow
};

int64_t StoredValue(ByteSpan stream, const MetField &field)
{
    uint64_t bits = 0;
    for (size_t i = 0; i < field.read.width; i++)
        bits = bits << 8 | stream[field.place + i];
    const size_t width = 8 * field.read.width;
    if (field.read.widthLowest < 0 && width < 64 && (bits >> (width - 1) & 1) != 0)
        bits |= ~uint64_t{0} << width;
    return static_cast<int64_t>(bits);
}

// Between a value that is taken and one that is not, the last that is taken.
int64_t LastTaken(const MetField &field, const Probe &takes, int64_t taken, int64_t refused)
{
    while (taken - refused > 1 || refused - taken > 1) {
        const int64_t middle = taken + (refused - taken) / 2;
        (takes(field, middle) ? taken : refused) = middle;
    }
    return taken;
}

Ends AcceptedEnds(const MetField &field, ByteSpan stream, const Probe &takes)
{
    Ends ends{field.read.lowest, field.read.highest};
    const int64_t stored = StoredValue(stream, field);
    // The widest unsigned field holds bits, not a number with a range.
    if (!takes || field.read.width == sizeof(uint64_t) || stored < ends.lowest || stored > ends.highest
        || !takes(field, stored))
        return ends;
    if (!takes(field, ends.lowest)) {
        ends.lowest = LastTaken(field, takes, stored, ends.lowest);
        ends.lowestChecked = true;
    }
    if (!takes(field, ends.highest)) {
        ends.highest = LastTaken(field, takes, stored, ends.highest);
        ends.highestChecked = true;
    }
    return ends;
}

// Each end of the range that the load takes, and one past each end where it names a range or its checks end it.
void AddValues(std::vector<SweptValue> &plan, SweptValue swept, const FieldRead &field, const Ends &ends)
{
    const std::string what = swept.what;
    const auto add = [&](int64_t value, bool refused, const char *end, bool checked) {
        swept.value = value;
        swept.refused = refused;
        swept.what = Format("%s, set to %lld, %s%s", what.c_str(), static_cast<long long>(value), end,
                            checked ? " by its checks beyond the field's range" : "");
        plan.push_back(swept);
    };
    const bool lowestEnds = field.ranged || ends.lowestChecked, highestEnds = field.ranged || ends.highestChecked;
    add(ends.lowest, false, lowestEnds ? "the lowest that the load takes" : "the lowest of its stored width",
        ends.lowestChecked);
    if (ends.highest != ends.lowest) {
        add(ends.highest, false, highestEnds ? "the highest that the load takes" : "the highest of its stored width",
            ends.highestChecked);
    }
    if (lowestEnds && ends.lowest > field.widthLowest)
        add(ends.lowest - 1, true, "one below the lowest that the load takes", ends.lowestChecked);
    if (highestEnds && ends.highest < field.widthHighest)
        add(ends.highest + 1, true, "one above the highest that the load takes", ends.highestChecked);
    // A set of flags is judged by the flags that it holds, which no end of its width tells apart: an item's origin, for
    // one, may name a shop that could not have made the item there. Each flag is tried alone.
    if (!field.flags)
        return;
    for (size_t bit = 0; bit < 8 * field.width; bit++) {
        const auto flag = static_cast<int64_t>(uint64_t{1} << bit);
        if (flag != ends.lowest && flag != ends.highest)
            add(flag, false, Format("with only flag %zu of the set", bit).c_str(), false);
    }
}

// Of a map's cells, read row by row, those that were chosen; of any other field that a loop reads, the first and the
// last.
std::vector<size_t> ChooseAmong(size_t count, const std::vector<Point> &cells)
{
    if (count == static_cast<size_t>(MapSize * MapSize)) {
        std::set<size_t> chosen;
        for (const Point cell : cells) {
            if (IsOnMap(cell))
                chosen.insert(static_cast<size_t>(cell.y * MapSize + cell.x));
        }
        return {chosen.begin(), chosen.end()};
    }
    if (count <= 2)
        return count == 1 ? std::vector<size_t>{0} : std::vector<size_t>{0, 1};
    return {0, count - 1};
}

// What is swept of the fields that were met, as the records stand.
std::vector<SweptValue> Plan(int level, const Choice &choice, ByteSpan stream, const Probe &takes)
{
    // The fields of each record, or of the stream, by the calls that read them: those of one loop share them.
    std::map<std::pair<RecordId, std::vector<void *>>, std::vector<const MetField *>> loops;
    std::map<RecordId, size_t> recordStart;
    for (const MetField &field : met) {
        recordStart.try_emplace(field.record, field.place);
        if (field.record.kind == Kind::Stream || choice.records.contains(field.record))
            loops[{field.record, field.calls}].push_back(&field);
    }
    // With the owner of each field of the stream: the same field of the stream in any scene, stream or stored level of
    // the same place, the town or a dungeon, and the same cell of a map of the same tile set. The town plays some of
    // the game's stream that no dungeon plays, as its set-up restocks the premium counter from the stock's level.
    const std::string place = level < 0 ? PlaceTag() : level == TownLevel ? "in town" : "in a dungeon";
    // A map's cells are read a row at a time, so that the cell follows from the field's place in its loop.
    struct Swept {
        const MetField *field;
        std::string owner;
        std::optional<Point> cell;
    };
    std::vector<Swept> swept;
    for (const auto &[key, fields] : loops) {
        const bool isStream = key.first.kind == Kind::Stream;
        const bool isMap = fields.size() == static_cast<size_t>(MapSize * MapSize);
        for (const size_t index : ChooseAmong(fields.size(), isStream ? choice.cells : std::vector<Point>{})) {
            std::string owner;
            std::optional<Point> cell;
            if (isStream) {
                owner = Format("%s %zu %s", CallsOf(key.second).c_str(), index, place.c_str());
                if (isMap) {
                    owner += Format(" of tile set %d", ToInt(levelType));
                    cell = Point{static_cast<int>(index % MapSize), static_cast<int>(index / MapSize)};
                }
            }
            swept.push_back({fields[index], owner, cell});
        }
    }
    std::sort(swept.begin(), swept.end(),
              [](const Swept &a, const Swept &b) { return a.field->place < b.field->place; });

    std::vector<SweptValue> plan;
    const std::string levelName = level < 0 ? "the game's stream" : Format("the stream of stored level %d", level);
    for (const auto &[field, streamOwner, cell] : swept) {
        const RecordId &record = field->record;
        SweptValue value{.level = level, .place = field->place, .width = static_cast<int>(field->read.width)};
        value.kind = KindNames[ToInt(record.kind)];
        value.owner = record.kind == Kind::Stream ? "stream " + streamOwner : choice.records.at(record).owner;
        std::replace(value.owner.begin(), value.owner.end(), ' ', '_');
        const std::string calls = CallsOf(field->calls);
        if (cell) {
            // The maps share the calls that read a cell: those that read the map tell them apart.
            value.what =
                Format("%s, the cell (%d, %d) of the map read at %s, the %d-byte field at byte %zu", levelName.c_str(),
                       cell->x, cell->y, CallsOf(field->calls, 6).c_str(), value.width, field->place);
        } else if (record.kind == Kind::Stream) {
            value.what = Format("%s, the %d-byte field at byte %zu, read at %s", levelName.c_str(), value.width,
                                field->place, calls.c_str());
        } else {
            const auto found = choice.records.find(record);
            value.what = Format("%s in %s, the %d-byte field at byte %zu of its stored record (byte %td in memory), "
                                "read at %s",
                                RecordName(record, found->second.name).c_str(), levelName.c_str(), value.width,
                                field->place - recordStart[record],
                                static_cast<const uint8_t *>(field->read.destination) - record.base, calls.c_str());
        }
        const Probe noted = [&](const MetField &probed, int64_t tried) {
            NoteProbe(Format("%s, set to %lld", value.what.c_str(), static_cast<long long>(tried)));
            return takes(probed, tried);
        };
        AddValues(plan, value, field->read, AcceptedEnds(*field, stream, takes ? noted : Probe()));
    }
    NoteProbe("");
    return plan;
}

// Whether a record's own field list and the checks that the stream makes of each such record take it from `stored`.
template <class Record> bool RecordTakes(const uint8_t *base, ByteSpan stored, bool (*check)(Record &))
{
    Record copy = *reinterpret_cast<const Record *>(base);
    ByteReader reader(stored, ByteOrder::Big);
    Transfer(reader, copy);
    return reader.ok() && reader.remaining() == 0 && check(copy);
}

template <class Record> bool LaterChecks(Record &record)
{
    return PassesLaterChecks(record);
}

bool IsSoundHero(Player &hero)
{
    return hero.active;
}

bool IsSoundFloorItem(ItemInstance &item)
{
    return IsOnMap(item.cell()) && IsWholeItem(item);
}

// Probes a field of the game's stream by the record that holds it, which is read by itself, as the stream reads it, and
// judged as the stream judges it: reading the whole stream builds a level. Its own fields are not probed.
class RecordProbe {
public:
    explicit RecordProbe(ByteSpan stream) : stream_(stream)
    {
        for (const MetField &field : met) {
            const RecordId holder = HolderOf(field.record);
            auto [span, added] = spans_.try_emplace(holder, field.place, field.place);
            span->second.second = field.place + field.read.width;
        }
    }

    bool operator()(const MetField &field, int64_t value) const
    {
        const RecordId holder = HolderOf(field.record);
        if (holder.kind == Kind::Stream)
            return true;
        const auto [start, end] = spans_.at(holder);
        Bytes stored(stream_.begin() + start, stream_.begin() + end);
        SweptValue swept{.place = field.place - start, .width = static_cast<int>(field.read.width), .value = value};
        StoreValue(stored, swept);
        switch (holder.kind) {
        case Kind::Hero:
            return RecordTakes<Player>(holder.base, stored, IsSoundHero);
        case Kind::FloorItem:
            return RecordTakes<ItemInstance>(holder.base, stored, IsSoundFloorItem);
        case Kind::StockItem:
            return RecordTakes<ItemInstance>(holder.base, stored, LaterChecks);
        case Kind::Monster:
            return RecordTakes<Monster>(holder.base, stored, LaterChecks);
        case Kind::Missile:
            return RecordTakes<Missile>(holder.base, stored, LaterChecks);
        case Kind::Light:
        case Kind::Sight:
            return RecordTakes<LightSource>(holder.base, stored, LaterChecks);
        case Kind::Object:
            return RecordTakes<DungeonObject>(holder.base, stored, LaterChecks);
        case Kind::Quest:
            return QuestTakes(holder, stored);
        case Kind::Portal:
            return RecordTakes<TownPortal>(holder.base, stored, LaterChecks);
        default:
            return true;
        }
    }

private:
    // The hero's items are read as part of him, whose checks judge them together.
    static RecordId HolderOf(const RecordId &record)
    {
        if (record.kind == Kind::HeroItem)
            return {Kind::Hero, 0, reinterpret_cast<const uint8_t *>(&MyPlayer())};
        return record;
    }

    static bool QuestTakes(const RecordId &holder, ByteSpan stored)
    {
        Quest copy = *reinterpret_cast<const Quest *>(holder.base);
        ByteReader reader(stored, ByteOrder::Big);
        Transfer(reader, copy);
        return reader.ok() && reader.remaining() == 0 && MatchesTemplate(copy, static_cast<QuestId>(holder.slot));
    }

    ByteSpan stream_;
    std::map<RecordId, std::pair<size_t, size_t>> spans_;
};

std::vector<SweptValue> plan;

// Runs `work` in a process of its own, which may take as long as it needs, unlike a check aside.
bool InProcessOfItsOwn(const std::function<void()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Each value that a door took adds a byte to a file beside the plan, for the count of those that were played.
std::string PlayedPath()
{
    return sweepPlanPath + "-played";
}

void CountPlayed()
{
    if (FILE *file = std::fopen(PlayedPath().c_str(), "a")) {
        std::fputc('+', file);
        std::fclose(file);
    }
}

const SweptValue &SweptValueOf(ByteSpan input)
{
    ByteReader reader(input, ByteOrder::Little);
    const auto index = reader.read<uint32_t>();
    if (!reader.ok() || index >= plan.size())
        Fail("the sweep sent a value that its plan does not hold");
    return plan[index];
}

// The game's stream as the scene made it.
Bytes sweptGame;

// Hit points that last through any play that a value gets, within what a load takes.
constexpr int Sturdy = 1 << 21;

void PrepareSweptGameStream(int scene)
{
    GameStreamTarget.prepare(scene);
    // The hero's golem rises in the tick after his spell, and the monsters about him, whom his other spells would slay
    // in a few ticks, are made to live through the play, so that what each of their fields does is played.
    if (!IsInTown()) {
        RunTicks(1);
        for (const int slot : ActiveMonsters().first(std::min(activeMonsterCount, GolemSlots + Brawlers))) {
            Monster &monster = monsters[slot];
            if (!monster.isDead() && !monster.isParked())
                monster.hitPoints = monster.maxHitPoints = Sturdy;
        }
    }
    // Load Game takes a game only with the levels that the hero has left.
    if (!HoldsLevelsLeft() && !SaveCurrentGame())
        Fail("the scene's game could not be saved");
    KeepPreparedSave();
    sweptGame = WriteGameStream();
    NoteProbe("");
    Require(InProcessOfItsOwn([] {
                LearnFields(sweptGame, [] {
                    FreeLevelResources();
                    return ReadGameStream(sweptGame, false);
                });
                WritePlan(Plan(-1, Choose(false), sweptGame, RecordProbe(sweptGame)));
            }) || ReportFailedProbe(SweptGameStreamTarget.name, scene),
            "the sweep learns the fields of the scene's stream");
    plan = ReadPlan();
}

void AttemptSweptGameStream(ByteSpan input)
{
    const SweptValue &swept = SweptValueOf(input);
    PutBackPreparedSave();
    Bytes stream = sweptGame;
    StoreValue(stream, swept);
    FreeLevelResources();
    const bool accepted = ReadGameStream(stream, false);
    if (swept.refused)
        Require(!accepted, "the load refuses a value beyond the range that it takes");
    if (!accepted)
        return;
    CountPlayed();
    if (!CheckAccepted(input))
        return;
    PlayOn();
    TravelOn();
}

// The save as saved_game's scene made it, and the stream of each stored level that the hero has left.
Bytes sweptSave;
std::map<int, Bytes> sweptLevels;

void PrepareSweptSavedGame(int scene)
{
    SavedGameTarget.prepare(scene);
    ReadDiskFile(SaveArchivePath(LocalHeroSlot()), sweptSave);
    for (int level = TownLevel; level < StoredLevelCount; level++) {
        if (HasLeftStoredLevel(level))
            sweptLevels[level] = ReadSaveEntry(LocalHeroSlot(), PermLevelEntryName(level));
    }
    NoteProbe("");
    Require(InProcessOfItsOwn([] {
                std::vector<SweptValue> all;
                for (const auto &[level, stream] : sweptLevels) {
                    const int judged = level;
                    const ByteSpan bytes = stream;
                    // While the judge lives, the level's records stand where the stream put them, until it judges
                    // another stream, as each probe of a field has it judge the whole stream.
                    StoredLevelJudge judge;
                    LearnFields(bytes, [&] { return judge.reads(judged, bytes); });
                    const Probe takes = [&](const MetField &field, int64_t value) {
                        Bytes probed(bytes.begin(), bytes.end());
                        StoreValue(probed,
                                   {.place = field.place, .width = static_cast<int>(field.read.width), .value = value});
                        return judge.reads(judged, probed);
                    };
                    for (SweptValue &value : Plan(level, Choose(true), bytes, takes))
                        all.push_back(std::move(value));
                }
                WritePlan(all);
            }) || ReportFailedProbe(SweptSavedGameTarget.name, scene),
            "the sweep learns the fields of the scene's stored levels");
    plan = ReadPlan();
}

void AttemptSweptSavedGame(ByteSpan input)
{
    const SweptValue &swept = SweptValueOf(input);
    Bytes level = sweptLevels.at(swept.level);
    StoreValue(level, swept);
    std::optional<SaveArchive> archive = SaveArchive::FromBytes(sweptSave);
    if (!archive)
        Fail("the scene's save does not open");
    WriteSaveEntry(*archive, PermLevelEntryName(swept.level), std::move(level));
    ReplaceDiskFile(SaveArchivePath(LocalHeroSlot()), archive->toBytes());
    Require(IsHeroListed(), "the hero of a save with a level changed is listed");
    LoadSavedGame(false); // which ends the input if it refuses the save
    Require(!swept.refused, "Load Game refuses a value beyond the range that it takes");
    CountPlayed();
    if (CheckAccepted(input, true))
        PlayOn();
}

} // namespace

const Target SweptGameStreamTarget = {
    .name = "game_stream",
    .sceneCount = GameStreamTarget.sceneCount,
    .prepare = PrepareSweptGameStream,
    .attempt = AttemptSweptGameStream,
    .mayBeFatal = true,
};

const Target SweptSavedGameTarget = {
    .name = "saved_game",
    .sceneCount = SavedGameTarget.sceneCount,
    .prepare = PrepareSweptSavedGame,
    .attempt = AttemptSweptSavedGame,
    .mayBeFatal = true,
};

std::string PlanPath(const std::string &folder, int scene)
{
    return Format("%s/plan-%d", folder.c_str(), scene);
}

// The scenes whose parts a scene does not sweep again: the stored levels' after all the game's streams, and the town's
// after the dungeons', as what the hero's items do is played there.
std::vector<std::pair<std::string, int>> EarlierPlans(const std::string &folder, int scene)
{
    const std::filesystem::path path(folder);
    std::vector<std::pair<std::string, int>> earlier;
    if (path.filename() == SweptSavedGameTarget.name) {
        const std::string games = (path.parent_path() / SweptGameStreamTarget.name).string();
        for (int each = 0; each < SweptGameStreamTarget.sceneCount; each++)
            earlier.emplace_back(games, each);
        for (int each = 0; each < scene; each++)
            earlier.emplace_back(folder, each);
        return earlier;
    }
    // In the order of the levels, and the town last.
    const int position = scene == 0 ? SweptGameStreamTarget.sceneCount : scene;
    for (int each = 1; each < position; each++)
        earlier.emplace_back(folder, each);
    return earlier;
}

int SweepScene(const std::function<bool(ByteSpan input)> &survives, const std::string &name, const std::string &folder,
               int scene, int shard, int shards, const std::string &only)
{
    const std::vector<SweptValue> values = ReadPlan();
    if (ReadPlan(PlanPath(folder, scene)).size() != values.size()) {
        std::fprintf(stderr, "%s: the scene was made otherwise than when the sweep was planned.\n", name.c_str());
        return 1;
    }
    std::filesystem::remove(PlayedPath());
    std::set<std::string> sweptBefore;
    for (const auto &[earlierFolder, earlier] : EarlierPlans(folder, scene)) {
        for (const SweptValue &swept : ReadPlan(PlanPath(earlierFolder, earlier)))
            sweptBefore.insert(swept.owner);
    }
    std::map<std::string, std::set<std::pair<int, size_t>>> fields;
    int findings = 0, sent = 0, refused = 0;
    for (uint32_t index = 0; index < values.size(); index++) {
        const SweptValue &swept = values[index];
        if (sweptBefore.contains(swept.owner) || static_cast<int>(index % shards) != shard
            || swept.what.find(only) == std::string::npos)
            continue;
        fields[swept.kind].emplace(swept.level, swept.place);
        sent++;
        refused += swept.refused;
        uint8_t input[sizeof index];
        StoreField(input, index, ByteOrder::Little);
        if (!survives(input)) {
            std::fprintf(stderr, "SWEEP FINDING in %s: %s.\n", name.c_str(), swept.what.c_str());
            findings++;
        }
    }
    std::string counts;
    for (const auto &[kind, places] : fields)
        counts += Format(" %s %zu", kind.c_str(), places.size());
    Bytes played;
    ReadDiskFile(PlayedPath(), played);
    std::printf("%s: %d values in fields of%s; %d of them past an end, %zu taken and played; %d findings\n",
                name.c_str(), sent, counts.c_str(), refused, played.size(), findings);
    return findings;
}

} // namespace vrk::fuzz
