// The objects that give up items. Each does so once, from its own seed, so that every machine makes the same.
#pragma once

#include "world/objects/operation.h"

namespace vrk {

// What a sarcophagus or a barrel holds is one of this many rolls: the highest are a skeleton.
constexpr int ContentRolls = 10;
constexpr int FirstSkeletonRoll = 8;

constexpr int OpenChestFrames = 2;
constexpr int ChestTrapKinds = 3;

void OpenChest(const Operation &use);
void OpenSarcophagus(const Operation &use);
void SearchWeaponRack(const Operation &use);
void SearchArmorStand(const Operation &use);
void ReadThemeBook(const Operation &use);
void SearchBookcase(const Operation &use);
void SearchDecapitatedBody(const Operation &use);

// These hold something that a game has only once, and stay shut while the floor has no room for it.
void SearchSlainHero(const Operation &use);
void OpenQuestChest(const Operation &use);
void SearchMushroomPatch(const Operation &use);
void SearchVileStand(const Operation &use);

} // namespace vrk
