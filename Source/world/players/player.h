// The record of a player, and the four slots that every machine keeps.
#pragma once

#include <array>
#include <cstdint>

#include "base/direction.h"
#include "base/enum_array.h"
#include "base/flags.h"
#include "base/point.h"
#include "engine/sprite.h"
#include "world/items/item.h"
#include "world/levels/level.h"
#include "world/missiles/spell_id.h"
#include "world/players/hero_class.h"
#include "world/players/path.h"
#include "world/players/player_anim_table.h"

namespace vrk {

constexpr int MaxPlayers = 4;
constexpr int PlayerNameSize = 32;
constexpr int HotKeyCount = 4;

enum class PlayerMode : int32_t {
    Stand,
    Walk,  // Up the screen: the player keeps its cell until the step ends.
    Walk2, // Down the screen: it takes the new cell at once.
    Walk3, // Sideways: it keeps its cell, but is drawn from the side cell.
    Attack,
    RangedAttack,
    Block,
    GotHit,
    Death,
    Spell,
    NewLevel,
    Quit,
};

// What a player does once its path is used up. The comments give destParam1..4.
enum class DestinationAction : int32_t {
    None = -1,
    AttackCell = 9,     // x, y
    ShootCell = 10,     // x, y
    CastAtCell = 12,    // x, y, spell level
    Operate = 13,       // object
    Disarm = 14,        // object
    TakeItem = 15,      // floor item
    AutoTakeItem = 16,  // floor item
    Talk = 17,          // town NPC
    Telekinesis = 18,   // object
    AttackMonster = 20, // monster
    AttackPlayer = 21,  // player
    ShootMonster = 22,  // monster
    ShootPlayer = 23,   // player
    CastAtMonster = 24, // monster, spell level
    CastAtPlayer = 25,  // player, spell level
    CastWall = 26,      // x, y, direction, spell level
};

// How a cast was asked for.
enum class CastSource : int8_t { ReadySpell, NoTarget, TargetCursor, Item };

enum class SpellEffect : uint8_t { Ethereal = 0x1 };

enum class TownShortcut : uint8_t { Catacombs = 0x1, Caves = 0x2, Hell = 0x4 };

// The first entry of each part of the dungeon gets a remark, once.
enum class DungeonMessage : uint8_t { Cathedral = 0x1, Catacombs = 0x2, Caves = 0x4, Hell = 0x8, LastLevel = 0x10 };

// Saved games store the fields in this order; the sprites are linked again on loading.
struct Player {
    PlayerMode mode;
    WalkPath walkPath;
    bool active;
    DestinationAction destAction;
    int32_t destParam1, destParam2, destParam3, destParam4;
    int32_t dungeonLevel;
    int32_t x, y;
    int32_t futureX, futureY;     // The cell it occupies or is stepping into; paths start here.
    int32_t targetX, targetY;     // The goal of the last path request.
    int32_t reportedX, reportedY; // Where its last packet said it was.
    int32_t oldX, oldY;           // Where the current action began.
    int32_t offsetX, offsetY;     // Of the sprite from the cell, in pixels.
    int32_t velocityX, velocityY; // In 256ths of a pixel a tick.
    Direction direction;
    int32_t spare1;

    int32_t graphicCode; // See GraphicCode.
    Sprite animData;     // Null while the animation has no file, as combat has none in town.
    int32_t animDelay;   // Ticks that each frame is shown, less one.
    int32_t animCounter;
    int32_t animFrameCount;
    int32_t animFrame; // Counted from 1.
    int32_t animWidth;
    int32_t animXOffset;
    int32_t overlapFlag; // How many cells in front (0..2) must be drawn again over the player.
    int32_t lightId;
    int32_t visionId;

    SpellId castSpell;
    SpellSourceType castSpellType;
    CastSource castSpellSource;
    SpellId targetSpell; // Of a scroll that waits for its target.
    SpellSourceType targetSpellType;
    SpellId readySpell;
    SpellSourceType readySpellType;
    SpellId bookSpell;
    SpellSourceType bookSpellType;
    EnumArray<SpellId, int8_t, 64> spellLevels;
    uint64_t memorisedSpells; // Like every spell mask: bit (id - 1).
    uint64_t skillSpells;
    uint64_t scrollSpells;
    Flags<SpellEffect> spellFlags;
    std::array<SpellId, HotKeyCount> hotKeySpells;
    std::array<SpellSourceType, HotKeyCount> hotKeySpellTypes;

    bool usesBow;
    bool canBlock;
    bool invincible; // Also blocks the local player's input.
    int8_t lightRadius;
    bool levelChanging;

    char name[PlayerNameSize];
    HeroClass heroClass;
    int32_t strength, baseStrength;
    int32_t magic, baseMagic;
    int32_t dexterity, baseDexterity;
    int32_t vitality, baseVitality;
    int32_t statPoints;
    int32_t damageModifier;
    int32_t baseBlockChance;
    int32_t baseHitPoints, baseMaxHitPoints; // Without what items add.
    int32_t hitPoints, maxHitPoints;
    int32_t lifeFlaskFill;
    int32_t baseMana, baseMaxMana;
    int32_t mana, maxMana;
    int32_t manaFlaskFill;
    int8_t charLevel;
    uint8_t reserved2; // The highest level reached.
    int32_t experience;
    int32_t reserved3;
    int32_t nextLevelExperience;
    int8_t reserved4;
    int8_t magicResist, fireResist, lightningResist;
    int32_t gold;
    bool infravision;
    std::array<int32_t, 8> modeVars; // See the accessors below.
    std::array<bool, LevelCount> levelsVisited;
    std::array<bool, LevelCount> setLevelsVisited;

    Flags<PlayerAnim> loadedAnims;
    DirectionalSprites standAnim;
    int32_t standFrameCount, standWidth;
    DirectionalSprites walkAnim;
    int32_t walkFrameCount, walkWidth;
    DirectionalSprites attackAnim;
    int32_t attackFrameCount, attackWidth, attackActionFrame;
    DirectionalSprites lightningAnim, fireAnim, magicAnim;
    int32_t spellFrameCount, spellWidth, spellActionFrame;
    DirectionalSprites hitAnim;
    int32_t hitFrameCount, hitWidth;
    DirectionalSprites deathAnim;
    int32_t deathFrameCount, deathWidth;
    DirectionalSprites blockAnim;
    int32_t blockFrameCount, blockWidth;

    EnumArray<BodySlot, ItemInstance> bodyItems;
    std::array<ItemInstance, InventoryCells> inventoryItems;
    int32_t inventoryCount;
    std::array<int8_t, InventoryCells> inventoryGrid;
    std::array<ItemInstance, BeltSlots> beltItems;
    ItemInstance heldItem;

    int32_t itemMinDamage, itemMaxDamage;
    int32_t itemArmour;
    int32_t itemDamagePercent, itemToHitPercent;
    int32_t itemArmourBonus;
    int32_t itemDamageBonus;
    uint64_t staffSpells;
    Flags<ItemSpecialFlag> itemFlags;
    int32_t itemDamageTaken;
    int8_t itemSpellLevelBonus;
    int8_t itemSpellCostReduction;
    int32_t itemSpellDuration;
    int32_t itemTargetArmourReduction;
    int32_t itemFireHitMin, itemFireHitMax;
    int32_t itemLightningHitMin, itemLightningHitMax;
    int32_t reserved5;

    Flags<TownShortcut> townShortcuts;
    Flags<DungeonMessage> dungeonMessageFlags;
    uint8_t levelLoadCountdown; // Ticks for which the local player is still arriving.
    uint8_t reserved6;
    bool manaShieldActive;
    std::array<uint8_t, 3> reservedBytes;
    std::array<int16_t, 8> reservedShorts;
    int32_t finalBossKillLevel; // The highest difficulty won, plus one.
    std::array<int32_t, 7> reservedWords;

    // clang-format off
    Point cell() const { return {x, y}; }
    Point futureCell() const { return {futureX, futureY}; }
    Point targetCell() const { return {targetX, targetY}; }
    Point reportedCell() const { return {reportedX, reportedY}; }
    Point oldCell() const { return {oldX, oldY}; }
    Point offset() const { return {offsetX, offsetY}; }
    void setCell(Point p) { x = p.x; y = p.y; }
    void setFutureCell(Point p) { futureX = p.x; futureY = p.y; }
    void setTargetCell(Point p) { targetX = p.x; targetY = p.y; }
    void setReportedCell(Point p) { reportedX = p.x; reportedY = p.y; }
    void setOldCell(Point p) { oldX = p.x; oldY = p.y; }
    void setOffset(Point p) { offsetX = p.x; offsetY = p.y; }

    bool isDead() const { return hitPoints < OnePoint; }
    bool isWalking() const { return mode >= PlayerMode::Walk && mode <= PlayerMode::Walk3; }
    int armourClass() const { return itemArmour + itemArmourBonus + dexterity / 5; }
    bool hasPath() const { return walkPath[0] != PathStep::End; }
    WeaponLook weaponLook() const { return static_cast<WeaponLook>(graphicCode & 0xF); }
    ArmourLook armourLook() const { return static_cast<ArmourLook>(graphicCode >> 4 & 0xF); }

    // A shot's or spell's target. Walk: the cell step; Walk2: the cell left behind; Walk3: the cell ahead.
    Point modeCell() const { return {modeVars[0], modeVars[1]}; }
    void setModeCell(Point p) { modeVars[0] = p.x; modeVars[1] = p.y; }
    // The facing at the end of a step, or the direction of a fire wall.
    Direction modeDirection() const { return static_cast<Direction>(modeVars[2] & 7); }
    void setModeDirection(Direction d) { modeVars[2] = ToInt(d); }
    Point sideCell() const { return {modeVars[3], modeVars[4]}; }
    void setSideCell(Point p) { modeVars[3] = p.x; modeVars[4] = p.y; }
    int32_t &castLevel() { return modeVars[3]; }
    int32_t castLevel() const { return modeVars[3]; }
    // The sprite offset of a step, in 256ths of a pixel.
    Point fineOffset() const { return {modeVars[5], modeVars[6]}; }
    void setFineOffset(Point p) { modeVars[5] = p.x; modeVars[6] = p.y; }
    int32_t &modeTicks() { return modeVars[7]; }
    int32_t modeTicks() const { return modeVars[7]; }
    // clang-format on

    int32_t &attribute(Attribute which);
    int32_t &baseAttribute(Attribute which);
    int32_t attribute(Attribute which) const;
    int32_t baseAttribute(Attribute which) const;

    // The level at which it casts the spell, items included; at least 0.
    int spellLevel(SpellId spell) const;
};

extern std::array<Player, MaxPlayers> players;
extern int myPlayerIndex;
// How many players the game has, the local one included.
extern uint8_t playersInGame;

// The local player's death has played out, and the death screen is up.
extern bool myPlayerDead;
// Ticks from the end of the local player's fall until the death screen.
extern int deathDelay;

inline Player &MyPlayer()
{
    return players[myPlayerIndex];
}

constexpr bool IsPlayerIndex(int index)
{
    return index >= 0 && index < MaxPlayers;
}

// The player in that slot; any other index is fatal, in the name of the operation.
Player &CheckedPlayer(int pnum, const char *operation);

inline bool IsOnThisLevel(const Player &player)
{
    return player.dungeonLevel == currentLevel;
}

// Sets a player up on the current level.
void InitPlayer(int pnum, bool firstTime);
void ClearPlrPVars(int pnum);

// Keeps the base hit points in step.
void SetPlayerHitPoints(int pnum, int hitPoints);
// Adds to the current and the base value, each up to its maximum, and has the flask redrawn.
void RestorePlayerLife(int pnum, int amount);
void RestorePlayerMana(int pnum, int amount);

// These add to a base attribute, up to the class's maximum, and to all that follows from it.
void ModifyPlrStr(int pnum, int amount);
void ModifyPlrMag(int pnum, int amount);
void ModifyPlrDex(int pnum, int amount);
void ModifyPlrVit(int pnum, int amount);
void ModifyPlrAttribute(int pnum, Attribute which, int amount);

// Takes over the base attribute that another machine reports for its player.
void SetPlrAttribute(int pnum, Attribute which, int value);

// Brings the base attributes back within 0 and the class's maxima.
void CheckStats(int pnum);

// What strength, dexterity and level add to each blow.
int DamageModifierOf(const Player &player);

} // namespace vrk
