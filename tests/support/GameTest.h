#pragma once

#include "support/Harness.h"

#include <gmock/gmock.h>

/// A test of the real game. It fails on any logged error that it has not taken with `game.TakeErrors`.
class GameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.errors, testing::IsEmpty()); }

    Harness game;
};
