/*
 * Feeds 300 damaged variants of a valid sample to each fuzz target while a room is running, and
 * demands only that no exception escapes.
 */
#include "support/FuzzTargets.h"
#include "support/GameTest.h"

namespace {

class MutatedInput : public GameTest, public testing::WithParamInterface<FuzzTarget> {};

} // namespace

TEST_P(MutatedInput, IsSurvived) {
    game.LaunchIntoRoom();
    const std::string sample = GetParam().sample();
    // The fixed seed repeats the same inputs on each run, so a failure can be reproduced.
    RandomStream random(1);
    for (int i = 0; i < 300; ++i) {
        std::string input = Mutated(Mutated(sample, random), random);
        if (i % 10 == 0)
            input.resize(static_cast<size_t>(random.Range(0, static_cast<int>(input.size()))));
        ASSERT_NO_THROW(GetParam().take(input)) << input;
    }
    game.errors.clear(); // Damage is rightly reported.
}

INSTANTIATE_TEST_SUITE_P(, MutatedInput, testing::ValuesIn(FuzzTarget::All().begin(), FuzzTarget::All().end()),
                         [](const auto& each) { return each.param.name; });
