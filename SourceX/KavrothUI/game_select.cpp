// Creating or joining a game: the action, difficulty, address and password screens.

#include "KavrothUI/game_select.h"

#include "KavrothUI/bitmap_text.h"
#include "KavrothUI/dialogs.h"
#include "KavrothUI/screen.h"
#include "base/text.h"
#include "port/front_end.h"
#include "port/settings.h"
#include "port/transport.h"

namespace vrk {

// Written by the connection screen and read here by IsLoopback, which decides which screens are
// shown.
int gameSelectProvider = LoopbackProvider;

namespace {

using enum UiFlag;

// The values double as list values, as the last index of the action list and as indexes into
// ActionDescriptions, so the orders must agree.
enum GameAction { CreateGame, JoinGame };

constexpr const char *ActionDescriptions[] = {
    "Create a new game with a difficulty setting of your choice.",
    "Enter an IP and join a game already in progress at that address.",
};

// The index is the difficulty that goes into GameSettings. Names, descriptions and the list in
// difficultyScreen have to keep the same order.
constexpr const char *DifficultyNames[] = {"Normal", "Nightmare", "Hell"};
constexpr const char *DifficultyDescriptions[] = {
    "Normal Difficulty\nThis is where a starting character should begin the quest to defeat Kavroth.",
    "Nightmare Difficulty\nThe denizens of the Labyrinth have been bolstered and will prove to be a greater challenge. "
    "This is recommended for experienced characters only.",
    "Hell Difficulty\nThe most powerful of the underworld's creatures lurk at the gateway into Hell. "
    "Only the most experienced characters should venture in this realm.",
};

constexpr std::string_view PhoneBook = "Phone Book";
constexpr std::string_view LastAddress = "Entry1";

// This and the next pointer refer to the caller's variables and are valid while UiRunGameSelection
// runs.
GameSettings *gameSelectInfo;
int *gameSelectPlayerOut;
// Remembers which way led to the password screen, which serves both creating and joining.
int gameSelectAction;
int gameDifficultyChoice;
bool gameSelectChosen;

// The screens below point straight at these buffers, so changing a text here shows on screen
// without rebuilding any element. Sizes include the terminator: a password has at most 15
// characters.
char gameAddress[129];
char gamePassword[16];
char gameDescription[256];
char gameDifficultyTitle[32];

std::vector<UiElement> TwoColumns(const char *title, UiElement leftHeading, UiElement rightHeading, UiElement input)
{
    return {
        UiBackdropElement(),
        UiLogoElement(),
        UiTitleElement(title),
        std::move(leftHeading),
        {{35, 256, DescriptionWidth, 192}, {}, UiKindBitmapText{gameDescription}},
        std::move(rightHeading),
        std::move(input),
        UiFootButton({299, 427, 140, 35}, "OK", UiActivateSelection, Middle),
        UiFootButton({449, 427, 140, 35}, "CANCEL", UiActivateEscape, Middle),
    };
}

std::vector<UiElement> NetworkScreen(UiElement heading, UiElement input)
{
    return TwoColumns("Join TCP/UDP Games",
                      {{35, 211, DescriptionWidth, 192}, Font24, UiKindBitmapText{"Description:"}}, std::move(heading),
                      std::move(input));
}

std::vector<UiElement> EntryScreen(const char *heading, std::span<char> field)
{
    return NetworkScreen(UiHeadingElement({305, 211, 285, 33}, heading),
                         {{305, 314, 285, 33}, {Font24, Gold}, UiKindEdit{field}});
}

// The screens are globals because the Show functions return before UiRunScreen has used the
// elements, so a local vector would be gone too early.
std::vector<UiElement> actionScreen =
    NetworkScreen(UiHeadingElement({300, 211, 295, 33}, "Select Action"),
                  {{305, 255, 285, 52},
                   {Font24, Gold, Centre},
                   UiKindList{26, {{"Create Game", CreateGame}, {"Enter IP", JoinGame}}}});

std::vector<UiElement> difficultyScreen =
    TwoColumns("Create Game", UiHeadingElement({34, 211, DescriptionWidth, 33}, gameDifficultyTitle),
               UiHeadingElement({299, 211, 295, 35}, "Select Difficulty"),
               {{300, 282, 295, 78},
                {Font24, Gold, Centre},
                UiKindList{26, {{DifficultyNames[0], 0}, {DifficultyNames[1], 1}, {DifficultyNames[2], 2}}}});

std::vector<UiElement> addressScreen = EntryScreen("Enter IP", gameAddress);
std::vector<UiElement> passwordScreen = EntryScreen("Enter Password", gamePassword);

void ShowGameSelect();
void ShowGamePasswordEntry();

bool IsLoopback()
{
    return gameSelectProvider == LoopbackProvider;
}

// Wraps the text to the column and copies it into the buffer that the description element points
// at.
void Describe(const char *text)
{
    CopyText(gameDescription, UiWrapBitmapText(text, DescriptionWidth));
}

bool TryToJoin()
{
    // Saved before the attempt, so an address is remembered even when joining fails.
    // ShowGameSelect reads it back.
    WriteIniValue(PhoneBook, LastAddress, gameAddress);
    if (JoinGameAt(gameAddress, gamePassword, *gameSelectPlayerOut))
        return true;
    // Passing the password screen keeps it visible behind the message, where an empty span would
    // give a black screen.
    UiRunMessageDialog("Unable to establish a connection.", "Duskhollow v game not found or password invalid.", true,
                       passwordScreen);
    return false;
}

bool TryToCreate()
{
    // The settings go to VNetCreateGame, so the chosen difficulty has to be stored first. Values
    // are 0 to 2 and fit the byte.
    gameSelectInfo->difficulty = static_cast<uint8_t>(gameDifficultyChoice);
    if (VNetCreateGame({}, gamePassword, *gameSelectInfo, *gameSelectPlayerOut))
        return true;
    UiRunMessageDialog("Unable to create game.", {}, true, passwordScreen);
    return false;
}

// Success ends the whole run with gameSelectChosen set, while failure opens the password entry for
// another try. The argument is ignored, which lets DifficultyChoiceOnSelect call this directly
// with 0.
void GamePasswordOnSelect(int)
{
    gameSelectChosen = gameSelectAction == JoinGame ? TryToJoin() : TryToCreate();
    if (gameSelectChosen)
        UiEndScreen();
    else
        ShowGamePasswordEntry();
}

void DifficultyChoiceOnFocus(int difficulty)
{
    CopyText(gameDifficultyTitle, DifficultyNames[difficulty]);
    Describe(DifficultyDescriptions[difficulty]);
}

// A loopback game skips the password screen and is created at once.
void DifficultyChoiceOnSelect(int difficulty)
{
    gameDifficultyChoice = difficulty;
    if (IsLoopback())
        GamePasswordOnSelect(0);
    else
        ShowGamePasswordEntry();
}

// With loopback this is the first screen, so there is nothing to go back to and the run ends with
// gameSelectChosen still false.
void DifficultyChoiceOnEscape()
{
    if (IsLoopback())
        UiEndScreen();
    else
        ShowGameSelect();
}

void ShowDifficultyChoice()
{
    gameSelectAction = CreateGame;
    // listMax is the last index, not the count: 3 names give 2.
    UiShowScreen({.elements = difficultyScreen,
                  .listMax = std::size(DifficultyNames) - 1,
                  .onFocus = DifficultyChoiceOnFocus,
                  .onSelect = DifficultyChoiceOnSelect,
                  .onEscape = DifficultyChoiceOnEscape});
    // Called by hand so that title and description already match the first row before the player
    // moves the focus.
    DifficultyChoiceOnFocus(0);
}

void ShowAddressEntry()
{
    // Set on entry, so that both the attempt and Escape on the password screen follow the joining
    // route.
    gameSelectAction = JoinGame;
    UiShowScreen(
        {.elements = addressScreen, .onSelect = [](int) { ShowGamePasswordEntry(); }, .onEscape = ShowGameSelect});
}

// Returns to the screen that led here, as recorded in gameSelectAction.
void GamePasswordOnEscape()
{
    if (gameSelectAction == JoinGame)
        ShowAddressEntry();
    else
        ShowDifficultyChoice();
}

void ShowGamePasswordEntry()
{
    // Cleared on each showing, so a retry after a failure starts with an empty field.
    CopyText(gamePassword, "");
    UiShowScreen({.elements = passwordScreen, .onSelect = GamePasswordOnSelect, .onEscape = GamePasswordOnEscape});
}

void GameActionOnFocus(int action)
{
    Describe(ActionDescriptions[action]);
}

void GameActionOnSelect(int action)
{
    if (action == JoinGame)
        ShowAddressEntry();
    else
        ShowDifficultyChoice();
}

void ShowGameSelect()
{
    // Loads the address that TryToJoin saved into the buffer behind the address field, so the
    // field can open with it filled in.
    ReadIniValue(PhoneBook, LastAddress, gameAddress);
    UiShowScreen({.elements = actionScreen,
                  .listMax = JoinGame,
                  .onFocus = GameActionOnFocus,
                  .onSelect = GameActionOnSelect,
                  .onEscape = UiEndScreen});
    GameActionOnFocus(CreateGame);
}

} // namespace

// Shows the first screen and then blocks in UiRunScreen, while the callbacks move from screen to
// screen until one calls UiEndScreen. True means that a game was created or joined; false means
// that the player backed out.
bool UiRunGameSelection(GameSettings &settings, int &player)
{
    // The callbacks are plain functions that carry no context, so what they need must be in these
    // globals before the first screen is shown.
    gameSelectInfo = &settings;
    gameSelectPlayerOut = &player;
    gameSelectChosen = false;
    CopyText(gamePassword, "");

    UiLoadBackdrop("ui_art\\selgame.pcx");
    if (IsLoopback())
        ShowDifficultyChoice();
    else
        ShowGameSelect();
    UiRunScreen();
    return gameSelectChosen;
}

} // namespace vrk
