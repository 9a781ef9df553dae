// The fixture of tests that play through quests and handle the objects of a level.
#pragma once

#include <vector>

#include "saves/saved_game.h"
#include "support/item_test.h"
#include "support/route.h"
#include "ui/speech.h"
#include "world/levels/quests.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/objects/placement.h"

namespace vrk {

class DungeonTest : public ItemTest {
protected:
    // Starts the first game from `seed` on that has the quest, and goes to its level, which is left without monsters.
    static Quest &StartOnLevelOf(QuestId quest, HeroClass heroClass = HeroClass::Warrior, uint32_t seed = 1)
    {
        do {
            StartGame({.heroClass = heroClass, .seed = seed++});
        } while (questStates[quest].state == QuestStateAbsent);
        GoToLevel(questStates[quest].level);
        RemoveMonsters();
        return questStates[quest];
    }

    static void RemoveMonsters()
    {
        activeMonsterCount = GolemSlots;
        monsterMap.fill(0);
    }

    static std::vector<DungeonObject *> ObjectsOfKind(ObjectKind kind)
    {
        std::vector<DungeonObject *> found;
        for (const int index : ActiveObjects()) {
            if (objects[index].kind == kind)
                found.push_back(&objects[index]);
        }
        return found;
    }

    static DungeonObject &ObjectOfKind(ObjectKind kind) { return *ObjectsOfKind(kind).at(0); }

    // Creates an object on open floor, and stands the hero beside it.
    static DungeonObject &CreateBesideHero(ObjectKind kind)
    {
        const Point cell = FindFreeArea({-2, -2, 5, 5}).value();
        PlaceHero(cell + Point{1, 1});
        return *CreateObject(kind, cell);
    }

    // The hero's own act, with the commands that it sends coming back to him.
    static void Operate(const DungeonObject &object)
    {
        OperateObjectByPlayer(myPlayerIndex, object.index(), true);
        RunTicks(2);
        StopSpeech();
    }

    static bool CanReach(Point cell) { return !RouteTo(cell).empty(); }

    static int CountOnFloor(ItemBase base)
    {
        int count = 0;
        for (const int index : FloorItemIndices())
            count += items[index].baseIndex == base;
        return count;
    }

    // Neither a saved game nor a visit to the town may change the map or the number of objects.
    static void SaveAndLoad()
    {
        const Grid<int32_t> pieces = pieceMap;
        const int count = objectCount;
        const Point cell = hero().cell();
        const int level = currentLevel;
        const SetLevel setLevel = setLevelActive ? setLevelNumber : SetLevel::None;

        ASSERT_TRUE(SaveCurrentGame());
        ContinueSavedGame();
        EXPECT_TRUE(pieceMap == pieces) << "after loading";
        EXPECT_EQ(objectCount, count) << "after loading";
        if (setLevel != SetLevel::None)
            return;

        GoToLevel(TownLevel);
        GoToLevel(level);
        PlaceHero(cell);
        EXPECT_TRUE(pieceMap == pieces) << "on returning";
        EXPECT_EQ(objectCount, count) << "on returning";
    }
};

} // namespace vrk
