/*
 * Walks through the connection and game selection screens with queued key presses and clicks. The
 * fixture puts a fake Network into netTransport, so joining succeeds or fails by address and
 * password alone. Run then fills in settings and player, which the tests check along with its
 * result. All input must be queued before the call that uses it.
 */
#include "KavrothUI/game_select.h"

#include "port/front_end.h"
#include "port/settings.h"
#include "port/transport.h"
#include "support/sdl/sdl_test.h"
#include "vrknet/loopback.h"

namespace vrk {
namespace {

// One game waits at 10.0.0.1.
class Network : public net::loopback {
    int join(std::string_view address, std::string_view password) override
    {
        // The player number for the joiner, or -1 for a refusal.
        return address == "10.0.0.1" && password == "secret" ? 2 : -1;
    }
};

class GameSelectTest : public FrontEndTest {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        netTransport = std::make_unique<Network>();
    }

    bool Run() { return UiRunGameSelection(settings, player); }

    GameSettings settings{};
    int player = -1;
};

// Global because the callback that counts it has no captures.
int attempts;

TEST_F(GameSelectTest, TheConnectionScreenComesBackUntilAConnectionIsMade)
{
    ThenPress(SDLK_RETURN);
    // The first attempt fails, so the screen has to come back for this click, whose attempt is the
    // second and succeeds.
    ThenClick({370, 445});
    EXPECT_TRUE(UiRunConnectionScreen([](int) { return ++attempts == 2; }));
    ThenPress(SDLK_ESCAPE);
    EXPECT_FALSE(UiRunConnectionScreen([](int) { return true; }));
}

TEST_F(GameSelectTest, TheLoopbackAsksOnlyForADifficultyAndDoesSoEveryTime)
{
    ThenPress(SDLK_DOWN);
    ThenPress(SDLK_RETURN);
    EXPECT_TRUE(Run());
    EXPECT_EQ(settings.difficulty, 1);
    EXPECT_EQ(player, 0);

    // A second run must ask again: if it reused the difficulty chosen above, Run would return
    // true.
    ThenPress(SDLK_ESCAPE);
    EXPECT_FALSE(Run());
}

TEST_F(GameSelectTest, AWrongPasswordCanBeRetypedAndTheAddressIsRemembered)
{
    // Chooses the provider that asks for an address and a password.
    gameSelectProvider = 1;
    ThenPress(SDLK_DOWN);
    ThenPress(SDLK_RETURN);
    ThenType("10.0.0.1");
    ThenPress(SDLK_RETURN);
    ThenType("wrong");
    ThenPress(SDLK_RETURN);
    ThenPress(SDLK_ESCAPE); // the dialog
    // Typed into an empty field again: with "wrong" still in it the password would not match.
    ThenType("secret");
    ThenPress(SDLK_RETURN);
    EXPECT_TRUE(Run());
    EXPECT_EQ(player, 2);
    // Room for the longest dotted address, 15 characters, and the terminator.
    char address[16] = "";
    ReadIniValue("Phone Book", "Entry1", address);
    EXPECT_STREQ(address, "10.0.0.1");

    // Forward to the password of either kind of game, and back out one screen at a time.
    ThenPress(SDLK_DOWN);
    // No address is typed this time; the remembered one has to do.
    ThenPress(SDLK_RETURN, 2);
    ThenPress(SDLK_ESCAPE, 2);
    ThenPress(SDLK_RETURN, 2);
    ThenPress(SDLK_ESCAPE, 2);
    ThenPress(SDLK_ESCAPE);
    EXPECT_FALSE(Run());
}

} // namespace
} // namespace vrk
