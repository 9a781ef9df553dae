/*
 * Writes down what each catalogue level holds as labelled lines of places, reads the stored text
 * back, and puts the differences into words. ListLevel joins two sources: a real game for objects,
 * monsters and items, and a rebuilt map for the plan, regions, stairs and rooms. Write and
 * StoredListings are each other's inverse and must agree on the format. ExplainMovedLevel compares
 * a stored listing with a new one, while CheckListingAgainstCatalogue compares headings only and
 * builds no level.
 */
#include "support/level_listing.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "base/text.h"
#include "support/game_driver.h"
#include "support/listings.h"
#include "world/items/floor_items.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/levels/themes.h"
#include "world/levels/triggers.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"

namespace vrk::test {
namespace {

// Both labels are written to the stored file and looked up again by ComparePlans, so changing one
// makes the stored listings out of date.
constexpr const char *PlanRowsLabel = "plan rows";
constexpr const char *RegionsLabel = "regions";
constexpr int MostPlacesShown = 6;

// One line a label, such as "stairs up" or "monster Zombie", with the places of everything under it.
struct LevelListing {
    std::string heading;
    std::vector<std::string> labels; // in the order in which they first came
    // Has an entry for exactly the names in `labels`. A place is kept once for each thing on it,
    // so two items on one cell give it twice.
    std::map<std::string, std::vector<std::string>> places;

    void add(const std::string &label, const std::string &place)
    {
        auto [entry, isNew] = places.try_emplace(label);
        if (isNew)
            labels.push_back(label);
        entry->second.push_back(place);
    }

    const std::vector<std::string> &placesOf(const std::string &label) const
    {
        // Static, so that a reference to it can be returned for a label that is not there, without
        // adding that label to the map.
        static const std::vector<std::string> none;
        const auto found = places.find(label);
        return found != places.end() ? found->second : none;
    }
};

// The part of a heading that stays the same when a level moves, by which its stored listing is
// found.
std::string Key(const CatalogueEntry &entry)
{
    std::string key = Format("level %d from seed %u", entry.level, entry.seed);
    if (entry.quest != QuestId::None)
        key += Format(" with %s", questTemplates[entry.quest].name);
    return key;
}

// For the first catalogue entry this gives "level 1 from seed 12345: F5048C7E, 4027 draws".
std::string Heading(const CatalogueEntry &entry)
{
    return Format("%s: %08X, %d draws", Key(entry).c_str(), entry.digest, entry.draws);
}

// Places must not contain spaces or colons: StoredListings takes the last colon as the end of the
// label and splits the rest at spaces.
std::string Place(Point cell)
{
    return Format("%d,%d", cell.x, cell.y);
}

std::string Place(Rect area)
{
    return Format("%d,%d+%dx%d", area.x, area.y, area.width, area.height);
}

// Every name begins with "stairs", which is how KindOf recognises them.
const char *StairsName(MessageId message)
{
    switch (message) {
    case MessageId::PreviousLevel:
        return "stairs up";
    case MessageId::NextLevel:
        return "stairs down";
    case MessageId::TownShortcutUp:
        return "stairs to town";
    case MessageId::ReturnFromSetLevel:
        return "stairs back";
    default:
        return "stairs of another kind";
    }
}

std::string ObjectName(const DungeonObject &object)
{
    const ObjectKindDef &def = objectKindTable[object.kind];
    if (def.name != nullptr)
        return def.name;
    // The kind number keeps apart nameless kinds that share a graphic.
    return Format("%s (kind %d)", objectGraphicNames[def.graphic], static_cast<int>(object.kind));
}

// The plan, its regions, its stairs and its rooms, from the generators alone.
void ListMap(const CatalogueEntry &pinned, LevelListing &listing)
{
    // Rebuilt leaves the map in the globals that the rest of this function reads. The heading
    // shows the digest and draws found now, not the pinned ones.
    const CatalogueEntry now = Rebuilt(pinned);
    listing.heading = Heading(now);
    // Each row has a digest of its own, added in order from 0, so that a comparison can name the
    // rows that moved. The regions below get one for the whole map, which tells only whether they
    // differ.
    for (int y = 0; y < PlanSize; y++) {
        Bytes row;
        for (int x = 0; x < PlanSize; x++)
            row.push_back(megaMap[{x, y}]);
        listing.add(PlanRowsLabel, Format("%08X", DigestOf(row)));
    }
    Bytes regions;
    for (const Point cell : PointsIn(WholeMap))
        regions.push_back(static_cast<uint8_t>(transMap[cell]));
    listing.add(RegionsLabel, Format("%08X", DigestOf(regions)));
    for (const Trigger &trigger : ActiveTriggers())
        listing.add(StairsName(trigger.message), Place(trigger.cell()));
    if (!SetPieceRect().empty())
        listing.add("set piece", Place(SetPieceRect()));
    for (int i = 0; i < themeRoomCount; i++) {
        const ThemeRoom &room = themeRooms[i];
        listing.add("theme room", Place(Rect{room.x, room.y, room.width, room.height}));
    }
}

// What a hero who comes down the stairs finds there, in a game of its own, so that no level of it is stored.
void ListInhabitants(const CatalogueEntry &pinned, LevelListing &listing)
{
    StartGame();
    // The game has started in town with quests and seeds of its own. They are replaced here,
    // before GoToLevel has the level built from them.
    SetAllQuests(QuestStateAbsent);
    if (pinned.quest != QuestId::None)
        questStates[pinned.quest].state = QuestStateWaiting;
    levelSeeds.fill(pinned.seed);
    GoToLevel(pinned.level);
    for (const int index : ActiveObjects())
        listing.add("object " + ObjectName(objects[index]), Place(objects[index].cell()));
    for (const int index : ActiveMonsters()) {
        const Monster &monster = monsters[index];
        if (monster.isParked())
            continue;
        // Skeletons that wait for a sarcophagus or a spell to raise them stand on no cell.
        const bool waiting = monster.cell() == Point{0, 0};
        listing.add(Format("monster %s", monster.name), waiting ? "off-map" : Place(monster.cell()));
    }
    for (const int index : FloorItemIndices())
        listing.add(Format("item %s", items[index].name), Place(items[index].cell()));
    StopGame();
}

LevelListing ListLevel(const CatalogueEntry &pinned)
{
    LevelListing listing;
    ListInhabitants(pinned, listing);
    LevelListing map;
    ListMap(pinned, map);
    // The map's labels come first, then those of the inhabitants. The two sets have no label in
    // common, so the merge, which would leave duplicates behind, moves everything.
    map.labels.insert(map.labels.end(), listing.labels.begin(), listing.labels.end());
    map.places.merge(listing.places);
    return map;
}

std::string Write(const LevelListing &listing)
{
    // The heading is not indented, and each label line begins with two spaces; the reader tells
    // them apart by this.
    std::string text = listing.heading + '\n';
    for (const std::string &label : listing.labels) {
        text += "  " + label + ':';
        for (const std::string &place : listing.placesOf(label))
            text += ' ' + place;
        text += '\n';
    }
    return text;
}

std::vector<LevelListing> StoredListings()
{
    std::vector<LevelListing> listings;
    for (const std::string &line : ReadListing(LevelListingFile())) {
        // ReadListing has dropped empty lines, so there is a first character to look at.
        if (line[0] != ' ') {
            listings.push_back({.heading = line});
            continue;
        }
        // The last colon counts, since a label may contain one itself. In "  stairs up: 12,34" it
        // is at index 11, and the nine characters from index 2 are the label.
        const size_t colon = line.rfind(':');
        if (listings.empty() || colon == std::string::npos)
            continue;
        const std::string label = line.substr(2, colon - 2);
        std::istringstream places(line.substr(colon + 1));
        for (std::string place; places >> place;)
            listings.back().add(label, place);
    }
    return listings;
}

std::optional<LevelListing> StoredListing(const CatalogueEntry &entry)
{
    for (LevelListing &listing : StoredListings()) {
        // The colon ends the key, so that "level 2 from seed 99" does not match the heading of the
        // same level and seed with a quest.
        if (listing.heading.starts_with(Key(entry) + ':'))
            return listing;
    }
    return std::nullopt;
}

// "3 to 5, 12".
std::string Runs(const std::vector<int> &numbers)
{
    std::string text;
    // Expects ascending numbers. For 3, 4, 5, 12 the inner loop carries `last` to index 2 and
    // writes "3 to 5"; `i` then goes on at index 3, which stands alone as "12".
    for (size_t i = 0; i < numbers.size();) {
        size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            last++;
        text += text.empty() ? "" : ", ";
        text += last == i ? Format("%d", numbers[i]) : Format("%d to %d", numbers[i], numbers[last]);
        i = last + 1;
    }
    return text;
}

// Eight places give the first six and then "and 2 more".
std::string FewOf(const std::vector<std::string> &places)
{
    std::string text;
    for (size_t i = 0; i < places.size() && i < MostPlacesShown; i++)
        text += (i == 0 ? "" : " ") + places[i];
    if (places.size() > MostPlacesShown)
        text += Format(" and %zu more", places.size() - MostPlacesShown);
    return text;
}

std::string ComparePlans(const LevelListing &was, const LevelListing &now)
{
    const std::vector<std::string> &wasRows = was.placesOf(PlanRowsLabel);
    const std::vector<std::string> &nowRows = now.placesOf(PlanRowsLabel);
    std::vector<int> moved;
    for (int y = 0; y < PlanSize; y++) {
        // A row that the stored listing lacks counts as moved. The new listing has all PlanSize
        // rows, because ListMap adds one for each.
        if (static_cast<size_t>(y) >= wasRows.size() || wasRows[y] != nowRows[y])
            moved.push_back(y);
    }
    std::string text;
    if (!moved.empty())
        text += Format("  The plan differs in its rows %s (of 0 to %d).\n", Runs(moved).c_str(), PlanSize - 1);
    if (was.placesOf(RegionsLabel) != now.placesOf(RegionsLabel))
        text += "  The regions differ.\n";
    return text;
}

// What the labels begin with, in the order in which a comparison reports them.
constexpr std::array<std::pair<const char *, const char *>, 6> Kinds = {{
    {"stairs", "stairs"},
    {"set piece", "set pieces"},
    {"theme room", "theme rooms"},
    {"object", "objects"},
    {"monster", "monsters"},
    {"item", "items"},
}};

// A label that fits no kind gets the index after the last one. It is therefore sorted to the end,
// and the arrays in ComparePlaces have one more slot for it.
size_t KindOf(const std::string &label)
{
    for (size_t kind = 0; kind < Kinds.size(); kind++) {
        if (label.starts_with(Kinds[kind].first))
            return kind;
    }
    return Kinds.size();
}

std::string ComparePlaces(const LevelListing &was, const LevelListing &now)
{
    // Takes the labels of both listings, so that things which vanished and things which are new
    // are both reported. The stable sort then groups them by kind and keeps their order within
    // each.
    std::vector<std::string> labels = was.labels;
    for (const std::string &label : now.labels) {
        if (std::find(labels.begin(), labels.end(), label) == labels.end())
            labels.push_back(label);
    }
    std::stable_sort(labels.begin(), labels.end(),
                     [](const std::string &a, const std::string &b) { return KindOf(a) < KindOf(b); });
    std::string text;
    std::array<bool, Kinds.size() + 1> present{};
    std::array<bool, Kinds.size() + 1> moved{};
    for (const std::string &label : labels) {
        if (label == PlanRowsLabel || label == RegionsLabel)
            continue;
        present[KindOf(label)] = true;
        // Places found on both sides cancel out. If a monster's were 3,4 and 5,6 and are now 5,6
        // and 7,8, the line says "was at 3,4; now at 7,8".
        const std::vector<std::string> gone = Without(was.placesOf(label), now.placesOf(label));
        const std::vector<std::string> added = Without(now.placesOf(label), was.placesOf(label));
        if (gone.empty() && added.empty())
            continue;
        moved[KindOf(label)] = true;
        text += "  " + label + ':';
        if (!gone.empty())
            text += " was at " + FewOf(gone) + (added.empty() ? ", and is gone" : ";");
        text += added.empty() ? "" : " now at " + FewOf(added);
        text += '\n';
    }
    std::string same;
    for (size_t kind = 0; kind < Kinds.size(); kind++) {
        // A kind is named here only if none of its labels moved: one displaced monster keeps all
        // "monsters" out of the sentence.
        if (present[kind] && !moved[kind])
            same += std::string(same.empty() ? "" : ", ") + Kinds[kind].second;
    }
    if (!same.empty())
        text += "  Where they were: " + same + ".\n";
    return text;
}

} // namespace

std::string LevelListingFile()
{
    return "tests/support/level_catalogue.txt";
}

std::string ListCatalogue()
{
    std::string text =
        "# What the levels of the catalogue in level_digest.cpp hold: their plan row by row, their regions,\n"
        "# and the places of all in them. Written by StoredSeedsStillGiveTheSameLevels with\n"
        "# DUSKHOLLOW_WRITE_LISTINGS=1; a level that moves is compared with it.\n";
    for (const CatalogueEntry &entry : LevelCatalogue())
        text += '\n' + Write(ListLevel(entry));
    return text;
}

std::string ExplainMovedLevel(const CatalogueEntry &pinned, const CatalogueEntry &now)
{
    std::string text = Format("The %s is %08X in %d draws, where the catalogue has %08X in %d.\n", Key(now).c_str(),
                              now.digest, now.draws, pinned.digest, pinned.draws);
    const std::optional<LevelListing> was = StoredListing(pinned);
    if (!was)
        return text + "  " + LevelListingFile() + " has no listing of it. " + HowToRewriteListings();
    // Only the level, seed and quest of the entry matter here; the contents are generated afresh,
    // which plays a game.
    const LevelListing current = ListLevel(pinned);
    return text + ComparePlans(*was, current) + ComparePlaces(*was, current);
}

std::string CheckListingAgainstCatalogue()
{
    const std::vector<LevelListing> stored = StoredListings();
    std::string text;
    for (const CatalogueEntry &entry : LevelCatalogue()) {
        const auto listed = std::find_if(stored.begin(), stored.end(), [&](const LevelListing &listing) {
            // The whole heading has to match, digest and draws included, so an entry that was
            // mended without writing the listing again is reported.
            return listing.heading == Heading(entry);
        });
        if (listed == stored.end())
            text += Format("%s has no listing of %s.\n", LevelListingFile().c_str(), Heading(entry).c_str());
    }
    // Catches listings that remain for entries no longer in the catalogue, which the loop above
    // cannot see.
    if (stored.size() != LevelCatalogue().size())
        text += Format("%s lists %zu levels, the catalogue %zu.\n", LevelListingFile().c_str(), stored.size(),
                       LevelCatalogue().size());
    return text.empty() ? text : text + HowToRewriteListings();
}

} // namespace vrk::test
