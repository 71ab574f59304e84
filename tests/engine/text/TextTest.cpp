/*
 * Checks how text is broken, measured, shrunk and typed out. The layout tests wrap markup
 * directly, while the label tests change a Text's public fields and ask again without any refresh
 * call, so its measurements must follow the current values. The animator test drives time by hand,
 * one clock advance and one world update at a time.
 */
#include "engine/text/Text.h"

#include "engine/core/StringUtil.h"
#include "engine/scene/World.h"
#include "engine/text/TextAnimator.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<std::string> Lines(std::string_view markup, float width) {
    const TextLayout layout(markup, *Font::Pixel(), 16);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Wrap(width).lines) {
        std::string& text = lines.emplace_back();
        // The end is one past the last shape, and a space or newline that ends a line still
        // belongs to it.
        for (size_t i = line.first; i < line.end; ++i)
            Utf8::Append(text, layout.Shapes()[i].letter.code);
    }
    return lines;
}

Text* MakeLabel(Vec2 size, std::string text) {
    Text* label = GameObject::Create("Label")->Add<Text>();
    label->rectTransform->SetSizeDelta(size);
    label->text = std::move(text);
    return label;
}

// In the pixel font at 16, a Latin letter is 8 wide and a Chinese one 16.
TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    // The first line measures 64 with its trailing space, yet is accepted at 56, so that space
    // does not count against the width.
    EXPECT_THAT(Lines("pay the debt\nnow", 56), ElementsAre("pay the ", "debt\n", "now"));
    // Four characters would fill the 64 exactly, but the full stop would then open the next line,
    // so the character before it moves down too.
    EXPECT_THAT(Lines("还清债务。好", 64), ElementsAre("还清债", "务。好")) << "no line starts with a full stop";
    EXPECT_THAT(Lines("빚을 갚아라", 72), ElementsAre("빚을 ", "갚아라"));
    EXPECT_THAT(Lines("abcdefg", 24), ElementsAre("abc", "def", "g"));
    EXPECT_THAT(Lines("ab", 1), ElementsAre("a", "b"));
    // "a 75" takes 32 of the 40, but the number moves down to stay with its coin.
    EXPECT_THAT(Lines("a 75<sprite name=\"CoinSymbolOrange64\">", 40), ElementsAre("a ", "75\uFFFC"));
}

TEST(Font, FallsBackGlyphByGlyph) {
    for (const Font* font : {Font::Sans(), Font::Segments(), Font::Dyslexic(), Font::Pixel()}) {
        for (const char32_t character : std::u32string(U"7aßЖї币あ한"))
            EXPECT_TRUE(font->HasCharacter(character)) << static_cast<unsigned>(character);
        // The highest code point is a noncharacter, so no fallback should claim it.
        EXPECT_FALSE(font->HasCharacter(0x10FFFF));
    }
    EXPECT_NE(Font::Segments()->GlyphFor(U'7').typeface, Font::Segments()->GlyphFor(U'币').typeface);
}

TEST(Text, MeasuresWhatItHoldsNow) {
    Text* label = MakeLabel({60, 0}, "硬币硬币");
    // Four letters of 20 make a preferred width of 80, regardless of the box. The height does use
    // the box: 60 holds three letters, giving two lines of 25, or 1.25 times the font size each.
    EXPECT_EQ(label->PreferredSize(), Vec2(80, 50));
    label->fontSize = 10;
    EXPECT_EQ(label->PreferredSize(), Vec2(40, 12.5f));
    label->text = "硬<size=4>\n\n</size>币";
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 12.5f + 5 + 12.5f) << "a small empty line is a narrow spacer";
    label->text.clear();
    EXPECT_EQ(label->PreferredSize(), Vec2(0, 0));
}

TEST(Text, ShrinksOnlyAsFarAsItMust) {
    Text* label = MakeLabel({0, 0}, "Einzahlungsbestätigung");
    // The box is only as tall as the font size, less than a full line height, and must still count
    // as a fit.
    label->rectTransform->SetSizeDelta({label->PreferredWidth(), label->fontSize});
    EXPECT_EQ(label->FitScale(), 1);

    label->rectTransform->SetSizeDelta({label->PreferredWidth() * 0.6f, 200});
    EXPECT_NEAR(label->FitScale(), 0.6f, 0.03f) << "it shrinks rather than split a word";

    label->text = "硬币硬币硬币硬币";
    label->rectTransform->SetSizeDelta({40, 24});
    // Unwrapped, eight letters of 20 would need a scale of 0.25 to fit 40. At 0.5 four letters fit
    // in a line.
    EXPECT_NEAR(label->FitScale(), 0.5f, 0.03f) << "two lines of four";
}

TEST(TextAnimator, TypesLettersNotTagsUntilToldToFinish) {
    Text* label = MakeLabel({0, 0}, "");
    TextAnimator* animator = label->gameObject->Add<TextAnimator>();
    animator->lettersPerSecond = 8;
    const auto step = [] {
        // At 8 letters a second, 0.125 s is exactly one letter, with no rounding in binary.
        Clock::Advance(0.125f);
        World::Start();
        World::LateUpdate();
    };

    animator->ShowText("<color=red>ab</color>c");
    step();
    step();
    EXPECT_EQ(label->visibleLetters, 2u);
    EXPECT_FALSE(animator->AllLettersShown());
    step();
    EXPECT_TRUE(animator->AllLettersShown());

    animator->ShowText("another page");
    EXPECT_FALSE(animator->AllLettersShown());
    animator->ShowAllLetters();
    EXPECT_TRUE(animator->AllLettersShown());

    animator->ShowText("interrupted");
    label->text = "by a plain assignment";
    step();
    EXPECT_EQ(label->visibleLetters, Text::kAllLetters);
}

} // namespace
