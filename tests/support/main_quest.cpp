/*
 * Plays the last quests by chaining ScriptedPlayer steps with &&, so that a chain stops at its
 * first failure. SlayRodivur delivers the staff and reaches the chamber before it fights, and
 * SlayKavroth pulls the levers before it looks for its monster.
 */
#include "support/main_quest.h"

#include "world/levels/quests.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk::test {
namespace {

// Each lies before a book.
constexpr Point WingCircles[] = {{26, 46}, {45, 47}};

// The hero counts as carried off once he is more than one cell from the circle. At (27, 47) he is
// still beside the circle at (26, 46), so the wait goes on.
bool AwaitWarp(ScriptedPlayer &player, Point circle)
{
    return player.waitUntil([circle] { return CellDistance(MyPlayer().cell(), circle) > 1; }, "the circle work");
}

} // namespace

bool IsLever(const DungeonObject &object)
{
    return object.kind == ObjectKind::Lever || object.kind == ObjectKind::SkullLever;
}

bool DeliverRodivursStaff(ScriptedPlayer &player)
{
    return player.operate(ObjectKind::VileStand) && player.pickUp(ItemBase::StaffOfRodivur) && player.openTownPortal()
           && player.takeTownPortal() && player.talkTo(TownNpcKind::Storyteller) && player.takeTownPortal();
}

bool ReachRodivursChamber(ScriptedPlayer &player)
{
    for (const Point circle : WingCircles) {
        player.killAll();
        player.walkTo(circle);
        // The book is on the cell north-east of the circle.
        player.operate(ObjectAt(circle + Direction::NorthEast));
        AwaitWarp(player, circle);
    }
    player.killAll();
    return player.stepInto(AltarArrival);
}

bool SlayRodivur(ScriptedPlayer &player)
{
    if (!DeliverRodivursStaff(player) || !player.enterSetLevel(QuestId::Archbishop) || !ReachRodivursChamber(player))
        return false;
    const Monster *rodivur = FindLiveMonster(UniqueMonster::Rodivur);
    // IsFoe is false while a monster can still be talked to, so the fight starts only when his
    // talk is over.
    if (rodivur != nullptr)
        player.waitUntil([rodivur] { return IsFoe(*rodivur); }, "the archbishop finish his greeting");
    return player.kill(rodivur) && player.killAll() && player.takeStairs(MessageId::ReturnFromSetLevel);
}

bool PullFinalLevers(ScriptedPlayer &player)
{
    return player.operateAll(IsLever);
}

bool SlayKavroth(ScriptedPlayer &player)
{
    if (!PullFinalLevers(player))
        return false;
    // He may have come out to meet the player.
    if (const Monster *kavroth = FindLiveMonster(MonsterKind::DarkLord))
        player.kill(kavroth);
    // The end shows in the game loop's flag, not in the monster's death.
    return player.waitUntil([] { return !gameLoopRunning; }, "the game end");
}

} // namespace vrk::test
