/*
 * Drives the debug camera through simulated keys and mouse in a running room, and checks where it
 * ends up. Free flight is measured by holding keys for a set time, and tracks are played both from
 * the rig's own data and from short lists written here. The fixture enters free flight before each
 * test, and the tests change the rig's tracks and speed directly.
 */
#include "debug/CameraDebug.h"

#include "room/RoomTest.h"

namespace {

using Mode = CameraDebug::Mode;

class CameraDebugTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        CameraDebug::SetMode(Mode::free);
    }

    static CameraDebug& Rig() { return *CameraDebug::instance; }

    /// Answers how far the camera moved.
    Vec3 Hold(const std::vector<Key>& keys, float seconds = 1) {
        const Vec3 start = Eye().Position();
        for (const Key key : keys)
            game.input.KeyDown(key);
        game.StepSeconds(seconds);
        for (const Key key : keys)
            game.input.KeyUp(key);
        // One more frame with the keys up lets the game see the release before the next call
        // presses anything. Its movement, if any, counts in the answer.
        game.Step();
        return Eye().Position() - start;
    }
};

MATCHER_P(IsNear, expected, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // Also used on unit directions, where a distance of 0.15 is a turn of about 8.6 degrees.
    return glm::distance(arg, expected) < 0.15f;
}

TEST_F(CameraDebugTest, FliesWhereItLooksWhileThePlayerStays) {
    const Vec3 home = Eye().Position(), body = Body().Position();
    Eye().SetEuler({-30, 90, 0});
    CameraDebug::SetMode(Mode::free);

    EXPECT_THAT(Hold({Key::W}), IsNear(4.0f * Eye().Forward()));
    EXPECT_THAT(Hold({Key::S, Key::LeftShift}), IsNear(-8.0f * Eye().Forward()));
    // With a yaw of 90 the camera looks along +x when level, so its right is -z.
    EXPECT_THAT(Hold({Key::D}), IsNear(Vec3(0, 0, -4)));
    EXPECT_GT(Hold({Key::E}).y, 3);
    EXPECT_LT(Hold({Key::Q}).y, -3);
    EXPECT_THAT(Hold({Key::E, Key::Q}), IsNear(Vec3(0)));
    for (int frame = 0; frame < 5; ++frame) {
        game.input.MoveMouseBy({20, 20});
        game.Step();
    }
    // The mouse moved right and down in these five frames, so yaw must have grown past 90 and
    // pitch fallen below -30, by more than a degree each.
    EXPECT_GT(DeltaAngle(90, Eye().Euler().y), 1);
    EXPECT_LT(DeltaAngle(-30, Eye().Euler().x), -1);
    EXPECT_THAT(Body().Position(), IsNear(body));

    CameraDebug::Close();
    game.Press(Key::F1);
    game.StepSeconds(3);
    EXPECT_FALSE(CameraDebug::IsEnabled()) << "its keys do not switch it on";
    EXPECT_THAT(Eye().Position(), IsNear(home));
}

TEST_F(CameraDebugTest, SpeedStaysWithinItsLimits) {
    // The order matters: eleven seconds of Plus reach the upper limit, the same time on Minus goes
    // from there down to the lower one, and Equals must then bring 0.1 back to exactly 1.
    for (const auto& [key, speed] : {std::pair{Key::Plus, 5.0f}, {Key::Keypad_Minus, 0.1f}, {Key::Equals, 1.0f}}) {
        Hold({key}, 11);
        EXPECT_FLOAT_EQ(Rig().speedMultiplier, speed);
    }
}

TEST_F(CameraDebugTest, PlaysEachTrackSmoothlyToItsEnd) {
    // Function keys and digits alternate, so both rows are tried while the index still runs
    // through the four tracks.
    const Key keys[] = {Key::F1, Key::Two, Key::F3, Key::Four};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        const CameraDebug::Track& track = Rig().tracks[index];
        game.Press(keys[index]);
        ASSERT_EQ(ToInt(Rig().mode), ToInt(Mode::track0) + index);
        EXPECT_THAT(Eye().Position(), IsNear(Vec3(track.positionsAndTime.front())));

        for (int frame = 0; Rig().mode != Mode::free; ++frame) {
            // Makes a track that never returns to free flight fail here instead of looping
            // forever.
            ASSERT_LT(frame, 30 * 60);
            const Vec3 position = Eye().Position(), forward = Eye().Forward();
            game.Step();
            // Compared with the frame before: a jump between two points of the track would exceed
            // the tolerance.
            ASSERT_THAT(Eye().Position(), IsNear(position));
            ASSERT_THAT(Eye().Forward(), IsNear(forward));
        }
        EXPECT_THAT(Eye().Position(), IsNear(Vec3(track.positionsAndTime.back())));
    }
}

TEST_F(CameraDebugTest, ATrackLastsUntilItsLongerListEnds) {
    // The fourth number of a point is the time taken to reach it from the one before. At double
    // speed, 0.5 seconds play 1 second of track: position is 1/2 of the way from 0 to 4, at 2, and
    // yaw 1/3 of the way from 350 to 20 across the wrap, at 0. Positions end after 1 real second,
    // rotations after 1.5, so the track still runs at 1.4 and is over at 1.6.
    Rig().tracks[0] = {{{0, 0, 0, 1}, {4, 0, 0, 2}}, {{0, 350, 0, 1}, {0, 20, 0, 3}}};
    Rig().speedMultiplier = 2;
    CameraDebug::SetMode(Mode::track0);
    game.StepSeconds(0.5f);
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(2, 0, 0)));
    EXPECT_NEAR(DeltaAngle(0, Eye().Euler().y), 0, 0.5f);
    game.StepSeconds(0.9f);
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(4, 0, 0)));
    EXPECT_EQ(Rig().mode, Mode::track0);
    game.StepSeconds(0.2f);
    EXPECT_EQ(Rig().mode, Mode::free);
}

TEST_F(CameraDebugTest, ATrackTooShortToPlayFallsBackToFlying) {
    // An empty list and a list of one point are different errors, and each must be logged exactly
    // once.
    Rig().tracks[0].rotationsAndTime.clear();
    Rig().tracks[1].positionsAndTime.resize(1);
    game.Press(Key::F1);
    EXPECT_EQ(game.TakeErrors("no positions or no rotations for mode: track0"), 1);
    game.Press(Key::F2);
    EXPECT_EQ(game.TakeErrors("just 1 position or rotation for mode: track1"), 1);
    EXPECT_EQ(Rig().mode, Mode::free);

    game.input.KeyDown(Key::F10);
    game.Press(Key::F3);
    EXPECT_EQ(Rig().mode, Mode::free) << "of two keys at once, free flight wins";
}

} // namespace
