/*
 * Checks how texts and fonts follow the chosen language. A language change goes through
 * Translation, which stores it in the settings and notifies listeners, and a lookup then answers
 * in that language. Bad input yields a readable text, a fallback language or a null font, and the
 * tests count the errors that go with it.
 */
#include "framework/Translation.h"

#include "framework/FontsMaster.h"
#include "framework/Master.h"
#include "persistence/Data.h"
#include "support/GameTest.h"

namespace {

using TranslationTest = GameTest;
using enum Translation::Language;

TEST_F(TranslationTest, TextsFollowTheLanguageAndAMissingOneSaysSo) {
    std::string seen;
    Translation::OnLanguageChanged.Add(&game, [&] { seen = Translation::Get("UI_PROMPT_CONTINUE"); });
    Translation::LanguageSet(ChineseSimplified);
    EXPECT_EQ(seen, "点击继续");
    EXPECT_EQ(Translation::Get("NOPE"), "No string found for key: NOPE in language: ChineseSimplified!");

    // Undefined falls back to English, and listeners are still told.
    Translation::LanguageSet(Undefined);
    EXPECT_EQ(seen, "Click to continue");
    EXPECT_EQ(game.TakeErrors("Language is undefined!"), 1);
}

TEST_F(TranslationTest, SteppingWrapsAndRecoversFromALanguageNotOffered) {
    // English is the first language offered and Italian the last. Ukraine is not offered: stepping
    // from it lands on the same ends, English forwards and Italian backwards, with two errors over
    // the two steps.
    const struct {
        Translation::Language from, next, previous;
        int errors;
    } cases[] = {
        {English, ChineseSimplified, Italian, 0}, {Italian, English, Russian, 0}, {Ukraine, English, Italian, 2}};
    for (const auto& [from, next, previous, errors] : cases) {
        Data::settings().language = from;
        Translation::LanguageSetNext();
        EXPECT_EQ(Data::settings().language, next);
        // The step above changed the setting, so the starting language is put back.
        Data::settings().language = from;
        Translation::LanguageSetPrevious();
        EXPECT_EQ(Data::settings().language, previous);
        EXPECT_EQ(game.TakeErrors("cannot change language"), errors);
    }
}

TEST_F(TranslationTest, AnEnglishOnlyBuildStaysEnglish) {
    game.Launch();
    ASSERT_TRUE(game.StepUntil([] { return Master::instance != nullptr; }));
    Master::instance->ENGLISH_ONLY_BUILD = true;
    Translation::LanguageSet(English);
    Translation::LanguageSetNext();
    EXPECT_EQ(Data::settings().language, English);
}

TEST_F(GameTest, FontsHaveDyslexicPartnersOrAnError) {
    game.Launch();
    game.Step();
    FontsMaster& fonts = *FontsMaster::instance;
    EXPECT_EQ(fonts.GetFontDyslexicFromNormal(Font::Sans()), Font::Dyslexic());
    EXPECT_EQ(fonts.GetFontNormalFromDyslexic(Font::Dyslexic()), Font::Sans());

    // Sans is no dyslexic font, so this search fails. Once the dyslexic list is emptied, Sans
    // keeps its index in the normal list but has no partner there.
    EXPECT_EQ(fonts.GetFontNormalFromDyslexic(Font::Sans()), nullptr);
    EXPECT_EQ(game.TakeErrors("FontsMaster: dyslexicFont not found in fontsDyslexic array"), 1);
    fonts.fontsDyslexic.clear();
    EXPECT_EQ(fonts.GetFontDyslexicFromNormal(Font::Sans()), nullptr);
    EXPECT_EQ(game.TakeErrors("FontsMaster: normalFont index is out of bounds in fontsNormal array"), 1);
}

} // namespace
