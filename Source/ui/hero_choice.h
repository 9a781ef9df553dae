// The hero that the player chose in the front end.
#pragma once

#include <string_view>

#include "port/front_end.h"

namespace vrk {

extern char selectedHeroName[HeroNameSize];
// The player chose to continue the hero's saved game.
extern bool loadGameChosen;

// The hero as a transport presents it to other players.
extern char playerName[128];
extern char playerDescription[128];

// Runs the hero dialog for the kind of game that maxPlayers says. False when the player backed out.
bool UiSelectHeroCallback();

// Does nothing unless the new name is well formed and free, and a player and a slot bear the old one.
void UiRenameHeroCallback(std::string_view oldName, std::string_view newName);

void BuildPlayerDescription(const HeroSummary &hero);

} // namespace vrk
