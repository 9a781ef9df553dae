// The fixture of tests that play on the test port.
#pragma once

#include <gtest/gtest.h>

#include "support/folders.h"
#include "support/game_driver.h"
#include "support/test_port.h"
#include "world/players/player.h"

// The statement ends the program through a fatal error whose title or text matches the regular expression.
#define EXPECT_FATAL(statement, pattern) EXPECT_EXIT(statement, testing::ExitedWithCode(1), pattern)

namespace vrk {

using namespace test;

// The data can be read from the start; a game runs once the test calls StartGame.
class GameTest : public testing::Test {
protected:
    GameTest() { ResetTestPort(ScratchFolder()); }
    ~GameTest() override { StopGame(); }

    static Player &hero() { return MyPlayer(); }
};

} // namespace vrk
