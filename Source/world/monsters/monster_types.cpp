/*
 * Chooses which monster kinds a level may hold and loads the graphics, sounds and missile sprites
 * that they need. ChooseLevelMonsterTypes adds the fixed and quest kinds before the random ones,
 * each through AddLevelMonsterType, which appends a new kind once and after that only adds
 * placement flags to it. The list, its length and the image total are shared state, to be emptied
 * with FreeMonsterTypes before the next level is chosen. A counting pass makes the same choices
 * with loading switched off, and freed animations can wait in `setAside` for the next load of
 * their kind.
 */
#include "world/monsters/monster_types.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/files.h"
#include "engine/random.h"
#include "port/fatal.h"
#include "world/levels/level.h"
#include "world/levels/quests.h"
#include "world/missiles/missile_sprites.h"
#include "world/monsters/placement.h"

namespace vrk {

std::array<MonsterType, MaxMonsterTypes> monsterTypes;
int monsterTypeCount;

namespace {

// The random choice of kinds keeps the sum of their `imageSize` within this.
constexpr int MonsterImageBudget = 4000;

// Takes in the kinds added for quests and set pieces too, so these leave less room for the random
// ones.
int monsterImageTotal;

// While they are kept: the animations of the kinds that were freed, loaded and recoloured.
struct SetAsideGraphics {
    bool held;
    EnumArray<MonsterAnimId, MonsterAnim> anims;
};

EnumArray<MonsterKind, SetAsideGraphics> setAside;
bool keeping;
bool onlyCounting; // The kinds are listed without their graphics or sounds.

void LoadAnimation(MonsterType &type, MonsterAnimId id)
{
    MonsterAnim &anim = type.anims[id];
    anim.frameCount = type.templ->animFrameCounts[id];
    anim.frameDelay = type.templ->animDelays[id];
    // A kind without this animation keeps the empty file and null sprites that AppendMonsterType
    // left in the entry.
    if (anim.frameCount == 0)
        return;

    const std::string name = Format(type.templ->graphicFormat, MonsterAnimLetters[id]);
    anim.fileData = LoadSprite(name, HasDirections(type.kindId, id) ? SpriteFormat::Cl2Group : SpriteFormat::Cl2);
    for (const Direction direction : AllDirections) {
        anim.dirFrames[direction] = anim.fileData.sprite(direction);
        // Asking for the last frame in every direction stops here on a file that is too short,
        // rather than when the frame is drawn.
        if (!anim.dirFrames[direction].hasFrame(anim.frameCount))
            FatalFileError(name);
    }
}

void Recolour(MonsterType &type)
{
    constexpr uint8_t White = 255;
    ColourTable translation;
    LoadFileOfSize(type.templ->translationFile, translation);
    for (uint8_t &colour : translation) {
        if (colour == White)
            colour = 0;
    }

    for (const MonsterAnimId id : EnumValues<MonsterAnimId>()) {
        // A mage only walks while it cannot be seen.
        const bool unseen = id == MonsterAnimId::Walk && type.templ->family == MonsterFamily::Mage;
        if (type.anims[id].fileData && !unseen)
            type.anims[id].fileData.recolour(translation);
    }
}

void NeedMissileSprites(std::initializer_list<MissileSpriteId> sprites)
{
    for (const MissileSpriteId sprite : sprites) {
        // Kinds can share a sprite, as the bone and storm demons share ThinLightning, so one that
        // is already loaded is left alone.
        if (!MissileFrames(sprite))
            LoadMissileSprite(sprite);
    }
}

void LoadMissileSpritesOf(MonsterKind kind)
{
    using Sprite = MissileSpriteId;
    // The exact kind is looked up before its family and returns at once, so its own pair replaces
    // whatever the family would have loaded.
    switch (kind) {
    case MonsterKind::Succubus:
        return NeedMissileSprites({Sprite::BloodStar, Sprite::BloodStarExplosion});
    case MonsterKind::SnowWitch:
        return NeedMissileSprites({Sprite::SnowWitchStar, Sprite::SnowWitchExplosion});
    case MonsterKind::HellSpawn:
        return NeedMissileSprites({Sprite::HellSpawnStar, Sprite::HellSpawnExplosion});
    case MonsterKind::SoulBurner:
        return NeedMissileSprites({Sprite::SoulBurnerStar, Sprite::SoulBurnerExplosion});
    default:
        break;
    }
    switch (FamilyOf(kind)) {
    case MonsterFamily::MagmaDemon:
        return NeedMissileSprites({Sprite::MagmaBall});
    case MonsterFamily::BoneDemon:
    case MonsterFamily::StormDemon:
        return NeedMissileSprites({Sprite::ThinLightning});
    case MonsterFamily::Fireman:
        return NeedMissileSprites({Sprite::MonsterBolt});
    case MonsterFamily::AcidBeast:
        return NeedMissileSprites({Sprite::AcidBolt, Sprite::AcidSplash, Sprite::AcidPuddle});
    case MonsterFamily::DarkLord:
        return NeedMissileSprites({Sprite::FirePillar});
    default:
        break;
    }
}

void LoadMonsterTypeGFX(MonsterType &type)
{
    SetAsideGraphics &kept = setAside[type.kindId];
    // Kept animations were recoloured when they were first loaded. Running Recolour on them again
    // would translate their colours twice.
    if (kept.held) {
        type.anims = std::move(kept.anims);
        // Clears `held`, so that a further load of the kind reads its files instead of taking the
        // emptied animations.
        kept = {};
    } else {
        for (const MonsterAnimId id : EnumValues<MonsterAnimId>())
            LoadAnimation(type, id);
        if (type.templ->hasTranslation)
            Recolour(type);
    }
    type.width = type.templ->width;
    type.drawOffsetX = CentringOffset(type.width);
    LoadMissileSpritesOf(type.kindId);
}

int AppendMonsterType(MonsterKind kind)
{
    // The list is not tested for room here: AddLevelMonsterType does that before it calls.
    const int index = monsterTypeCount++;
    MonsterType &type = monsterTypes[index];
    type = {};
    type.kindId = kind;
    type.templ = &monsterTemplates[kind];
    // The kinds whose life does not fit a byte only appear with a life of their own.
    type.hitPointsLow = static_cast<uint8_t>(type.templ->minHitPoints);
    // The cast keeps the low eight bits, so a life of 300 would be stored as 44.
    type.hitPointsHigh = static_cast<uint8_t>(type.templ->maxHitPoints);
    // Added in a counting pass as well, because AddRandomKinds compares this total with the budget
    // and would otherwise choose other kinds.
    monsterImageTotal += type.templ->imageSize;
    if (onlyCounting)
        return index;
    LoadMonsterTypeGFX(type);
    LoadMonsterSounds(index);
    return index;
}

// The kinds that may be met at random on the current level, in id order.
std::vector<MonsterKind> KindsOfThisDepth()
{
    std::vector<MonsterKind> kinds;
    for (const MonsterKind kind : EnumValues<MonsterKind>()) {
        const MonsterTemplate &templ = monsterTemplates[kind];
        // Both divisions drop the remainder. A kind with minimum 5 and maximum 10 passes on levels
        // 3 to 6, as 5 / 2 is 2 and 10 / 2 + 1 is 6.
        if (monsterAvailability[kind] && currentLevel > templ.minDungeonLevel / 2
            && currentLevel <= templ.maxDungeonLevel / 2 + 1)
            kinds.push_back(kind);
    }
    return kinds;
}

void AddQuestKinds()
{
    if (IsQuestOnLevel(QuestId::Butcher))
        AddLevelMonsterType(MonsterKind::Butcher, PlacementFlags::Special);
    for (const auto &[quest, unique] : QuestUniques) {
        if (IsQuestOnLevel(quest))
            AddLevelMonsterType(uniqueMonsterTemplates[unique].kindId, PlacementFlags::Unique);
    }
}

// A multiplayer game has no tomb: the king and his skeletons roam the level itself.
void AddRoamingKingKinds()
{
    AddLevelMonsterType(MonsterKind::SkeletonKing, PlacementFlags::Unique);
    std::vector<MonsterKind> skeletons = KindsOfThisDepth();
    std::erase_if(skeletons, [](MonsterKind kind) { return !IsSkeleton(kind); });
    if (!skeletons.empty())
        AddLevelMonsterType(skeletons[RandomBelow(static_cast<int>(skeletons.size()))], PlacementFlags::Scatter);
}

// The last candidate takes the place: the order that results decides what later draws mean.
void RemoveCandidate(std::vector<MonsterKind> &candidates, size_t position)
{
    // Removing position 1 from A, B, C, D leaves A, D, C. Removing the last position just shortens
    // the list.
    candidates[position] = candidates.back();
    candidates.pop_back();
}

void AddRandomKinds()
{
    std::vector<MonsterKind> candidates = KindsOfThisDepth();
    // Each round either returns or takes out a candidate, so the loop ends even when the choice
    // was already on the list and adds nothing to it.
    while (monsterTypeCount < MaxMonsterTypes) {
        // After a removal `i` stays where it is, because the former last candidate now stands
        // there and has yet to be tested.
        for (size_t i = 0; i < candidates.size();) {
            // With 3500 used, a kind of 500 still fits and one of 501 is dropped. The total does
            // not shrink during this loop, so a dropped kind could not fit later either.
            if (monsterImageTotal + monsterTemplates[candidates[i]].imageSize > MonsterImageBudget)
                RemoveCandidate(candidates, i);
            else
                i++;
        }
        if (candidates.empty())
            return;
        const int choice = RandomBelow(static_cast<int>(candidates.size()));
        AddLevelMonsterType(candidates[choice], PlacementFlags::Scatter);
        RemoveCandidate(candidates, choice);
    }
}

} // namespace

int FindLevelMonsterType(MonsterKind kind)
{
    for (int i = 0; i < monsterTypeCount; i++) {
        if (monsterTypes[i].kindId == kind)
            return i;
    }
    return -1;
}

int AddLevelMonsterType(MonsterKind kind, PlacementFlags placement)
{
    // A kind that is already listed gains the new flag even when the list is full. The -1 is for a
    // new kind that finds no room.
    int index = FindLevelMonsterType(kind);
    if (index < 0) {
        if (monsterTypeCount == MaxMonsterTypes)
            return -1;
        index = AppendMonsterType(kind);
    }
    monsterTypes[index].placement.set(placement);
    return index;
}

void ChooseLevelMonsterTypes()
{
    // On an emptied list the golem gets index 0. The final level and the set levels then add fixed
    // kinds and make no random choice.
    AddLevelMonsterType(MonsterKind::Golem, PlacementFlags::Special);
    if (currentLevel == FinalLevel) {
        AddLevelMonsterType(MonsterKind::Advocate, PlacementFlags::Scatter);
        AddLevelMonsterType(MonsterKind::BloodKnight, PlacementFlags::Scatter);
        AddLevelMonsterType(MonsterKind::DarkLord, PlacementFlags::Special);
    } else if (setLevelActive) {
        if (setLevelNumber == SetLevel::KingsTomb)
            AddLevelMonsterType(MonsterKind::SkeletonKing, PlacementFlags::Unique);
    } else {
        AddQuestKinds();
        if (!IsSinglePlayer() && currentLevel == questStates[QuestId::KingVadidi].level)
            AddRoamingKingKinds();
        AddRandomKinds();
    }
}

int CountLevelMonsterKinds(std::span<const MonsterKind> placed)
{
    // Static, as the kinds hold their animations, which are too large for the stack.
    static std::array<MonsterType, MaxMonsterTypes> running;
    // `running` is blank between calls, so this swap both saves the level's list and gives the
    // count an empty one.
    std::swap(running, monsterTypes);
    const int runningCount = std::exchange(monsterTypeCount, 0);
    // The budget has to start from zero as well, or the running level's images would cut the
    // random choice short.
    const int runningTotal = std::exchange(monsterImageTotal, 0);
    onlyCounting = true;
    ChooseLevelMonsterTypes();
    for (const MonsterKind kind : placed)
        AddLevelMonsterType(kind, PlacementFlags::Special);
    onlyCounting = false;
    const int count = monsterTypeCount;
    std::swap(running, monsterTypes);
    // After the second swap `running` holds the counted kinds, which are wiped to leave it blank
    // for the next call.
    for (MonsterType &type : running)
        type = {};
    monsterTypeCount = runningCount;
    monsterImageTotal = runningTotal;
    return count;
}

int PickSkeletonType()
{
    std::array<int, MaxMonsterTypes> skeletons;
    int count = 0;
    for (int i = 0; i < monsterTypeCount; i++) {
        if (IsSkeleton(monsterTypes[i].kindId))
            skeletons[count++] = i;
    }
    return count == 0 ? -1 : skeletons[RandomBelow(count)];
}

void FreeMonsterTypes()
{
    FreeMonsterSounds();
    // Has to come before the entries are reset, as that would release the animations. A kind is
    // listed at most once, so one slot for each is enough.
    for (int i = 0; keeping && i < monsterTypeCount; i++)
        setAside[monsterTypes[i].kindId] = {true, std::move(monsterTypes[i].anims)};
    for (MonsterType &type : monsterTypes)
        type = {};
    monsterTypeCount = 0;
    monsterImageTotal = 0;
}

void KeepFreedMonsterGraphics()
{
    keeping = true;
}

} // namespace vrk
