// Handing an operated object to the handler of its kind.
#include "world/objects/operation.h"

#include "engine/random.h"
#include "net/deltas.h"
#include "net/send.h"
#include "world/objects/containers.h"
#include "world/objects/doors.h"
#include "world/objects/quest_objects.h"
#include "world/objects/shrines.h"
#include "world/objects/traps.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

// Read only when a command arrives. A player's act that is carried out directly runs the handler
// whatever its scope.
enum class Scope : uint8_t {
    Shared,    // happens on every machine
    OwnAction, // a command that reports it is ignored
};

// Doors have no entry, since they are recognised by their flag before the table is searched. A
// kind without an entry does nothing when operated.
struct Handler {
    ObjectKind kind;
    void (*operate)(const Operation &);
    Scope scope = Scope::Shared;
};

using Kind = ObjectKind;

// clang-format off
constexpr Handler Handlers[] = {
    {Kind::Lever,              PullLever},
    {Kind::SkullLever,         PullLever},
    {Kind::FlameLever,         PullFlameLever, Scope::OwnAction},
    {Kind::SmallChest,         OpenChest},
    {Kind::MediumChest,        OpenChest},
    {Kind::LargeChest,         OpenChest},
    {Kind::TrappedSmallChest,  OpenChest},
    {Kind::TrappedMediumChest, OpenChest},
    {Kind::TrappedLargeChest,  OpenChest},
    {Kind::SignChest,          OpenQuestChest},
    {Kind::Sarcophagus,        OpenSarcophagus},
    {Kind::SkeletonTome,       ReadThemeBook},
    {Kind::LibraryBook,        ReadThemeBook},
    {Kind::BookcaseLeft,       SearchBookcase},
    {Kind::BookcaseRight,      SearchBookcase},
    {Kind::DecapitatedBody,    SearchDecapitatedBody},
    {Kind::SlainHero,          SearchSlainHero},
    {Kind::ArmourStand,        SearchArmorStand},
    {Kind::WarlordArmourStand, SearchArmorStand},
    {Kind::WeaponRack,         SearchWeaponRack},
    {Kind::WarlordWeaponRack,  SearchWeaponRack},
    {Kind::MushroomPatch,      SearchMushroomPatch},
    {Kind::VileStand,          SearchVileStand, Scope::OwnAction},
    {Kind::AncientTome,        ReadAncientTome, Scope::OwnAction},
    {Kind::MythicalBook,       ReadMythicalBook, Scope::OwnAction},
    {Kind::BookOfTheBlind,     ReadQuestBook},
    {Kind::BookOfBlood,        ReadQuestBook},
    {Kind::SteelTome,          ReadQuestBook},
    {Kind::LoreBook,           ReadLoreBook},
    {Kind::Pedestal,           UsePedestalOfBlood},
    {Kind::ShrineLeft,         UseShrine},
    {Kind::ShrineRight,        UseShrine},
    {Kind::GoatShrine,         UseChanceShrine},
    {Kind::Cauldron,           UseChanceShrine},
    {Kind::BloodFountain,      UseFountain, Scope::OwnAction},
    {Kind::PurifyingSpring,    UseFountain, Scope::OwnAction},
    {Kind::MurkyPool,          UseFountain},
    {Kind::TearFountain,       UseFountain},
};
// clang-format on

const Handler *FindHandler(ObjectKind kind)
{
    for (const Handler &handler : Handlers) {
        if (handler.kind == kind)
            return &handler;
    }
    return nullptr;
}

// The command names the state that is wanted, so an open command for a door already open changes
// nothing, where a bare toggle would shut it. A door that is neither open nor closed is left as it
// is. The local player's own command is passed over, because OperateObjectByPlayer toggles that
// door directly.
void OperateDoorFromCommand(int player, CommandId command, DungeonObject &door)
{
    const bool opens = command == CommandId::CmdOpenDoor && door.doorState() == DoorState::Closed;
    const bool closes = command == CommandId::CmdCloseDoor && door.doorState() == DoorState::Open;
    if (player != myPlayerIndex && (opens || closes))
        ToggleDoor(NoOperator, door);
}

} // namespace

bool Operation::isLocal() const
{
    // Not the same as sendItems: when the local player's own command comes back, this is true and
    // sendItems is false.
    return player == myPlayerIndex;
}

// The echo of an announcement comes back to its sender as a command. Were it announced again, an object that stays
// usable, such as a book whose speech is only heard, would be told of without end.
void Operation::announce() const
{
    if (sendItems)
        SendCommandParam(CommandId::CmdOperateObjectSync, object.index(), SendPriority::Normal);
}

void Operation::announceWithPlayer(CommandId command) const
{
    if (sendItems)
        SendCommand(command, {player, object.index()}, SendPriority::Normal);
}

void PlayObjectSound(Sfx sound, const DungeonObject &object)
{
    if (!applyingLevelDelta)
        PlaySoundEffectAt(sound, object.cell());
}

bool UseUp(DungeonObject &object, int frameStep)
{
    if (!object.isSelectable())
        return false;
    // The selection and the frame change before the replay test, so an object from a level delta
    // looks used and cannot be used again, yet yields nothing.
    object.selectable = ObjectSelection::None;
    object.animFrame += frameStep;
    if (applyingLevelDelta)
        return false;
    // Set last, right before the caller's own draws, so that the effect depends on the object's
    // seed and not on what was drawn earlier.
    SetSeed(object.seed);
    return true;
}

// Carries out the act itself, for the local player or another one. Only the local player's act
// gets sendItems, so the same handler can run for someone else without announcing anything.
void OperateObjectByPlayer(int player, int object, bool byTelekinesis)
{
    if (!IsObjectInUse(object))
        return;
    DungeonObject &target = objects[object];
    const bool local = player == myPlayerIndex;
    if (target.isDoor) {
        // Telekinesis needs no reach and works for whichever player cast it. By hand, only the
        // local player's door is turned here, and then only from within reach; the others' doors
        // follow through OperateDoorFromCommand.
        if (byTelekinesis || (local && IsWithinReachOfDoor(target, players[player].cell())))
            ToggleDoor(player, target);
    } else if (const Handler *handler = FindHandler(target.kind)) {
        handler->operate({player, target, local});
    }
}

// Repeats an act that was reported by a command. Handlers get sendItems as false, so nothing is
// announced a second time. A command for a Lever pulls it here too, while one for a FlameLever is
// dropped because its scope is OwnAction.
void OperateObjectFromCommand(int player, CommandId command, int object)
{
    // Only a replayed level delta comes without a player, and it stops short of every effect on one.
    if (!IsObjectInUse(object) || !(IsPlayerIndex(player) || (player == NoOperator && applyingLevelDelta)))
        return;
    // Looked up only after the checks above, since the index comes from the command and may name
    // an object that is no longer in use.
    DungeonObject &target = objects[object];
    const Handler *handler = FindHandler(target.kind);
    // Doors also follow a replayed delta: NoOperator is not the local player, so the door is
    // brought to the state that the command names.
    if (target.isDoor)
        OperateDoorFromCommand(player, command, target);
    else if (handler != nullptr && handler->scope == Scope::Shared)
        handler->operate({player, target, false});
}

} // namespace vrk
