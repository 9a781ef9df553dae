/*
 * Takes a player from the killing blow to the floor, scatters what it carried, and later puts it
 * back on its feet. KillPlrUnlessShielded may turn the death aside; otherwise StartPlayerKill
 * starts the fall, and on the player's own machine it also announces the death and drops the
 * belongings. Those drops go through PlrDeadItem, which sends the item out and records it on the
 * local floor at the same cell. RevivePlayer and RestartTownLvl both restore life before the
 * totals are worked out from the items again.
 */
#include "world/players/player_death.h"

#include <algorithm>

#include "engine/viewport.h"
#include "net/send.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/floor_items.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/items/item_description.h"
#include "world/items/item_totals.h"
#include "world/levels/map.h"
#include "world/missiles/missile.h"
#include "world/players/level_change.h"
#include "world/players/player_graphics.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"
#include "world/players/player_walk.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

constexpr int TicksUntilDeathScreen = 30;
constexpr int LifeWhenResurrected = 10 * OnePoint;

constexpr EnumArray<HeroClass, ItemGraphic> EarGraphics = {ItemGraphic::WarriorEar, ItemGraphic::RogueEar,
                                                           ItemGraphic::SorcererEar};

// Nobody could fetch anything from under the final boss in a game that cannot be saved.
bool KeepsBelongings(const Player &player)
{
    return !IsSinglePlayer() && player.dungeonLevel == FinalLevel;
}

// Moves the item to the floor near the player, at that offset if it can. Without room the item stays.
bool PlrDeadItem(int pnum, ItemInstance &item, Point offset)
{
    if (item.isEmpty())
        return false;
    const Point centre = CheckedPlayer(pnum, "PlrDeadItem").cell();
    if (IsFloorFull())
        return false;
    // An offset of {0, 0} states no wish, so the search decides, as it does when the wished cell
    // cannot take loot.
    const bool asAsked = offset != Point{} && CanCellTakeLoot(centre + offset);
    const std::optional<Point> cell = asAsked ? centre + offset : FindItemCellNear(centre);
    if (!cell)
        return false;
    SendPutItem(SendPriority::Normal, CommandId::CmdPutItemSync, *cell, item);
    DropItemRecordOnFloor(item, *cell);
    return true;
}

// Drops up to `wanted` from the first pile among those carried-item numbers, and returns how much that was.
int DropFromFirstPile(int pnum, int firstNumber, int endNumber, bool fullPilesToo, int wanted)
{
    for (int number = firstNumber; number < endNumber; number++) {
        ItemInstance *pile = CarriedItem(pnum, number);
        if (pile == nullptr || !pile->isGold() || pile->value <= 0 || (pile->value == MaxGoldPerPile && !fullPilesToo))
            continue;
        const int amount = std::min(wanted, pile->value);
        ItemInstance dropped = MakeGoldPile(amount, NewGoldSeed(pnum));
        // The carried pile shrinks only after the new one has landed, so a full floor costs no
        // gold.
        if (!PlrDeadItem(pnum, dropped, {}))
            return 0;
        // Asked for 300, a pile of 500 is cut to 200. Asked for 500, a pile of 300 is removed, and
        // the caller asks again for the other 200.
        if (amount < pile->value)
            SetGoldAmount(*pile, pile->value - amount);
        else
            RemoveCarriedItem(pnum, number);
        return amount;
    }
    return 0;
}

// Belt piles go before pack piles, and in both the part-filled before the full ones. Integer
// division leaves the odd coin: of 1001 gold, 500 is owed.
void DropHalfTheGold(int pnum)
{
    struct Pass {
        int firstNumber;
        int endNumber;
        bool fullPilesToo;
    };
    constexpr Pass Passes[] = {
        {FirstBeltNumber, CarriedItemNumbers, false},
        {FirstBeltNumber, CarriedItemNumbers, true},
        {FirstInventoryNumber, FirstBeltNumber, false},
        {FirstInventoryNumber, FirstBeltNumber, true},
    };

    int owed = players[pnum].gold / 2;
    for (const Pass &pass : Passes) {
        while (owed > 0) {
            const int dropped = DropFromFirstPile(pnum, pass.firstNumber, pass.endNumber, pass.fullPilesToo, owed);
            if (dropped == 0)
                break;
            owed -= dropped;
        }
    }
    // Counted afresh, because some of what was owed may have found no room and stayed behind.
    players[pnum].gold = CountCarriedGold(pnum);
    fullRedraw = true;
}

// Spreads the gear around the player. The chest slot turns by 0 and aims at the cell the player
// faces; the slot just before it in the enum turns by 1, the one after by -1.
void DropWornItems(int pnum)
{
    Player &player = players[pnum];
    for (const BodySlot slot : EnumValues<BodySlot>())
        PlrDeadItem(pnum, player.bodyItems[slot], Step(Rotate(player.direction, ToInt(BodySlot::Chest) - ToInt(slot))));
    UpdatePlayerFromItems(pnum, false);
}

void DropEar(int pnum)
{
    const Player &player = players[pnum];
    ItemInstance ear;
    MakeEar(ear, player.name, EarGraphics[player.heroClass], player.charLevel);
    if (FindFloorItem(ear.identity()) == -1)
        PlrDeadItem(pnum, ear, {});
}

// With room neither on the floor nor in the pack, the item stays in the hand.
void DropHeldItem(int pnum)
{
    if (!IsHoldingItem())
        return;
    if (PlrDeadItem(pnum, players[pnum].heldItem, {}))
        SetCursorGraphic(CursorId::Hand);
    else
        PutAwayHeldItem();
}

// The held item goes even when the player keeps the rest, so it comes before that test.
void DropBelongings(int pnum, DeathLoot loot)
{
    DropHeldItem(pnum);
    if (KeepsBelongings(players[pnum]))
        return;
    DropHalfTheGold(pnum);
    if (loot == DeathLoot::WornItems)
        DropWornItems(pnum);
    else if (loot != DeathLoot::Nothing)
        DropEar(pnum);
}

// The dead player's own machine puts them on the floor.
void ForgetWornItems(int pnum)
{
    for (ItemInstance &item : players[pnum].bodyItems)
        item.clear();
    UpdatePlayerFromItems(pnum, false);
}

// The look comes first, as changing it sets the death frame count and width that StartPlayerAnim
// reads.
void StartFalling(int pnum)
{
    Player &player = players[pnum];
    UseCorpseLook(pnum);
    StartPlayerAnim(pnum, PlayerAnim::Death, player.direction);
    player.mode = PlayerMode::Death;
}

void LeaveDeathScreen()
{
    myPlayerDead = false;
    CloseDeathMenu();
    redrawLifeFlask = true;
    redrawManaFlask = true;
}

// Mana comes back at 0, and baseMana lies as far below it as the two maxima are apart: with
// baseMaxMana 50 and maxMana 70 it becomes -20.
void ComeBackWithLife(int pnum, int hitPoints)
{
    Player &player = players[pnum];
    player.invincible = false;
    SetPlayerHitPoints(pnum, hitPoints);
    player.mana = 0;
    player.baseMana = player.baseMaxMana - player.maxMana;
}

} // namespace

void KillPlrUnlessShielded(int pnum, DeathLoot loot)
{
    if (CheckedPlayer(pnum, "SetPlayerHitPoints").hitPoints == 0 && currentLevel == TownLevel) {
        SetPlayerHitPoints(pnum, OnePoint);
        return;
    }
    for (const int index : LiveMissiles()) {
        Missile &shield = missiles[index];
        if (shield.kind != MissileId::ManaShield || shield.casterIndex != pnum || shield.deleteFlag)
            continue;
        // Nothing is not stored, so loot that an earlier blow left in the shield stays there.
        if (loot != DeathLoot::Nothing)
            shield.shieldKiller() = ToInt(loot);
        return;
    }
    SetPlayerHitPoints(pnum, 0);
    StartPlayerKill(pnum, loot);
}

void StartPlayerKill(int pnum, DeathLoot loot)
{
    Player &player = CheckedPlayer(pnum, "StartPlayerKill");
    // A body that has already fallen ends here, so a second killing blow does not drop its
    // belongings twice.
    if (player.hitPoints <= 0 && player.mode == PlayerMode::Death)
        return;
    const bool local = pnum == myPlayerIndex;
    if (local)
        SendCommandParam(CommandId::CmdPlayerKilled, ToInt(loot));

    PlaySoundEffectAt(HeroSound(HeroLine::Death, player.heroClass), player.cell());
    StartFalling(pnum);
    player.canBlock = false;
    player.invincible = true;
    player.modeTicks() = 1;
    SetPlayerHitPoints(pnum, 0);
    // The same exception as in DropBelongings, so that the copies of the record agree on who keeps
    // the gear.
    if (!local && loot == DeathLoot::WornItems && !KeepsBelongings(player))
        ForgetWornItems(pnum);

    if (IsOnThisLevel(player)) {
        // Settles a half-finished step before the grid is cleared. The body then blocks no one,
        // and the DeadPlayer flag is what marks its cell.
        FixPlayerLocation(pnum, player.direction);
        ClearPlrFromGrid(pnum);
        SetPlayerOld(pnum);
        cellFlags[player.cell()].set(CellFlag::DeadPlayer);
        if (local) {
            deathDelay = TicksUntilDeathScreen;
            DropBelongings(pnum, loot);
        }
    }
    SetPlayerHitPoints(pnum, 0); // Losing the gear has changed them.
}

// Skips to the end of the fall, after StartFalling has set the frame to 1. With 20 frames the
// frame becomes 19 and the ticks (1 + 1) * 20 = 40.
void LayPlayerDead(int pnum)
{
    Player &player = players[pnum];
    StartFalling(pnum);
    player.animFrame = player.animFrameCount - 1;
    player.modeTicks() = FallTicks(player);
    cellFlags[player.cell()].set(CellFlag::DeadPlayer);
}

void RevivePlayer(int pnum)
{
    Player &player = CheckedPlayer(pnum, "RevivePlayer");
    if (pnum == myPlayerIndex)
        LeaveDeathScreen();
    // A walk or action ordered before the death would otherwise carry on after it.
    ClrPlrPath(pnum);
    player.destAction = DestinationAction::None;
    // The body was off the grid, so someone may be standing there by now; its own cell is still
    // tried first.
    if (IsOnThisLevel(player))
        player.setCell(FindArrivalCell(pnum, PlrPosOK));

    ComeBackWithLife(pnum, std::min(player.baseMaxHitPoints, LifeWhenResurrected));
    UpdatePlayerFromItems(pnum, true);
    if (IsOnThisLevel(player))
        StartStand(pnum, player.direction);
    else
        player.mode = PlayerMode::Stand;
}

void RestartTownLvl(int pnum)
{
    Player &player = CheckedPlayer(pnum, "RestartTownLvl");
    if (pnum == myPlayerIndex)
        LeaveDeathScreen();
    // Runs while dungeonLevel still names the level being left. For another machine's player only
    // the record moves to town, and no level change is requested.
    PrepareLevelChange(pnum);
    player.dungeonLevel = TownLevel;
    ComeBackWithLife(pnum, OnePoint);
    UpdatePlayerFromItems(pnum, false);
    if (pnum == myPlayerIndex)
        RequestLevelChange(MessageId::RestartInTown);
}

} // namespace vrk
