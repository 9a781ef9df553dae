/*
 * Runs the objects that move quests along: levers, books, the pedestal of blood and the magic
 * circles. A handler checks that its object can still be used, changes its frame or counters, and
 * then alters the map. The restore functions read those same frames and counters to make the map
 * changes again, so both sides must agree on what they mean. The circles work in two steps: the
 * tick marks the one under the local player, and reading a tome turns that mark into a warp.
 */
#include "world/objects/quest_objects.h"

#include "ui/cursor.h"
#include "ui/screen_messages.h"
#include "ui/speech.h"
#include "world/items/drops.h"
#include "world/items/inventory.h"
#include "world/levels/quests.h"
#include "world/levels/set_pieces.h"
#include "world/missiles/missile.h"
#include "world/objects/doors.h"
#include "world/objects/map_changes.h"
#include "world/objects/placement.h"
#include "world/players/player.h"
#include "world/players/player_modes.h"
#include "world/players/player_walk.h"
#include "world/running_game.h"

#include <algorithm>

namespace vrk {
namespace {

// Cells of the set pieces.
constexpr Point BlindReward{5, 5};
constexpr Point BloodReward{9, 3};
// The last cell is also the one around which HasRoomForBookItems looks for floor for all three
// stones.
constexpr std::array<Point, 3> BloodStones = {{{3, 10}, {15, 10}, {9, 17}}};

constexpr Point GuardianFromTome{-2, -4}; // in the bone chamber

constexpr int AllStones = static_cast<int>(BloodStones.size());
constexpr uint8_t BookRead = 1; // `var1` of the quests that a book starts

// At the unholy altar, reading a book from the circle before it takes the reader into one wing, and charges the
// circle in the middle. With both charges that one leads to the archbishop.
struct AltarWing {
    Point circle;
    Point landing;
};

constexpr std::array<AltarWing, 2> AltarWings = {{{{26, 46}, {27, 29}}, {{45, 47}, {43, 29}}}};
constexpr Point ArchbishopLanding{35, 46};
// Comes to 3. Each wing adds one charge, so the circle in the middle has to begin with 1 for both
// to fill it.
constexpr int FullCircleCharge = 1 + static_cast<int>(AltarWings.size());
constexpr int CircleIdle = 0; // else the number of the wing, counted from 1
// Lies above the wing numbers 1 and 2, so WarpReaderIntoWing passes over a spent circle just as it
// does over an idle one.
constexpr int CircleSpent = 4;

struct QuestBook {
    ObjectKind kind;
    QuestId quest;
    EnumArray<HeroClass, SpeechId> speech;
};

using Speech = SpeechId;

// clang-format off
constexpr QuestBook QuestBooks[] = {
    {ObjectKind::MythicalBook,   QuestId::ChamberOfBone,   {Speech::WarriorBoneBook,  Speech::RogueBoneBook,  Speech::SorcererBoneBook}},
    {ObjectKind::BookOfBlood,    QuestId::Valor,           {Speech::WarriorBloodBook, Speech::RogueBloodBook, Speech::SorcererBloodBook}},
    {ObjectKind::BookOfTheBlind, QuestId::HallsOfTheBlind, {Speech::WarriorBlindBook, Speech::RogueBlindBook, Speech::SorcererBlindBook}},
    {ObjectKind::SteelTome,      QuestId::Warlord,         {Speech::WarriorSteelTome, Speech::RogueSteelTome, Speech::SorcererSteelTome}},
};
// clang-format on

QuestId QuestOfBook(ObjectKind kind)
{
    // The kind must be one of the table's, as the result of the search is used without a test.
    return std::find_if(std::begin(QuestBooks), std::end(QuestBooks),
                        [&](const QuestBook &book) { return book.kind == kind; })
        ->quest;
}

bool IsRead(DungeonObject &book)
{
    // The frame is the only record that a book was read, so nothing else may move it.
    return book.animFrame == book.readFrame();
}

// On the final level a lever works only once its whole group is pulled; elsewhere each works
// alone. The caller must have made the lever unselectable first, or it would count as one still to
// be pulled.
bool IsLeverEffective(const DungeonObject &lever)
{
    return currentLevel != FinalLevel || IsGroupUsedUp(lever);
}

// Whether the floor can take what reading the book for the first time lays out.
bool HasRoomForBookItems(DungeonObject &book)
{
    if (book.kind == ObjectKind::BookOfBlood)
        return HasRoomForDrop(SetPieceCell(BloodStones.back()), AllStones);
    return book.kind != ObjectKind::BookOfTheBlind || HasRoomForDrop(SetPieceCell(BlindReward));
}

void ApplyFirstReading(DungeonObject &book)
{
    const QuestId id = QuestOfBook(book.kind);
    Quest &quest = questStates[id];
    // A quest that has moved on or is finished is not started again, and the maximum below never
    // lowers its progress.
    if (quest.var1 == 0 && quest.state != QuestStateDone)
        StartQuest(id);
    quest.var1 = std::max(quest.var1, BookRead);

    if (book.kind == ObjectKind::BookOfBlood) {
        for (const Point stone : BloodStones)
            PlaceQuestItemRandomly(ItemBase::BloodStone, SetPieceCell(stone), 0, true);
        // This book only lays out its stones. The map is opened later, by the pedestal.
        return;
    }
    ChangeMapRectAndRefresh(book.mapRange());
    if (book.kind == ObjectKind::BookOfTheBlind) {
        PlaceUniqueItemAt(UniqueItemId::OpticAmulet, SetPieceCell(BlindReward));
        FillTransRect(book.mapRange(), QuestTransRegion);
    }
}

void PhasePlayerTo(int player, Point target)
{
    CreateMissile(players[player].cell(), target, players[player].direction, MissileId::Phasing, CasterKind::Player,
                  player, 0, 0);
}

// Returns false if no circle is marked, which tells the caller to leave the tome unread.
bool WarpReaderIntoWing(int player)
{
    bool warped = false;
    for (const int index : ActiveObjects()) {
        DungeonObject &circle = objects[index];
        // Marks 1 and 2 become wings 0 and 1. An idle circle gives -1 and a spent one 3, and both
        // fall outside the range.
        const int wing = circle.circleWarp() - 1;
        if (circle.kind != ObjectKind::MagicCircle2 || wing < 0 || wing >= static_cast<int>(AltarWings.size()))
            continue;
        circle.circleWarp() = CircleSpent;
        objects[ObjIndex(AltarArrival)].circleCharge()++;
        PhasePlayerTo(player, AltarWings[wing].landing);
        warped = true;
    }
    return warped;
}

void TeachGuardian(const DungeonObject &tome)
{
    Player &player = MyPlayer();
    player.memorisedSpells |= SpellBit(SpellId::Guardian);
    // The spell is memorised in any case, but its level stops at the maximum.
    if (player.spellLevels[SpellId::Guardian] < MaxSpellLevel)
        player.spellLevels[SpellId::Guardian]++;
    questStates[QuestId::ChamberOfBone].state = QuestStateDone;
    PlayObjectSound(Sfx::QuestDone, tome);
    QueueScreenMessage(ScreenMessage::ArcaneKnowledgeGained);
    CreateMissile(player.cell(), tome.cell() + GuardianFromTome, player.direction, MissileId::Guardian,
                  CasterKind::Shrine, myPlayerIndex, 0, 0);
}

void WarpToArchbishop(DungeonObject &circle)
{
    circle.circleWarp() = CircleSpent;
    RebuildMapRect(circle.mapRange());
    // Only ever raised: every later visit arrives on this circle.
    if (Quest &quest = questStates[QuestId::Archbishop]; quest.state == QuestStateActive)
        quest.var1 = std::max<uint8_t>(quest.var1, ArchbishopStage::AltarReached);

    PhasePlayerTo(myPlayerIndex, ArchbishopLanding);
    // The repeated walk, the held button and the stored path still belong to the old place. Left
    // alone they could lead the player away from the landing as soon as they arrive.
    SetRepeatWalk(false);
    pointerButtonDown = PointerButton::None;
    ClrPlrPath(myPlayerIndex);
    StartStand(myPlayerIndex, Direction::South);
}

void OpenBloodVault(const DungeonObject &pedestal)
{
    ChangeMapRectAndRefresh(pedestal.mapRange());
    // Also reached when the level is restored. Cells where objects stand already are skipped, so
    // doing it again does not double them.
    LoadSetPieceObjects(BloodClosedFile, SetPieceRect().origin());
}

void RestorePedestal(DungeonObject &pedestal)
{
    if (pedestal.stonesPlaced() == AllStones) {
        OpenBloodVault(pedestal);
        return;
    }
    // Two stones rebuild wings 0 and 1, none rebuilds nothing. The third stone opens the vault and
    // is handled above.
    for (int wing = 0; wing < pedestal.stonesPlaced(); wing++)
        RebuildMapRect(BloodVaultWing(wing));
}

void RestoreQuestBook(DungeonObject &book)
{
    if (!IsRead(book))
        return;
    RebuildMapRect(book.mapRange());
    if (book.kind == ObjectKind::BookOfTheBlind)
        FillTransRect(book.mapRange(), QuestTransRegion);
}

} // namespace

// The margin widens the range to the right and downwards only; the corner stays where it is.
Rect SetPieceRange(int margin)
{
    return {setPieceX, setPieceY, setPieceWidth + margin, setPieceHeight + margin};
}

Rect BloodVaultWing(int wing)
{
    // Wing 0 covers the columns 0 to 2 of the set piece, and any other number the columns from 6
    // to its width, both over the rows 3 to 7.
    const Point corner = SetPieceRect().origin();
    return wing == 0 ? Rect::Spanning(corner + Point{0, 3}, corner + Point{2, 7})
                     : Rect::Spanning(corner + Point{6, 3}, corner + Point{setPieceWidth, 7});
}

// Stores the speech for the local player's class in the quest and returns it. A quest without a
// book keeps the speech it has.
SpeechId ChooseQuestBookSpeech(QuestId quest)
{
    for (const QuestBook &book : QuestBooks) {
        if (book.quest == quest)
            questStates[quest].speech = book.speech[MyPlayer().heroClass];
    }
    return questStates[quest].speech;
}

bool IsGroupUsedUp(const DungeonObject &member)
{
    const std::span<const int32_t> active = ActiveObjects();
    return std::none_of(active.begin(), active.end(), [&](int index) {
        const DungeonObject &other = objects[index];
        // The three crucified kinds count as one sort. For any other member only skull levers are
        // looked at, whatever the kind of the member itself.
        const bool sameSort = member.isCrucified() ? other.isCrucified() : other.kind == ObjectKind::SkullLever;
        return sameSort && other.group() == member.group() && other.isSelectable();
    });
}

void PullLever(const Operation &use)
{
    DungeonObject &lever = use.object;
    if (!lever.isSelectable())
        return;
    PlayObjectSound(Sfx::Lever, lever);
    // Must come before the test below, which asks whether a selectable lever is left in the group.
    // Otherwise the last lever pulled would find itself.
    lever.selectable = ObjectSelection::None;
    lever.animFrame++;
    if (IsLeverEffective(lever))
        ChangeMapRectAndRefresh(lever.mapRange());
    use.announce();
}

void ReadQuestBook(const Operation &use)
{
    DungeonObject &book = use.object;
    if (!book.isSelectable() || speechActive)
        return;
    if (!IsRead(book)) {
        // Without room the book stays unread and silent, so the player can clear the floor and try
        // again.
        if (!HasRoomForBookItems(book))
            return;
        ApplyFirstReading(book);
        book.animFrame = book.readFrame();
    }
    // The book stays selectable. Reading it again repeats the speech but not the effects of the
    // first reading.
    StartSpeechText(static_cast<SpeechId>(book.questSpeech()));
    use.announce();
}

void ReadAncientTome(const Operation &use)
{
    DungeonObject &tome = use.object;
    const bool atAltar = IsOnSetLevel(SetLevel::UnholyAltar);
    // The warp happens inside this condition, and only for a tome that is still unread. If it
    // finds no marked circle, the tome keeps its use.
    if (!tome.isSelectable() || (atAltar && !WarpReaderIntoWing(use.player)))
        return;
    // Has to precede the restoring below, which opens the range of a tome only if it is no longer
    // selectable.
    tome.selectable = ObjectSelection::None;
    tome.animFrame++;
    if (atAltar)
        RestoreAllObjectStates(); // This opens its wing.
    else if (IsOnSetLevel(SetLevel::BoneChamber))
        TeachGuardian(tome);
}

void ReadMythicalBook(const Operation &use)
{
    DungeonObject &book = use.object;
    if (!book.isSelectable() || speechActive)
        return;
    if (!IsRead(book)) {
        book.animFrame = book.readFrame();
        RebuildMapRect(book.mapRange());
    }
    if (questStates[QuestId::ChamberOfBone].state == QuestStateWaiting)
        StartQuest(QuestId::ChamberOfBone);
    // Chosen anew for the local player's class instead of taken from the book.
    StartSpeechText(ChooseQuestBookSpeech(QuestId::ChamberOfBone));
}

void ReadLoreBook(const Operation &use)
{
    DungeonObject &book = use.object;
    // When the announcement reaches the other players' machines it ends here, so only the reader
    // hears the speech.
    if (!book.isSelectable() || speechActive || !use.isLocal())
        return;
    book.animFrame = book.loreOpenFrame();
    PlayObjectSound(Sfx::InvScroll, book);
    StartSpeechText(static_cast<SpeechId>(book.loreSpeech()));
    use.announce();
}

void UsePedestalOfBlood(const Operation &use)
{
    DungeonObject &pedestal = use.object;
    // A reference, so the count raised below is kept in the object itself.
    int32_t &stones = pedestal.stonesPlaced();
    if (stones == AllStones || use.player == NoOperator)
        return;

    const int stone = FindInventoryItem(use.player, ItemBase::BloodStone);
    // The third stone also needs floor for the reward. Without it the stone stays in the inventory
    // and the count at 2.
    if (stone >= 0 && (stones + 1 < AllStones || HasRoomForDrop(SetPieceCell(BloodReward)))) {
        RemoveInventoryItem(use.player, stone);
        stones++;
        pedestal.animFrame++;
    }

    if (stones == AllStones) {
        PlayObjectSound(Sfx::BloodStar, pedestal);
        OpenBloodVault(pedestal);
        PlaceUniqueItemAt(UniqueItemId::ZuzezidsValor, SetPieceCell(BloodReward));
        pedestal.selectable = ObjectSelection::None;
    } else if (stones > 0) {
        // The first stone opens wing 0, the second wing 1. Using the pedestal without a stone in
        // hand also comes here once one is placed, and repeats the change for the latest wing.
        PlayObjectSound(Sfx::Puddle, pedestal);
        ChangeMapRectAndRefresh(BloodVaultWing(stones - 1));
    }
}

void UpdateMagicCircle(DungeonObject &circle)
{
    const bool occupied = MyPlayer().cell() == circle.cell();
    // MagicCircle1 shows frame 1 or 2 and MagicCircle2 frame 3 or 4, the higher one while the
    // player stands on it.
    circle.animFrame = (circle.kind == ObjectKind::MagicCircle1 ? 1 : 3) + occupied;
    // Cleared on each tick, so a mark lasts only as long as the player stays on the circle.
    circle.circleWarp() = CircleIdle;
    if (!occupied)
        return;
    for (size_t wing = 0; wing < AltarWings.size(); wing++) {
        if (circle.cell() == AltarWings[wing].circle)
            circle.circleWarp() = static_cast<int>(wing) + 1;
    }
    if (circle.cell() == AltarArrival && circle.circleCharge() == FullCircleCharge)
        WarpToArchbishop(circle);
}

void RestoreObjectState(int object)
{
    DungeonObject &restored = objects[object];
    restored.sprite = ObjectSprite(restored.kind);

    using enum ObjectKind;
    switch (restored.kind) {
    case Lever:
    case SkullLever:
    case AncientTome:
        // On the final level a pulled lever changes nothing here until the rest of its group is
        // pulled as well, as during play.
        if (!restored.isSelectable() && IsLeverEffective(restored))
            ChangeMapRectAndRefresh(restored.mapRange());
        break;
    case Crucified1:
    case Crucified2:
    case Crucified3:
        // These count by their group on all levels, so the range opens only when none of them can
        // be selected any more.
        if (IsGroupUsedUp(restored))
            ChangeMapRectAndRefresh(restored.mapRange());
        break;
    case MythicalBook:
    case BookOfTheBlind:
    case SteelTome:
        RestoreQuestBook(restored);
        break;
    case Pedestal:
        RestorePedestal(restored);
        break;
    default:
        if (restored.isDoor)
            RestoreDoor(restored);
        break;
    }
}

// Reading a tome at the altar calls this in the middle of play, so restoring an object must do no
// harm if its change is already on the map.
void RestoreAllObjectStates()
{
    for (const int object : ActiveObjects())
        RestoreObjectState(object);
}

} // namespace vrk
