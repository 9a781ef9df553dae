// The game and level streams, as they come out of the codec.
//
// An input makes many edits to the records of a fight in progress. Each is kept only if the record's own checks pass
// it, so that one run tries hundreds of values that are accepted. One input in four also edits the finished stream.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>

#include "fuzz/edits.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/play.h"
#include "fuzz/scene.h"
#include "host/disk.h"
#include "net/level_deltas.h"
#include "saves/hero_slots.h"
#include "saves/records.h"
#include "saves/save_entries.h"
#include "saves/saved_game.h"
#include "saves/streams.h"
#include "support/brawl.h"
#include "world/items/floor_items.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
#include "world/missiles/missile_sprites.h"
#include "world/monsters/monster.h"
#include "world/monsters/monster_types.h"
#include "world/objects/object.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk::fuzz {
namespace {

using namespace test;

constexpr int SetLevelScene = GameSceneCount;

enum class Subject { Hero, CarriedItem, FloorItem, Monster, Object, Missile, Light, Quest, Portal, WayBack, Count };

[[noreturn]] void FailToPrepare(int scene, const char *why)
{
    std::fprintf(stderr, "Scene %d, on %s %d, cannot be prepared: %s.\n", scene, setLevelActive ? "set level" : "level",
                 setLevelActive ? ToInt(setLevelNumber) : currentLevel, why);
    std::abort();
}

bool (*loadAside)();

// Whether `load` takes what it reads, in a process of its own; the save file is put back as it was after it.
bool IsAccepted(bool (*load)())
{
    const std::string path = SaveArchivePath(LocalHeroSlot());
    Bytes file;
    ReadDiskFile(path, file);
    loadAside = load;
    const bool accepted = SurvivesAside([] {
        if (!loadAside())
            _exit(EXIT_FAILURE);
    });
    ReplaceDiskFile(path, file);
    return accepted;
}

// A scene saves its game, as a player would in the middle of the fight, and its door must take the game as it stands.
// So the levels that the hero has left are stored for good, as Load Game asks of them. Else they would be only in the
// entries that a level change leaves until the next save, and Load Game would refuse the game: only an input that made
// him forget them would get in, and the stored levels would never be judged.
void SaveScene(int scene)
{
    if (!SaveCurrentGame())
        FailToPrepare(scene, "\"Save Game\" does not write the game");
    if (!IsAccepted([] {
            LoadSavedGame(false);
            return true;
        }))
        FailToPrepare(scene, "Load Game refuses the save that the scene keeps");
    if (!IsAccepted([] {
            const Bytes stream = WriteGameStream();
            FreeLevelResources();
            return ReadGameStream(stream, false);
        }))
        FailToPrepare(scene, "the game's stream that the scene writes does not read back");
    if (!IsAccepted([] {
            const Bytes stream = WriteLevelStream();
            ResetLevelMissiles();
            return ReadLevelStream(stream);
        }))
        FailToPrepare(scene, "the level's stream that the scene writes does not read back");
}

void PrepareFight(int scene)
{
    StartForkableGame(OptionsOfScene(scene % GameSceneCount));
    if (scene == SetLevelScene)
        GoToSetLevel(SetLevel::BoneChamber);
    StartBrawl();
    SaveScene(scene);
    // Else each input reads and recolours them again, and the copy is put back over them.
    KeepFreedMonsterGraphics();
    KeepFreedMissileSprites();
}

template <class Record> void Forge(Record &record, const Edit &edit)
{
    Record forged = record;
    if (ReadsBack(record, forged, &edit))
        record = forged;
}

template <class Pool, class Index> void ForgeOneOf(Pool &pool, std::span<Index> slots, const Edit &edit)
{
    if (!slots.empty())
        Forge(pool[slots[edit.index % slots.size()]], edit);
}

// His items fill all but the two ends of the record.
void ForgeHero(Edit edit)
{
    constexpr int RecordSize = 21680, Head = 900, Tail = 180;
    edit.place = RecordSize - Tail + edit.place % (Head + Tail);
    const Player before = MyPlayer();
    Forge(MyPlayer(), edit);
    if (!MyPlayer().active)
        MyPlayer() = before;
}

void ForgeFloorItem(const Edit &edit)
{
    if (floorItemCount == 0)
        return;
    ItemInstance &item = items[floorItemList[edit.index % floorItemCount]];
    const ItemInstance before = item;
    Forge(item, edit);
    if (!IsOnMap(item.cell()))
        item = before;
}

void ForgeCarriedItem(const Edit &edit)
{
    Player &hero = MyPlayer();
    ItemInstance *const carried[] = {&hero.bodyItems[BodySlot::LeftHand], &hero.bodyItems[BodySlot::RightHand],
                                     &hero.inventoryItems[0], &hero.beltItems[0]};
    Forge(*carried[edit.index % std::size(carried)], edit);
}

// The stream holds its levels to the quest's template.
void ForgeQuest(const Edit &edit)
{
    Quest &quest = questStates[static_cast<QuestId>(edit.index % QuestCount)];
    const Quest before = quest;
    Forge(quest, edit);
    if (quest.level != before.level || quest.setLevel != before.setLevel || quest.setLevelType != before.setLevelType)
        quest = before;
}

void ForgeWayBack(const Edit &edit)
{
    const auto value = static_cast<uint32_t>(edit.value);
    (edit.index % 2 == 0 ? returnCellX : returnCellY) = static_cast<int>(value % MapSize);
    returnLevel = edit.index % LevelCount;
    returnLevelType = TypeOfLevel(returnLevel);
}

void ForgeLevelRecord(Subject subject, const Edit &edit)
{
    const size_t gathered = std::min(activeMonsterCount, GolemSlots + Brawlers);
    if (subject == Subject::FloorItem)
        ForgeFloorItem(edit);
    else if (subject == Subject::Object)
        ForgeOneOf(objects, ActiveObjects(), edit);
    else if (!IsInTown())
        ForgeOneOf(monsters, ActiveMonsters().first(gathered), edit);
}

void ForgeGameRecord(Subject subject, const Edit &edit)
{
    switch (subject) {
    case Subject::Hero:
        return ForgeHero(edit);
    case Subject::CarriedItem:
        return ForgeCarriedItem(edit);
    case Subject::Missile:
        return ForgeOneOf(missiles, LiveMissiles(), edit);
    case Subject::Light:
        return ForgeOneOf(lightSources, std::span(activeLightIds).first(lightCount), edit);
    case Subject::Quest:
        return ForgeQuest(edit);
    case Subject::Portal:
        return Forge(townPortals[edit.index % MaxPlayers], edit);
    case Subject::WayBack:
        return ForgeWayBack(edit);
    default:
        return ForgeLevelRecord(subject, edit);
    }
}

Bytes ForgeStream(ByteSpan input, void (*forgeRecord)(Subject, const Edit &), Bytes (*write)())
{
    constexpr size_t MostStreamEdits = 6;
    constexpr size_t StreamHead = 44;
    const std::vector<Edit> edits = ReadEdits(input);
    const size_t streamEdits = edits.empty() || edits[0].index % 4 != 0 ? 0 : std::min(edits.size(), MostStreamEdits);
    for (const Edit &edit : std::span(edits).subspan(streamEdits))
        forgeRecord(static_cast<Subject>(edit.subject % ToInt(Subject::Count)), edit);
    Bytes stream = write();
    for (const Edit &edit : std::span(edits).first(streamEdits))
        edit.applyTo(std::span(stream).first(edit.subject % 8 == 0 ? StreamHead : stream.size()), ByteOrder::Big);
    return stream;
}

void AttemptGameStream(ByteSpan input)
{
    PutBackPreparedSave();
    const Bytes stream = ForgeStream(input, ForgeGameRecord, WriteGameStream);
    FreeLevelResources();
    if (!ReadGameStream(stream, false))
        return;
    if (!CheckAccepted(input))
        return;
    PlayOn();
    TravelOn();
}

void AttemptLevelStream(ByteSpan input)
{
    PutBackPreparedSave();
    const Bytes stream = ForgeStream(input, ForgeLevelRecord, WriteLevelStream);
    ResetLevelMissiles();
    if (!ReadLevelStream(stream))
        return;
    if (CheckAccepted(input))
        PlayOn();
}

} // namespace

const Target GameStreamTarget = {
    .name = "game_stream",
    .sceneCount = SetLevelScene + 1,
    .prepare = PrepareFight,
    .attempt = AttemptGameStream,
    .mayBeFatal = true,
    .noiseSize = 900 * Edit::StoredSize,
};

const Target LevelStreamTarget = {
    .name = "level_stream",
    .sceneCount = SetLevelScene + 1,
    .prepare = PrepareFight,
    .attempt = AttemptLevelStream,
    .mayBeFatal = true,
    .noiseSize = 900 * Edit::StoredSize,
};

} // namespace vrk::fuzz
