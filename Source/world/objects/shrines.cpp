/*
 * Turns the use of a shrine, goat shrine, cauldron or fountain into its effects. Shrines of all
 * sorts end in `ActivateShrine`, which seeds the random stream from the object and then splits the
 * work: a part that every machine carries out, a part for the user's own machine, and a part for
 * the other players' machines. When a level delta is being applied, only the state of the objects
 * is restored and no player is touched. Fountains take a path of their own, without the shrine
 * table.
 */
#include "world/objects/shrines.h"

#include "engine/random.h"
#include "net/deltas.h"
#include "ui/panel_state.h"
#include "ui/screen_messages.h"
#include "world/items/drops.h"
#include "world/items/item_totals.h"
#include "world/levels/automap_seen.h"
#include "world/objects/containers.h"
#include "world/objects/shrine_effects.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {
namespace {

constexpr int UsedCauldronFrame = 3;

// Says where a shrine may appear. `IsAvailable` looks for the one mode to leave out, so `Any`
// passes in both sorts of game.
enum class GameMode : uint8_t { Any, SinglePlayer, Multiplayer };

// A row of the shrine table, which is indexed by `ShrineKind`: rows and enumerators must stay in
// the same order. A row that gives only a name and a message has no limits.
struct ShrineDef {
    const char *name;
    // Shown to the player who used the shrine; bystanders get messages of their own.
    ScreenMessage message;
    GameMode mode = GameMode::Any;
    // The last level that may have the shrine, itself included.
    int maxLevel = FinalLevel;
};

using Message = ScreenMessage;

// clang-format off
constexpr EnumArray<ShrineKind, ShrineDef> shrineTable = {{{
    {"Mysterious",   Message::SomeAreWeakened},
    {"Hidden",       Message::NewStrengthIsForged},
    {"Gloomy",       Message::ThoseWhoDefend,        GameMode::SinglePlayer},
    {"Weird",        Message::SwordOfJustice,        GameMode::SinglePlayer},
    {"Magical",      Message::SpiritIsVigilant},
    {"Stone",        Message::ManaRefocused},
    {"Religious",    Message::TimeCannotDiminish},
    {"Enchanted",    Message::MagicIsNotWhatItSeems, GameMode::Any, FirstCavesLevel - 1},
    {"Thaumaturgic", Message::OpenedNowClosed,       GameMode::SinglePlayer},
    {"Fascinating",  Message::IntensityCostsWisdom},
    {"Cryptic",      Message::ArcanePowerDestroys},
    {"Magical",      Message::SpiritIsVigilant},
    {"Eldritch",     Message::CrimsonAndAzure},
    {"Eerie",        Message::KnowledgeCostsSelf},
    {"Divine",       Message::DrinkAndBeRefreshed},
    {"Holy",         Message::WhereverYouGo},
    {"Sacred",       Message::EnergyCostsWisdom},
    {"Spiritual",    Message::RichesAbound},
    {"Spooky",       Message::AvariceFails,          GameMode::Multiplayer},
    {"Abandoned",    Message::GuidedByFate},
    {"Creepy",       Message::HeavenlyFaith},
    {"Quiet",        Message::EssenceOfLife},
    {"Secluded",     Message::ViewedFromAbove},
    {"Ornate",       Message::SalvationCostsWisdom},
    {"Glimmering",   Message::MysteriesRevealed},
    {"Tainted",      Message::LastMayBeFirst,        GameMode::Multiplayer},
}}};
// clang-format on

bool IsAvailable(ShrineKind kind)
{
    const GameMode excluded = IsSinglePlayer() ? GameMode::Multiplayer : GameMode::SinglePlayer;
    return shrineTable[kind].mode != excluded && currentLevel <= shrineTable[kind].maxLevel;
}

// Closes opened chests again and gives them new seeds. Chests that are still selectable are
// skipped and take no draw, so the result depends on the seed set by the caller and on the order
// of the active objects.
void RefillChests()
{
    for (const int index : ActiveObjects()) {
        DungeonObject &chest = objects[index];
        if (chest.kind < ObjectKind::SmallChest || chest.kind > ObjectKind::LargeChest || chest.isSelectable())
            continue;
        chest.seed = NextSeed();
        chest.selectable = ObjectSelection::OwnCell;
        // Moves back by the frames that opening added, which keeps the look of the particular
        // chest.
        chest.animFrame -= OpenChestFrames;
    }
}

// Drops two potions: on level 3 a full mana and a full healing one, from level 4 on two full
// rejuvenation potions.
void PourPotions(Point cell)
{
    constexpr int FirstRejuvenationLevel = 4;
    const bool deep = currentLevel >= FirstRejuvenationLevel;
    for (const ItemUseId potion : {ItemUseId::FullMana, ItemUseId::FullHealing})
        CreateItemOfKindAt(cell, ItemKind::Misc, deep ? ItemUseId::FullRejuvenation : potion, {.placedByLevel = true});
}

void RaiseAttribute(int player, Attribute attribute)
{
    ModifyPlrAttribute(player, attribute, 2);
    CheckStats(player);
}

// What every machine does, whoever used the shrine.
void ApplySharedEffect(ShrineKind kind, int player)
{
    if (kind == ShrineKind::Magical || kind == ShrineKind::Magical2)
        CastShrineSpell(player, MissileId::ManaShield);
    else if (kind == ShrineKind::Cryptic)
        CastShrineSpell(player, MissileId::Nova);
    else if (kind == ShrineKind::Holy)
        TeleportAnywhere(player);
}

// Runs only on the user's machine. `Cryptic` is split: its nova comes from `ApplySharedEffect`,
// and only the mana is filled here.
void ApplyOwnEffect(ShrineKind kind, int player, Point cell)
{
    using enum ShrineKind;
    // clang-format off
    switch (kind) {
    case Mysterious:  FavourOneAttribute(player, 5);                   break;
    case Hidden:      ToughenAllButOneItem(player);                    break;
    case Gloomy:      TradeDamageForArmour(player);                    break;
    case Weird:       SharpenWeapons(player);                          break;
    case Stone:       RechargeStaves(player);                          break;
    case Religious:   RepairItems(player);                             break;
    case Enchanted:   RaiseAllSpellsButOne(player);                    break;
    case Fascinating: TeachSpellForMana(player, SpellId::Firebolt);    break;
    case Sacred:      TeachSpellForMana(player, SpellId::ChargedBolt); break;
    case Ornate:      TeachSpellForMana(player, SpellId::HolyBolt);    break;
    case Cryptic:     FillMana(player);                                break;
    case Eldritch:    TurnPotionsToRejuvenation(player);               break;
    case Divine:      PourPotions(cell); FillLifeAndMana(player);      break;
    case Spiritual:   FillPackWithGold(player);                        break;
    case Eerie:       RaiseAttribute(player, Attribute::Magic);        break;
    case Abandoned:   RaiseAttribute(player, Attribute::Dexterity);    break;
    case Creepy:      RaiseAttribute(player, Attribute::Strength);     break;
    case Quiet:       RaiseAttribute(player, Attribute::Vitality);     break;
    case Secluded:    automapSeen.fill(true);                          break;
    case Glimmering:  IdentifyItems(player);                           break;
    // `Magical`, `Magical2`, `Holy` and `Thaumaturgic` have done their work before this point,
    // while `Spooky` and `Tainted` reward only the bystanders. For all of them just the message is
    // left.
    default:                                                           break;
    }
    // clang-format on
    QueueScreenMessage(shrineTable[kind].message);
}

// What the local player gets from a shrine that another player used.
void ApplyBystanderEffect(ShrineKind kind)
{
    // The dead are left out, since filling their life would give hit points to a player who has
    // already died.
    if (kind == ShrineKind::Spooky && !MyPlayer().isDead()) {
        FillLifeAndMana(myPlayerIndex);
        QueueScreenMessage(Message::BenevolentCompanion);
    } else if (kind == ShrineKind::Tainted) {
        // The bystander gains 1 in one attribute and loses 1 in each of the others.
        FavourOneAttribute(myPlayerIndex, 1);
        QueueScreenMessage(Message::GenerosityRewards);
    }
}

void ActivateShrine(const Operation &use, Sfx sound)
{
    DungeonObject &shrine = use.object;
    const auto kind = static_cast<ShrineKind>(shrine.shrineKind());
    PlayObjectSound(sound, shrine);
    // Must come before anything that draws, including the refilling of chests.
    SetSeed(shrine.seed);
    shrine.selectable = ObjectSelection::None;
    // Done ahead of the delta check because chests are part of the level's state and have to be
    // restored with it.
    if (kind == ShrineKind::Thaumaturgic)
        RefillChests();
    // Shows the shrine as already used, on its last frame. Returning here also keeps the use from
    // being announced again.
    if (applyingLevelDelta) {
        shrine.animFlag = ObjectAnimation::Still;
        shrine.animFrame = shrine.animLength;
        return;
    }

    shrine.animFlag = ObjectAnimation::Running;
    shrine.animDelay = 1;
    ApplySharedEffect(kind, use.player);
    if (use.isLocal())
        ApplyOwnEffect(kind, use.player, shrine.cell());
    else
        ApplyBystanderEffect(kind);
    // Runs for the local player whether they used the shrine or stood by, as either may have had
    // items or attributes changed.
    UpdatePlayerFromItems(myPlayerIndex, true);
    fullRedraw = true;
    use.announceWithPlayer();
}

// Moves one point between two different attributes, so their sum stays the same. The second draw
// is repeated until it differs from the first.
void ShiftOneAttribute(int player)
{
    const auto randomAttribute = [] { return static_cast<Attribute>(RandomBelow(ToInt(Attribute::Count))); };
    const Attribute lowered = randomAttribute();
    Attribute raised = lowered;
    while (raised == lowered)
        raised = randomAttribute();
    ModifyPlrAttribute(player, lowered, -1);
    ModifyPlrAttribute(player, raised, 1);
    CheckStats(player);
}

} // namespace

const char *ShrineName(ShrineKind kind)
{
    return shrineTable[kind].name;
}

// Draws from the whole table until a kind fits, which gives each permitted kind the same chance.
// The number of draws varies, so later draws from the same stream depend on the level and the sort
// of game.
ShrineKind RandomShrineKind(bool byChance)
{
    for (;;) {
        const auto kind = static_cast<ShrineKind>(RandomBelow(shrineTable.size()));
        if (IsAvailable(kind) && !(byChance && kind == ShrineKind::Thaumaturgic))
            return kind;
    }
}

void UseShrine(const Operation &use)
{
    if (!use.object.isSelectable())
        return;
    CloseGoldSplit();
    ActivateShrine(use, Sfx::Magic);
}

void UseChanceShrine(const Operation &use)
{
    DungeonObject &shrine = use.object;
    if (!shrine.isSelectable())
        return;
    SetSeed(shrine.seed);
    // Stored in the object because `ActivateShrine` reads the kind from there. It also sets the
    // same seed again, so the effect's draws start from the beginning of the stream.
    shrine.shrineKind() = ToInt(RandomShrineKind(true));
    if (shrine.kind == ObjectKind::GoatShrine) {
        ActivateShrine(use, Sfx::GoatShrine);
        // Has to follow `ActivateShrine`, which sets a delay of 1 or, for a level delta, stops the
        // animation. A goat shrine keeps moving at its usual pace after use.
        shrine.animFlag = ObjectAnimation::Running;
        shrine.animDelay = objectKindTable[shrine.kind].animDelay;
    } else {
        ActivateShrine(use, Sfx::Cauldron);
        shrine.animFlag = ObjectAnimation::Still;
        // Replaces the frame and the running animation that `ActivateShrine` has just set.
        shrine.animFrame = UsedCauldronFrame;
    }
}

void UseFountain(const Operation &use)
{
    DungeonObject &fountain = use.object;
    // These two are never used up: each use restores one point, on the user's machine only, and
    // nothing is announced.
    if (fountain.kind == ObjectKind::BloodFountain || fountain.kind == ObjectKind::PurifyingSpring) {
        if (!use.isLocal())
            return;
        SetSeed(fountain.seed);
        (fountain.kind == ObjectKind::BloodFountain ? RestorePlayerLife : RestorePlayerMana)(use.player, OnePoint);
    } else {
        // The other fountains work once. When `UseUp` returns false there is no effect, sound or
        // announcement.
        if (!UseUp(fountain, 0))
            return;
        // The missile is created on every machine, whereas the attribute shift below is left to
        // the user's own.
        if (fountain.kind == ObjectKind::MurkyPool)
            CastShrineSpell(use.player, MissileId::Infravision);
        else if (use.isLocal())
            ShiftOneAttribute(use.player);
        use.announce();
    }
    PlayObjectSound(Sfx::Fountain, fountain);
    fullRedraw = true;
}

} // namespace vrk
