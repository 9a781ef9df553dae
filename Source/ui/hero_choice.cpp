/*
 * Handles the choice of a hero, the hero's renaming and the text that describes the hero to
 * others. The dialog's result goes into selectedHeroName and loadGameChosen, then the hero is read
 * into player 0 and described from there. A rename keeps the slot list, the player record, the
 * selected name and the description in step before the hero is written back.
 */
#include "ui/hero_choice.h"

#include <algorithm>

#include "base/text.h"
#include "port/transport.h"
#include "saves/hero_slots.h"
#include "saves/saved_game.h"
#include "world/levels/level.h"
#include "world/players/player.h"

namespace vrk {

char selectedHeroName[HeroNameSize];
bool loadGameChosen;
char playerName[128];
char playerDescription[128];

namespace {

constexpr HeroStore SavedHeroes{ListSavedHeroes, GetClassBaseStats, CreateHero, DeleteHero};

bool IsAllowedInName(char character)
{
    constexpr std::string_view Reserved = ",<>%&\\\"?*#/: ";
    // Where char is signed, codes from 0x80 up are negative and would fail the comparison with
    // 0xC0. The space passes this range but is refused by the reserved list.
    const auto code = static_cast<uint8_t>(character);
    const bool isLetterOrSign = (code >= ' ' && code <= '~') || code >= 0xC0;
    return isLetterOrSign && Reserved.find(character) == std::string_view::npos;
}

bool IsWellFormedName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), IsAllowedInName);
}

// Empty when no slot bears the name.
std::span<char> FindSlotName(std::string_view name)
{
    // Taken by reference, so the returned span is the slot's own storage and a rename can write
    // into it.
    for (auto &slotName : heroSlotNames) {
        if (EqualsIgnoreCase(slotName, name))
            return slotName;
    }
    return {};
}

Player *FindPlayer(std::string_view name)
{
    for (Player &player : players) {
        if (EqualsIgnoreCase(player.name, name))
            return &player;
    }
    return nullptr;
}

void DescribeFirstPlayer()
{
    BuildPlayerDescription(SummariseHero(0, savedGameExists));
}

} // namespace

bool UiSelectHeroCallback()
{
    HeroSummary hero;
    const HeroDialogResult result = RunHeroSelectDialog(SavedHeroes, !IsSinglePlayer(), hero);
    // The name and the load flag are set even when the player backs out.
    CopyText(selectedHeroName, hero.name);
    loadGameChosen = result == HeroDialogResult::LoadGame;
    if (result == HeroDialogResult::Back) {
        lastErrorCode = NetError::Cancelled;
        return false;
    }
    myPlayerIndex = 0;
    ReadLocalHero(hero.slot); // The list has left its last hero in the record.
    DescribeFirstPlayer();
    return true;
}

void UiRenameHeroCallback(std::string_view oldName, std::string_view newName)
{
    const std::span<char> slotName = FindSlotName(oldName);
    Player *player = FindPlayer(oldName);
    // Everything is checked before the first write, so a refused rename changes nothing. Names are
    // compared without regard to case, so "Anna" cannot become "ANNA": her own slot already counts
    // as taken.
    if (!IsWellFormedName(newName) || !FindSlotName(newName).empty() || slotName.empty() || player == nullptr)
        return;

    // Has to precede DescribeFirstPlayer, which takes playerName from selectedHeroName.
    if (EqualsIgnoreCase(selectedHeroName, oldName))
        CopyText(selectedHeroName, newName);
    CopyText(slotName, newName);
    CopyText(player->name, newName);
    DescribeFirstPlayer();
    WriteLocalHero();
}

void BuildPlayerDescription(const HeroSummary &hero)
{
    CopyText(playerName, selectedHeroName);
    FormatText(playerDescription, "KRTL %d %d %d %d %d %d %d %d %d", hero.level, hero.heroClass, hero.rank,
               hero.stats.strength, hero.stats.magic, hero.stats.dexterity, hero.stats.vitality, hero.gold, 0);
}

} // namespace vrk
