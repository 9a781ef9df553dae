// The scripted player's tick loop, his walking and his deeds.
#include "support/scripted_player.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/text.h"
#include "net/send.h"
#include "support/game_driver.h"
#include "ui/cursor.h"
#include "ui/game_menu.h"
#include "ui/speech.h"
#include "view/frame.h"
#include "world/items/floor_items.h"
#include "world/items/inventory.h"
#include "world/items/item_use.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"
#include "world/missiles/missile.h"
#include "world/monsters/talk.h"
#include "world/players/player.h"
#include "world/running_game.h"
#include "world/town/town_npc.h"

namespace vrk::test {
namespace {

// How long a deed may go without a kill: five minutes, more than any walk across a level.
constexpr int Patience = 6000;

// How far from its caster a town portal may open.
constexpr int PortalReach = 6;

// A player in Stand mode may still have a path waiting to be walked, so both are checked.
bool IsStanding()
{
    return MyPlayer().mode == PlayerMode::Stand && !MyPlayer().hasPath();
}

// This measures from the cell his current step ends on, so a step under way already counts as
// made. Standing on the cell itself counts as beside it.
bool IsBeside(Point cell)
{
    return CellDistance(MyPlayer().futureCell(), cell) <= 1;
}

// The centre itself passes too, if it is passable.
CellFilter Around(Point centre)
{
    return [centre](Point cell) { return CellDistance(cell, centre) <= 1 && IsPassable(cell); };
}

std::string Describe(Point cell)
{
    return Format("(%d, %d)", cell.x, cell.y);
}

// The pointer leads into the missiles array, so callers copy the cell out of it before they run
// another tick.
const Missile *FindTownPortal()
{
    for (const int index : LiveMissiles()) {
        if (missiles[index].kind == MissileId::TownPortal)
            return &missiles[index];
    }
    return nullptr;
}

// The cells that take whoever stops on them somewhere else.
std::vector<Point> Exits()
{
    // The list is built afresh on each call, since a town portal may open and the level may change
    // between two searches.
    std::vector<Point> exits;
    for (const Trigger &trigger : ActiveTriggers())
        exits.push_back(trigger.cell());
    for (const Quest &quest : questStates) {
        if (quest.setLevel != SetLevel::None && IsQuestOnLevel(quest.index))
            exits.push_back(quest.entrance());
    }
    if (const Missile *portal = FindTownPortal())
        exits.push_back(portal->cell());
    // This level has one more cell to keep off, which is neither a trigger nor a quest entrance.
    if (IsOnSetLevel(SetLevel::UnholyAltar))
        exits.push_back(AltarArrival);
    return exits;
}

// Null in town, whatever monsterMap holds there, and null for an empty cell. Elsewhere the map's
// entry is turned into an index by OccupantIndex, since an entry is not itself the index and may
// be negative.
const Monster *MonsterOn(Point cell)
{
    return IsInTown() || monsterMap[cell] == 0 ? nullptr : &monsters[OccupantIndex(monsterMap[cell])];
}

bool HoldsFoe(Point cell)
{
    return MonsterOn(cell) != nullptr && IsFoe(*MonsterOn(cell));
}

bool HoldsTalker(Point cell)
{
    return MonsterOn(cell) != nullptr && CanTalkToMonst(MonsterOn(cell)->index());
}

// The first match wins, so an item under a monster shows as M and an open or closed door as +. The
// caller must make sure that the cell is on the map.
char SymbolOf(Point cell)
{
    if (cell == MyPlayer().cell())
        return '@';
    if (monsterMap[cell] != 0)
        return 'M';
    if (const DungeonObject *object = IsInTown() ? nullptr : ObjectAt(cell))
        return object->isDoor ? '+' : 'o';
    if (itemMap[cell] != 0)
        return '$';
    return IsCellSolid(cell) ? '#' : '.';
}

// A map of the cells around the hero, x to the right, and the monsters on it.
std::string SketchSurroundings()
{
    // Eight cells to each side of the hero make a sketch of 17 by 17. Cells beyond the edge of the
    // map become blanks, so that the rows stay aligned.
    constexpr int Radius = 8;
    const Point centre = MyPlayer().cell();
    std::string map;
    std::string legend;
    for (int y = centre.y - Radius; y <= centre.y + Radius; y++) {
        map += '\n';
        for (int x = centre.x - Radius; x <= centre.x + Radius; x++) {
            map += IsOnMap({x, y}) ? SymbolOf({x, y}) : ' ';
            // Only positive entries get a line in the legend, so an M in the sketch can be without
            // one. Life is kept in fractions of a point, hence the division.
            if (const Monster *monster = monsterMap.valueOr({x, y}, 0) > 0 ? MonsterOn({x, y}) : nullptr)
                legend += Format("\n%s at %s: mode %d, goal %d, life %d", monster->name, Describe({x, y}).c_str(),
                                 ToInt(monster->mode), ToInt(monster->goal), monster->hitPoints / OnePoint);
        }
    }
    return map + legend;
}

} // namespace

// The first match in the order of the active list, not the nearest. A null result can go straight
// to operate, which turns it into trouble.
const DungeonObject *FindUsableObject(ObjectKind kind)
{
    for (const int index : ActiveObjects()) {
        if (objects[index].kind == kind && objects[index].isSelectable())
            return &objects[index];
    }
    return nullptr;
}

bool ScriptedPlayer::giveUp(const std::string &reason)
{
    // Only the first trouble is kept, as those after it tend to follow from it. The text reads
    // like "found no town portal, at (25, 40) on level 3", and the sketch is made at the same
    // moment, before anything moves.
    if (trouble.empty()) {
        trouble = Format("%s, at %s on %slevel %d", reason.c_str(), Describe(MyPlayer().cell()).c_str(),
                         setLevelActive ? "set " : "", setLevelActive ? ToInt(setLevelNumber) : currentLevel);
        scene = SketchSurroundings();
    }
    // Being false in every case, it lets callers write "return giveUp(...)" or put it after an ||
    // as the failing branch.
    return false;
}

// Every deed comes down to this one step, so refusing to run here once there is trouble or the
// game loop has ended is what stops them all. False means that no further tick will run.
bool ScriptedPlayer::tick()
{
    if (!trouble.empty() || !gameLoopRunning)
        return false;
    keepAlive();
    RunTicks(1);
    ticksPlayed++;
    // RunTicks may have ended the game, so the loop flag is asked again before drawing and before
    // afterTick. The test for zero must come before the remainder, which would otherwise divide by
    // zero.
    if (gameLoopRunning && ticksPerFrame > 0 && ticksPlayed % ticksPerFrame == 0)
        DrawAndPresentFrame();
    noteWounds();
    if (afterTick && gameLoopRunning)
        afterTick();
    // Death is looked at last, so afterTick still sees the tick in which he died.
    return MyPlayer().mode != PlayerMode::Death || giveUp("died");
}

// The loop behind nearly all deeds. Each round asks whether the deed is done, then whether to
// break off, then lets him defend himself or act, and then runs one tick. As `act` may be called
// on many ticks in a row, it must bear repetition: it checks for itself whether a command is still
// under way.
bool ScriptedPlayer::persist(const std::string &what, const std::function<bool()> &done,
                             const std::function<void()> &act)
{
    const Player &hero = MyPlayer();
    // A route left by the deed before may belong to another level.
    route_.clear();
    lastProgress_ = ticksPlayed;
    while (trouble.empty() && !done()) {
        if (breaksOff && breaksOff())
            return false;
        // The count runs from lastProgress_ and not from the start of the deed, so a long deed may
        // take more than Patience ticks in all if progress is noted on the way.
        if (ticksPlayed - lastProgress_ > Patience)
            return giveUp("never managed to " + what);
        // The order matters: defend is not even asked while he is invincible, and when it has done
        // something itself, `act` has to wait for a later tick. In other modes than standing and
        // walking he is busy, and a command is held back.
        if (!hero.invincible && !defend() && (hero.mode == PlayerMode::Stand || hero.isWalking()))
            act();
        // The game may have ended without trouble, for instance because the deed was to end it, so
        // `done` gets the last word.
        if (!tick())
            return trouble.empty() && done();
    }
    return trouble.empty();
}

// The end of the game loop cuts the wait short but is no trouble, so the result is still true
// then.
bool ScriptedPlayer::wait(int ticks)
{
    while (ticks-- > 0 && tick()) {
    }
    return trouble.empty();
}

// He does nothing towards the condition himself, but persist still lets him defend himself while
// he waits.
bool ScriptedPlayer::waitUntil(const std::function<bool()> &condition, const std::string &what)
{
    return persist("see " + what, condition, [] {});
}

bool ScriptedPlayer::standStill()
{
    return waitUntil(IsStanding, "a quiet moment");
}

void ScriptedPlayer::dismissSpeech()
{
    // Without a speech to cut short, Escape would open the game menu, which is how chooseFromMenu
    // uses it.
    if (speechActive)
        PressKey(VirtualKey::Escape);
}

// The route runs from the next cell to the goal, and is empty if there is none. Exits and talkers
// are kept off the way, but leaveBy names an exit as its goal through this same search. A deed
// that must not end on such a cell has to rule it out in its own isGoal, as walkBeside does.
std::vector<Point> ScriptedPlayer::routeTo(const CellFilter &isGoal) const
{
    return RouteToNearest(isGoal, [exits = Exits()](Point cell) {
        return HoldsTalker(cell) || std::find(exits.begin(), exits.end(), cell) != exits.end();
    });
}

// One step towards the nearest goal. False if none can be reached.
bool ScriptedPlayer::advance(const CellFilter &isGoal)
{
    // Steps are counted from the cell he is about to reach, so the next one can be chosen while he
    // is still walking.
    const Point here = MyPlayer().futureCell();
    // A cell is dropped from the route only once he is on it or entering it. Until then the same
    // cell is tried again, which gives time to open a door or kill what stands there.
    if (!route_.empty() && route_.back() == here)
        route_.pop_back();
    // The route is kept while it holds good. It is searched anew when a blow has thrown him off
    // it, when the diagonal to the next cell is barred, or when its end is no longer a goal, as
    // when the monster that he is after has moved.
    if (route_.empty() || !IsBeside(route_.back()) || !PathDiagonalOK(here, route_.back()) || !isGoal(route_.front())) {
        route_ = routeTo(isGoal);
        // Reversed so that the next cell can be popped off the end cheaply: a route A, B, C is
        // kept as C, B, A, with the goal C in front.
        std::reverse(route_.begin(), route_.end());
    }
    if (route_.empty())
        return false;
    stepOnto(route_.back());
    return true;
}

// Deals with whatever is on the cell first, and walks only if nothing bars it: a foe is attacked,
// his own golem called back, a closed door or solid object operated. One call does not finish the
// step; advance calls again on later ticks with the same cell.
void ScriptedPlayer::stepOnto(Point cell)
{
    const DungeonObject *object = IsInTown() ? nullptr : ObjectAt(cell);
    if (HoldsFoe(cell)) {
        attack(*MonsterOn(cell));
    } else if (MonsterOn(cell) == &monsters[myPlayerIndex]) {
        // A monster in the slot with the player's own index is his golem.
        if (IsStanding())
            SendCast(SpellId::Golem, MyPlayer().cell()); // The only way to get his golem out of a doorway.
    } else if (object != nullptr && (object->isDoor ? object->doorState() == DoorState::Closed : object->solid)) {
        // Only once he stands still, so that the command is not sent again on every tick of a
        // walk.
        if (IsStanding())
            SendCellCommand(CommandId::CmdOperateObject, cell, {object->index()});
    } else if (!MyPlayer().hasPath()) {
        // With a path already set, a new command is held back until that path is used up.
        SendCellCommand(CommandId::CmdWalkTo, cell);
    }
}

bool ScriptedPlayer::canReach(Point cell) const
{
    return IsBeside(cell) || !routeTo(Around(cell)).empty();
}

// He must have come to rest on the goal. The step leading there is recognised by futureCell, so no
// further command is sent while it finishes.
bool ScriptedPlayer::walkTo(Point goal)
{
    const auto isGoal = [goal](Point cell) { return cell == goal; };
    return persist(
        "walk to " + Describe(goal), [&] { return IsStanding() && MyPlayer().cell() == goal; },
        [&] {
            if (MyPlayer().futureCell() != goal && !advance(isGoal))
                giveUp("found no way to " + Describe(goal));
        });
}

bool ScriptedPlayer::walkBeside(Point goal)
{
    // Ending on an exit would carry him off the level, so these cells are no goals, though they
    // may lie right beside the place.
    const std::vector<Point> exits = Exits();
    const auto isGoal = [&](Point cell) {
        return Around(goal)(cell) && !HoldsTalker(cell) && std::find(exits.begin(), exits.end(), cell) == exits.end();
    };
    return persist(
        "walk up to " + Describe(goal), [&] { return IsStanding() && IsBeside(goal); },
        [&] {
            if (!IsBeside(goal) && !advance(isGoal))
                giveUp("found no way up to " + Describe(goal));
        });
}

bool ScriptedPlayer::stepInto(Point circle)
{
    const Player &hero = MyPlayer();
    Point lastCell = hero.cell();
    // Each call compares his cell with the one at the call before, a tick earlier. A step moves
    // him by one cell, from (20, 20) to (21, 20) say, so a distance of more than 2 means that he
    // was carried. The first call compares his cell with itself.
    const auto hasJumped = [&] { return CellDistance(std::exchange(lastCell, hero.cell()), hero.cell()) > 2; };
    return persist("be carried off from " + Describe(circle), hasJumped,
                   [&] { advance([circle](Point cell) { return cell == circle; }); });
}

// Walks up, sends the command and waits for it to be carried out. It starts over while the object
// can still be broken, or while it is still selectable and he is no longer beside it. One that
// stays selectable with him beside it counts as operated.
bool ScriptedPlayer::operate(const DungeonObject *object)
{
    if (object == nullptr)
        return giveUp("found no such object");
    const auto send = [&] { SendCellCommand(CommandId::CmdOperateObject, object->cell(), {object->index()}); };
    const auto isCarriedOut = [] { return MyPlayer().destAction == DestinationAction::None; };
    do {
        if (!walkBeside(object->cell()))
            return false;
        dismissSpeech();
        send();
        // The tick has to come first: before the command arrives, destAction is still None from
        // earlier, which would pass for carried out.
        while (tick() && !isCarriedOut()) {
        }
        // A blow may have thrown him back before he got to it.
    } while (trouble.empty() && (object->isBreakable() || (object->isSelectable() && !IsBeside(object->cell()))));
    wait(CommandTicks);
    dismissSpeech();
    return trouble.empty();
}

bool ScriptedPlayer::kill(const Monster *monster)
{
    if (monster == nullptr)
        return giveUp("found no such monster");
    // The monster's cell is read at each call, so as soon as it moves, advance finds its old route
    // out of date and searches again.
    const auto isGoal = [monster](Point cell) { return cell == monster->cell(); };
    return persist(
        Format("kill %s", monster->name), [&] { return monster->isDead(); },
        [&] {
            // Those that wait to talk are walked up to, which is what some of them wait for.
            if (IsFoe(*monster) || !IsBeside(monster->cell()))
                advance(isGoal);
        });
}

bool ScriptedPlayer::killAll(const std::function<bool(const Monster &)> &wanted)
{
    const auto isGoal = [&](Point cell) { return HoldsFoe(cell) && (!wanted || wanted(*MonsterOn(cell))); };
    // In town there is nothing to clear. Elsewhere the first failure to find a route to a wanted
    // foe ends the deed, so foes that cannot be reached stay alive and are no trouble.
    bool noneLeft = IsInTown();
    return persist(
        "clear the level", [&] { return noneLeft; }, [&] { noneLeft = !advance(isGoal); });
}

bool ScriptedPlayer::talkTo(const Monster *monster)
{
    if (monster == nullptr)
        return giveUp("found no such monster");
    // The result can be ignored, since persist returns false at once if this ended in trouble. Any
    // earlier speech must be cut off here, or it would count as the answer.
    walkBeside(monster->cell());
    dismissSpeech();
    const bool heard = persist(
        Format("talk to %s", monster->name), [] { return speechActive; },
        [&] { SendCommandParam(CommandId::CmdAttackMonster, monster->index()); });
    SendCellCommand(CommandId::CmdWalkTo, MyPlayer().futureCell()); // Or the last request would start him off again.
    dismissSpeech();
    return heard && wait(CommandTicks);
}

bool ScriptedPlayer::visit(TownNpcKind kind)
{
    // Outside town the range is empty, so the search fails and is reported as trouble.
    const auto end = townNpcs.begin() + (IsInTown() ? townNpcCount : 0);
    const auto npc = std::find_if(townNpcs.begin(), end, [kind](const TownNpc &each) { return each.kind == kind; });
    if (npc == end)
        return giveUp(Format("found no townsman of kind %d", ToInt(kind)));
    if (!walkBeside(npc->cell()))
        return false;
    // The command names the townsman by his index in townNpcs, not by his kind.
    SendCellCommand(CommandId::CmdTalkTo, npc->cell(), {static_cast<int>(npc - townNpcs.begin())});
    return wait(CommandTicks);
}

bool ScriptedPlayer::talkTo(TownNpcKind kind)
{
    if (!visit(kind))
        return false;
    // The frame is drawn while the talk menu is still open.
    DrawAndPresentFrame();
    takeLeave();
    return true;
}

// True also when it did not fit.
bool ScriptedPlayer::pickUpItem(int index)
{
    const ItemInstance &item = items[index];
    const Point cell = item.cell();
    if (!walkBeside(cell) || !waitUntil([&] { return item.floorState != FloorState::Falling; }, "an item land"))
        return false;
    // He may have had to fight and move while the item was falling, so he walks up to it a second
    // time.
    if (!walkBeside(cell))
        return false;
    SendCellCommand(CommandId::CmdGoAutoTake, cell, {index});
    while (tick() && MyPlayer().destAction != DestinationAction::None) {
    }
    return wait(CommandTicks);
}

bool ScriptedPlayer::pickUp(ItemBase base)
{
    constexpr int Attempts = 5;
    const std::span<const int> floor = FloorItemIndices();
    const auto found = std::find_if(floor.begin(), floor.end(), [base](int i) { return items[i].baseIndex == base; });
    if (found == floor.end())
        return giveUp(Format("found no item of base %d", ToInt(base)));
    // The index is copied, for the list of floor items may change while he makes room and walks.
    const int index = *found;
    const ItemIdentity identity = items[index].identity();
    for (int attempt = 0; attempt < Attempts; attempt++) {
        if (!makeRoomFor(items[index]) || !pickUpItem(index))
            return false;
        // Taken means that the item's cell no longer names this index, or that the slot holds an
        // item with another seed. The index alone would not do, as a slot can be used again for
        // something else.
        if (OccupantIndex(itemMap[items[index].cell()]) != index || items[index].seed != identity.seed)
            return true;
    }
    return giveUp(
        Format("could not pick up %s, with %d cells free", items[index].name, CountFreeInventoryCells(myPlayerIndex)));
}

bool ScriptedPlayer::pickUpAll(const std::function<bool(const ItemInstance &)> &wanted)
{
    // Cells are marked rather than items, so each is visited once. Without this, an item that he
    // fails to take would be tried for ever.
    Grid<bool> tried{};
    const auto isGoal = [&](Point cell) {
        if (itemMap[cell] == 0 || tried[cell])
            return false;
        const ItemInstance &item = items[OccupantIndex(itemMap[cell])];
        return wanted(item) && (item.isGold() || HasRoomToStow(myPlayerIndex, item));
    };
    for (;;) {
        const Point here = MyPlayer().futureCell();
        // An empty route ends the loop, so an item on his own cell is checked for separately and
        // given a route of one cell.
        const std::vector<Point> route = isGoal(here) ? std::vector{here} : routeTo(isGoal);
        if (route.empty())
            return trouble.empty();
        tried[route.back()] = true;
        if (!pickUpItem(OccupantIndex(itemMap[route.back()])))
            return false;
    }
}

bool ScriptedPlayer::operateAll(const std::function<bool(const DungeonObject &)> &wanted)
{
    std::set<int> tried;
    const auto isGoal = [&](Point cell) {
        const DungeonObject *object = objectMap[cell] > 0 ? ObjectAt(cell) : nullptr;
        return object != nullptr && object->isSelectable() && !tried.contains(object->index()) && wanted(*object);
    };
    for (std::vector<Point> route; !IsInTown() && !(route = routeTo(isGoal)).empty();) {
        const DungeonObject *object = ObjectAt(route.back());
        // Noted before it is operated, since some objects stay selectable afterwards and would be
        // chosen again without end.
        tried.insert(object->index());
        if (!operate(object))
            return false;
    }
    return trouble.empty();
}

// Goes through the pack from the highest number down and uses the first match. If `spell` is no
// real spell, as with the default, only the use has to match.
bool ScriptedPlayer::use(ItemUseId useId, SpellId spell)
{
    for (int number = CarriedItemNumbers - 1; number >= FirstInventoryNumber && trouble.empty(); number--) {
        const ItemInstance *item = CarriedItem(myPlayerIndex, number);
        if (item != nullptr && item->isUsable() && item->useId == useId && (!IsSpell(spell) || item->spell == spell))
            return UseCarriedItem(myPlayerIndex, number);
    }
    return false;
}

bool ScriptedPlayer::cast(SpellId spell, Point cell)
{
    if (!HasSpell(MyPlayer().memorisedSpells, spell))
        return giveUp(Format("does not know spell %d", ToInt(spell)));
    if (!standStill())
        return false;
    SendCast(spell, cell);
    // Right after the command is sent he still stands there, so standStill alone would be
    // satisfied before the spell had begun.
    return wait(CommandTicks) && standStill();
}

bool ScriptedPlayer::leaveBy(Point exit)
{
    const Player &hero = MyPlayer();
    const auto isGoal = [exit](Point cell) { return cell == exit; };
    const bool left = persist(
        "leave by " + Describe(exit), [&] { return hero.levelChanging; },
        [&] {
            if (hero.futureCell() != exit && !advance(isGoal))
                giveUp("found no way to the exit at " + Describe(exit));
        });
    // What was learnt is stored by monster index, and on the next level the same index is another
    // monster.
    duels_ = {};
    // The deed that comes next needs the new level to be in place, so the change is played to its
    // end.
    while (left && tick() && hero.levelChanging) {
    }
    return left && trouble.empty();
}

bool ScriptedPlayer::takeStairs(MessageId way, int level)
{
    for (const Trigger &trigger : ActiveTriggers()) {
        // Only for TownShortcutDown can several triggers differ by their level; for the others the
        // first of the kind is taken and `level` ignored. The cell is passed by value, so it
        // outlasts the change of level.
        if (trigger.message == way && (way != MessageId::TownShortcutDown || trigger.level == level))
            return leaveBy(trigger.cell());
    }
    return giveUp(Format("found no stairs of kind %#x", static_cast<unsigned>(way)));
}

bool ScriptedPlayer::travelTo(int level)
{
    // A set level has its own way out, and has to be left before the stairs of the ordinary levels
    // can be used.
    if (setLevelActive && !takeStairs(MessageId::ReturnFromSetLevel))
        return false;
    while (currentLevel != level) {
        // The direction is chosen anew on each level: from 3 to 5 he takes NextLevel twice, from 5
        // to 4 PreviousLevel once.
        if (!takeStairs(currentLevel < level ? MessageId::NextLevel : MessageId::PreviousLevel))
            return false;
    }
    return trouble.empty();
}

bool ScriptedPlayer::enterSetLevel(QuestId quest)
{
    // The red portal is only placed by the first tick on its level.
    return travelTo(questStates[quest].level) && wait(1) && leaveBy(questStates[quest].entrance());
}

bool ScriptedPlayer::openTownPortal()
{
    // A portal that was open already counts too, if it is near enough, and then no scroll is
    // spent.
    const auto isOpenNearby = [] {
        const Missile *portal = FindTownPortal();
        return portal != nullptr && CellDistance(portal->cell(), MyPlayer().cell()) <= PortalReach;
    };
    while (!isOpenNearby()) { // A blow may spoil the spell.
        if (!standStill())
            return false;
        if (use(ItemUseId::TargetedScroll, SpellId::TownPortal) || use(ItemUseId::Scroll, SpellId::TownPortal)) {
            // The targeted scroll leaves him choosing a target, so the cursor is put on his own
            // cell and applied there. Old hover targets are cleared first, or they could be taken
            // instead.
            ClearHoverTargets();
            SetHoverCell(MyPlayer().cell());
            ApplyCursorAction();
            wait(CommandTicks);
            standStill();
        } else if (!strong_ || !cast(SpellId::TownPortal, MyPlayer().cell())) {
            return false;
        }
    }
    return trouble.empty();
}

bool ScriptedPlayer::takeTownPortal()
{
    const Missile *portal = FindTownPortal();
    return portal != nullptr ? leaveBy(portal->cell()) : giveUp("found no town portal");
}

// Presses one key per round and looks at the menu again. If the focus starts on the first entry,
// the third takes four keys: Escape, Down, Down, Return. The limit of ten, which includes the
// Escape, turns an entry that is not there into trouble instead of an endless search.
bool ScriptedPlayer::chooseFromMenu(const std::string &entry)
{
    constexpr int MaxKeys = 10;
    for (int keys = 0; keys < MaxKeys && trouble.empty(); keys++) {
        if (!IsGameMenuOpen()) {
            PressKey(VirtualKey::Escape);
        } else if (gameMenuEntries[gameMenuFocus].text != entry) {
            PressKey(VirtualKey::Down);
        } else {
            PressKey(VirtualKey::Return);
            // An entry that was accepted closes the menu, so a menu still open after Return means
            // a refusal.
            return !IsGameMenuOpen() || giveUp("was refused " + entry);
        }
    }
    return giveUp("could not choose " + entry);
}

bool ScriptedPlayer::save()
{
    return chooseFromMenu("Save Game");
}

bool ScriptedPlayer::load()
{
    return chooseFromMenu("Load Game");
}

} // namespace vrk::test
