// What the townsfolk have to say about each quest.
#include "world/levels/quests.h"
#include "world/town/npc_talk.h"

namespace vrk {
namespace {

using enum SpeechId;
using QuestTopics = EnumArray<QuestId, SpeechId>;

// clang-format off
constexpr QuestTopics NothingToSay = {
    None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None,
};
// clang-format on

} // namespace

// clang-format off
EnumArray<TownNpcKind, QuestTopics> townNpcGossip = {
    QuestTopics{
        SmithOnRock,             SmithOnMushroom,         None,                    None,
        SmithOnRozivurer,        None,                    SmithOnButcher,          SmithOnSign,
        SmithOnBlind,            SmithOnValor,            SmithOnAnvil,            SmithOnWarlord,
        SmithOnKing,             SmithOnWater,            SmithOnBoneChamber,      SmithOnRodivur,
    },
    QuestTopics{
        HealerOnRock,            None,                    None,                    None,
        HealerOnRozivurer,       None,                    HealerOnButcher,         HealerOnSign,
        HealerOnBlind,           HealerOnValor,           HealerOnAnvil,           HealerOnWarlord,
        HealerOnKing,            HealerOnWater,           HealerOnBoneChamber,     HealerOnRodivur,
    },
    NothingToSay, // The wounded townsman
    QuestTopics{
        InnkeeperOnRock,         InnkeeperOnMushroom,     None,                    None,
        InnkeeperOnRozivurer,    None,                    InnkeeperOnButcher,      None,
        InnkeeperOnBlind,        InnkeeperOnValor,        InnkeeperOnAnvil,        InnkeeperOnWarlord,
        InnkeeperOnKing,         InnkeeperOnWater,        InnkeeperOnBoneChamber,  InnkeeperOnRodivur,
    },
    QuestTopics{
        ElderOnRock,             ElderOnMushroom,         None,                    None,
        ElderOnRozivurer,        KavrothQuest,            ElderOnButcher,          ElderOnSign,
        ElderOnBlind,            ElderOnValor,            ElderOnAnvil,            ElderOnWarlord,
        ElderOnKing,             ElderOnWater,            ElderOnBoneChamber,      ElderOnRodivur,
    },
    QuestTopics{
        DrunkOnRock,             DrunkOnMushroom,         None,                    None,
        DrunkOnRozivurer,        None,                    DrunkOnButcher,          DrunkOnSign,
        DrunkOnBlind,            DrunkOnValor,            DrunkOnAnvil,            DrunkOnWarlord,
        DrunkOnKing,             DrunkOnWater,            DrunkOnBoneChamber,      DrunkOnRodivur,
    },
    QuestTopics{
        WitchOnRock,             WitchOnMushroom,         None,                    None,
        WitchOnRozivurer,        None,                    WitchOnButcher,          WitchOnSign,
        WitchOnBlind,            WitchOnValor,            WitchOnAnvil,            WitchOnWarlord,
        WitchOnKing,             WitchOnWater,            WitchOnBoneChamber,      WitchOnRodivur,
    },
    QuestTopics{
        BarmaidOnRock,           BarmaidOnMushroom,       None,                    None,
        BarmaidOnRozivurer,      None,                    BarmaidOnButcher,        BarmaidOnSign,
        BarmaidOnBlind,          BarmaidOnValor,          BarmaidOnAnvil,          BarmaidOnWarlord,
        BarmaidOnKing,           BarmaidOnWater,          BarmaidOnBoneChamber,    BarmaidOnRodivur,
    },
    QuestTopics{
        BoyOnRock,               BoyOnMushroom,           None,                    None,
        BoyOnRozivurer,          None,                    BoyOnButcher,            BoyOnSign,
        BoyOnBlind,              BoyOnValor,              BoyOnAnvil,              BoyOnWarlord,
        BoyOnKing,               BoyOnWater,              BoyOnBoneChamber,        BoyOnRodivur,
    },
    NothingToSay, // The cow
};
// clang-format on

void SyncMushroomQuest()
{
    // The stage in var1 alone decides both topics; the quest's state is not looked at. Nothing is
    // remembered between calls, so running this twice gives the same table. TalkToTownNpc runs it
    // once the errands of a talk are over, because they may have moved the stage.
    const int stage = questStates[QuestId::BlackMushroom].var1;
    // The stages are compared as numbers, so MushroomGiven and the stages after it need higher
    // values than those before it. A new stage put in the wrong place would change who talks about
    // the mushroom.
    const bool witchHasIt = stage >= MushroomStage::MushroomGiven;
    // True from the moment the witch takes the mushroom until the healer gets the brain. At
    // BrainGiven the second test fails and his topic goes away again.
    const bool healerWaits = witchHasIt && stage < MushroomStage::BrainGiven;
    // Both entries are written on each call, even when they stay the same. If var1 goes back to an
    // early stage, the witch gets her topic back without a separate reset.
    townNpcGossip[TownNpcKind::Witch][QuestId::BlackMushroom] = witchHasIt ? None : WitchOnMushroom;
    // The healer's entry starts as None in the table above, so he has this topic only through this
    // line. Before MushroomGiven the pair is WitchOnMushroom and None, at MushroomGiven it is None
    // and HealerOnMushroom, and from BrainGiven on both are None. What the others say about the
    // mushroom is left alone.
    townNpcGossip[TownNpcKind::Healer][QuestId::BlackMushroom] = healerWaits ? HealerOnMushroom : None;
}

} // namespace vrk
