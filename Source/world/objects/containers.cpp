/*
 * Lets players open, search and read the containers of a level, from chests and tombs to bookcases
 * and quest objects. Control passes through UseUp before anything drops: when it fails, there is
 * no drop and no announcement. The ordinary handlers then play a sound or roll the contents, and
 * announce the use last. The quest handlers check the state of the quest or of the speech first
 * and go through ReleaseQuestItem, which uses the object up only if the item has a place on the
 * floor; they announce nothing themselves.
 */
#include "world/objects/containers.h"

#include "engine/random.h"
#include "net/deltas.h"
#include "ui/speech.h"
#include "world/items/drops.h"
#include "world/items/floor_items.h"
#include "world/levels/quests.h"
#include "world/monsters/modes.h"
#include "world/monsters/monster.h"
#include "world/monsters/population.h"
#include "world/objects/traps.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

constexpr int FirstEmptyTombRoll = 3;
constexpr int LidAnimDelay = 3;
constexpr int BookOneIn = 5; // the other lecterns hold scrolls

// From the frame of a full container to that of the empty one.
constexpr int EmptiedStandFrames = 1;
constexpr int EmptiedLecternFrames = 2;
constexpr int EmptiedBookcaseFrames = -2;

// Indexed by the chest's trap number, so the order counts: trap 2 is Nova.
constexpr std::array<MissileId, ChestTrapKinds> ChestTraps = {MissileId::Arrow, MissileId::FireArrow, MissileId::Nova};

void DropOneFromChest(const Operation &use)
{
    if (setLevelActive)
        DropGoodItem(use.object.cell(), {.send = use.sendItems});
    else if (use.object.chestRoll() != 0)
        DropRandomItemOrGold(use.object.cell(), {.send = use.sendItems});
    else
        DropUsefulItem(use.object.cell(), use.sendItems);
}

void DropOfKind(const Operation &use, ItemKind kind, ItemUseId useId, bool onlyGood)
{
    CreateItemOfKindAt(use.object.cell(), kind, useId, {.onlyGood = onlyGood, .send = use.sendItems});
}

// Vozo is the first monster placed on his level, and does not care to have his books touched.
void AngerVozo()
{
    Monster &vozo = monsters[GolemSlots];
    // The slot number alone is not enough: the monster there must also be Vozo, alive and fully
    // alert.
    if (!IsQuestOnLevel(QuestId::Vozo) || !vozo.is(UniqueMonster::Vozo) || vozo.activity != FullyAlert || vozo.isDead())
        return;
    vozo.talkMessage = SpeechId::VozoAttack;
    M_BeginStand(vozo.index(), vozo.direction);
    // Set after M_BeginStand, so that Talk is the mode that remains.
    vozo.mode = MonsterMode::Talk;
    vozo.goal = MonsterGoal::Frenzy;
}

void Refuse(const Operation &use, HeroLine line)
{
    // Only the machine of the player who tried speaks the line, and not while level changes are
    // being applied.
    if (use.isLocal() && !applyingLevelDelta)
        PlayHeroLine(line);
}

// Uses the object up and lays the item beside it, or does neither.
bool ReleaseQuestItem(DungeonObject &object, int frameStep, ItemBase item)
{
    const std::optional<Point> cell = FindItemCellNear(object.cell());
    // UseUp stands last because it changes the object. With no free cell or a full floor it is not
    // reached, and the player can try again later.
    if (!cell || IsFloorFull() || !UseUp(object, frameStep))
        return false;
    PlaceQuestItemRandomly(item, *cell, 0, false);
    return true;
}

} // namespace

void OpenChest(const Operation &use)
{
    DungeonObject &chest = use.object;
    if (!UseUp(chest, OpenChestFrames))
        return;
    PlayObjectSound(Sfx::Chest, chest);
    for (int i = 0; i < chest.dropCount(); i++)
        DropOneFromChest(use);

    // This counts on the trapped chests coming last in ObjectKind. The missile starts at the chest
    // and is aimed at the cell of the player who opened it.
    if (chest.trapped && chest.kind >= ObjectKind::TrappedSmallChest) {
        FireTrapMissile(chest.cell(), players[use.player].cell(), ChestTraps[chest.chestTrap()]);
        chest.trapped = false;
    }
    use.announceWithPlayer();
}

void OpenSarcophagus(const Operation &use)
{
    DungeonObject &tomb = use.object;
    // With level changes being applied, the lid goes straight to its last frame, before UseUp and
    // whatever that answers.
    if (applyingLevelDelta)
        tomb.animFrame = tomb.animLength;
    if (!UseUp(tomb, 0))
        return;
    PlayObjectSound(Sfx::Sarcophagus, tomb);
    tomb.animFlag = ObjectAnimation::Running;
    tomb.animDelay = LidAnimDelay;
    // Rolls 0 to 2 drop an item, FirstSkeletonRoll and above raise the skeleton, and any roll
    // between gives nothing.
    if (tomb.tombRoll() < FirstEmptyTombRoll)
        DropRandomItemOrGold(tomb.cell(), {.send = use.sendItems});
    if (tomb.tombRoll() >= FirstSkeletonRoll)
        RaiseMonsterNear(tomb.tombSkeleton(), tomb.cell());
    use.announce();
}

void SearchWeaponRack(const Operation &use)
{
    constexpr std::array Weapons = {ItemKind::Sword, ItemKind::Axe, ItemKind::Bow, ItemKind::Mace};
    if (!UseUp(use.object, EmptiedStandFrames))
        return;
    DropOfKind(use, Weapons[RandomBelow(Weapons.size())], ItemUseId::None, levelType != LevelType::Cathedral);
    use.announce();
}

void SearchArmorStand(const Operation &use)
{
    if (!UseUp(use.object, EmptiedStandFrames))
        return;
    // Drawn on every level though only the mail branch uses it, so the number of draws here does
    // not depend on the level.
    const bool lucky = RandomBelow(2) != 0;
    if (currentLevel <= FirstCatacombsLevel)
        DropOfKind(use, ItemKind::LightArmour, ItemUseId::None, true);
    else if (currentLevel <= FirstCavesLevel)
        DropOfKind(use, ItemKind::Mail, ItemUseId::None, lucky);
    else
        DropOfKind(use, ItemKind::Plate, ItemUseId::None, currentLevel >= FirstHellLevel);
    use.announce();
}

void ReadThemeBook(const Operation &use)
{
    if (!UseUp(use.object, EmptiedLecternFrames))
        return;
    PlayObjectSound(Sfx::InvScroll, use.object);
    // The draw runs from 0 to 4 and only 0 gives a book, one time in five.
    DropOfKind(use, ItemKind::Misc, RandomBelow(BookOneIn) == 0 ? ItemUseId::Book : ItemUseId::Scroll, false);
    use.announce();
}

void SearchBookcase(const Operation &use)
{
    if (!UseUp(use.object, EmptiedBookcaseFrames))
        return;
    PlayObjectSound(Sfx::InvScroll, use.object);
    DropOfKind(use, ItemKind::Misc, ItemUseId::Book, false);
    AngerVozo();
    use.announce();
}

void SearchDecapitatedBody(const Operation &use)
{
    if (!UseUp(use.object, 0))
        return;
    DropRandomItemOrGold(use.object.cell(), {.send = use.sendItems});
    use.announce();
}

void SearchSlainHero(const Operation &use)
{
    const Point cell = use.object.cell();
    // Room is checked first, so a body with no space around it is not used up for nothing.
    if (!HasRoomForDrop(cell) || !UseUp(use.object, 0))
        return;
    const HeroClass heroClass = players[use.player].heroClass;
    if (heroClass == HeroClass::Warrior)
        CreateItemOfKindAndGraphic(cell, ItemKind::Plate, ItemGraphic::BreastPlate);
    else if (heroClass == HeroClass::Rogue)
        CreateItemOfKindAndGraphic(cell, ItemKind::Bow, ItemGraphic::LongBattleBow);
    else
        CreateSpellBook(cell, SpellId::Lightning);
    PlaySoundEffectAt(HeroSound(HeroLine::SlainHeroFound, heroClass), MyPlayer().cell());
    use.announce();
}

void OpenQuestChest(const Operation &use)
{
    // The stage must match exactly; an earlier or a later one is refused alike.
    if (questStates[QuestId::ZudersSign].var1 != SignStage::ChestReachable)
        Refuse(use, HeroLine::CannotOpenYet);
    else if (ReleaseQuestItem(use.object, OpenChestFrames, ItemBase::TavernSign))
        PlayObjectSound(Sfx::Chest, use.object);
}

void SearchMushroomPatch(const Operation &use)
{
    Quest &quest = questStates[QuestId::BlackMushroom];
    if (quest.state != QuestStateActive || quest.var1 < MushroomStage::TomeGiven) {
        Refuse(use, HeroLine::CannotUseYet);
    } else if (ReleaseQuestItem(use.object, EmptiedStandFrames, ItemBase::BlackMushroom)) {
        PlayObjectSound(Sfx::Chest, use.object);
        // The stage moves on only once the mushroom has been laid down, so a full floor does not
        // cost the player the quest item.
        quest.var1 = MushroomStage::PatchSearched;
    }
}

void SearchVileStand(const Operation &use)
{
    // Acts only on the user's own machine and not during a speech; otherwise the attempt is
    // dropped without a spoken refusal.
    if (use.isLocal() && !speechActive)
        ReleaseQuestItem(use.object, EmptiedStandFrames, ItemBase::StaffOfRodivur);
}

} // namespace vrk
