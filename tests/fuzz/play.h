// The games that inputs are tried on, and what is done with an input that was accepted.
#pragma once

#include <utility>

#include "base/bytes.h"
#include "fuzz/edits.h"
#include "saves/records.h"
#include "support/game_driver.h"

namespace vrk::fuzz {

// What a stream asks of a record once it has read it, beyond the ranges of its fields.
bool PassesLaterChecks(DungeonObject &object);
bool PassesLaterChecks(Missile &missile);
bool PassesLaterChecks(Monster &monster);
bool PassesLaterChecks(TownPortal &portal);
template <class Record> bool PassesLaterChecks(Record &)
{
    return true;
}

// Whether the record would load: it goes through the stream's own field list and back into `copy`, which a load would
// then take. With an edit, the stored bytes are changed on the way.
template <class Record> bool ReadsBack(Record &record, Record &copy, const Edit *edit = nullptr)
{
    // Passed from one record to the next: under the sanitizers, an allocation costs as much as writing the record.
    static Bytes stored;
    ByteWriter writer(ByteOrder::Big, std::move(stored));
    Transfer(writer, record);
    stored = writer.release();
    if (edit != nullptr)
        edit->applyTo(stored, ByteOrder::Big);

    copy = record;
    ByteReader reader(stored, ByteOrder::Big);
    Transfer(reader, copy);
    return reader.ok() && PassesLaterChecks(copy);
}

template <class Record> bool ReadsBack(Record &record)
{
    Record copy = record;
    return ReadsBack(record, copy);
}

// The town, a level of each kind, and the last one. The scenes also go through the classes.
constexpr int GameSceneCount = 6;
test::GameOptions OptionsOfScene(int scene);

// Starts a game without its network threads, which a forked copy would lack.
void StartForkableGame(const test::GameOptions &options);

// Whether an input that was accepted is played on as well. Loading alone is much quicker, and most of what play reaches
// is reached again and again: so only one whose loading ran new code is, and one in `playedShare` of the others,
// picked by a hash of the input. A finding replays, for alone an input's loading is always new.
extern uint32_t playedShare;
bool PlaysOn(ByteSpan input);

// Keeps the prepared game's save file, and puts it back for an input: a file that one input wrote would otherwise be
// the next one's, and a finding would not replay from its one input.
void KeepPreparedSave();
void PutBackPreparedSave();

// What a door let in, the game must play, save and load again. For every input that it accepted: a tick and a frame
// are played on every record that the load took, missiles too, as Load Game plays them, where a record that no load
// checked does its harm first; then every record in a slot that play takes to be live (a monster, a missile, a light,
// an object, an item, a quest, a portal, the hero) is whole by the load's own judgement of such a record, and a hero's
// items are ones that their seeds make; for a door that loads a whole save, every level that the hero has left is
// visited aside; and the level is written and read back through the load's own checks, aside where play goes on. For
// the inputs that play on, "Save Game" must then succeed in a process of its own, the hero stay listed, and Load Game
// take the save back: it costs more than all the rest. A failure, or any fatal error from here on, is a finding.
// Returns whether the input plays on, with its missiles.
bool CheckAccepted(ByteSpan input, bool visitLevelsLeft = false);

// Goes to every level that the hero has left and that play can take him to, as a level change reads its entry, and
// plays a tick and a frame there, after which the records there are judged as above: a save that loads must not end the
// game on any level that he can reach. Returns how many such levels play cannot reach, which are left out: a quest's
// level whose entrance is closed, and to which no town portal leads.
int VisitLevelsLeft();

// "Save Game", after which the hero must be listed and the game's entry read back as it was written.
void SaveAgain();
bool IsHeroListed();

// Plays and draws for a while, with every panel: a value that passes the door and does harm later is the worst kind.
void PlayOn();

// Leaves by a way that the input may have forged, if the level has one: a portal, or a set level's entrance or exit.
void TravelOn();

} // namespace vrk::fuzz
