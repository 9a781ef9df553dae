// Missiles between two players, of whom only one sits at this machine.
#include "arena.h"
#include "support/scripted_transport.h"
#include "support/stage.h"
#include "ui/cursor.h"

namespace vrk {
namespace {

// The peer is player 1 of a scripted network. Refresh fills up the hero alone, so the peer keeps
// the life and mana he joined with, and the tests note these before they measure a change.
class DuelTest : public ArenaTest {
protected:
    static constexpr int Peer = 1;

    static Player &peer() { return players[Peer]; }

    void SetUp() override
    {
        // This replaces the arena's own set-up instead of extending it, because the game has to
        // start as a multiplayer one.
        StartGame({.heroClass = HeroClass::Sorcerer, .level = 1, .multiplayer = true});
        ClearStage();
        network.addPeer(Peer, "Guest", StageCentre + Point{3, 0});
        Refresh();
        hero().magic = peer().magic = 250;
    }

    static void PeerCasts(MissileId kind, Point target)
    {
        peer().castSpellType = SpellSourceType::Spell;
        // The missile is made directly, since Cast works through the local hero. The spell source
        // is set first, so that a payment, if one were taken, would be taken in mana.
        CreateMissile(peer().cell(), target, Direction::NorthWest, kind, CasterKind::Player, Peer, 0, 1);
        RunMissilesOut();
    }

    ScriptedNetwork network;
};

TEST_F(DuelTest, ABoltStaggersAnotherPlayerButLeavesHisLifeToHisOwnMachine)
{
    const int life = peer().hitPoints;
    Cast(SpellId::HolyBolt, peer().cell());
    RunMissilesOut();
    EXPECT_EQ(peer().mode, PlayerMode::Stand) << "a holy bolt passes through the living";

    // A single bolt may miss, so three are shot before the stagger is checked.
    for (int shot = 0; shot < 3; shot++) {
        Cast(SpellId::Firebolt, peer().cell());
        RunMissilesOut();
    }
    EXPECT_EQ(peer().mode, PlayerMode::GotHit);
    EXPECT_EQ(peer().hitPoints, life);
}

TEST_F(DuelTest, AnotherPlayersSpellsCostAndWoundNothingHere)
{
    const int mana = peer().mana;
    Monster &dummy = AddDummy(peer().cell() + Point{0, 3});
    dummy.mode = MonsterMode::Stone;
    PeerCasts(MissileId::Firebolt, dummy.cell());
    // The hit mask proves that the bolt did strike: bit 1 is the peer's, so the mask is 2, while
    // the hit points stay whole.
    EXPECT_EQ(dummy.hitByMask, 1 << Peer);
    EXPECT_EQ(dummy.hitPoints, Plenty);

    PeerCasts(MissileId::Firebolt, hero().cell());
    PeerCasts(MissileId::Identify, hero().cell());
    EXPECT_EQ(hero().hitPoints, Plenty);
    // Identify changes the cursor of the player who casts it, so the hand must remain when
    // somebody else does.
    EXPECT_EQ(cursorId, CursorId::Hand);
    EXPECT_EQ(hero().mana, Plenty);
    EXPECT_EQ(peer().mana, mana);
}

} // namespace
} // namespace vrk
