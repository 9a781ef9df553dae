/*
 * Holds the loaded missile animations by sprite id and file number, and hands out their frames.
 * Loading skips what is already held, takes back what was set aside and reads the rest from the
 * data files. Freeing empties the whole table, after moving its files aside if they are to be
 * kept.
 */
#include "world/missiles/missile_sprites.h"

#include <utility>

namespace vrk {
namespace {

using SpriteFiles = EnumArray<MissileSpriteId, std::array<SpriteFile, MaxMissileSpriteFiles>>;

SpriteFiles frameData;
SpriteFiles setAside; // while they are kept: the freed ones, which no one else sees
bool keeping;

} // namespace

void LoadMissileSprite(MissileSpriteId id)
{
    const MissileSprite &sprite = missileSprites[id];
    for (int file = 0; file < sprite.fileCount; file++) {
        SpriteFile &loaded = frameData[id][file];
        if (!loaded && setAside[id][file])
            loaded = std::move(setAside[id][file]);
        else if (!loaded)
            loaded = LoadSprite(MissileSpritePath(sprite, file), SpriteFormat::Cl2);
    }
}

void LoadAllMissileSprites()
{
    for (const MissileSprite &sprite : missileSprites) {
        if (sprite.flags != MissileSpriteFlag::OnDemand)
            LoadMissileSprite(sprite.id);
    }
}

void FreeMissileSprites()
{
    for (const MissileSpriteId id : EnumValues<MissileSpriteId>()) {
        for (int file = 0; keeping && file < MaxMissileSpriteFiles; file++) {
            // Empty slots are skipped: moving one across would wipe out a file set aside by an
            // earlier free.
            if (frameData[id][file])
                setAside[id][file] = std::move(frameData[id][file]);
        }
    }
    frameData = {};
}

void KeepFreedMissileSprites()
{
    keeping = true;
}

Sprite MissileFrames(MissileSpriteId id, int file)
{
    return frameData[id][file].sprite();
}

} // namespace vrk
