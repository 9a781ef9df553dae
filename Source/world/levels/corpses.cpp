/*
 * Fills a table of remains for the level and stores references to it in `corpseMap`.
 * `InitCorpseTable` hands out the indices in order, so it must run once the monster types and
 * active monsters are known, and before those indices go to `AddCorpse`.
 */
#include "world/levels/corpses.h"

#include "world/levels/map.h"
#include "world/missiles/missile_sprites.h"
#include "world/monsters/monster.h"
#include "world/monsters/monster_types.h"

namespace vrk {

std::array<CorpseType, MaxCorpseTypes> corpseTypes;
int shatterCorpseIndex;

namespace {

constexpr int BloodBurstFrames = 8;
constexpr int ShatterFrames = 12;
constexpr int FirstUniqueTranslation = 4;

CorpseType CorpseOf(const MonsterType &type, int translation)
{
    const MonsterAnim &death = type.anims[MonsterAnimId::Death];
    return {death.dirFrames, death.frameCount, type.width, type.drawOffsetX, static_cast<uint8_t>(translation)};
}

CorpseType RemainsOf(MissileSpriteId sprite, int lastFrame)
{
    CorpseType remains{.frameTables = {}, .frame = lastFrame, .width = 128, .xOffset = 32, .translation = 0};
    remains.frameTables.fill(MissileFrames(sprite));
    return remains;
}

} // namespace

void AddCorpse(Point cell, int index, Direction direction)
{
    // Index 5 with direction value 3 is stored as 5 + 3 * 32 = 101, from which `CorpseIndexOf`
    // gets 5 and `CorpseDirectionOf` gets 3.
    if (index != 0)
        corpseMap[cell] = static_cast<uint8_t>(index % MaxCorpseTypes + ToInt(direction) * MaxCorpseTypes);
}

void InitCorpseTable()
{
    corpseTypes = {};
    int count = 0;
    // Once the table is full, the monsters that are left leave no corpse.
    const auto add = [&](const CorpseType &corpse) -> uint8_t {
        if (count + 1 == MaxCorpseTypes)
            return 0;
        // The count goes up before the write, so slot 0 stays empty and 31 is the last index given
        // out.
        corpseTypes[++count] = corpse;
        return static_cast<uint8_t>(count);
    };

    for (MonsterType &type : std::span(monsterTypes).first(monsterTypeCount))
        type.corpseType = add(CorpseOf(type, 0));
    // The shared remains come before the unique monsters, so a full table costs the uniques theirs
    // first.
    add(RemainsOf(MissileSpriteId::BloodBurst, BloodBurstFrames));
    shatterCorpseIndex = add(RemainsOf(MissileSpriteId::Shatter, ShatterFrames));
    for (const int index : ActiveMonsters()) {
        if (Monster &monster = monsters[index]; monster.isUnique())
            monster.uniqueCorpse = add(CorpseOf(*monster.type, monster.uniqueTrans + FirstUniqueTranslation));
    }
}

} // namespace vrk
