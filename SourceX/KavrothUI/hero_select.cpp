// Choosing, creating and deleting a hero. The sub-screens take turns to the right of one panel of statistics.

#include <algorithm>

#include "KavrothUI/bitmap_text.h"
#include "KavrothUI/dialogs.h"
#include "KavrothUI/screen.h"
#include "base/text.h"
#include "port/front_end.h"

namespace vrk {
namespace {

using enum UiFlag;

// Six rows of 26 pixels exactly fill the picker's list box, which is 156 high, so this, the row
// height and the box must change together.
constexpr int VisibleHeroes = 6;
// The portrait frame after those of the three classes, whose numbers 0 to 2 are themselves used as
// frames.
constexpr int NewHeroPortrait = 3;
constexpr int ScrollArrowFrames = 4;
constexpr UiFlags ListStyle{Font24, Gold, Centre};

// These values do triple duty: the rows of the class list, the heroClass stored in a hero and the
// frame of the portrait. Changing the order changes all three.
enum ClassChoice { Warrior, Rogue, Sorcerer };
enum SaveExistsChoice { LoadGame, NewGame };
enum DeleteChoice { Yes, No };

const HeroStore *heroStore;
bool heroMultiplayer;
std::vector<HeroSummary> heroList;
// The hero that the panel describes, that the name field types into directly, and that goes back
// to the caller in the end.
HeroSummary selectedHero;
HeroDialogResult heroDialogResult;
bool heroDeleteAllowed; // the focus is on a hero
// Tells RunHeroSelectDialog why the screen ended: to ask about a deletion, not because the player
// is done.
bool heroDeleteRequested;
// The first visible row. HeroPickerOnFocus updates it, and the pump's page keys read it through
// the pointer given to UiShowScreen.
int heroScrollTop;

// Level, strength, magic, dexterity, vitality.
char statTexts[5][6];

// The scroll bar element holds the addresses of these three, so RunHeroSelectDialog can fill them
// in after the element has been built.
UiPicture scrollBackground;
UiPicture scrollThumb;
UiPicture scrollArrows;

UiElement StatLabel(int y, const char *text)
{
    // The labels end at x = 39 + 110 = 149, which leaves ten pixels before the values start at
    // 159.
    return {{39, y, 110, 21}, Right, UiKindBitmapText{text}};
}

UiElement StatValue(int y, const char *text)
{
    return {{159, y, 40, 21}, Centre, UiKindBitmapText{text}};
}

UiElement Heading(const char *text)
{
    return UiHeadingElement({264, 211, 320, 33}, text);
}

// clang-format off
UiElement heroPanel[] = {
    UiBackdropElement(),
    UiLogoElement(),
    UiTitleElement(""),
    {{30, 211, 180, 76}, {}, UiKindPicture{&uiHeroPortraits}},
    StatLabel(323, "Level:"),     StatValue(323, statTexts[0]),
    StatLabel(358, "Strength:"),  StatValue(358, statTexts[1]),
    StatLabel(380, "Magic:"),     StatValue(380, statTexts[2]),
    StatLabel(401, "Dexterity:"), StatValue(401, statTexts[3]),
    StatLabel(422, "Vitality:"),  StatValue(422, statTexts[4]),
};
// clang-format on
UiKindBitmapText &panelTitle = heroPanel[2].as<UiKindBitmapText>();
// Bound by position, like the other references into these arrays: an element inserted ahead of it
// would make it refer to the wrong one, and as<> would then ask for the wrong kind.
UiKindPicture &portrait = heroPanel[3].as<UiKindPicture>();

UiElement heroPicker[] = {
    Heading("Select Hero"),
    {{265, 256, 320, 156}, ListStyle, UiKindList{26}},
    {{585, 244, 25, 178}, {}, UiKindScrollBar{&scrollBackground, &scrollThumb, &scrollArrows}},
    UiFootButton({239, 429, 120, 35}, "OK", UiActivateSelection),
    UiFootButton({364, 429, 120, 35}, "Delete", UiActivateYesNo),
    UiFootButton({489, 429, 120, 35}, "Cancel", UiActivateEscape),
};
UiKindList &heroRows = heroPicker[1].as<UiKindList>();
UiElement &heroScrollBar = heroPicker[2];
UiElement &deleteButton = heroPicker[4];

UiElement classChoice[] = {
    Heading("Choose Class"),
    {{264, 285, 320, 99}, ListStyle, UiKindList{33, {{"Warrior", Warrior}, {"Rogue", Rogue}, {"Sorcerer", Sorcerer}}}},
    UiFootButton({279, 429, 140, 35}, "OK", UiActivateSelection),
    UiFootButton({429, 429, 140, 35}, "Cancel", UiActivateEscape),
};

// The field edits selectedHero.name in place, so whatever resets selectedHero also resets what has
// been typed.
UiElement nameEntry[] = {
    Heading("Enter Name"),
    {{265, 317, 320, 33}, {Font24, Gold}, UiKindEdit{selectedHero.name}},
    UiFootButton({279, 429, 140, 35}, "OK", UiActivateSelection),
    UiFootButton({429, 429, 140, 35}, "Cancel", UiActivateEscape),
};

UiElement saveExists[] = {
    Heading("Save File Exists"),
    {{265, 285, 320, 66}, ListStyle, UiKindList{33, {{"Load Game", LoadGame}, {"New Game", NewGame}}}},
    UiFootButton({279, 427, 140, 35}, "OK", UiActivateSelection, Middle),
    UiFootButton({429, 427, 140, 35}, "Cancel", UiActivateEscape, Middle),
};

// Declared ahead because the screens lead to one another in a circle, forwards on a choice and
// back on escape.
void ShowHeroPicker();
void ShowClassChoice();
void ShowHeroNameEntry(int heroClass);

// The row after the last hero is "New Hero".
int HeroCount()
{
    return static_cast<int>(heroList.size());
}

// Ending the screen makes UiRunScreen return inside RunHeroScreens; the result waits here until
// RunHeroSelectDialog hands it over.
void EndHeroDialog(HeroDialogResult result)
{
    heroDialogResult = result;
    UiEndScreen();
}

// Rewrites the buffers that the panel's elements already point at, so the next frame shows the new
// values without rebuilding the panel. A 16-bit value has at most five digits, "65535", which with
// its terminator just fits the six characters.
void DescribeSelectedHero()
{
    const HeroStats &stats = selectedHero.stats;
    int row = 0;
    for (const uint16_t value : {selectedHero.level, stats.strength, stats.magic, stats.dexterity, stats.vitality})
        FormatText(statTexts[row++], "%d", value);
    portrait.frame = selectedHero.heroClass;
}

void DescribeNobody()
{
    for (auto &text : statTexts)
        CopyText(text, "--");
    portrait.frame = NewHeroPortrait;
}

// Ignores case, so "Anna" and "ANNA" count as the same hero.
bool IsNameTaken(const char *name)
{
    return std::any_of(heroList.begin(), heroList.end(),
                       [name](const HeroSummary &hero) { return EqualsIgnoreCase(hero.name, name); });
}

void HeroNameOnSelect(int)
{
    // Spaces at either end cannot be seen, and would let a name in use through as another.
    CopyText(selectedHero.name, TrimSpaces(selectedHero.name));
    // The store refuses a name in use as well; only here is it known why.
    const bool taken = IsNameTaken(selectedHero.name);
    // A name in use never reaches the store, because the test stops at the first half.
    if (!taken && heroStore->create(selectedHero)) {
        EndHeroDialog(HeroDialogResult::NewGame);
        return;
    }
    UiRunMessageDialog("Unable to create character.", taken ? "There is already a hero of that name." : "", true,
                       heroPanel);
    // UiActivateSelection has already closed the text field, so the screen must be shown anew for
    // typing to work again. This drops the rejected name but keeps the class, which is passed by
    // value before selectedHero is rebuilt.
    ShowHeroNameEntry(selectedHero.heroClass);
}

// Starts a fresh level 1 hero of the class. Every other field returns to its default, including a
// name left over from the hero last looked at in the picker.
void ClassChoiceOnFocus(int heroClass)
{
    selectedHero = {.level = 1, .heroClass = static_cast<uint8_t>(heroClass)};
    selectedHero.stats = heroStore->baseStats(selectedHero.heroClass);
    DescribeSelectedHero();
}

// Serves as the class list's onSelect, where the row value is the class, and as the way back after
// a failed creation. The hero is reset before the screen goes up, so the field opens on the fresh
// name.
void ShowHeroNameEntry(int heroClass)
{
    ClassChoiceOnFocus(heroClass);
    UiShowScreen(
        {.elements = nameEntry, .behind = heroPanel, .onSelect = HeroNameOnSelect, .onEscape = ShowClassChoice});
}

void HeroPickerOnEscape()
{
    EndHeroDialog(HeroDialogResult::Back);
}

// Without heroes the class choice was the first screen, so backing out leaves the dialog instead
// of showing a picker with nobody in it.
void ClassChoiceOnEscape()
{
    if (heroList.empty())
        HeroPickerOnEscape();
    else
        ShowHeroPicker();
}

void ShowClassChoice()
{
    panelTitle.text = heroMultiplayer ? "New Multi Player Hero" : "New Single Player Hero";
    UiShowScreen({.elements = classChoice,
                  .behind = heroPanel,
                  .listMax = Sorcerer,
                  .onFocus = ClassChoiceOnFocus,
                  .onSelect = ShowHeroNameEntry,
                  .onEscape = ClassChoiceOnEscape});
    // UiShowScreen does not call onFocus for the row it starts on, so the panel has to be filled
    // by hand.
    ClassChoiceOnFocus(Warrior);
}

// Its mere presence makes a click move the focus, so that a slip of the hand does not start a new game.
void UiKeepFocus(int) {}

void SaveExistsOnSelect(int choice)
{
    EndHeroDialog(choice == LoadGame ? HeroDialogResult::LoadGame : HeroDialogResult::NewGame);
}

// Neither row touches selectedHero, so the hero chosen in the picker is still the one returned.
// Backing out shows the picker afresh, with the focus on its first row.
void ShowSaveExists()
{
    UiShowScreen({.elements = saveExists,
                  .behind = heroPanel,
                  .listMax = NewGame,
                  .focusWraps = true,
                  .onFocus = UiKeepFocus,
                  .onSelect = SaveExistsOnSelect,
                  .onEscape = ShowHeroPicker});
}

void HeroPickerOnFocus(int index)
{
    // Scrolls no further than needed to keep the focus visible. From top 0, focus 7 clamps to 2..7
    // and gives 2, so rows 2 to 7 show; going back to focus 1 then clamps 2 to -4..1 and gives 1.
    heroScrollTop = std::clamp(heroScrollTop, index - VisibleHeroes + 1, index);
    heroRows.rows.clear();
    // Only the visible rows are built, but each carries its index in the whole list as its value,
    // which is what the focus counts in. The <= lets in the "New Hero" row at index HeroCount().
    for (int row = heroScrollTop; row <= HeroCount() && row < heroScrollTop + VisibleHeroes; row++)
        heroRows.rows.push_back({row < HeroCount() ? heroList[row].name : "New Hero", row});

    heroDeleteAllowed = index < HeroCount();
    deleteButton.flags.set(Gold, heroDeleteAllowed);
    deleteButton.flags.set(Disabled, !heroDeleteAllowed);
    if (heroDeleteAllowed) {
        selectedHero = heroList[index];
        DescribeSelectedHero();
    } else {
        DescribeNobody();
    }
}

// Relies on HeroPickerOnFocus having copied the focused hero into selectedHero; only the row past
// the last hero has none.
void HeroPickerOnSelect(int index)
{
    if (index == HeroCount())
        ShowClassChoice();
    else if (selectedHero.hasSavedGame)
        ShowSaveExists();
    else
        EndHeroDialog(HeroDialogResult::NewGame);
}

// Only notes the request and ends the screen; the question is asked by RunHeroSelectDialog once
// the pump has returned. On "New Hero" it returns false, and the screen stays up without a sound.
bool HeroPickerOnDelete()
{
    heroDeleteRequested = heroDeleteAllowed;
    if (heroDeleteRequested)
        UiEndScreen();
    return heroDeleteRequested;
}

void ShowHeroPicker()
{
    panelTitle.text = heroMultiplayer ? "Multi Player Characters" : "Single Player Characters";
    heroScrollTop = 0;
    // "New Hero" takes a row too: five heroes make six rows and still fit, while six heroes make
    // seven and need the bar.
    heroScrollBar.flags.set(Hidden, HeroCount() < VisibleHeroes);
    UiShowScreen({.elements = heroPicker,
                  .behind = heroPanel,
                  .listMax = HeroCount(),
                  .scrollPosition = &heroScrollTop,
                  .listViewport = VisibleHeroes,
                  .onFocus = HeroPickerOnFocus,
                  .onSelect = HeroPickerOnSelect,
                  .onEscape = HeroPickerOnEscape,
                  .onDelete = HeroPickerOnDelete});
    // Fills the rows and the panel for the starting focus, which UiShowScreen leaves to the
    // caller. Until then the rows are those of an earlier showing, or none.
    HeroPickerOnFocus(0);
}

// The hero reported last comes first.
void HeroPickerAddEntry(const HeroSummary &hero)
{
    heroList.insert(heroList.begin(), hero);
}

void RunHeroScreens()
{
    // Loaded on each round, since UiRunScreen closes the backdrop when it returns and the
    // confirmation puts up one of its own.
    UiLoadBackdrop("ui_art\\selhero.pcx");
    // Cleared before the screens run, or the loop in RunHeroSelectDialog would ask again after the
    // player had finished.
    heroDeleteRequested = false;
    heroList.clear();
    heroStore->list(HeroPickerAddEntry);
    if (heroList.empty())
        ShowClassChoice();
    else
        ShowHeroPicker();
    UiRunScreen();
}

// Nothing reports the answer back: the caller reads the heroes from the store again whether or not
// one was removed.
void DeleteConfirmOnSelect(int choice)
{
    if (choice == Yes)
        heroStore->remove(selectedHero);
    UiEndScreen();
}

void RunDeleteConfirmation()
{
    constexpr Rect QuestionBox{120, 236, 280, 168};
    // The element keeps only a pointer to this text, so the string must live until UiRunScreen
    // below has returned.
    const std::string question = UiWrapBitmapText(
        Format("Are you sure you want to delete the character \"%s\"?", selectedHero.name), QuestionBox.width, Font24);
    UiElement elements[] = {
        UiBackdropElement(),
        UiLogoElement(),
        UiTitleElement(heroMultiplayer ? "Delete Multi Player Hero" : "Delete Single Player Hero"),
        {QuestionBox, Font24, UiKindBitmapText{question.c_str()}},
        {{230, 390, 180, 70}, {Font30, Gold, Centre}, UiKindList{35, {{"Yes", Yes}, {"No", No}}}},
    };
    UiLoadBackdrop("ui_art\\black.pcx");
    UiShowScreen({.elements = elements,
                  .listMax = No,
                  .focusWraps = true,
                  .onSelect = DeleteConfirmOnSelect,
                  .onEscape = UiEndScreen});
    UiRunScreen();
}

} // namespace

HeroDialogResult RunHeroSelectDialog(const HeroStore &store, bool multiplayer, HeroSummary &chosen)
{
    heroStore = &store;
    heroMultiplayer = multiplayer;
    scrollBackground = UiLoadArtFrames("ui_art\\sb_bg.pcx");
    scrollThumb = UiLoadArtFrames("ui_art\\sb_thumb.pcx");
    scrollArrows = UiLoadArtFrames("ui_art\\sb_arrow.pcx", ScrollArrowFrames);

    RunHeroScreens();
    // Each round asks about one hero and then starts over with a new list. It ends when a screen
    // closes for any reason other than a deletion.
    while (heroDeleteRequested) {
        RunDeleteConfirmation();
        RunHeroScreens();
    }

    scrollBackground = scrollThumb = scrollArrows = {};
    // Filled in whatever the result. After Back it is merely the hero last described, so the
    // caller has to look at the result first.
    chosen = selectedHero;
    return heroDialogResult;
}

} // namespace vrk
