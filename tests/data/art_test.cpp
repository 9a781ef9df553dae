// Walks the game's tables, and finds through the game's own loaders every picture and sound that the code can ask for.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include "base/text.h"
#include "engine/draw_sprite.h"
#include "engine/panel_font.h"
#include "engine/pcx.h"
#include "engine/sprite_runs.h"
#include "game/loading_picture_table.h"
#include "port/files.h"
#include "support/game_test.h"
#include "ui/panel_layout.h"
#include "ui/spell_icon_table.h"
#include "vorrel/smacker.h"
#include "world/items/item_graphic_table.h"
#include "world/missiles/missile_sprite_table.h"
#include "world/monsters/monster_kind.h"
#include "world/objects/object_kind.h"
#include "world/players/player_anim_table.h"
#include "world/sounds/sfx.h"
#include "world/town/npc_table.h"

namespace vrk {
namespace {

using ArtTest = GameTest;
using enum SpriteFormat;

// Entries 128 to 254 are the ones that count as common to all levels.
constexpr int FirstCommonColour = 128;
constexpr int UnfadedColour = 255;

struct FrameSurvey {
    int height = 0;
    int opaquePixels = 0;
    bool fitsWidth = true;     // no run crosses the end of a row, and the last row is whole
    bool commonColours = true; // looks the same under every level's palette
    int lowestColour = UnfadedColour;
};

// Walks the frame's runs without drawing them. Each run is one control byte followed by dataSize
// bytes of colours, and pixels counts all the pixels covered so far, skipped ones included.
FrameSurvey Survey(Sprite sprite, int frame, int width)
{
    const std::span<const uint8_t> data = sprite.frameData(frame);
    const bool cl2 = IsCl2(sprite.format());
    FrameSurvey survey;
    int pixels = 0;
    for (size_t at = 0; at < data.size();) {
        const PixelRun run = cl2 ? Cl2Runs::Decode(data[at]) : CelRuns::Decode(data[at]);
        const bool skip = run.kind == PixelRun::Kind::Skip;
        // At 90 pixels into a row of 96, a run of 10 would reach 100 and fail. Only a skip in a
        // CL2 frame may run on into the next row.
        survey.fitsWidth &= (cl2 && skip) || pixels % width + run.length <= width;
        for (const int colour : data.subspan(at + 1, run.dataSize())) {
            // Colour 0 is exempt from the colour checks, but its pixels still count as opaque.
            if (colour == 0)
                continue;
            survey.commonColours &= colour >= FirstCommonColour && colour != UnfadedColour;
            survey.lowestColour = std::min(survey.lowestColour, colour);
        }
        survey.opaquePixels += skip ? 0 : run.length;
        pixels += run.length;
        at += 1 + run.dataSize();
    }
    // A remainder means that the last row is incomplete, or that the width passed in is wrong for
    // the picture.
    survey.fitsWidth &= pixels % width == 0;
    survey.height = pixels / width;
    return survey;
}

// Never a real height here, since a frame with opaque pixels and whole rows has at least one row.
constexpr int AnyHeight = 0;

// Checks frames 1 to frameCount and lets the file hold more. A failed ASSERT leaves only this
// function, so the calling test goes on to its next picture; this is also why it returns nothing.
void ExpectSprite(const std::string &name, SpriteFormat format, int frameCount, int width, int height = AnyHeight)
{
    SCOPED_TRACE(name);
    const SpriteFile file = LoadSprite(name, format);
    // Group files hold one sprite for each direction, and all of them are checked. Other files
    // have a single sprite, read through the first direction.
    const bool group = format == Cl2Group || format == HeaderedCelGroup;
    for (const Direction direction : std::span(AllDirections).first(group ? DirectionCount : 1)) {
        const Sprite sprite = file.sprite(direction);
        ASSERT_GE(sprite.frameCount(), frameCount);
        for (int frame = 1; frame <= frameCount; frame++) {
            const FrameSurvey survey = Survey(sprite, frame, width);
            ASSERT_TRUE(survey.fitsWidth) << "frame " << frame;
            ASSERT_TRUE(survey.commonColours) << "frame " << frame;
            ASSERT_GT(survey.opaquePixels, 0) << "frame " << frame;
            ASSERT_TRUE(height == AnyHeight || survey.height == height) << "height " << survey.height;
        }
    }
}

// A table may move common colours about only among themselves, must change at least one of them,
// and has to leave colour 0 alone. Entries 1 to 127 and 255 are not looked at.
void ExpectColourTable(const std::string &name)
{
    ColourTable table;
    LoadFileOfSize(name, table);
    int changed = 0;
    for (int colour = FirstCommonColour; colour < UnfadedColour; colour++) {
        ASSERT_TRUE(table[colour] >= FirstCommonColour && table[colour] != UnfadedColour) << name;
        changed += table[colour] != colour ? 1 : 0;
    }
    EXPECT_GT(changed, 0) << name;
    EXPECT_EQ(table[0], 0) << name;
}

// Returns its length in seconds.
double ExpectWav(const std::string &name)
{
    // The plain WAV header: bytes per second at offset 28, size of the sample data at 40, samples
    // from 44 on.
    constexpr size_t HeaderSize = 44;
    const FileData file = ReadFileAlloc(name);
    const std::span<const uint8_t> bytes = file.bytes();
    // Reads four bytes, lowest first.
    const auto word = [&](size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
    };
    // The size is tested first, because every offset read below lies within the header.
    if (bytes.size() <= HeaderSize || std::memcmp(&bytes[8], "WAVEfmt ", 8) != 0) {
        ADD_FAILURE() << name << " is no sound";
        return 0;
    }
    // The sample data must fill the file to its end, with nothing after it.
    EXPECT_EQ(word(40) + HeaderSize, bytes.size()) << name;
    // Looks only at the high byte of each 16-bit sample, at offsets 45, 47 and so on. Taken as
    // signed it runs from -128 to 127, so a limit of 64 is half of full scale.
    int loudest = 0;
    for (size_t high = HeaderSize + 1; high < bytes.size(); high += 2)
        loudest = std::max(loudest, std::abs(static_cast<int8_t>(bytes[high])));
    EXPECT_LT(loudest, 64) << name << " leaves no room for other sounds";
    // Works both ways: the blank sound must be silent, and no other sound may be.
    EXPECT_EQ(loudest == 0, name == soundEffects[Sfx::Blank].fileName) << name;
    // For example, 88200 bytes at 44100 bytes per second last 2 seconds.
    return static_cast<double>(word(40)) / word(28);
}

TEST_F(ArtTest, EveryHeroLookHasAllItsFrames)
{
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        for (const ArmourLook armour : EnumValues<ArmourLook>()) {
            for (const WeaponLook weapon : EnumValues<WeaponLook>()) {
                for (const PlayerAnim anim : AllPlayerAnims) {
                    for (const bool inTown : {false, true}) {
                        if (!HasPlayerAnim(weapon, anim, inTown))
                            continue;
                        // The shape does not depend on the armour, so the pictures of all armour
                        // looks must agree in width and have enough frames for the same count.
                        const PlayerAnimShape shape = PlayerAnimShapeOf(heroClass, weapon, anim, inTown);
                        ExpectSprite(PlayerAnimFileName({heroClass, armour, weapon}, anim, inTown), Cl2Group,
                                     shape.frameCount, shape.width);
                    }
                }
            }
        }
    }
}

TEST_F(ArtTest, EveryMonsterHasItsFramesColoursAndCries)
{
    for (const MonsterKind kind : EnumValues<MonsterKind>()) {
        const MonsterTemplate &monster = monsterTemplates[kind];
        for (const MonsterAnimId anim : EnumValues<MonsterAnimId>()) {
            // A count of zero means that the monster lacks this animation, and no file is asked
            // for.
            if (const int frames = monster.animFrameCounts[anim]; frames > 0)
                ExpectSprite(Format(monster.graphicFormat, MonsterAnimLetters[anim]),
                             HasDirections(kind, anim) ? Cl2Group : Cl2, frames, monster.width);
        }
        if (monster.hasTranslation)
            ExpectColourTable(monster.translationFile);
        // Each letter comes in two variants, which makes six sounds for a monster, or eight with
        // the special one.
        for (const char letter : std::string_view(monster.hasSpecialSound ? "ahds" : "ahd")) {
            for (const int variant : {1, 2})
                ExpectWav(Format(monster.soundFormat, letter, variant));
        }
    }
    for (const UniqueMonsterTemplate &unique : uniqueMonsterTemplates)
        ExpectColourTable(Format(UniqueTranslationFormat, unique.translationFile));
}

TEST_F(ArtTest, TownsfolkObjectsAndMissilesHaveAllTheirFrames)
{
    for (const TownNpcDef &npc : townNpcDefs)
        ExpectSprite(npc.file, HeaderedCel, npc.frameCount, NpcWidth);
    ExpectSprite(CowFile, HeaderedCelGroup, CowFrameCount, CowWidth);

    // Kinds without a graphic have no file to look for.
    for (const ObjectKind kind : EnumValues<ObjectKind>()) {
        if (const ObjectKindDef &def = objectKindTable[kind]; def.graphic != ObjectGraphic::None)
            ExpectSprite(Format("Objects\\%s.CEL", objectGraphicNames[def.graphic]), HeaderedCel, LastObjectFrame(kind),
                         def.width);
    }
    for (const MissileSprite &sprite : missileSprites) {
        // The Blank sprite fails the condition before the first round, so none of its files is
        // opened.
        for (int file = 0; file < sprite.fileCount && sprite.id != MissileSpriteId::Blank; file++)
            ExpectSprite(MissileSpritePath(sprite, file), Cl2, sprite.frameCounts[file], sprite.widths[file]);
    }
}

TEST_F(ArtTest, ItemsFallAndFillTheirInventoryCells)
{
    for (const FloorAnimation animation : EnumValues<FloorAnimation>()) {
        const FloorAnimationDef &def = floorAnimationDefs[animation];
        // The rock needs twice its loop length in frames, whatever its table entry says.
        ExpectSprite(Format("Items\\%s.CEL", def.celName), HeaderedCel,
                     animation == FloorAnimation::Rock ? 2 * RockLoopFrames : def.frameCount, FloorItemWidth);
    }
    const SpriteFile cursors = LoadSprite("Data\\Inv\\Objcurs.CEL", HeaderedCel);
    // Cursor ids serve directly as frame numbers, which start at 1.
    for (int id = 1; id < CursorPictureCount; id++) {
        SCOPED_TRACE(id);
        const FrameSurvey survey = Survey(cursors, id, cursorWidths[id]);
        // An item graphic without a shape is an unused slot. Cursors before the first item are
        // never unused, and the test of the id keeps the table index from going negative.
        const bool unused = id >= FirstItemCursor
                            && itemGraphicDefs[static_cast<ItemGraphic>(id - FirstItemCursor)].shape == ItemShape::None;
        EXPECT_TRUE(survey.fitsWidth && survey.commonColours);
        EXPECT_EQ(survey.height, cursorHeights[id]);
        // An unused slot must be empty, and a used one must show something.
        EXPECT_EQ(survey.opaquePixels == 0, unused);
    }
}

TEST_F(ArtTest, PanelsHaveTheSizesThatTheCodeDrawsThemAt)
{
    // The frames are a minimum, and the width is what the runs are measured against. The height
    // must match exactly unless it is AnyHeight.
    const struct {
        const char *name;
        int frames;
        int width;
        int height;
    } pictures[] = {
        {"CtrlPan\\Panel8.CEL", 1, 640, 144},
        {"CtrlPan\\TalkPanl.CEL", 1, 640, 144},
        {"CtrlPan\\P8Bulbs.CEL", 2, 88, 88},
        {"CtrlPan\\Panel8bu.CEL", 6, 71, 19},
        {"CtrlPan\\P8But2.CEL", 6, 33, 32},
        {"CtrlPan\\TalkButt.CEL", 6, 61, 16},
        {"CtrlPan\\SpelIcon.CEL", 51, 56, 56},
        {"Data\\SpellI2.CEL", 43, 37, 38},
        {"CtrlPan\\Golddrop.cel", 1, 261, AnyHeight},
        {"Data\\Char.CEL", 1, 320, 352},
        {"Data\\Quest.CEL", 1, 320, 352},
        {"Data\\SpellBk.CEL", 1, 320, 352},
        {"Data\\Inv\\Inv.CEL", 1, 320, 352},
        {"Data\\Inv\\Inv_rog.CEL", 1, 320, 352},
        {"Data\\Inv\\Inv_Sor.CEL", 1, 320, 352},
        {"Data\\CharBut.CEL", 9, 41, 22},
        {"Data\\SpellBkB.CEL", 4, 76, 29},
        {"Items\\DurIcons.CEL", 16, 32, 32},
        {"Data\\TextBox.CEL", 1, 591, 303},
        {"Data\\TextBox2.CEL", 1, 271, 303},
        {"Data\\TextSlid.CEL", 14, 12, 12},
        {"Data\\PentSpin.CEL", 8, 48, 48},
        {"Data\\PentSpn2.CEL", 8, 12, 12},
        {"Data\\Kavrsmal.CEL", 1, 296, AnyHeight},
        {"Data\\optbar.CEL", 1, 287, 32},
        {"Data\\option.CEL", 1, 27, 28},
        {"Items\\Map\\MapZDoom.CEL", 1, 640, 352},
        {"CtrlPan\\SmalText.CEL", 44, 13, 11},
        {"Data\\MedTextS.CEL", 55, 22, AnyHeight},
        {"Data\\BigTGold.CEL", 47, 46, AnyHeight},
    };
    for (const auto &picture : pictures)
        ExpectSprite(picture.name, Cel, picture.frames, picture.width, picture.height);
    // The steps are padded to four digits, from MapZ0000 to MapZ0030.
    for (int step = 0; step <= 30; step++)
        ExpectSprite(Format("Items\\Map\\MapZ%04d.CEL", step), Cel, 1, 640, 352);
}

// The tops of the flasks are drawn over whatever is open above them.
TEST_F(ArtTest, TheManaFlaskLeavesThePageNamesOfTheSpellBookClear)
{
    // In screen coordinates, like the tabs below, so the two can be compared directly.
    constexpr Rect ManaFlaskTop = Rect::Spanning({475, 339}, {533, 351});
    // The border of a tab holds no label and is left out.
    constexpr int Bevel = 2;
    constexpr int TabWidth = SpellBookTabsRect.width / 4;
    // The labels are recognised by colour alone, entries 192 to 207. A label redrawn in other
    // colours would need this range changed too.
    constexpr auto IsLabelInk = [](uint8_t colour) { return colour >= 192 && colour < 208; };
    // Starts the decoding at the bottom row. Pixels that the picture leaves open stay 0, which is
    // not label ink.
    const auto decode = [](const SpriteFile &file, int frame, int width, int height) {
        std::vector<uint8_t> picture(static_cast<size_t>(width * height));
        DecodeCelToBuffer(picture, height - 1, width, file.sprite(), frame, width);
        return picture;
    };
    const SpriteFile book = LoadSprite("Data\\SpellBk.CEL", Cel);
    const SpriteFile chosen = LoadSprite("Data\\SpellBkB.CEL", Cel);
    const std::vector<uint8_t> panel = decode(book, 1, RightPanelRect.width, RightPanelRect.height);
    for (int tab = 0; tab < 4; tab++) {
        // Frame 1 belongs to tab 0, and so on.
        const std::vector<uint8_t> picked = decode(chosen, tab + 1, TabWidth, SpellBookTabsRect.height);
        const Point corner = SpellBookTabsRect.origin() + Point{tab * TabWidth, 0};
        for (const Point inside :
             PointsIn({Bevel, Bevel, TabWidth - 2 * Bevel, SpellBookTabsRect.height - 2 * Bevel})) {
            const Point onScreen = corner + inside;
            // Only pixels that the flask top covers matter; tabs beside it pass without a check.
            if (!ManaFlaskTop.contains(onScreen))
                continue;
            const Point onPanel = onScreen - RightPanelRect.origin();
            // The name must stay clear in both states: as painted on the page, and below as the
            // chosen tab. The first picture is indexed from the panel's corner, the second from
            // the tab's own.
            EXPECT_FALSE(IsLabelInk(panel[onPanel.y * RightPanelRect.width + onPanel.x]))
                << onScreen.x << ", " << onScreen.y;
            EXPECT_FALSE(IsLabelInk(picked[inside.y * TabWidth + inside.x])) << onScreen.x << ", " << onScreen.y;
        }
    }
}

TEST_F(ArtTest, EveryCharacterShowsAndTakesTheTextColours)
{
    constexpr int FirstGrey = 240; // Only these entries are turned blue, red and gold.
    const SpriteFile small = LoadSprite("CtrlPan\\SmalText.CEL", Cel);
    const SpriteFile big = LoadSprite("Data\\BigTGold.CEL", Cel);
    // These are the visible ASCII characters; the space is left out, as it has nothing to show.
    for (char character = '!'; character <= '~'; character++) {
        SCOPED_TRACE(character);
        // Frame 0 means that the font has no picture for the character.
        if (const int frame = panelFont.frame(character); frame != 0) {
            // A stroke in a colour below 240 would keep its own colour when the text is tinted.
            EXPECT_GE(Survey(small, frame, panelFont.cellWidth).lowestColour, FirstGrey);
            EXPECT_GT(Survey(small, frame, panelFont.cellWidth).opaquePixels, 0);
        }
        if (const int frame = bigFont.frame(character); frame != 0) {
            EXPECT_GT(Survey(big, frame, bigFont.cellWidth).opaquePixels, 0);
        }
    }
}

// The map draws its walls, its doors and stairs, and the hero's arrow in these, over a level that is mostly dark.
TEST_F(ArtTest, TheMapsLinesStandOutOnEveryLevel)
{
    // These have to follow the colours that the map is drawn in.
    constexpr int MapColours[] = {200, 144, 153};
    constexpr double Brightest = 255;
    for (int type = 1; type <= 4; type++) {
        for (int variant = 1; variant <= 4; variant++) {
            const std::string name = Format("Levels\\L%iData\\L%i_%i.PAL", type, type, variant);
            // 256 colours of three bytes each, in the order red, green, blue. Colour 200 starts at
            // byte 600.
            std::array<uint8_t, 768> palette;
            LoadFileOfSize(name, palette);
            for (const int colour : MapColours) {
                const uint8_t *rgb = &palette[3 * colour];
                // The usual weights for perceived brightness. The limit of 0.6 amounts to 153 of
                // 255.
                const double luma = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
                EXPECT_GT(luma / Brightest, 0.6) << name << ", colour " << colour;
            }
        }
    }
}

TEST_F(ArtTest, EverySpellIconDiffersFromTheOthersAndFromTheBlank)
{
    const SpriteFile icons = LoadSprite("CtrlPan\\SpelIcon.CEL", Cel);
    // A set, because several spells may share one frame and would otherwise be taken for doubles.
    std::set<int> frames(spellIconFrames.begin(), spellIconFrames.end());
    frames.insert(NoSpellIconFrame);
    // Compares the encoded bytes of the frames. Two equal ones fall together here and leave fewer
    // pictures than frames.
    std::set<std::vector<uint8_t>> pictures;
    for (const int frame : frames)
        pictures.emplace(icons.sprite().frameData(frame).begin(), icons.sprite().frameData(frame).end());
    EXPECT_EQ(pictures.size(), frames.size());
}

TEST_F(ArtTest, WhatTheFrontEndDrawsLooksTheSameOverEveryBackdrop)
{
    const auto load = [](const std::string &stem) { return LoadPcxImage("ui_art\\" + stem + ".pcx").value(); };
    // The palette that every backdrop is held against.
    const Palette shared = load("black").palette;
    for (const char *stem : {"title", "mainmenu", "selhero", "selgame", "selconn"}) {
        const PcxImage backdrop = load(stem);
        EXPECT_TRUE(backdrop.width == ScreenWidth && backdrop.height == ScreenHeight) << stem;
        // Half the palette is compared, entries 128 to 255. The lower half may differ from one
        // backdrop to the next.
        EXPECT_EQ(std::memcmp(&backdrop.palette[FirstCommonColour], &shared[FirstCommonColour], sizeof(shared) / 2), 0)
            << stem;
    }
    EXPECT_EQ(load("credits").height, ScreenHeight);

    // Frames lie below each other in a sheet, and tallest is the most rows that one may have. A
    // font16s sheet, with 256 frames of at most 21 rows, may be 5376 rows high.
    const struct {
        const char *stem;
        int frames;
        int tallest;
    } sheets[] = {
        {"logo", 15, 228},    {"smlogo", 15, 160},  {"focus16", 8, 26},   {"focus", 8, 33},     {"focus42", 8, 43},
        {"cursor", 1, 32},    {"heros", 4, 76},     {"sb_bg", 1, 25},     {"sb_thumb", 1, 25},  {"sb_arrow", 4, 25},
        {"spopup", 1, 144},   {"srpopup", 1, 144},  {"lpopup", 1, 280},   {"prog_bg", 1, 45},   {"prog_fil", 1, 45},
        {"font16s", 256, 21}, {"font16g", 256, 21}, {"font24s", 256, 26}, {"font24g", 256, 26}, {"font30s", 256, 33},
        {"font30g", 256, 33}, {"font42g", 256, 43},
    };
    for (const auto &[stem, frames, tallest] : sheets) {
        constexpr uint8_t GlyphKey = 32;
        const PcxImage sheet = load(stem);
        EXPECT_EQ(sheet.height % frames, 0) << stem;
        EXPECT_LE(sheet.height / frames, tallest) << stem;
        // Below the common colours only 0 and the glyph key may occur, since the lower entries
        // change with the backdrop.
        const auto stray = [](uint8_t colour) {
            return colour != 0 && colour != GlyphKey && (colour < FirstCommonColour || colour == UnfadedColour);
        };
        EXPECT_TRUE(std::none_of(sheet.pixels.begin(), sheet.pixels.end(), stray)) << stem;
    }
}

TEST_F(ArtTest, MenuWordsFitTheirBoxes)
{
    // The room is the most pixels that the text may take at that font size.
    const struct {
        int points;
        std::string_view text;
        int room;
    } words[] = {{30, "Nightmare", 205},         {30, "Delete", 120},
                 {30, "Choose Class", 320},      {30, "Select Connection", 295},
                 {24, "no gateway needed", 220}, {16, "Dexterity:", 110},
                 {42, "Single Player", 430}};
    for (const auto &[points, text, room] : words) {
        // Two leading bytes, then one width for each of the 256 characters.
        std::array<uint8_t, 258> widths;
        LoadFileOfSize(Format("ui_art\\font%d.bin", points), widths);
        int width = 0;
        // The width of 'a', character 97, is at index 99. The sum adds no spacing between letters.
        for (const char character : text)
            width += widths[2 + character];
        EXPECT_LE(width, room) << text;
    }
}

TEST_F(ArtTest, LoadingPicturesFillTheScreenAndShowTheirBar)
{
    for (const LoadingPictureDef &def : loadingPictureDefs) {
        SCOPED_TRACE(def.picture);
        // Only the first frame counts.
        const FrameSurvey survey = Survey(LoadSprite(def.picture, Cel), 1, ScreenWidth);
        EXPECT_TRUE(survey.fitsWidth);
        // Every pixel of the screen must be painted, so nothing drawn earlier shows through.
        EXPECT_EQ(survey.opaquePixels, ScreenWidth * ScreenHeight);
        std::array<uint8_t, 768> palette;
        LoadFileOfSize(def.palette, palette);
        // The first of the colour's three bytes is its red part, which has to be in the upper
        // half.
        EXPECT_GT(palette[3 * def.progressBarStyle.colour], 128);
    }
}

TEST_F(ArtTest, EverySoundIsThereAndSpeechEndsSoon)
{
    // ExpectWav returns 0 for a file that is no sound. That would pass this limit, but the failure
    // has been recorded by then.
    for (const SoundEffect &effect : soundEffects)
        EXPECT_LT(ExpectWav(effect.fileName), 5) << effect.fileName;
    // These six are sound effects as well, so together with the loop above they must last between
    // 2 and 5 seconds.
    for (const Sfx gate :
         {Sfx::Ruvizev04, Sfx::Rozivurer03, Sfx::RodivurGreeting, Sfx::Vevaduvez03, Sfx::WarlordGreeting, Sfx::Vozo02})
        EXPECT_GT(ExpectWav(soundEffects[gate].fileName), 2);
    for (const char *track : musicTracks)
        EXPECT_GT(ExpectWav(track), 30) << track;
}

TEST_F(ArtTest, EveryCinematicPlaysToItsEndWithSoundForEveryFrame)
{
    // Collects the bytes per sample over all films, with 0 for a film without sound.
    std::set<int> sampleSizes;
    for (const char *stem : {"logo", "kavroth1", "KavrVic1", "KavrVic2", "KavrVic3", "Kavrend", "loopdend", "fprst3"}) {
        SCOPED_TRACE(stem);
        const FileData file = ReadFileAlloc(Format("gendata\\%s.smk", stem));
        const std::unique_ptr<SmackerDecoder> video = SmackerDecoder::Open(file.bytes());
        ASSERT_NE(video, nullptr);
        int frames = 0;
        size_t soundBytes = 0;
        uint8_t brightest = 0;
        for (; video->next(); frames++) {
            const SmackerFrame &frame = video->frame();
            soundBytes += frame.samples.size();
            // Looks at a single pixel in the middle of each frame. It is enough that its red part
            // is above zero in one frame of the film.
            brightest =
                std::max(brightest, frame.palette[frame.pixels[frame.pixels.size() / 2 + video->width() / 2]].red);
        }
        constexpr size_t FrameCountOffset = 12;
        // The header gives the number of frames, lowest byte first. If decoding stopped early,
        // fewer would have been counted.
        EXPECT_EQ(frames, file.bytes()[FrameCountOffset] | file.bytes()[FrameCountOffset + 1] << 8);
        EXPECT_GT(brightest, 0);

        const double seconds = frames * (video->frameMicros() / 1e6);
        const std::optional<SmackerAudioFormat> &audio = video->audioFormat();
        const int sampleSize = !audio ? 0 : audio->sixteenBit ? 2 : 1;
        EXPECT_LT(seconds, 20);
        // The sound must match the running time to within a byte, counted for one channel: 10
        // seconds of 16-bit sound at 22050 samples per second make 441000 bytes. A silent film
        // must deliver none.
        EXPECT_NEAR(static_cast<double>(soundBytes), audio ? seconds * audio->rate * sampleSize : 0, 1);
        sampleSizes.insert(sampleSize);
    }
    // The films together must cover all three cases, no sound, 8-bit and 16-bit, so that each path
    // of the decoder is used.
    EXPECT_EQ(sampleSizes, (std::set{0, 1, 2}));
}

// The other tests read the loose files, and players the archive.
TEST_F(ArtTest, TheArchiveHoldsExactlyWhatTheLooseFilesDo)
{
    const std::string path = DataFolder() + "kavrdat.mpq";
    // The limit is 200 MiB.
    EXPECT_LE(std::filesystem::file_size(path), 200U << 20);
    const std::unique_ptr<VArchive> archive = VFileOpenArchive(path);
    ASSERT_NE(archive, nullptr);
    const std::string loose = DataFolder() + "loose/";
    for (const auto &entry : std::filesystem::recursive_directory_iterator(loose)) {
        if (!entry.is_regular_file())
            continue;
        // Cuts off the folder, which ends in a slash, so the name starts without one.
        std::string name = entry.path().string().substr(loose.size());
        // Names in the archive are written with backslashes.
        std::replace(name.begin(), name.end(), '/', '\\');
        const std::unique_ptr<VFile> packed = archive->open(name);
        ASSERT_NE(packed, nullptr) << name;
        // Sized from the packed file, so a difference in length also fails the comparison.
        std::vector<uint8_t> bytes(packed->size());
        ASSERT_TRUE(packed->read(bytes) && bytes == ReadOptionalFile(name)) << name;
    }
}

} // namespace
} // namespace vrk
