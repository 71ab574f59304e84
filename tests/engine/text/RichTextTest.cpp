/*
 * Checks the rich text parser on its own and then together with the layout that uses it. Tables
 * and exact letters cover the known tags, while a seeded random test feeds fragments of markup
 * through TextLayout to show that odd input still gives a usable block.
 */
#include "engine/text/RichText.h"

#include "engine/core/StringUtil.h"
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include <random>

using namespace engine;

namespace {

// Sprites have no character to show, so they are written as @, which lets one string comparison
// cover both.
std::string Shown(std::string_view markup) {
    std::string shown;
    for (const Letter& letter : ParseRichText(markup, 20))
        Utf8::Append(shown, letter.sprite.empty() ? letter.code : U'@');
    return shown;
}

TEST(RichText, KnownTagsVanishAndAllElseIsShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>硬</color><size=50%>b<i><s><wave a=4>c", "硬bc"},
        {"7<sprite name=\"Coin\">", "7@"},
        {"</color></size>closed too often", "closed too often"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<i>a<", "<a<"},
        {"<bold>a</bold>", "<bold>a</bold>"},
        {"<color=mauve><color=#12345><color=#gg0000>", "<color=mauve><color=#12345><color=#gg0000>"},
        {"<size=-1><size=nan><size=1e30><size=%><>", "<size=-1><size=nan><size=1e30><size=%><>"},
        {"<sprite name=\"\">", "<sprite name=\"\">"},
        {"a\r\n\tb\xff", "a\n b\uFFFD"},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(Shown(markup), shown);
}

TEST(RichText, ClosingATagBringsBackTheOneBefore) {
    const auto letters = ParseRichText("a<color=#ff000080><size=0.05>b<color=#0f0><size=150%>c</color>d</size>e", 20);
    // Fatal on purpose, since the lines below index up to letter 4.
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_FALSE(letters[0].color);
    EXPECT_EQ(letters[1].color, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(letters[2].color, Color::green);
    EXPECT_EQ(letters[3].color, letters[1].color);
    // 150% of the label's 20 is 30; taken from the surrounding 0.05 it would be 0.075.
    EXPECT_EQ(letters[3].size, 30) << "a percentage is of the label's size, not of the tag around it";
    EXPECT_EQ(letters[4].size, 0.05f);
}

TEST(RichText, AnyJumbleOfMarkupIsLaidOutInsideItsBox) {
    const std::string_view pieces[] = {
        "<",  ">", "</", "color=", "size=", "#",   "%",    "\"",   "wave a=",         "i",
        "\n", " ", "0",  "99",     "1e9",   "red", "硬币", "\xe7", "\xf0\x9f\x92\x80"};
    // The standard fixes this generator's sequence, so a given seed yields the same markup in each
    // run and a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (auto count = random() % 40; count > 0; --count)
            markup += pieces[random() % std::size(pieces)];
        const auto block = TextLayout(markup, *Font::Sans(), 20).Fit({80, 40}, true);
        // The 0.1 allows for rounding in the scaled width.
        ASSERT_LE(block.size.x * block.scale, 80.1f) << markup;
        ASSERT_GT(block.scale, 0) << markup;
    }
}

} // namespace
