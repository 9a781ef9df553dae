// The hand-made maps that generators and quests stamp into a level.
#pragma once

#include "world/levels/level_files.h"

#include <array>

namespace vrk {

constexpr const char *ButcherRoomFile = "Levels\\L1Data\\rnd6.DUN";
constexpr const char *KingsTombEntranceFile = "Levels\\L1Data\\SKngDO.DUN";
constexpr const char *BannerOpenFile = "Levels\\L1Data\\Banner1.DUN";
constexpr const char *BannerClosedFile = "Levels\\L1Data\\Banner2.DUN";
constexpr const char *BlindOpenFile = "Levels\\L2Data\\Blind1.DUN";
constexpr const char *BlindClosedFile = "Levels\\L2Data\\Blind2.DUN";
constexpr const char *BloodOpenFile = "Levels\\L2Data\\Blood1.DUN";
constexpr const char *BloodClosedFile = "Levels\\L2Data\\Blood2.DUN";
constexpr const char *BoneStairsClosedFile = "Levels\\L2Data\\Bonestr1.DUN";
constexpr const char *BoneStairsOpenFile = "Levels\\L2Data\\Bonestr2.DUN";
constexpr const char *AnvilFile = "Levels\\L3Data\\Anvil.DUN";
constexpr const char *WarlordOpenFile = "Levels\\L4Data\\Warlord.DUN";
constexpr const char *WarlordClosedFile = "Levels\\L4Data\\Warlord2.DUN";
constexpr const char *ArchbishopRoomFile = "Levels\\L4Data\\Vile1.DUN";

// The quarters of the final level, in the order of `finalLevelPiecePositions`.
constexpr std::array<const char *, 4> FinalQuarterClosedFiles = {
    "Levels\\L4Data\\kavr1.DUN", "Levels\\L4Data\\kavr2a.DUN", "Levels\\L4Data\\kavr3a.DUN",
    "Levels\\L4Data\\kavr4a.DUN"};
constexpr std::array<const char *, 4> FinalQuarterOpenFiles = {
    "Levels\\L4Data\\kavr1.DUN", "Levels\\L4Data\\kavr2b.DUN", "Levels\\L4Data\\kavr3b.DUN",
    "Levels\\L4Data\\kavr4b.DUN"};

// Reads a .DUN file up to `lastLayer`, to be laid with its top corner on plan position `corner`. A file that is short,
// names a megatile that the loaded tile set lacks or does not fit the plan there is a fatal data-file error.
DunFile LoadDunFile(const char *name, DunLayer lastLayer, Point corner = {0, 0});

// Copies the megatile layer into a plan. An empty entry becomes `filler`, or keeps the plan's megatile when that is 0.
void StampMegaTiles(const DunFile &dun, Point corner, Plan &plan, int filler);

} // namespace vrk
