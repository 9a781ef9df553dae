// The files that the game reads besides its saves: sprites, level files, pictures and the settings.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/text.h"
#include "engine/draw_sprite.h"
#include "engine/micro_tile.h"
#include "engine/pcx.h"
#include "fuzz/edits.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/play.h"
#include "fuzz/scene.h"
#include "host/disk.h"
#include "host/host.h"
#include "port/settings.h"
#include "support/file_in_memory.h"
#include "support/folders.h"
#include "world/levels/level.h"
#include "world/levels/pieces.h"
#include "world/levels/quests.h"
#include "world/sounds/sounds.h"

namespace vrk::fuzz {
namespace {

using namespace test;

// What a sprite input holds before the file.
struct SpriteUse {
    SpriteFormat format;
    int width;
    Point at;
};

template <class Stream> void Transfer(Stream &stream, SpriteUse &use)
{
    stream.uint8(use.format, 0, ToInt(SpriteFormat::MicroTiles));
    stream.int16(use.width);
    stream.int16(use.at.x);
    stream.int16(use.at.y);
}

// A file of one frame: the start of a real one, cut at the end of a run.
void AddSpriteSeed(const char *name, SpriteFormat stored, SpriteFormat format)
{
    constexpr size_t LongestFrame = 1024;
    constexpr int FrameOffset = 12, HeaderSize = 2;
    const SpriteFile file = LoadSprite(name, stored);
    const ByteSpan frame = file.sprite().frameData(1);
    const bool grouped = format == SpriteFormat::HeaderedCelGroup || format == SpriteFormat::Cl2Group;
    const bool headered = format != SpriteFormat::Cel && format != SpriteFormat::MicroTiles;

    for (size_t size = std::min(frame.size(), LongestFrame);; size--) {
        ByteWriter bytes(ByteOrder::Little);
        for (int direction = 0; grouped && direction < DirectionCount; direction++)
            bytes.uint32(4 * DirectionCount);
        for (const size_t word : {size_t{1}, size_t{FrameOffset}, FrameOffset + (headered ? HeaderSize : 0) + size})
            bytes.uint32(word);
        if (headered)
            bytes.uint16(HeaderSize);
        bytes.bytes(frame.first(size));
        if (!SpriteFile::FromBytes(FileData::CopyOf(bytes.data()), format))
            continue;

        ByteWriter seed(ByteOrder::Little);
        SpriteUse use{format, 96, {300, 300}};
        Transfer(seed, use);
        seed.bytes(bytes.data());
        return AddSeed(seed.data());
    }
}

void PrepareSprites(int)
{
    using enum SpriteFormat;
    BuildLightTables(false);
    ResetClip();
    for (const SpriteFormat format : {Cel, HeaderedCel, HeaderedCelGroup})
        AddSpriteSeed("Levels\\L1Data\\L1S.CEL", HeaderedCel, format);
    for (const SpriteFormat format : {Cl2, Cl2Group})
        AddSpriteSeed("Monsters\\Zombie\\Zombien.CL2", Cl2Group, format);
    AddSpriteSeed("Levels\\L1Data\\L1.CEL", MicroTiles, MicroTiles);
}

void DrawAsTile(Point at, Sprite tiles, int frame)
{
    for (int encoding = 0; encoding < 8; encoding++) {
        const MicroTile tile{static_cast<uint16_t>(encoding << MicroTile::FrameBits | frame)};
        for (int mask = 0; mask <= ToInt(MicroMask::Checkerboard) && IsDrawable(tiles, tile); mask++)
            DrawMicroTile(at, tiles, tile, static_cast<MicroMask>(mask));
    }
}

void DrawInEveryWay(const SpriteUse &use, Sprite sprite, int frame)
{
    constexpr int PictureSize = 64;
    if (use.format == SpriteFormat::MicroTiles) {
        DrawAsTile(use.at, sprite, frame);
    } else if (IsCl2(use.format)) {
        DrawCl2(use.at, sprite, frame, use.width);
        DrawCl2Plain(use.at, sprite, frame, use.width);
        DrawCl2Outline(1, use.at, sprite, frame, use.width);
    } else {
        DrawCel(use.at, sprite, frame, use.width);
        DrawCelLitTransparent(use.at, sprite, frame, use.width);
        DrawCelDiz(use.at, sprite, frame, use.width);
        DrawCelOutline(1, use.at, sprite, frame, use.width);
        Bytes picture(PictureSize * PictureSize);
        DecodeCelToBuffer(picture, use.at.y % PictureSize, PictureSize, sprite, frame, use.width);
    }
}

void AttemptSprite(ByteSpan input)
{
    constexpr int FramesDrawn = 3;
    ByteReader reader(input, ByteOrder::Little);
    SpriteUse use{};
    Transfer(reader, use);
    SpriteFile file = SpriteFile::FromBytes(FileData::CopyOf(reader.rest()), use.format);
    if (!reader.ok() || !file)
        return;
    ColourTable highCodes;
    highCodes.fill(0xC0);
    file.recolour(highCodes);
    lightIndex = use.at.x & 15;
    seeThroughActive = (use.at.y & 1) != 0;
    for (int frame = 1; frame <= FramesDrawn; frame++)
        DrawInEveryWay(use, file.sprite(AllDirections[use.width & 7]), frame);
}

// A word from elsewhere in the same file mostly passes the checks.
void CopyOneWord(Bytes &file, Edit edit)
{
    const size_t words = file.size() / 2;
    if (words == 0)
        return;
    edit.value = LoadLittle16(&file[2 * (static_cast<uint32_t>(edit.value) % words)]);
    edit.width = 2;
    edit.applyTo(file, ByteOrder::Little);
}

// A piece that makes an object where it lies, a door or a brazier, over a word of a tile file: the object then stands
// wherever that megatile lies, on the rim of the map too. Words copied from elsewhere in the file seldom are one.
void PutObjectPiece(Bytes &file, Edit edit)
{
    constexpr int Pieces[] = {CathedralPiece::Brazier,
                              CathedralPiece::ClosedDoor1,
                              CathedralPiece::ClosedDoor1AtCorner,
                              CathedralPiece::ClosedDoor1Variant,
                              CathedralPiece::ClosedDoor2,
                              CathedralPiece::ClosedDoor2AtCorner,
                              CatacombsPiece::OpenDoor1,
                              CatacombsPiece::Doorway1,
                              CatacombsPiece::OpenDoor2,
                              CatacombsPiece::Doorway2,
                              CavesPiece::ClosedDoor1,
                              CavesPiece::ClosedDoor2};
    edit.value = Pieces[static_cast<uint32_t>(edit.value) % std::size(Pieces)] - 1; // as the file stores a piece
    edit.width = 2;
    edit.applyTo(file, ByteOrder::Little);
}

// The generated data, with edits to its level files. An edit's subject picks the kind of file.
//
// Once the level has been accepted, only its own files are damaged, as it is built again: another level's would end
// the game at their own door, a later one, which tells nothing of what the game made of the level that it took.
class DamagedData final : public VArchive {
public:
    explicit DamagedData(std::vector<Edit> edits) : edits_(std::move(edits)) {}

    std::unique_ptr<VFile> open(std::string_view name) override
    {
        constexpr std::string_view Extensions[] = {".dun", ".dun", ".dun", ".sol", ".amp", ".til", ".min"};
        const std::string path = ToLower(WithForwardSlashes(name));
        Bytes bytes;
        ReadDiskFile(DataFolder() + "loose/" + path, bytes);
        const int place = setLevelActive ? LevelCount + ToInt(setLevelNumber) : currentLevel;
        if (!InputAccepted()) {
            damaged_.insert(path);
            place_ = place;
        } else if (place != place_ || !damaged_.contains(path)) {
            return std::make_unique<FileInMemory>(std::move(bytes));
        }
        for (const Edit &edit : edits_) {
            if (!path.ends_with(Extensions[edit.subject % std::size(Extensions)]))
                continue;
            if (edit.index == 0 && !bytes.empty())
                bytes.resize(edit.place % bytes.size());
            else if (edit.index % 16 == 1)
                edit.applyTo(bytes, ByteOrder::Little);
            else if (edit.index % 4 == 2 && path.ends_with(".til"))
                PutObjectPiece(bytes, edit);
            else
                CopyOneWord(bytes, edit);
        }
        return std::make_unique<FileInMemory>(std::move(bytes));
    }

private:
    std::vector<Edit> edits_;
    std::set<std::string> damaged_;
    int place_ = -1;
};

constexpr SetLevel QuestLevels[] = {SetLevel::KingsTomb, SetLevel::BoneChamber, SetLevel::PoisonedWater,
                                    SetLevel::UnholyAltar};
constexpr int PlaceCount = LevelCount + std::size(QuestLevels);

void PrepareLevelFiles(int)
{
    StartForkableGame({});
}

// The first byte names a level or, beyond those, a set level.
void AttemptLevelFiles(ByteSpan input)
{
    if (input.empty())
        return;
    PutBackPreparedSave();
    looseFileRoot = ProgramDirectory();
    patchArchive = std::make_unique<DamagedData>(ReadEdits(input.subspan(1)));
    for (Quest &quest : questStates)
        quest.state = QuestStateWaiting;

    const int place = input[0] % PlaceCount;
    if (place < LevelCount)
        GoToLevel(place);
    else
        GoToSetLevel(QuestLevels[place - LevelCount]);
    if (CheckAccepted(input))
        PlayOn();
}

void PreparePcx(int)
{
    PcxImage image{7, 5, Bytes(7 * 5, 200), {}};
    std::ranges::copy(AsBytes("literal pixels"), image.pixels.begin());
    AddSeed(EncodePcx(image));
}

void AttemptPcx(ByteSpan input)
{
    const std::optional<PcxImage> image = DecodePcx(input);
    if (!image)
        return;
    const std::optional<PcxImage> again = DecodePcx(EncodePcx(*image));
    Require(again && again->width == image->width && again->pixels == image->pixels,
            "a picture that was read reads again");
}

void PrepareSettings(int)
{
    audioOpened = true;
    SaveSoundSettings();
    WriteIniValue(GameSection, "Save Password", "secret");
    ReadPortSetting("fullscreen", 1);
    Bytes text;
    ReadDiskFile(GetIniPath(), text);
    AddSeed(text);
}

// Whatever the file holds, a setting that is written can be read from it again.
void AttemptSettings(ByteSpan input)
{
    ReplaceDiskFile(GetIniPath(), input);
    LoadIniFile(GetIniPath());
    char password[8] = {};
    ReadIniValue(GameSection, "Save Password", password);
    LoadSoundSettings();
    const int volume = soundVolume;
    Require(volume >= SilentVolume && volume <= FullVolume, "the volume is within its range");

    SaveSoundSettings();
    LoadIniFile(GetIniPath());
    LoadSoundSettings();
    Require(soundVolume == volume, "the volume that was written reads again");
}

} // namespace

const Target SpritesTarget = {
    .name = "sprites",
    .prepare = PrepareSprites,
    .attempt = AttemptSprite,
};

const Target LevelFilesTarget = {
    .name = "level_files",
    .sceneCount = 1,
    .prepare = PrepareLevelFiles,
    .attempt = AttemptLevelFiles,
    .mayBeFatal = true,
    .noiseSize = 40 * Edit::StoredSize,
};

const Target PcxTarget = {
    .name = "pcx",
    .prepare = PreparePcx,
    .attempt = AttemptPcx,
};

const Target SettingsTarget = {
    .name = "settings",
    .prepare = PrepareSettings,
    .attempt = AttemptSettings,
};

} // namespace vrk::fuzz
