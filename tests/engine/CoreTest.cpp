/*
 * Checks the engine's small core pieces one by one: rotations, enum names, events, big integers,
 * random draws, UTF-8 text and launch options. Each test builds its own inputs and shares no state
 * with another, so they can run in any order. Where a conversion has an inverse, the tests mostly
 * go there and back; elsewhere they compare with values worked out by hand or with a slower,
 * plainer way to the same answer.
 */
#include "engine/core/BigInt.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/StringUtil.h"
#include "engine/system/LaunchOptions.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

enum class Fruit { undefined = -1, lemon, cherry, _7up, count };

struct Listener : Object {
    void Hear(int value) { heard += value; }
    int heard = 0;
};

} // namespace

TEST(Math, EulerAnglesFollowTheLeftHandedRules) {
    EXPECT_LT((FromEuler({30, 0, 0}) * kForward).y, 0) << "positive pitch looks down";
    EXPECT_GT((FromEuler({0, 30, 0}) * kForward).x, 0) << "positive yaw turns right";
    // The angles are compared without wrapping, so ToEuler has to answer 300 and not -60. At a
    // pitch of 90 yaw and roll turn about the same axis, and the whole turn is expected back as
    // yaw.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(300, 200, 100), Vec3(90, 45, 0), Vec3(0, 180, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
}

TEST(Enum, KnowsItsMemberNames) {
    EXPECT_EQ(EnumName(Fruit::undefined), "undefined");
    // A value without a name, such as 40, is written as its number.
    EXPECT_EQ(fmt::format("{} {}", Fruit::_7up, Fruit{40}), "_7up 40");
    EXPECT_EQ(EnumFromName<Fruit>("cherry"), Fruit::cherry);
    EXPECT_EQ(EnumFromName<Fruit>("Cherry"), std::nullopt);
    EXPECT_EQ(EnumFromName<Fruit>(""), std::nullopt);
}

TEST(Event, AHandlerMayUnsubscribeDuringARaise) {
    // Static, since the static functions of a local struct cannot reach the automatic variables
    // around them.
    static Event<> event;
    static std::string heard;
    struct Handlers {
        static void Once() {
            heard += 'a';
            event.Remove(Once);
        }
        static void Always() { heard += 'b'; }
    };
    event.Add(Handlers::Once);
    event.Add(Handlers::Always);
    event.Raise();
    event.Raise();
    // The first raise gives "ab" and the second "b". Were the handler after the removed one
    // skipped, this would be "ab".
    EXPECT_EQ(heard, "abb");
}

TEST(Event, AMethodIsRemovedByIdentityOrEndsWithItsOwner) {
    Event<int> event;
    Listener stays, leaves;
    auto dies = std::make_unique<Listener>();
    for (Listener* listener : {&stays, &leaves, dies.get()})
        event.Add(listener, &Listener::Hear);
    event.Remove(&leaves, &Listener::Hear);
    dies.reset();
    event.Raise(5);
    EXPECT_EQ(stays.heard, 5);
    EXPECT_EQ(leaves.heard, 0);
    EXPECT_EQ(event.Count(), 1);
}

TEST(BigInt, BytesAreShortestTwosComplement) {
    // The lowest byte comes first: 1000 is 3 * 256 + 232. The top bit of the last byte is the
    // sign, so 128 needs a further 0 while -128 fits in one byte.
    const std::pair<int, std::vector<uint8_t>> cases[] = {
        {0, {0}}, {13, {13}}, {128, {128, 0}}, {-1, {255}}, {-128, {128}}, {-129, {127, 255}}, {1000, {232, 3}}};
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(BigInt(value).ToByteArray(), bytes) << value;
        EXPECT_EQ(BigInt::FromByteArray(bytes), value);
    }
    const BigInt huge = -BigInt::Pow(7, 300);
    EXPECT_EQ(BigInt::FromByteArray(huge.ToByteArray()), huge);
    // A value out of range is clamped to the nearest limit rather than cut to its low bits.
    EXPECT_EQ(huge.ToInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(BigInt::Parse("-019"), BigInt(-19));
    EXPECT_EQ(BigInt::Parse("1e3"), std::nullopt);
}

TEST(BigInt, LeadingDigitsAreExactAtAnySize) {
    const BigInt ten = 10;
    std::vector<BigInt> cases{0, -7, 999'999, 1'000'000, -BigInt::Pow(3, 5000), BigInt::Pow(7, 9000)};
    // Around values where an estimate of the digits would fall on a boundary.
    for (const int digits : {620, 3000, 12'000})
        for (const BigInt& start : {BigInt(1), BigInt(123'455), BigInt(999'999), BigInt(100'000)})
            for (const int offset : {-1, 0, 1})
                cases.push_back(start * BigInt::Pow(ten, digits) + offset);
    for (const BigInt& value : cases) {
        const std::string written = value.Abs().ToString();
        for (const int count : {1, 6, 18}) {
            // The sign is left out and count is the length of the whole number: -7 asked for 6
            // digits gives leading 7 and count 1.
            const BigInt::Digits digits = value.LeadingDigits(count);
            EXPECT_EQ(digits.count, std::ssize(written)) << written.size();
            EXPECT_EQ(std::to_string(digits.leading), written.substr(0, count)) << written.size();
        }
    }
}

TEST(Random, ASeedRepeatsAndRangesExcludeTheirEnd) {
    RandomStream a(5), b(5);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        const int draw = a.Range(-1, 2);
        ASSERT_EQ(draw, b.Range(-1, 2));
        // Asserted, not expected, because the draw picks the index into seen on the next line.
        ASSERT_TRUE(draw >= -1 && draw < 2);
        ++seen[draw + 1];
    }
    for (const int count : seen)
        EXPECT_NEAR(count, 1000, 100);
}

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8::Length("a€中😀"), 4);
    EXPECT_EQ(Utf8::Substring("a€中😀", 2, 9), "中😀");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé€😀")), "aé€😀");
    // The first two bytes begin a three-byte character that z cannot continue: together they
    // become one replacement character, and z is kept.
    EXPECT_THAT(Utf8::Decode("\xE4\xB8z"), ElementsAre(0xFFFD, 'z'));
}

TEST(LaunchOptions, RefusesWhatItDoesNotKnow) {
    const auto parse = [](std::vector<const char*> arguments) { return LaunchOptions::Parse(arguments); };
    EXPECT_EQ(parse({"--touch", "--language", "English"}).options.value().language, "English");
    EXPECT_EQ(parse({"--data-dir", "saves"}).options.value().dataDir, "saves");
    EXPECT_FALSE(parse({"--fast"}).options);
    EXPECT_FALSE(parse({"--data-dir"}).options);
    // An empty folder would be the usual one, which the player did not ask for.
    const LaunchOptions::Parsed empty = parse({"--data-dir", "", "--touch"});
    EXPECT_FALSE(empty.options);
    EXPECT_THAT(empty.problem, testing::HasSubstr("--data-dir"));
}
