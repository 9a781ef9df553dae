// A player who acts only through the game's commands and keys. He knows the whole map, but has to walk it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "port/messages.h"
#include "support/route.h"
#include "ui/shops/trades.h"
#include "world/items/item.h"
#include "world/levels/quest_id.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/town/npc_kind.h"

namespace vrk::test {

// The first of its kind on this level, or null. An object must still be usable, a monster alive.
const DungeonObject *FindUsableObject(ObjectKind kind);
const Monster *FindLiveMonster(UniqueMonster unique);
const Monster *FindLiveMonster(MonsterKind kind);

// Alive, not a golem, and with nothing to say first.
bool IsFoe(const Monster &monster);

// Whether a scripted sorcerer casts the spell if he knows it.
bool IsUsedInFights(SpellId spell);

// Asks for a memorised spell to be cast, and does not wait for it.
void SendCast(SpellId spell, Point cell);

// Each deed runs the game until it is done, opening doors, breaking barrels and fighting whatever is in the way.
// One that cannot be done leaves the reason in `trouble`, and from then on every deed returns false at once: so a
// script is a plain list of deeds, with one check of `trouble` wherever it matters.
class ScriptedPlayer {
public:
    std::string trouble;
    std::string scene; // a sketch of where it arose, for a test to print
    int ticksPlayed = 0;
    int potionsDrunk = 0;

    int ticksPerFrame = 100; // how often a frame is drawn; 0 for never
    bool fleeing = false;    // fights only what bars the way
    bool sheltered = false;  // his life and mana come back by themselves, and he drinks nothing
    // Asked on every tick. While it holds, deeds stop short and return false, without trouble.
    std::function<bool()> breaksOff;
    std::function<void()> afterTick;

    // The most help that he can get: an amulet that makes him a match for anything, weapons that last, and life and
    // mana that come back. A sorcerer also learns the attack spells.
    void makeStrong();
    void learn(SpellId spell);

    bool wait(int ticks);
    bool waitUntil(const std::function<bool()> &condition, const std::string &what);

    bool canReach(Point cell) const; // the cell or one beside it
    bool walkTo(Point cell);
    bool walkBeside(Point cell);
    bool stepInto(Point circle); // until it has carried him off

    // Null, as from a search that found nothing, is trouble. Speeches that these start are cut short with Escape.
    bool operate(const DungeonObject *object); // breaks what is breakable
    bool operate(ObjectKind kind) { return operate(FindUsableObject(kind)); }
    bool kill(const Monster *monster);
    bool talkTo(const Monster *monster);
    bool talkTo(TownNpcKind kind); // one speech or greeting; leaves the talk menu again
    bool visit(TownNpcKind kind);  // stays in the talk menu

    bool pickUp(ItemBase base);                                // from the floor; drops gold and potions to make room
    bool use(ItemUseId useId, SpellId spell = SpellId::Empty); // false, without trouble, if he carries none
    bool cast(SpellId spell, Point cell);                      // a memorised one

    // These take a carried-item number. What was worn in the slot goes into the pack, or else to the floor.
    bool drop(int number);
    bool equip(int number, BodySlot slot);

    // In a talk menu. `trade` opens a list and accepts the first offer that is wanted and possible; false if none is.
    bool chooseShopLine(std::string_view text);
    bool trade(std::string_view menuLine, const std::function<bool(const ShopOffer &)> &wanted);
    void takeLeave();

    // These go on until nothing of the sort is left within reach.
    bool killAll(const std::function<bool(const Monster &)> &wanted = nullptr);
    bool operateAll(const std::function<bool(const DungeonObject &)> &wanted);
    bool pickUpAll(const std::function<bool(const ItemInstance &)> &wanted); // that there is room for

    // NextLevel, PreviousLevel, ReturnFromSetLevel, TownShortcutUp, or TownShortcutDown to the level given.
    bool takeStairs(MessageId way, int level = 0);
    bool travelTo(int level); // by the stairs
    bool enterSetLevel(QuestId quest);
    bool openTownPortal(); // with a scroll, or a strong one's spell; false, without trouble, if he has neither
    bool takeTownPortal();

    // Both through the in-game menu.
    bool save();
    bool load();

    // Records the trouble, with where he stands, unless he is in some already. Returns false.
    bool giveUp(const std::string &reason);

private:
    // For a command to arrive and be carried out, and for the commands that this sends in turn.
    static constexpr int CommandTicks = 3;

    // Runs the game, and calls `act` whenever the hero is free to do something, until `done` holds.
    bool persist(const std::string &what, const std::function<bool()> &done, const std::function<void()> &act);
    bool tick();
    void keepAlive();
    void dismissSpeech();

    bool defend();
    bool raiseManaShield();
    bool sidestep();
    bool canShoot(const Monster &foe) const;
    SpellId chooseSpell(const Monster &foe) const;
    void attack(const Monster &foe);
    void noteWounds();

    std::vector<Point> routeTo(const CellFilter &isGoal) const;
    bool advance(const CellFilter &isGoal);
    void stepOnto(Point cell);
    bool leaveBy(Point cell);
    bool pickUpItem(int index);
    bool standStill();
    bool takeIntoHand(int number);
    bool dropHeldItem();
    bool makeRoomFor(const ItemInstance &item);
    bool chooseFromMenu(const std::string &entry);

    // What he has learnt about a monster: blows and shots that do nothing are not kept up for ever.
    struct Duel {
        int hitPoints = 0;
        int attacksInVain = 0;
        int spellLandsBy = 0; // the tick by which his last spell at it has flown, hit or missed
    };

    bool strong_ = false;
    int lastProgress_ = 0;
    int nextSidestep_ = 0;
    std::vector<Point> route_; // what is left of it, the next cell last
    std::array<Duel, MaxMonsters> duels_{};
};

} // namespace vrk::test
