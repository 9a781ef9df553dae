// The menus outside the game, as far as the game opens them: dialogs, and the screens that lead into a game.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrk {

struct GameSettings;

// Shows a modal message over black, and returns when it is dismissed. Without a text the caption is the message.
void UiRunErrorDialog(std::string_view caption, std::string_view text, bool isError = true);

constexpr int HeroNameSize = 16;

struct HeroStats {
    uint16_t strength = 0;
    uint16_t magic = 0;
    uint16_t dexterity = 0;
    uint16_t vitality = 0;
};

// What the hero list shows of a saved hero.
struct HeroSummary {
    char name[HeroNameSize] = {};
    uint16_t level = 0;
    uint8_t heroClass = 0; // a HeroClass
    uint8_t rank = 0;
    HeroStats stats;
    int32_t gold = 0;
    bool hasSavedGame = false;
    int8_t slot = -1; // the save file that holds it: copied files may hold heroes of one name
};

using HeroReport = void (*)(const HeroSummary &hero);

// How the hero dialog reaches the saved heroes.
struct HeroStore {
    void (*list)(HeroReport report);
    HeroStats (*baseStats)(uint8_t heroClass);
    bool (*create)(HeroSummary &hero); // takes the name and class, and fills in the rest; refuses a name in use
    void (*remove)(const HeroSummary &hero);
};

enum class HeroDialogResult : uint8_t {
    NewGame = 0,
    LoadGame = 2,
    Back = 4,
};

// Lets the player pick, create and delete heroes. `chosen` receives the hero to play.
HeroDialogResult RunHeroSelectDialog(const HeroStore &store, bool multiplayer, HeroSummary &chosen);

// Offers the connections until `connect` (which creates the transport) accepts one, or the player backs out.
bool UiRunConnectionScreen(bool (*connect)(int provider));

// Creates or joins a game over the connection chosen, through VNetCreateGame or JoinGameAt. Stores the difficulty
// in `settings` and the local player's number in `player`. False when the player backed out.
bool UiRunGameSelection(GameSettings &settings, int &player);

// Shows a bar, calling `advance` once a frame for its percentage, until that reaches 100. False when cancelled.
bool UiRunProgressDialog(const char *text, int (*advance)());

// Callbacks that a transport may be given. None is supported: each reports its name and aborts.
[[noreturn]] void UiArtCallback();
[[noreturn]] void UiAuthCallback();
[[noreturn]] void UiCreateGameCallback();
[[noreturn]] void UiDrawDescCallback();
[[noreturn]] void UiMessageBoxCallback();
[[noreturn]] void UiSoundCallback();
[[noreturn]] void UiGetDataCallback();
[[noreturn]] void UiCategoryCallback();
[[noreturn]] void UiProfileCallback();
[[noreturn]] void UiProfileDraw();

} // namespace vrk
