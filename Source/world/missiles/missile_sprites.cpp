#include "world/missiles/missile_sprites.h"

namespace vrk {
namespace {

EnumArray<MissileSpriteId, std::array<SpriteFile, MaxMissileSpriteFiles>> frameData;

} // namespace

void LoadMissileSprite(MissileSpriteId id)
{
    const MissileSprite &sprite = missileSprites[id];
    for (int file = 0; file < sprite.fileCount; file++) {
        if (!frameData[id][file])
            frameData[id][file] = LoadSprite(MissileSpritePath(sprite, file), SpriteFormat::Cl2);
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
    frameData = {};
}

Sprite MissileFrames(MissileSpriteId id, int file)
{
    return frameData[id][file].sprite();
}

} // namespace vrk
