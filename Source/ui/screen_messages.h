// The short notices shown one at a time in a box in the middle of the view.
#pragma once

#include <cstdint>

namespace vrk {

enum class ScreenMessage : uint8_t {
    None = 0,
    NoAutomapInTown = 1,
    NoMultiplayerInDemo = 2,
    SoundCreationFailed = 3,
    NotInShareware = 4,
    NoSpaceToSave = 5,
    NoPauseInTown = 6,
    CopyToHardDisk = 7,
    SyncProblem = 8,
    NoPauseInMultiplayer = 9,
    Loading = 10,
    Saving = 11,
    SomeAreWeakened = 12,
    NewStrengthIsForged = 13,
    ThoseWhoDefend = 14,
    SwordOfJustice = 15,
    SpiritIsVigilant = 16,
    ManaRefocused = 17,
    TimeCannotDiminish = 18,
    MagicIsNotWhatItSeems = 19,
    OpenedNowClosed = 20,
    IntensityCostsWisdom = 21,
    ArcanePowerDestroys = 22,
    CannotBeHeld = 23,
    CrimsonAndAzure = 24,
    KnowledgeCostsSelf = 25,
    DrinkAndBeRefreshed = 26,
    WhereverYouGo = 27,
    EnergyCostsWisdom = 28,
    RichesAbound = 29,
    AvariceFails = 30,
    BenevolentCompanion = 31,
    GuidedByFate = 32,
    HeavenlyFaith = 33,
    EssenceOfLife = 34,
    ViewedFromAbove = 35,
    SalvationCostsWisdom = 36,
    MysteriesRevealed = 37,
    LastMayBeFirst = 38,
    GenerosityRewards = 39,
    RequiresLevel8 = 40,
    RequiresLevel13 = 41,
    RequiresLevel17 = 42,
    ArcaneKnowledgeGained = 43,
    Count
};

extern ScreenMessage shownScreenMessage;

// Does nothing if the message is waiting already.
void QueueScreenMessage(ScreenMessage message);

// Cuts the shown message's time short, so that the next frame moves on. False if there was none.
bool DismissScreenMessage();

void ClearScreenMessages();

// Also moves on to the next message when this one's time is up.
void DrawScreenMessage();

} // namespace vrk
