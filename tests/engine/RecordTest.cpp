/*
 * Checks how records are written as JSON and read back, from exact round trips to damaged,
 * oversized and hostile-looking nesting. Each record lists its members in Fields, which serves
 * both directions, and the tests compare the resulting values, the JsonError message or the logged
 * warnings. Refusal and WarningsOf turn the last two into plain strings. Reading starts from the
 * values a record already has, so the defaults of Shop, Crate and Known are part of the expected
 * results.
 */
#include "engine/core/Record.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>

using namespace engine;
using testing::ElementsAre;

namespace {

// The usable values run from -1 to 2; a stored 9 lies beyond count and leaves the member as it
// was.
enum class Fruit { undefined = -1, lemon, cherry, _7up, count };

struct Crate {
    int size = 3;

    void Fields(Archive& field) { field("size", size); }
};

// Has a member of each kind that the tests refuse or repair, with defaults that differ from zero
// so that a kept default can be told from a cleared value.
struct Shop {
    float rate = 0.1f;
    int stock = 7;
    Fruit fruit = Fruit::cherry;
    // This vector hands out proxies instead of references to bool, so its elements cannot be read
    // in place like those of the other lists.
    std::vector<bool> open{true, false};
    std::vector<uint8_t> bytes{1};
    std::vector<Crate> crates;

    // The order of these calls is the order in which the members are written.
    void Fields(Archive& field) {
        field("rate", rate);
        field("stock", stock);
        field("fruit", fruit);
        field("open", open);
        field("bytes", bytes);
        field("crates", crates);
    }
};

/// A record that knows one member, "b", so that what else a text holds is unknown to it.
struct Known {
    int b = 0;
    std::vector<uint8_t> bytes;
    std::string name;
    std::vector<std::string> names;

    void Fields(Archive& field) {
        field("b", b);
        field("bytes", bytes);
        field("name", name);
        field("names", names);
    }
};

/// The message of the JsonError that reading the text throws, or "read" where it throws none.
template <Record R = Known>
std::string Refusal(std::string_view text, const ReadLimits& limits = {}) {
    // An exception of another type is not caught here and fails the calling test.
    R record;
    try {
        RecordFromJson(text, record, limits);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "read";
}

std::vector<std::string> WarningsOf(std::string_view text, std::string_view source) {
    std::vector<std::string> warnings;
    Log::onMessage.Add(nullptr, [&warnings](Log::Severity, std::string_view line) { warnings.emplace_back(line); });
    Known known;
    RecordFromJson(text, known, {}, source);
    // The handler refers to the local vector, so it has to be gone before the function returns.
    // Clear removes every handler on the event, not just this one.
    Log::onMessage.Clear();
    return warnings;
}

} // namespace

TEST(Record, WritesInDeclaredOrderAndReadsBack) {
    Shop shop{.stock = -2, .open = {false, true, true}, .crates = {{9}}};
    std::string text = RecordToJson(shop);
    Shop read;
    RecordFromJson(text, read);
    EXPECT_EQ(RecordToJson(read), text);
    // Removing all blanks and line ends leaves the layout out of the comparison; no string in this
    // record could lose a character by it.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(text, R"({"rate":0.1,"stock":-2,"fruit":1,"open":[false,true,true],"bytes":[1],"crates":[{"size":9}]})");
}

TEST(Record, NumbersOutOfRangeKeepTheirDefaultsAndNullStandsForWhatTheWriterCouldNotWrite) {
    Shop fresh, read;
    // Each number is unfit for its member: 1e99 exceeds a float, 4294967296 is 2 to the 32nd and
    // exceeds an int, 9 is no Fruit, 256 exceeds a byte and 1.5 is not whole. The list of crates
    // still gets its one element, with the default size.
    RecordFromJson(R"({"rate":1e99,"stock":4294967296,"fruit":9,"bytes":[256],"crates":[{"size":1.5}]})", read);
    fresh.crates = {{}};
    EXPECT_EQ(RecordToJson(read), RecordToJson(fresh));

    // The first byte fits; the other two are new elements without an earlier value, so they become
    // 0.
    RecordFromJson(R"({"stock":-6.0,"bytes":[255.0,256.0,1e300],"crates":[{"size":9.0}]})", read);
    EXPECT_EQ(read.stock, -6) << "a whole number written with a fraction";
    EXPECT_THAT(read.bytes, testing::ElementsAre(255, 0, 0));
    EXPECT_EQ(read.crates.at(0).size, 9);

    Shop infinite{.rate = INFINITY};
    const std::string text = RecordToJson(infinite);
    // JSON has no infinity, so null is written. Read into a float, null leaves the present value,
    // here still 0.1 from the default.
    ASSERT_THAT(text, testing::HasSubstr(R"("rate": null)"));
    RecordFromJson(text, read);
    EXPECT_EQ(read.rate, 0.1f) << "the value it had";
    for (const std::string& text : {std::string(), std::string("[]"), std::string("{\"a\":"), std::string(99999, '[')})
        EXPECT_THROW(RecordFromJson(text, read), JsonError);
}

// The message gives the path to the value, with list positions counted from 0, then the kind found
// and the kind wanted. Null is refused for the whole number stock, although the float rate accepts
// it. An object with no known member is refused as a whole.
TEST(Record, AValueOfAnotherKindOrATextOfNoneOfTheMembersIsRefusedWithWhereAndWhat) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"stock": true})", "stock holds a flag where a number belongs"},
        {R"({"stock": "7"})", "stock holds text where a number belongs"},
        {R"({"stock": null})", "stock holds null where a number belongs"},
        {R"({"rate": "0.1"})", "rate holds text where a number belongs"},
        {R"({"fruit": "cherry"})", "fruit holds text where a number belongs"},
        {R"({"open": {}})", "open holds an object where a list belongs"},
        {R"({"open": [true, 1]})", "open[1] holds a number where a flag belongs"},
        {R"({"bytes": [1, 2, 3, [4]]})", "bytes[3] holds a list where a number belongs"},
        {R"({"crates": [{"size": 2}, 5]})", "crates[1] holds a number where an object belongs"},
        {R"({"crates": [{"size": 2}, {"size": {}}]})", "crates[1].size holds an object where a number belongs"},
        {R"({"stock": 1, "stock": false})", "stock holds a flag where a number belongs"},
        {"{}", "it holds none of the record's members"},
        {R"({"name": "my notes", "text": "not a save"})", "it holds none of the record's members"},
        {"[]", "it is no JSON object"},
        {"5", "it is no JSON object"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(Refusal<Shop>(text), message) << text;
    // Of two members with the same name the later one counts: false followed by 1 reads, while 1
    // followed by false is refused above.
    EXPECT_EQ(Refusal<Shop>(R"({"stock": false, "stock": 1, "unknown": {"a": [null, "x"]}})"), "read");
}

TEST(Record, OneUnusableElementCostsOnlyItself) {
    Shop read;
    // The bytes start as {1}: 256 does not fit and leaves that 1, 7 is taken, and -1 falls on a
    // new element and gives 0. The size 1e10 exceeds an int, so that crate keeps 3. The empty
    // crate is accepted, unlike an empty outermost object.
    RecordFromJson(R"({"open":[false,true,true,false],"bytes":[256,7,-1],"crates":[{"size":2},{"size":1e10},{}]})",
                   read);
    EXPECT_EQ(read.open, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(read.bytes, (std::vector<uint8_t>{1, 7, 0})) << "the value that was there, or the default";
    ASSERT_EQ(read.crates.size(), 3u);
    EXPECT_EQ(read.crates[0].size, 2);
    EXPECT_EQ(read.crates[1].size, 3);
}

TEST(Record, AMalformedSequenceReadsAsOneReplacementCharacter) {
    struct Shelf {
        std::string label;
        void Fields(Archive& field) { field("label", label); }
    };
    // A sequence that began well and was cut short gives one replacement character, as in the two
    // cases marked so. Bytes that can't begin or continue a sequence give one each, so the
    // surrogate's three bytes become three. The first literals are split because a b right after
    // \xFF would be read as another hex digit.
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
        // The same bytes also go into an unknown member, so skipping a value must cope with them
        // as well. The doubled braces are fmt's escape for single ones.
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
        // The leniency has limits: a stray byte is passed over after the object but not before it,
        // an unknown escape such as \x is an error, and a byte order mark alone holds no object.
        EXPECT_THROW(RecordFromJson(text, shelf), JsonError) << text;
    }
}

TEST(Record, WhatFollowsTheEndIsCountedInTheBytesThatTheTextHoldsAndTheWarningNamesTheText) {
    // Counting starts at the first byte after the end that is no blank and then includes blanks:
    // in the third case the space is left out, and two bytes, a space and a line end make 4. A
    // malformed byte counts as the one byte stored, not as the three of its replacement character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\"b\": 1}\xFF", "1 byte there was"},
        {"{\"b\": 1}\xE2\x82", "2 bytes there were"},
        {"{\"b\": 1} \xFF\xFE \n", "4 bytes there were"},
        {"\xEF\xBB\xBF{\"b\": 1}\xFF", "1 byte there was"},
        {"{\"b\": 1}\n} {\"a\": \"\xFF\"}", "12 bytes there were"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_THAT(
            WarningsOf(text, "saves/game.json"),
            ElementsAre(fmt::format("The stored text saves/game.json goes on after its end; {} left unread", bytes)))
            << text;
    // Without a source the warning speaks of a stored text in general.
    EXPECT_THAT(WarningsOf("{\"b\": 1} x", ""),
                ElementsAre("A stored text goes on after its end; 1 byte there was left unread"));
}

TEST(Record, AValueLiesInsideAtMost32ContainersTheOutermostCountedAndManyObjectsReadInTimeThatGrowsWithTheirNumber) {
    // The outer object is a container too, so the innermost of these lists lies inside as many
    // containers as depth says. Depth 32 with nothing inside therefore just passes, while a 0 in
    // it would lie inside 33. An object with a member counts like one more list, which is why
    // depth 30 passes and 31 does not.
    const auto nested = [](int depth, std::string_view inside) {
        return fmt::format(R"({{"b": 1, "a": {}{}{}}})", std::string(depth, '['), inside, std::string(depth, ']'));
    };
    EXPECT_EQ(Refusal(nested(32, "")), "read") << "the 32nd container, empty";
    EXPECT_EQ(Refusal(nested(31, "{}")), "read");
    EXPECT_EQ(Refusal(nested(30, R"({"c": 1})")), "read");
    EXPECT_EQ(Refusal(nested(32, "0")), "it is nested more than 32 deep") << "a value inside the 32nd";
    EXPECT_EQ(Refusal(nested(31, R"({"c": 1})")), "it is nested more than 32 deep");
    EXPECT_EQ(Refusal(nested(33, "")), "it is nested more than 32 deep");

    // The 200,001 objects belong to an unknown member, so the time limit covers values that are
    // merely skipped. Work that grew with the square of their number would not fit in two seconds.
    std::string many = R"({"b": 1, "a": [)";
    for (int i = 0; i < 200'000; ++i)
        many += "{}, ";
    many += "{}]}";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Refusal(many), "read");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(Record, ATextBeyondABoundIsRefusedWithTheBoundItPassed) {
    struct Case {
        ReadLimits limits;
        std::string text;
        std::string_view message;
    };
    // The limits apply to the text, to the record written again and to its memory. The 40 letters
    // make a text of 60 bytes, but with indentation and the members it lacked it passes 80. The
    // text with eleven bytes holds 14 values; name and names make it 16, over 15. Member names
    // count as strings: 1 + 40 + 1 = 42, over 41. Three empty strings still cost the size of their
    // string objects, which together exceeds 64 bytes.
    const Case cases[] = {
        {{.mostBytes = 20}, R"({"b": 1, "a": 1234567})", "it holds more than 20 bytes"},
        {{.mostBytes = 80},
         fmt::format(R"({{"b": 1, "name": "{}"}})", std::string(40, 'x')),
         "written again it would hold more than 80 bytes"},
        {{.mostValues = 4}, R"({"b": 1, "a": [1, 2]})", "it holds more than 4 values"},
        {{.mostMembers = 2}, R"({"b": 1, "a": {"x": 1, "y": 2, "z": 3}})", "an object in it has more than 2 members"},
        {{.mostStringBytes = 41},
         fmt::format(R"({{"b": 1, "{}": "x"}})", std::string(40, 'k')),
         "its strings hold more than 41 bytes"},
        {{.mostValues = 15},
         R"({"b": 1, "bytes": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]})",
         "written again it would hold more than 15 values"},
        {{.mostRecordBytes = 9},
         R"({"b": 1, "name": "1234567890"})",
         "what it holds would take more than 9 bytes of memory"},
        {{.mostRecordBytes = 64},
         R"({"b": 1, "names": ["", "", ""]})",
         "what it holds would take more than 64 bytes of memory"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Refusal(each.text, each.limits), each.message) << each.text;
    // Values, members and string bytes sit exactly on their bound here, which shows that reaching
    // a bound is allowed and passing it is not.
    const std::pair<ReadLimits, std::string> within[] = {
        {{.mostBytes = 200}, fmt::format(R"({{"b": 1, "name": "{}"}})", std::string(40, 'x'))},
        {{.mostValues = 5}, R"({"b": 1, "a": [1, 2]})"},
        {{.mostMembers = 3}, R"({"b": 1, "a": {"x": 1, "y": 2, "z": 3}})"},
        {{.mostStringBytes = 42}, fmt::format(R"({{"b": 1, "{}": "x"}})", std::string(40, 'k'))},
    };
    for (const auto& [limits, text] : within)
        EXPECT_EQ(Refusal(text, limits), "read") << text;
}

TEST(Record, ALongNumberIsRefusedAsItIsReadAndAMessageQuotesLittleOfTheText) {
    // 1.000…, a number of that many bytes.
    const auto number = [](size_t bytes) { return R"({"b": 1, "a": 1.)" + std::string(bytes - 2, '0') + "}"; };
    EXPECT_EQ(Refusal(number(1024)), "read");
    EXPECT_EQ(Refusal(number(1025)), "a number or word in it is longer than 1024 bytes");
    // Gets the same message as 1025 bytes does, so the length of the number is what stops it and
    // not the size of the text.
    EXPECT_EQ(Refusal(number(60'000'000)), "a number or word in it is longer than 1024 bytes");

    // Cut short inside a string, which the parser's message quotes; a cut never falls inside a character.
    const std::string message = Refusal(R"({"b": 1, "a": ")" + std::string(100'000, 'x') + "\u00e9é");
    // More than 100,000 bytes went in; the message stays within 310, including the three bytes of
    // its ellipsis.
    EXPECT_LE(message.size(), 310u);
    EXPECT_TRUE(message.ends_with("…")) << message;
}

// What a syncing tool makes of a saved text when it writes it again: the same value where only its form changed, and
// another where anything it holds did.
TEST(Record, ATextWrittenAgainInAnotherFormHoldsTheSameValueAndAnyOtherChangeDoesNot) {
    const std::string ours = "{\n    \"deaths\": 9,\n    \"name\": \"Ankh\",\n    \"open\": [\n        true\n    ],\n"
                             "    \"rate\": 0.25\n}";
    struct Case {
        const char* what;
        std::string text;
        bool same;
    };
    // Only the line ends differ from ours; within JSON they are blanks between values.
    std::string crlf;
    for (const char c : ours)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Case cases[] = {
        {"line ends", crlf, true},
        {"indentation", R"({"deaths":9,"name":"Ankh","open":[true],"rate":0.25})", true},
        {"order of members", R"({"rate": 0.25, "open": [true], "name": "Ankh", "deaths": 9})", true},
        {"escapes and a whole number with a fraction",
         R"({"deaths": 9.0, "name": "\u0041nkh", "open": [true], "rate": 0.25})", true},
        {"a member of the same name later",
         R"({"deaths": 1, "name": "Ankh", "open": [true], "rate": 0.25, "deaths": 9})", true},
        {"an unknown member", R"({"deaths": 9, "name": "Ankh", "open": [true], "rate": 0.25, "notes": ""})", false},
        {"another value", R"({"deaths": 10, "name": "Ankh", "open": [true], "rate": 0.25})", false},
        {"another order of elements", R"({"deaths": 9, "name": "Ankh", "open": [true, false], "rate": 0.25})", false},
        {"text after the end", ours + "x", false},
        {"no JSON", R"({"deaths": 9, "name": "Ankh", "open": [true], "rate": 0.25)", false},
        {"nothing", "", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(json_text::SameValue(ours, each.text), each.same) << each.what;
    // Equal characters are not enough: both sides have to be JSON.
    EXPECT_FALSE(json_text::SameValue("", "")) << "no text is no record";
}
