// Which quests a game has, and their part in building a level.
#include "world/levels/quests.h"

#include "engine/random.h"
#include "net/deltas.h"
#include "ui/panel_state.h"
#include "world/levels/generators/catacombs.h"
#include "world/levels/generators/hell.h"
#include "world/levels/portals.h"
#include "world/levels/set_pieces.h"
#include "world/players/player.h"
#include "world/town/npc_talk.h"

namespace vrk {

EnumArray<QuestId, Quest> questStates;

namespace {

constexpr int KeepPlan = 0;

Quest QuestFromTemplate(QuestId id)
{
    const QuestTemplate &row = questTemplates[id];
    Quest quest{};
    // The -1 of a quest without a multiplayer level becomes 255, which matches no level. Kavroth
    // is such a case: he takes part in multiplayer, but `IsQuestOnLevel` stays false for him.
    quest.level = IsSinglePlayer() ? row.level : static_cast<uint8_t>(row.multiplayerLevel);
    quest.type = id;
    quest.index = id;
    quest.state = IsSinglePlayer() || row.inMultiplayer ? QuestStateWaiting : QuestStateAbsent;
    quest.setLevelType = row.setLevelType;
    quest.setLevel = row.setLevel;
    quest.speech = row.speech;
    return quest;
}

// Draws an index from 0 to the size less one, so the list must not be empty.
void LeaveOutOneOf(std::initializer_list<QuestId> quests)
{
    questStates[quests.begin()[RandomBelow(static_cast<int>(quests.size()))]].state = QuestStateAbsent;
}

void LeaveOutRandomQuests()
{
    using enum QuestId;
    // The seed is fixed by the game's own level seeds, so the same game leaves out the same quests
    // each time. The draws share one random sequence: reordering the groups or adding one changes
    // the result. Kavroth, the Chamber of Bone and the archbishop are in no group and stay in.
    SetSeed(levelSeeds[ArchbishopLevel]);
    LeaveOutOneOf({KingVadidi, PoisonedWater});
    LeaveOutOneOf({Butcher, ZudersSign, Ruvizev});
    LeaveOutOneOf({HallsOfTheBlind, MagicRock, Valor});
    LeaveOutOneOf({BlackMushroom, Vozo, AnvilOfFury});
    LeaveOutOneOf({Rozivurer, Warlord});
}

void StampQuestPiece(const char *file, Point corner, Plan &plan, int filler)
{
    const DunFile dun = LoadDunFile(file, DunLayer::MegaTiles, corner);
    // Recorded for later steps such as `ResyncSign`, which finds the piece again through this
    // rectangle.
    SetSetPieceRect({corner.x, corner.y, dun.width, dun.height});
    StampMegaTiles(dun, corner, plan, filler);
}

void PlaceSetPieceOf(QuestId id, Point corner)
{
    Quest &quest = questStates[id];
    switch (id) {
    case QuestId::Butcher:
        // Takes its cells from the recorded set piece and not from `corner`, so that rectangle
        // must be set by now.
        SetTransRegion(Rect::Spanning(SetPieceCell({3, 3}), SetPieceCell({10, 10})), TakeTransRegion());
        break;
    case QuestId::ZudersSign:
        // The open version goes into `preMap`, so the plan in play is left alone. The closed
        // versions below go into `megaMap`, the plan that the level is built from.
        StampQuestPiece(BannerOpenFile, corner, preMap, KeepPlan);
        break;
    case QuestId::HallsOfTheBlind:
        StampQuestPiece(BlindOpenFile, corner, preMap, KeepPlan);
        break;
    case QuestId::Valor:
        StampQuestPiece(BloodClosedFile, corner, megaMap, KeepPlan);
        break;
    case QuestId::Warlord:
        StampQuestPiece(WarlordClosedFile, corner, megaMap, HellTile::Floor);
        break;
    case QuestId::KingVadidi:
        // `corner` is a plan position while entrances are compared with the player's cell, so it
        // is converted before the offset is added.
        quest.setEntrance(CellOfMegaTile(corner) + Point{12, 7});
        break;
    case QuestId::ChamberOfBone:
        StampQuestPiece(BoneStairsClosedFile, corner, megaMap, CatacombsTile::Floor);
        quest.setEntrance(CellOfMegaTile(corner) + Point{6, 7});
        break;
    default:
        break;
    }
}

} // namespace

void InitQuests()
{
    for (const QuestId id : EnumValues<QuestId>())
        questStates[id] = QuestFromTemplate(id);
    if (IsSinglePlayer())
        LeaveOutRandomQuests();
    else
        questStates[QuestId::Archbishop].var1 = ArchbishopStage::StaffGiven;
    // The sign's stages begin at 1, so the 0 of a freshly filled quest would match none of them.
    questStates[QuestId::ZudersSign].var1 = SignStage::Untouched;

    // The townsfolk who give these quests are past offering them.
    for (const QuestId id : {QuestId::MagicRock, QuestId::KingVadidi}) {
        if (questStates[id].state == QuestStateAbsent)
            questStates[id].var2 = ErrandStage::Rewarded;
    }

    SyncMushroomQuest();
    questLogOpen = false;
    for (int player = 0; player < MaxPlayers; player++) {
        // Portals known from the deltas are kept. The others are closed, so that one from an
        // earlier game does not turn up in this one.
        if (!HasPortalDelta(player))
            townPortals[player].open = false;
    }
}

bool IsQuestOnLevel(QuestId quest)
{
    return !setLevelActive && questStates[quest].level == currentLevel && questStates[quest].state != QuestStateAbsent
           && (IsSinglePlayer() || questTemplates[quest].inMultiplayer);
}

void StartQuest(QuestId quest)
{
    questStates[quest].state = QuestStateActive;
    questStates[quest].logged = true;
}

void PlaceQuestSetPiece(Point corner)
{
    // Each matching quest gets the same corner, which works because the quests with a piece lie on
    // different levels. Poisoned Water shares level 2 with the Butcher but places nothing here.
    for (const QuestId id : EnumValues<QuestId>()) {
        if (IsQuestOnLevel(id))
            PlaceSetPieceOf(id, corner);
    }
}

} // namespace vrk
