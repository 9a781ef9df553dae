/*
 * Sets up a player's slot when a level is entered. InitPlayer is the way in: it resets what
 * belongs to a new hero, and only for a player on the current level goes on to EnterCurrentLevel,
 * which clears the motion, picks a pose, settles the cell and then hangs the light and the vision
 * on it. The slots and the local player's death state are globals.
 */
#include "world/players/player.h"

#include "base/grid.h"
#include "engine/random.h"
#include "engine/viewport.h"
#include "port/fatal.h"
#include "world/levels/lighting.h"
#include "world/players/player_graphics.h"
#include "world/players/player_grid.h"

namespace vrk {

std::array<Player, MaxPlayers> players;
int myPlayerIndex;
uint8_t playersInGame;
bool myPlayerDead;
int deathDelay;

namespace {

// Only the choices are dropped; learned spell levels and the spell masks stay.
void ResetSpells(Player &player)
{
    player.manaShieldActive = false;
    player.readySpell = SpellId::None;
    player.readySpellType = SpellSourceType::None;
    player.bookSpell = SpellId::None;
    player.castSpell = SpellId::None;
    player.castSpellType = SpellSourceType::None;
    player.hotKeySpells.fill(SpellId::None);
    player.hotKeySpellTypes.fill(SpellSourceType::None);
}

// Loads nothing: heroes are also set up for the hero list, where no sprite is needed.
void TakeFirstPose(int pnum)
{
    Player &player = players[pnum];
    player.direction = Direction::South;
    player.overlapFlag = 0;
    if (player.isDead()) {
        player.mode = PlayerMode::Death;
        NewPlrAnim(pnum, player.deathAnim[player.direction], player.deathFrameCount, DeathAnimDelay, player.deathWidth);
        // Frames count from 1, so a fall of 20 frames is taken up at frame 19, near its end.
        player.animFrame = player.deathFrameCount - 1;
        player.modeTicks() = FallTicks(player);
    } else {
        player.mode = PlayerMode::Stand;
        NewPlrAnim(pnum, player.standAnim[player.direction], player.standFrameCount, StandAnimDelay, player.standWidth);
        // With 10 frames this gives 1 to 9, so standing heroes need not move in step.
        player.animFrame = 1 + RandomBelow(player.standFrameCount - 1);
        player.animCounter = RandomBelow(StandAnimDelay);
    }
}

void PlaceLocalPlayer(Player &player, bool firstTime)
{
    // Only a first entry in town keeps the cell that the record already holds.
    if (!firstTime || currentLevel != TownLevel)
        player.setCell(ViewCell());
    player.setTargetCell(player.cell());
    player.lightId = AddLightSource(player.cell(), player.lightRadius);
}

void PlaceOtherPlayer(int pnum)
{
    Player &player = players[pnum];
    player.setTargetCell(player.cell());
    constexpr Point LastResort{2, 2};
    // With no cell to be found, a player at (50, 50) goes to (52, 52); if that is off the map, the
    // cell stays as it was.
    const Point cell = FindCellBeside(pnum).value_or(player.cell() + LastResort);
    if (IsOnMap(cell))
        player.setCell(cell);
    player.lightId = NoLight;
}

void EnterCurrentLevel(int pnum, bool firstTime)
{
    Player &player = players[pnum];
    SetPlrAnims(pnum);
    player.setOffset({});
    player.velocityX = 0;
    player.velocityY = 0;
    // Has to come before the pose, because a dead player's pose stores its ticks in these
    // variables.
    ClearPlrPVars(pnum);
    TakeFirstPose(pnum);

    if (pnum == myPlayerIndex)
        PlaceLocalPlayer(player, firstTime);
    else
        PlaceOtherPlayer(pnum);
    // Placement may have moved the player, and paths start from the future cell.
    player.setFutureCell(player.cell());
    player.walkPath[0] = PathStep::End;
    player.destAction = DestinationAction::None;
    player.visionId = AddVisionSource(player.cell(), player.lightRadius, pnum == myPlayerIndex);
}

} // namespace

int Player::spellLevel(SpellId spell) const
{
    // Items can push the sum below zero: level 2 with a bonus of -3 gives 0.
    const int level = (spellLevels.contains(spell) ? spellLevels[spell] : 0) + itemSpellLevelBonus;
    return level > 0 ? level : 0;
}

Player &CheckedPlayer(int pnum, const char *operation)
{
    if (!IsPlayerIndex(pnum))
        FatalError("%s: illegal player %d", operation, pnum);
    return players[pnum];
}

void InitPlayer(int pnum, bool firstTime)
{
    Player &player = CheckedPlayer(pnum, "InitPlayer");
    player.reservedBytes = {};
    player.reservedShorts = {};
    player.reservedWords = {};

    if (firstTime) {
        player.usesBow = player.weaponLook() == WeaponLook::Bow;
        ResetSpells(player);
    }
    if (IsOnThisLevel(player))
        EnterCurrentLevel(pnum, firstTime);

    player.skillSpells = SpellBit(ClassSkills[player.heroClass]);
    player.invincible = false;
    player.nextLevelExperience = experienceTable[player.charLevel];

    // The view and the death state exist once per machine, so other players' setup must leave them
    // alone.
    if (pnum == myPlayerIndex) {
        StopViewScroll();
        deathDelay = 0;
        myPlayerDead = false;
    }
}

void ClearPlrPVars(int pnum)
{
    CheckedPlayer(pnum, "ClearPlrPVars").modeVars = {};
}

} // namespace vrk
