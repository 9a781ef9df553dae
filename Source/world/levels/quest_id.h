// The sixteen quests.
#pragma once

#include <cstdint>

namespace vrk {

// The values index both `questStates` and `questTemplates`, so a new quest goes before `Count`,
// with its table row in the same place. `None` must not be used as an index.
enum class QuestId : int8_t {
    None = -1,
    MagicRock,
    BlackMushroom,
    Ruvizev,
    Vozo,
    Rozivurer,
    Kavroth,
    Butcher,
    ZudersSign,
    HallsOfTheBlind,
    Valor,
    AnvilOfFury,
    Warlord,
    KingVadidi,
    PoisonedWater,
    ChamberOfBone,
    Archbishop,
    Count,
};

constexpr int QuestCount = static_cast<int>(QuestId::Count);

enum class QuestState : uint8_t {
    QuestStateAbsent, // not part of this game
    QuestStateWaiting,
    QuestStateActive,
    QuestStateDone,
};
using enum QuestState;

} // namespace vrk
