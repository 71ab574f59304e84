#include "engine/core/BigInt.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Record.h"
#include "engine/core/StringUtil.h"
#include "engine/system/LaunchOptions.h"

#include <gmock/gmock.h>

#include <chrono>

using namespace engine;
using testing::ElementsAre;

namespace {

enum class Fruit { undefined = -1, lemon, cherry, _7up, count };

struct Crate {
    int size = 3;

    void Fields(Archive& field) { field("size", size); }
};

struct Shop {
    float rate = 0.1f;
    int stock = 7;
    Fruit fruit = Fruit::cherry;
    std::vector<bool> open{true, false};
    std::vector<uint8_t> bytes{1};
    std::vector<Crate> crates;

    void Fields(Archive& field) {
        field("rate", rate);
        field("stock", stock);
        field("fruit", fruit);
        field("open", open);
        field("bytes", bytes);
        field("crates", crates);
    }
};

struct Listener : Object {
    void Hear(int value) { heard += value; }
    int heard = 0;
};

} // namespace

TEST(Math, EulerAnglesFollowTheLeftHandedRules) {
    EXPECT_LT((FromEuler({30, 0, 0}) * kForward).y, 0) << "positive pitch looks down";
    EXPECT_GT((FromEuler({0, 30, 0}) * kForward).x, 0) << "positive yaw turns right";
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(300, 200, 100), Vec3(90, 45, 0), Vec3(0, 180, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
}

TEST(Enum, KnowsItsMemberNames) {
    EXPECT_EQ(EnumName(Fruit::undefined), "undefined");
    EXPECT_EQ(fmt::format("{} {}", Fruit::_7up, Fruit{40}), "_7up 40");
    EXPECT_EQ(EnumFromName<Fruit>("cherry"), Fruit::cherry);
    EXPECT_EQ(EnumFromName<Fruit>("Cherry"), std::nullopt);
    EXPECT_EQ(EnumFromName<Fruit>(""), std::nullopt);
}

TEST(Event, AHandlerMayUnsubscribeDuringARaise) {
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
    const std::pair<int, std::vector<uint8_t>> cases[] = {
        {0, {0}}, {13, {13}}, {128, {128, 0}}, {-1, {255}}, {-128, {128}}, {-129, {127, 255}}, {1000, {232, 3}}};
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(BigInt(value).ToByteArray(), bytes) << value;
        EXPECT_EQ(BigInt::FromByteArray(bytes), value);
    }
    const BigInt huge = -BigInt::Pow(7, 300);
    EXPECT_EQ(BigInt::FromByteArray(huge.ToByteArray()), huge);
    EXPECT_EQ(huge.ToInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(BigInt::Parse("-019"), BigInt(-19));
    EXPECT_EQ(BigInt::Parse("1e3"), std::nullopt);
}

TEST(Record, WritesInDeclaredOrderAndReadsBack) {
    Shop shop{.stock = -2, .open = {false, true, true}, .crates = {{9}}};
    std::string text = RecordToJson(shop);
    Shop read;
    RecordFromJson(text, read);
    EXPECT_EQ(RecordToJson(read), text);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(text, R"({"rate":0.1,"stock":-2,"fruit":1,"open":[false,true,true],"bytes":[1],"crates":[{"size":9}]})");
}

TEST(Record, UnusableMembersKeepTheirDefaults) {
    Shop fresh, read;
    RecordFromJson(R"({"rate":1e99,"stock":4294967296,"fruit":9,"open":[true,1],"bytes":[256],"crates":{}})", read);
    EXPECT_EQ(RecordToJson(read), RecordToJson(fresh));
    for (const std::string& text : {std::string(), std::string("[]"), std::string("{\"a\":"), std::string(99999, '[')})
        EXPECT_THROW(RecordFromJson(text, read), JsonError);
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
            const BigInt::Digits digits = value.LeadingDigits(count);
            EXPECT_EQ(digits.count, std::ssize(written)) << written.size();
            EXPECT_EQ(std::to_string(digits.leading), written.substr(0, count)) << written.size();
        }
    }
}

TEST(Record, OneUnusableElementCostsOnlyItself) {
    Shop read;
    RecordFromJson(R"({"open":[false,"x",true,0],"bytes":[256,7],"crates":[{"size":2},5,[]]})", read);
    EXPECT_EQ(read.open, (std::vector<bool>{false, false, true, false})) << "the value that was there, or the default";
    EXPECT_EQ(read.bytes, (std::vector<uint8_t>{1, 7}));
    ASSERT_EQ(read.crates.size(), 3u);
    EXPECT_EQ(read.crates[0].size, 2);
    EXPECT_EQ(read.crates[1].size, 3);
}

TEST(Record, AMalformedSequenceReadsAsOneReplacementCharacter) {
    struct Shelf {
        std::string label;
        void Fields(Archive& field) { field("label", label); }
    };
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\xFF"
         "b",
         "a\uFFFD"
         "b"},
        {"\x80\xBF", "\uFFFD\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},                     // a long form of '/'
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\xE2\x82x", "\uFFFDx"},                         // cut short
        {"\xF0\x9F\x98", "\uFFFD"},                       // cut short by the end of the string
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "\u20AC\U0001F600"},
    };
    for (const auto& [stored, read] : cases) {
        Shelf shelf;
        RecordFromJson(fmt::format(R"({{"label": "{}", "unknown": ["{}"]}})", stored, stored), shelf);
        EXPECT_EQ(shelf.label, read);
    }
}

TEST(Record, AForgivingReaderTakesWhatFollowsTheEndBadEscapesAndRawControlCharacters) {
    struct Shelf {
        std::string label;
        int count = 0;
        void Fields(Archive& field) {
            field("label", label);
            field("count", count);
        }
    };
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"label": "a", "count": 2})"
         "\xFF",
         "a"},
        {R"({"label": "a", "count": 2})"
         "\xE2\x82",
         "a"},
        {R"({"label": "a", "count": 2} {"count": 5} ] x)", "a"},
        {R"({"label": "a}]\"", "count": 2}})", "a}]\""},
        {R"({"label": "a\ud800b", "count": 2})", "a\uFFFDb"},
        {R"({"label": "\udc00\ud83d", "count": 2})", "\uFFFD\uFFFD"},
        {R"({"label": "\ud800\u0041", "count": 2})", "\uFFFDA"},
        {R"({"label": "\ud83d\ude00\\ud800", "count": 2})", "\U0001F600\\ud800"},
        {"{\"label\": \"a\tb\nc\", \"count\": 2}", "a\tb\nc"},
        {"\xEF\xBB\xBF{\"label\": \"a\", \"count\": 2}", "a"},
        {"\xEF\xBB\xBF{\"label\": \"a\", \"count\": 2}\xFF", "a"},
        {"\xEF\xBB\xBF {\"label\": \"a\", \"count\": 2} {\"count\": 5}", "a"},
    };
    for (const auto& [stored, read] : cases) {
        Shelf shelf;
        RecordFromJson(stored, shelf);
        EXPECT_EQ(shelf.label, read) << stored;
        EXPECT_EQ(shelf.count, 2) << stored;
    }
    // What is no object, or an object cut short, is still no record.
    for (const std::string_view text :
         {"\xFF{\"count\": 2}", "x{}", "{\"count\": 2", "{\"count\": 2]", "{\"a\": \"\\x\"}", "\xEF\xBB\xBF"}) {
        Shelf shelf;
        EXPECT_THROW(RecordFromJson(text, shelf), JsonError) << text;
    }
}

TEST(Record, WhatFollowsTheEndIsCountedInTheBytesThatTheTextHolds) {
    struct Empty {
        void Fields(Archive&) {}
    };
    std::vector<std::string> warnings;
    Log::onMessage.Add(nullptr, [&warnings](Log::Severity, std::string_view text) { warnings.emplace_back(text); });
    const std::pair<std::string_view, int> cases[] = {
        {"{}\xFF", 1},
        {"{}\xE2\x82", 2},
        {"{} \xFF\xFE \n", 4},
        {"\xEF\xBB\xBF{}\xFF", 1},
        {"{}\n} {\"a\": \"\xFF\"}", 12},
    };
    for (const auto& [text, bytes] : cases) {
        warnings.clear();
        Empty empty;
        RecordFromJson(text, empty);
        EXPECT_THAT(warnings, ElementsAre(fmt::format(
                                  "A stored text goes on after its end; {} bytes there were left unread", bytes)))
            << text;
    }
    Log::onMessage.Clear();
}

TEST(Record, NestingIsBoundedAndAContainerOfManyObjectsReadsInTimeThatGrowsWithItsSize) {
    struct Empty {
        void Fields(Archive&) {}
    };
    Empty empty;
    const auto nested = [](int depth) { return "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}"; };
    EXPECT_NO_THROW(RecordFromJson(nested(32), empty));
    EXPECT_THROW(RecordFromJson(nested(33), empty), JsonError);

    std::string many = "{\"a\": [";
    for (int i = 0; i < 200'000; ++i)
        many += "{}, ";
    many += "{}]}";
    const auto start = std::chrono::steady_clock::now();
    RecordFromJson(many, empty);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(Random, ASeedRepeatsAndRangesExcludeTheirEnd) {
    RandomStream a(5), b(5);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        const int draw = a.Range(-1, 2);
        ASSERT_EQ(draw, b.Range(-1, 2));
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
    EXPECT_THAT(Utf8::Decode("\xE4\xB8z"), ElementsAre(0xFFFD, 'z'));
}

TEST(LaunchOptions, RefusesWhatItDoesNotKnow) {
    const auto parse = [](std::vector<const char*> arguments) { return LaunchOptions::Parse(arguments); };
    EXPECT_EQ(parse({"--touch", "--language", "English"}).value().language, "English");
    EXPECT_FALSE(parse({"--fast"}));
    EXPECT_FALSE(parse({"--data-dir"}));
}
