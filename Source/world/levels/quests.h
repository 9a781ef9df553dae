// The state of the quests, and what they do to the levels.
#pragma once

#include "base/enum_array.h"
#include "base/point.h"
#include "world/levels/level.h"
#include "world/levels/quest_id.h"
#include "world/sounds/speech_id.h"

#include <cstdint>

namespace vrk {

struct Quest {
    uint8_t level; // 255 when it takes place on no level
    QuestId type;
    QuestState state;
    LevelType setLevelType;
    int32_t x; // the entrance of its set level; 0 until a generator records it
    int32_t y;
    SetLevel setLevel;
    QuestId index;
    SpeechId speech; // its text in the quest log; stored as one byte
    uint8_t var1;    // progress; see the stages below
    uint8_t var2;
    bool logged;

    Point entrance() const { return {x, y}; }

    void setEntrance(Point cell)
    {
        x = cell.x;
        y = cell.y;
    }
};

// The progress that the town's errands keep in either variable.
namespace ErrandStage {
enum : uint8_t { Untold, Told, Rewarded };
}

// `var1` of Zuder's Sign.
namespace SignStage {
enum : uint8_t { Untouched = 1, ChestReachable, Fighting };
}

// `var1` of the Black Mushroom.
namespace MushroomStage {
enum : uint8_t {
    Untouched,
    TomePlaced,
    TomeGiven,
    PatchSearched,
    MushroomTaken,
    MushroomGiven,
    BrainDropped,
    BrainGiven
};
}

// `var1` of the Warlord of Blood.
namespace WarlordStage {
enum : uint8_t { Untouched, BookRead, Challenged };
}

// `var1` of Archbishop Rodivur.
namespace ArchbishopStage {
enum : uint8_t { Untouched, StaffFound, StaffGiven, PortalOpened, AltarReached, SceneStarted, ChamberOpened, Slain };
}

// `var2` of Archbishop Rodivur: where the red portal stands, or is to appear on the next tick.
namespace RedPortalStage {
enum : uint8_t { None, OpenInDungeon, DueInDungeon, OpenAtAltar, DueAtAltar };
}

constexpr Point AltarArrival{35, 36}; // on the archbishop's set level; a magic circle lies there
constexpr Point AltarExit{35, 32};

// The parts of its plan that open as the quest goes on.
constexpr Rect AltarAntechamber = Rect::Spanning({1, 11}, {20, 18});
constexpr Rect RodivursChamber = Rect::Spanning({1, 18}, {20, 24});

constexpr const char *FoulWaterPalette = "Levels\\L3Data\\L3pfoul.pal";
constexpr const char *CleanWaterPalette = "Levels\\L3Data\\L3pwater.pal";

struct QuestTemplate {
    uint8_t level;
    int8_t multiplayerLevel; // -1 none
    LevelType setLevelType;
    SetLevel setLevel;
    bool inMultiplayer;
    SpeechId speech;
    const char *name;
};

extern const EnumArray<QuestId, QuestTemplate> questTemplates;
extern EnumArray<QuestId, Quest> questStates;

// Fills the quests for a new game; a single-player game leaves five of them out, chosen by its seeds.
void InitQuests();

// Whether the quest takes part in the level being built or played. Never on a set level.
bool IsQuestOnLevel(QuestId quest);

// Marks a quest as under way and puts it in the quest log.
void StartQuest(QuestId quest);

// Stamps the closed or the hidden version of the level's quest piece at a plan position, or records its entrance.
void PlaceQuestSetPiece(Point corner);

// The quest step of a game tick: red portals, the cleansing of the water, and stepping onto a quest entrance.
void CheckQuests();

// Single player, after a level load: applies what the stored level cannot hold.
void ResyncQuestEffects();

// Multiplayer, after a level load: starts the quests of the levels nearby.
void SyncMultiplayerQuests();

// What the death of a quest monster changes; `send` tells the other players.
void ApplyMonsterKillQuest(int monster, bool send);

} // namespace vrk
