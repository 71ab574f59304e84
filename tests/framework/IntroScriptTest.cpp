/*
 * Walks the intro's screens by stepping game time and clicking. Options and data flags are set
 * before LaunchIntoIntro, which waits for the script's instance, and only then may Intro be used,
 * since it dereferences that pointer.
 */
#include "framework/IntroScript.h"

#include "debug/ConsolePrompt.h"
#include "engine/text/Text.h"
#include "framework/Level.h"
#include "persistence/Data.h"
#include "support/GameTest.h"

namespace {

class IntroScriptTest : public GameTest {
protected:
    void LaunchIntoIntro() {
        game.Launch();
        // GoogleTest's fatal assertions need a function that returns void, which is why Appears
        // hands back a bool to be asserted by its caller.
        ASSERT_TRUE(game.StepUntil([] { return IntroScript::instance != nullptr; }));
        game.Step();
    }

    bool Appears(const GameObject* holder) {
        return game.StepUntil([holder] { return holder->IsActiveSelf(); }, 1.2f);
    }

    static IntroScript& Intro() { return *IntroScript::instance; }
};

TEST_F(IntroScriptTest, BothWarningsLeadToTheGameInChinese) {
    game.options.language = "";
    LaunchIntoIntro();
    ASSERT_TRUE(Appears(Intro().popUpHolder));
    EXPECT_EQ(Intro().popupTitle->text, "光敏性癫痫警告");

    game.Click();
    EXPECT_FALSE(Intro().popupPrompt->IsEnabled());
    game.StepSeconds(2);
    EXPECT_TRUE(Intro().popUpHolder->IsActiveSelf()) << "a click before the prompt is neither heard nor remembered";

    ConsolePrompt::ConsoleEnable();
    game.Click();
    ASSERT_TRUE(Appears(Intro().autosaveWarningHolder));
    game.Click();
    game.StepSeconds(2);
    EXPECT_TRUE(Intro().autosaveWarningHolder->IsActiveSelf()) << "the console holds this one, but not a pop-up";

    ConsolePrompt::ConsoleDisable();
    game.Click();
    game.StepSeconds(0.8f);
    // The scene changes between 0.8 and 1.2 seconds after the click.
    EXPECT_EQ(Level::CurrentSceneIndex(), Level::SceneIndex::Intro);
    game.StepSeconds(0.4f);
    EXPECT_EQ(Level::CurrentSceneIndex(), Level::SceneIndex::Game);
}

TEST_F(IntroScriptTest, NoticesComeFirstAndAPinnedLanguageLeavesTheSettingAlone) {
    Data::settingsResetFlag = true;
    Data::publisherBuildFlag_FromFirstToSecond = true;
    LaunchIntoIntro();
    // One holder serves these notices in turn, so the title is what tells them apart.
    for (const char* title : {"Settings reset", "A fresh ledger", "Photosensitivity warning"}) {
        ASSERT_TRUE(Appears(Intro().popUpHolder));
        EXPECT_EQ(Intro().popupTitle->text, title);
        // Gives the prompt time to come up, as an earlier click would be ignored.
        game.StepSeconds(0.6f);
        game.Click();
    }
    // The titles were shown in English, yet the stored setting stays Chinese.
    EXPECT_EQ(Data::settings().language, Translation::Language::ChineseSimplified);
}

} // namespace
