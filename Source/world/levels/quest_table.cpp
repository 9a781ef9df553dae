#include "world/levels/quests.h"

namespace vrk {

using L = LevelType;
using S = SetLevel;

// clang-format off
// Level, level in multiplayer, type and number of its set level, whether in multiplayer, log text, name.
const EnumArray<QuestId, QuestTemplate> questTemplates = {{{
    { 5, -1, L::None,      S::None,          false, SpeechId::RockQuest,        "The Magic Rock"},
    { 9, -1, L::None,      S::None,          false, SpeechId::MushroomQuest,    "Black Mushroom"},
    { 4, -1, L::None,      S::None,          false, SpeechId::RuvizevPlea,      "Ruvizev The Weak"},
    { 8, -1, L::None,      S::None,          false, SpeechId::VozoGreeting,     "Vozo the Mad"},
    {14, -1, L::None,      S::None,          false, SpeechId::RozivurerPlea,    "Rozivurer"},
    {15, -1, L::None,      S::None,          true,  SpeechId::KavrothQuest,     "Kavroth"},
    { 2,  2, L::None,      S::None,          true,  SpeechId::ButcherQuest,     "The Butcher"},
    { 4, -1, L::None,      S::None,          false, SpeechId::SignQuest,        "Zuder's Sign"},
    { 7, -1, L::None,      S::None,          false, SpeechId::WarriorBlindBook, "Halls of the Blind"},
    { 5, -1, L::None,      S::None,          false, SpeechId::WarriorBloodBook, "Valor"},
    {10, -1, L::None,      S::None,          false, SpeechId::AnvilQuest,       "Anvil of Fury"},
    {13, -1, L::None,      S::None,          false, SpeechId::WarriorSteelTome, "Warlord of Blood"},
    { 3,  3, L::Cathedral, S::KingsTomb,     true,  SpeechId::KingQuest,        "The Curse of King Vadidi"},
    { 2, -1, L::Caves,     S::PoisonedWater, false, SpeechId::WaterQuest,       "Poisoned Water Supply"},
    { 6, -1, L::Catacombs, S::BoneChamber,   false, SpeechId::WarriorBoneBook,  "The Chamber of Bone"},
    {15, 15, L::Cathedral, S::UnholyAltar,   true,  SpeechId::RodivurQuest,     "Archbishop Rodivur"},
}}};
// clang-format on

} // namespace vrk
