/*
 * Moves items, monsters, objects, missiles, lights, quests and portals between memory and a save
 * stream, field by field. Each Transfer overload lists its record's fields in stored order, and
 * the long item and monster lists are split among helpers that carry on from the stream position
 * their caller has reached. The same list runs in both directions, so the order, the widths and
 * the skipped bytes are the format itself: changing one shifts whatever follows and makes existing
 * saves unreadable. Some checks on loaded values depend on fields read earlier in the same record.
 */
#include "saves/records.h"

#include "saves/fields.h"
#include "world/items/item_description.h"
#include "world/levels/lighting.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/missiles/missile.h"
#include "world/monsters/ai.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// Covers bytes 32 to 83 of the monster's 216: twelve 32-bit fields, then enemyX and enemyY as
// single bytes with two bytes of padding.
template <class Stream> void TransferPosition(Stream &stream, Monster &monster)
{
    TransferCoordinates(stream, monster.x, monster.y, monster.futureX, monster.futureY, monster.oldX, monster.oldY);
    TransferAmounts(stream, monster.offsetX, monster.offsetY);
    // A step's offset is worked out from these, and must stay within what is stored of it.
    TransferWithin(stream, FastestStepVelocity, monster.velocityX, monster.velocityY);
    stream.int32(monster.direction, 0, LastOf<Direction>);
    // This limit suits a monster as the enemy. The flag that tells a monster's number from a
    // player's comes later in the record, so TransferMind completes the check.
    stream.int32(monster.enemy, 0, MaxMonsters - 1);
    stream.uint8(monster.enemyX, 0, MapSize - 1);
    stream.uint8(monster.enemyY, 0, MapSize - 1);
    stream.skip(2);
}

template <class Stream> void TransferModeProgress(Stream &stream, Monster &monster)
{
    // The stored image has four bytes here for an address, which would mean nothing in another
    // run, so they are passed over.
    SkipAddresses(stream);
    TransferCounters(stream, monster.animDelay, monster.animCounter, monster.animLength, monster.animFrame);
    TransferInts(stream, monster.overlapFlag, monster.deleteFlag);
    TransferCounters(stream, monster.modeVar1, monster.modeVar2, monster.modeVar3);
    // These two are held to the same rule as x and y, unlike the counters before them and the
    // amounts after. A new use of modeVar4 or modeVar5 for something other than a map position
    // would have to meet that rule too.
    TransferCoordinates(stream, monster.modeVar4, monster.modeVar5);
    TransferAmounts(stream, monster.modeVar6, monster.modeVar7); // a step's fine offset
    stream.int32(monster.modeVar8, 0, INT16_MAX);
}

// Has to run after goalVar1 and enemy have been transferred, since the checks at its end combine
// them with the flags and aiSlot read here. Called earlier, a reader would judge the values that
// the monster held before the load.
template <class Stream> void TransferMind(Stream &stream, Monster &monster)
{
    stream.uint8(monster.aiSlot, 0, LastOf<MonsterAi>);
    stream.uint8(monster.intelligence, 0, MaxMonsterIntelligence);
    stream.skip(2);
    stream.uint32(monster.flags);
    stream.uint8(monster.activity);
    stream.skip(7);
    TransferCoordinates(stream, monster.lastEnemyX, monster.lastEnemyY);
    TransferInts(stream, monster.dropSeed, monster.aiSeed);
    stream.skip(4);

    // Without EnemyIsMonster the enemy is a player, and a number that fits the monster table may
    // still lie past the last player.
    stream.require(monster.flags.has(MonsterFlag::EnemyIsMonster) || IsPlayerIndex(monster.enemy));
    // The snake's goalVar1 is a place in its pattern, so 0 to SnakePatternLength - 1 pass and
    // SnakePatternLength itself fails. Monsters with another AI are not held to this.
    stream.require(monster.aiSlot != MonsterAi::Snake
                   || (monster.goalVar1 >= 0 && monster.goalVar1 < SnakePatternLength));
}

template <class Stream> void TransferStrength(Stream &stream, Monster &monster)
{
    // Count itself passes, because the bounds are inclusive, while a LastOf bound ends at the last
    // real value. Code that looks something up by uniqueType has to allow for Count.
    stream.uint8(monster.uniqueType, 0, ToInt(UniqueMonster::Count));
    stream.uint8(monster.uniqueTrans, 0, MaxUniqueTranslations - 1);
    TransferBytes(stream, monster.uniqueCorpse, monster.hitByMask, monster.level);
    // Five single bytes fill 188 to 192, so byte 193 is padding and the 16-bit experience starts
    // at the even offset 194.
    stream.skip(1);
    stream.uint16(monster.experience);
    TransferBytes(stream, monster.toHit, monster.minDamage, monster.maxDamage);
    TransferBytes(stream, monster.toHit2, monster.minDamage2, monster.maxDamage2, monster.armourClass);
    stream.skip(1);
    stream.uint16(monster.resistance);
    stream.skip(2);
}

// Covers bytes 12 to 55 of an item, including four passed over for an address.
template <class Stream> void TransferFloorState(Stream &stream, ItemInstance &item)
{
    TransferInts(stream, item.x, item.y, item.animating);
    SkipAddresses(stream);
    TransferAmounts(stream, item.animFrameCount, item.animFrame, item.animWidth, item.animXOffset);
    stream.int32(item.reserved1);
    stream.uint8(item.floorState);
    stream.skip(3);
    stream.int32(item.drawPass);
}

template <class Stream> void TransferPowers(Stream &stream, ItemInstance &item)
{
    TransferAmounts(stream, item.damagePercent, item.toHitPercent, item.armourPercent);
    TransferAmounts(stream, item.strengthBonus, item.magicBonus, item.dexterityBonus, item.vitalityBonus);
    TransferAmounts(stream, item.fireResist, item.lightningResist, item.magicResist);
    TransferPoints(stream, item.manaBonus, item.lifeBonus);
    TransferAmounts(stream, item.damageBonus, item.damageTakenModifier, item.lightRadiusBonus);
    stream.int8(item.spellLevelBonus);
    stream.uint8(item.takeRequested);
    // The two single bytes before this stand at 304 and 305, so two more are needed for
    // uniqueNumber to start at 308, a multiple of four.
    stream.skip(2);
    stream.int32(item.uniqueNumber);
    TransferAmounts(stream, item.fireHitMin, item.fireHitMax, item.lightningHitMin, item.lightningHitMax);
    TransferAmounts(stream, item.targetArmourReduction);
    stream.int8(item.prefixPower);
    stream.int8(item.suffixPower);
    stream.skip(2);
    TransferInts(stream, item.prefixPrice, item.prefixPriceMultiplier, item.suffixPrice, item.suffixPriceMultiplier);
}

} // namespace

template <class Stream> void Transfer(Stream &stream, ItemInstance &item)
{
    stream.uint32(item.seed);
    stream.uint16(item.origin);
    stream.skip(2);
    stream.int32(item.kind);
    TransferFloorState(stream, item);
    stream.int32(item.identified);
    stream.uint8(item.quality);
    // The two names together take 128 bytes however short their text is, which keeps the record at
    // 368. They run from byte 61 to 188, so equipSlot and category need just one byte of padding
    // after them to reach 192.
    stream.text(item.name);
    stream.text(item.identifiedName);
    TransferBytes(stream, item.equipSlot, item.category);
    stream.skip(1);
    stream.int32(item.graphic);
    TransferCounters(stream, item.value, item.identifiedValue);
    TransferAmounts(stream, item.minDamage, item.maxDamage, item.armour);
    stream.uint32(item.specialFlags);
    TransferInts(stream, item.useId, item.spell);
    TransferAmounts(stream, item.charges, item.maxCharges, item.durability, item.maxDurability);
    TransferPowers(stream, item);
    stream.int8(item.minStrength);
    stream.uint8(item.minMagic);
    stream.int8(item.minDexterity);
    stream.skip(1);
    TransferInts(stream, item.requirementsMet, item.baseIndex, item.reserved2);
    // Comes last because IsSoundItem is given the whole item, and before this point a reader would
    // still have old values in some fields.
    stream.require(IsSoundItem(item));
}

template <class Stream> void Transfer(Stream &stream, Monster &monster)
{
    // The limit is the current number of monster types, so that count must be set for the level
    // before its monsters are read. With a count of 0 no typeIndex passes.
    stream.int32(monster.typeIndex, 0, monsterTypeCount - 1);
    stream.int32(monster.mode, 0, LastOf<MonsterMode>);
    stream.uint8(monster.goal, 0, LastOf<MonsterGoal>);
    stream.skip(3);
    TransferCounters(stream, monster.goalVar1, monster.goalVar2, monster.goalVar3);
    stream.skip(4);
    stream.uint8(monster.pathCount);
    stream.skip(3);
    TransferPosition(stream, monster);
    TransferModeProgress(stream, monster);
    TransferPoints(stream, monster.maxHitPoints, monster.hitPoints);
    TransferMind(stream, monster);
    TransferStrength(stream, monster);
    stream.int32(monster.talkMessage, 0, LastOf<SpeechId>);
    // Checked whatever leaderRelation says, so a monster that follows no leader must still hold a
    // valid monster number here.
    stream.uint8(monster.leader, 0, MaxMonsters - 1);
    stream.uint8(monster.leaderRelation, 0, LastOf<LeaderRelation>);
    stream.uint8(monster.packSize);
    // The range starts at NoLight, so that a monster without a light can be loaded.
    stream.int8(monster.lightId, NoLight, MaxLights - 1);
}

template <class Stream> void Transfer(Stream &stream, DungeonObject &object)
{
    stream.int32(object.kind, 0, LastOf<ObjectKind>);
    TransferCoordinates(stream, object.x, object.y);
    TransferInts(stream, object.litByLevel, object.animFlag);
    SkipAddresses(stream);
    TransferCounters(stream, object.animDelay, object.animCounter);
    TransferAmounts(stream, object.animLength, object.animFrame, object.width, object.xOffset);
    stream.int32(object.spareFlag);
    stream.uint8(object.breakable);
    stream.skip(3);
    TransferInts(stream, object.solid, object.missilesPass);
    stream.uint8(object.selectable);
    stream.skip(3);
    TransferInts(stream, object.drawFirst, object.trapped, object.isDoor);
    stream.int32(object.lightId, NoLight, MaxLights - 1);
    stream.int32(object.seed);
    TransferAmounts(stream, object.kindVar1, object.kindVar2, object.kindVar3, object.kindVar4);
    TransferAmounts(stream, object.kindVar5, object.kindVar6, object.kindVar7, object.kindVar8);
}

// What a missile's numbers may be depends on its kind: RelinkLoadedMissile judges them.
template <class Stream> void Transfer(Stream &stream, Missile &missile)
{
    // The kind has to come before var1, whose check is chosen by it; otherwise a reader would
    // choose by the kind that the missile held before. Both choices take the same four bytes, so
    // var2 and the rest keep their places.
    TransferInts(stream, missile.kind, missile.x, missile.y, missile.xOffset, missile.yOffset);
    TransferInts(stream, missile.xVelocity, missile.yVelocity, missile.startX, missile.startY);
    TransferInts(stream, missile.xTravel, missile.yTravel, missile.direction, missile.spellLevel, missile.deleteFlag);
    stream.uint8(missile.spriteId);
    stream.skip(3);
    stream.int32(missile.animFlags);
    SkipAddresses(stream);
    TransferAmounts(stream, missile.animDelay, missile.animFrames, missile.animWidth, missile.animXOffset);
    TransferCounters(stream, missile.animCounter, missile.animStep, missile.animFrame);
    TransferInts(stream, missile.drawFlag, missile.drawLit, missile.drawFirst, missile.drawTranslation);
    TransferCounters(stream, missile.range);
    TransferInts(stream, missile.casterIndex, missile.casterKind);
    TransferPoints(stream, missile.damage);
    TransferInts(stream, missile.hitFlag, missile.distance, missile.lightId, missile.randomValue);
    // A flame wave's age counts on as it flies, as a counter does.
    if (missile.kind == MissileId::FlameWaveSegment)
        TransferWithin(stream, MaxFlameWaveAge, missile.var1);
    else
        TransferInts(stream, missile.var1);
    TransferInts(stream, missile.var2, missile.var3, missile.var4);
    TransferInts(stream, missile.var5, missile.var6, missile.var7, missile.var8);
}

// A missile's light may have followed it off the map.
template <class Stream> void Transfer(Stream &stream, LightSource &light)
{
    TransferAmounts(stream, light.x, light.y);
    stream.int32(light.radius, 0, MaxLightRadius);
    TransferInts(stream, light.id, light.deleted, light.moved, light.spare);
    TransferAmounts(stream, light.oldX, light.oldY);
    stream.int32(light.oldRadius, 0, MaxLightRadius);
    TransferAmounts(stream, light.xOffset, light.yOffset);
    stream.int32(light.mine);
}

template <class Stream> void Transfer(Stream &stream, Quest &quest)
{
    stream.uint8(quest.level);
    // None passes as well as the real quests, and the same holds for setLevelType and index below.
    // Code that uses one of them as an index must test for None first.
    stream.int8(quest.type, ToInt(QuestId::None), LastOf<QuestId>);
    stream.uint8(quest.state, 0, ToInt(QuestStateDone));
    stream.int8(quest.setLevelType, ToInt(LevelType::None), LastOf<LevelType>);
    TransferCoordinates(stream, quest.x, quest.y);
    stream.uint8(quest.setLevel, 0, LastOf<SetLevel>);
    stream.int8(quest.index, ToInt(QuestId::None), LastOf<QuestId>);
    TransferBytes(stream, quest.speech, quest.var1, quest.var2);
    // Five single bytes stand at 12 to 16, so three of padding bring logged to byte 20.
    stream.skip(3);
    stream.int32(quest.logged);
}

// A closed portal is held to the same limits as an open one, since no check looks at the open
// field.
template <class Stream> void Transfer(Stream &stream, TownPortal &portal)
{
    stream.int32(portal.open);
    TransferCoordinates(stream, portal.x, portal.y);
    stream.int32(portal.level, TownLevel, FinalLevel);
    stream.int32(portal.levelType, 0, LastOf<LevelType>);
    stream.int32(portal.onSetLevel);
}

// The header only declares Transfer, so its bodies must be instantiated here for both streams. A
// new record needs its own pair of lines, or its callers will not link.
template void Transfer(ByteReader &, ItemInstance &);
template void Transfer(ByteWriter &, ItemInstance &);
template void Transfer(ByteReader &, Monster &);
template void Transfer(ByteWriter &, Monster &);
template void Transfer(ByteReader &, DungeonObject &);
template void Transfer(ByteWriter &, DungeonObject &);
template void Transfer(ByteReader &, Missile &);
template void Transfer(ByteWriter &, Missile &);
template void Transfer(ByteReader &, LightSource &);
template void Transfer(ByteWriter &, LightSource &);
template void Transfer(ByteReader &, Quest &);
template void Transfer(ByteWriter &, Quest &);
template void Transfer(ByteReader &, TownPortal &);
template void Transfer(ByteWriter &, TownPortal &);

} // namespace vrk
