/*
 * Works the pause menu as a player would, with Escape, clicks on its rows and taps, and checks
 * what it does to the game around it. Pause opens the menu and Choose finds a row by its
 * translated label, so a test reads as a path through the pages. The tests cover closing, the held
 * auto spin, the toy phone, saved settings, touch, deleting data and restarting. Those on settings
 * go on to the stored file, and those on restarting follow the game through death, statistics and
 * loading.
 */
#include "engine/devices/Devices.h"
#include "engine/system/Files.h"
#include "framework/CameraUiGlobal.h"
#include "framework/Level.h"
#include "input/VirtualCursors.h"
#include "mobile/MobileTouchPanel.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "phone/ToyPhoneUIScript.h"
#include "run/GameplayData.h"
#include "support/SaveFiles.h"
#include "ui/InterfaceTest.h"
#include "ui/LoadingScreenCallToAction.h"
#include "ui/LoadingScreenNotifications.h"
#include "ui/MainMenuScript.h"
#include "ui/MenuDrawerScript.h"
#include "ui/StatsScript.h"

#include <nlohmann/json.hpp>

namespace {

using testing::HasSubstr;
using Json = nlohmann::ordered_json;

class PauseMenu : public InterfaceTest {
protected:
    // The second of waiting lets the menu open before a row is clicked. A failed assertion leaves
    // only this helper, not the test that called it.
    void Pause() {
        game.Press(Key::Esc);
        game.StepSeconds(1);
        ASSERT_TRUE(MainMenuScript::IsEnabled());
    }

    void Choose(std::string_view key, int times = 1) {
        const auto& rows = MainMenuScript::instance->optionTexts;
        // Only rows now shown are considered, and the label need only begin with the text, so a
        // row that adds its value behind the name still matches.
        const auto row = std::ranges::find_if(rows, [key](const Text* text) {
            return text->gameObject->IsActiveInHierarchy() && text->text.starts_with(Strings::UiText(key));
        });
        ASSERT_NE(row, rows.end()) << key;
        // The row is looked up once and then clicked by position, so repeated clicks still reach
        // it after its label has changed.
        for (int i = 0; i < times; ++i)
            ClickOn(*row);
    }
};

TEST_F(PauseMenu, ClosesOnEscapeFromAnyPageAndOnAClickBesideIt) {
    Pause();
    EXPECT_TRUE(MenuDrawerScript::IsAnyOpened());
    Choose("MENU_OPTION_SETTINGS");
    game.Press(Key::Esc);
    EXPECT_FALSE(MainMenuScript::IsEnabled());
    EXPECT_FALSE(MenuDrawerScript::IsAnyOpened());

    game.StepSeconds(1);
    Pause();
    // This point still belongs to the menu, so the click leaves it open; the next one, at the
    // left, falls beside it.
    game.ClickAt({480, 10});
    EXPECT_TRUE(MainMenuScript::IsEnabled());
    game.ClickAt({200, 270});
    EXPECT_FALSE(MainMenuScript::IsEnabled());
}

TEST_F(PauseMenu, OpensAtTheMachineAndHoldsTheAutoSpin) {
    player.PlaceBet();
    player.Use(GuideType::slot_AutoSpin);
    const int spins = GameplayData::SpinsLeftGet();
    // Escape is pressed again until the menu opens, since the machine is already spinning by
    // itself. At most one spin may be used up meanwhile.
    player.Keep("the pause menu", MainMenuScript::IsEnabled, [this] { game.Press(Key::Esc); });
    const int spinsAtPause = GameplayData::SpinsLeftGet();
    ASSERT_GE(spinsAtPause, spins - 1);
    // Three seconds here, and more around the dialogue, give an auto spin that was not held the
    // time to use up a spin. After Resume the count must fall within two seconds.
    game.StepSeconds(3);
    Choose("MENU_OPTION_RESET_TUTORIAL");
    EXPECT_TRUE(Data::game()->tutorialQuestionEnabled);
    player.ReadDialogue();
    game.StepSeconds(1);
    EXPECT_EQ(GameplayData::SpinsLeftGet(), spinsAtPause);

    Choose("MENU_OPTION_RESUME");
    EXPECT_TRUE(game.StepUntil([&] { return GameplayData::SpinsLeftGet() < spinsAtPause; }, 2));
}

TEST_F(PauseMenu, StaysShutWhenEscapeHangsUpTheToyPhoneAtTheMachine) {
    player.PlaceBet();
    game.StepSeconds(1);
    ToyPhoneUIScript::instance->PickUp();
    game.StepSeconds(2);
    ASSERT_TRUE(ToyPhoneUIScript::IsEnabled());
    // One press must hang up the phone and do nothing more. The closing Pause shows that the next
    // press opens the menu again.
    game.Press(Key::Esc);
    game.StepSeconds(2);
    EXPECT_FALSE(ToyPhoneUIScript::IsEnabled());
    EXPECT_FALSE(MainMenuScript::IsEnabled());
    Pause();
}

TEST_F(PauseMenu, SettingsWrapAroundAndAreSavedOnClosing) {
    Pause();
    Choose("MENU_OPTION_SETTINGS");
    Choose("MENU_OPTION_SETTINGS_VIDEO_AND_AUDIO");
    Choose("MENU_OPTION_SETTINGS_SOUND_VOLUME", 6);
    EXPECT_EQ(Data::settings().volumeSound, 0);
    // The pointer still rests on the sound row, so the right click must change that row and not
    // the music. Its result, a sound volume of 1, is checked after loading.
    game.input.Click(MouseButton::Right);
    game.Step(2);
    EXPECT_EQ(Data::settings().volumeMusic, 1);

    Choose("MENU_OPTION_BACK");
    Choose("MENU_OPTION_SETTINGS_OTHERS");
    Choose("MENU_OPTION_SETTINGS_VIDEO_SCREENSHAKE_ON");
    Choose("MENU_OPTION_SETTINGS_CONTROLS_CONTROLLER_VIBRATION_ON");
    // Eleven clicks end at 0.1, while two lead to 1.2 in the test of closing the window: the value
    // passes its top and starts again at the low end.
    Choose("MENU_OPTION_SETTINGS_CONTROLS_CAMERA_SENSITIVITY_ANY", 11);
    game.Press(Key::Esc);

    game.StepSeconds(1);
    // Memory goes back to the defaults first, so the switched-off shake and vibration below can
    // only come from the file.
    Data::settings() = {};
    StartTask(Data::LoadSettingsAndApply());
    game.StepSeconds(1);
    EXPECT_EQ(Data::settings().volumeSound, 1);
    EXPECT_EQ(Data::settings().CameraSensitivityGet(0), Vec2(0.1f));
    EXPECT_FALSE(Data::settings().screenshakeEnabled);
    EXPECT_FALSE(Data::settings().JoystickVibrationEnabledGet(0));
}

class ClosingTheWindow : public PauseMenu, public testing::WithParamInterface<bool> {};

TEST_P(ClosingTheWindow, SavesTheSettingsChangedInThePauseMenu) {
    const bool backAtPaused = GetParam();
    Pause();
    Choose("MENU_OPTION_SETTINGS");
    Choose("MENU_OPTION_SETTINGS_OTHERS");
    Choose("MENU_OPTION_SETTINGS_VIDEO_SCREENSHAKE_ON");
    Choose("MENU_OPTION_SETTINGS_CONTROLS_CAMERA_SENSITIVITY_ANY", 2);
    // Two steps back lead from the page of other settings through the settings to the first page.
    // The menu stays open either way, so closing it cannot be what saves.
    if (backAtPaused) {
        Choose("MENU_OPTION_BACK");
        Choose("MENU_OPTION_BACK");
        ASSERT_EQ(MainMenuScript::instance->Page(), MainMenuScript::MenuIndex::mainMenu);
    }
    ASSERT_TRUE(MainMenuScript::IsEnabled());

    // What the window's close button, or Alt+F4, sends.
    game.input.Send(QuitEvent{});
    ASSERT_TRUE(game.StepUntil([this] { return game.WantsToQuit(); }, 10));
    // The file is read directly, so the check covers what reached the disk and not what the game
    // holds in memory.
    const std::string text = Files::Read(game.DataFolder() + kSettingsFile).bytes;
    ASSERT_FALSE(text.empty()) << "no settings were written";
    const Json stored = Json::parse(text);
    EXPECT_EQ(stored["screenshakeEnabled"], false);
    EXPECT_NEAR(stored["cameraSensitivity"][0]["x"].get<float>(), 1.2f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(PauseMenu, ClosingTheWindow, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BackAtPaused" : "OnTheirPage"; });

TEST_F(PauseMenu, WorksWithFingersAlone) {
    Devices::Attach(&game.input, true);
    const auto tap = [this](const RectTransform& piece) {
        player.ClickOn(piece);
        game.StepSeconds(1);
    };
    const auto& rows = MainMenuScript::instance->optionTexts;
    const MobileTouchPanel& panel = *CameraUiGlobal::instance->mobileTouchPanel;
    tap(*panel.settingsBtn->gameObject->Get<RectTransform>());
    // Rows are taken by their place on the first page: 2 asks a question, and 3, once that is
    // declined, opens the settings.
    tap(*rows[2]->rectTransform);
    ASSERT_TRUE(DialogueScript::IsAskingQuestion());
    // With the second inside `tap`, the question gets two seconds to type itself out before No is
    // touched.
    game.StepSeconds(1);
    tap(*DialogueScript::instance->answerPromptsPlayer_No->rectTransform);
    game.StepSeconds(1);
    tap(*rows[3]->rectTransform);
    EXPECT_EQ(MainMenuScript::instance->Page(), MainMenuScript::MenuIndex::settings);
    tap(*panel.backBtn->gameObject->Get<RectTransform>());
    EXPECT_FALSE(MainMenuScript::IsEnabled());
}

TEST_F(PauseMenu, DeletingDataAsksTwice) {
    Pause();
    Choose("MENU_OPTION_SETTINGS");
    // The first round answers yes, then no, and must leave the menu open for the second round,
    // which answers yes twice. A single yes must not reset the game in either round.
    for (const bool sure : {false, true}) {
        game.StepSeconds(1);
        Choose("MENU_OPTION_SETTINGS_OTHERS_DELETE_DATA");
        Answer(true);
        EXPECT_FALSE(GameplayMaster::GameIsResetting());
        Answer(sure);
        EXPECT_EQ(GameplayMaster::GameIsResetting(), sure);
        EXPECT_EQ(MainMenuScript::IsEnabled(), !sure);
    }
    EXPECT_EQ(GameplayMaster::GetGamePhase(), GamePhase::death);
}

TEST_F(PauseMenu, RestartingKeepsThePointerHiddenOverTheFallAndTheStatistics) {
    Pause();
    Choose("MENU_OPTION_RESTART");
    Answer(true);
    ASSERT_EQ(GameplayMaster::GetGamePhase(), GamePhase::death);
    int frame = 0;
    ASSERT_TRUE(game.StepUntil([&] {
        // The mouse keeps moving, which would bring out a pointer that is only allowed to show.
        game.input.MoveMouseTo({480 + static_cast<float>(++frame % 50), 270});
        EXPECT_FALSE(VirtualCursors::IsCursorVisible(0)) << "frame " << frame;
        // Stopping at the first failure keeps a visible pointer from being reported again on every
        // later frame.
        return StatsScript::IsEnabled() || HasFailure();
    }));
    game.StepSeconds(2);
    EXPECT_FALSE(VirtualCursors::IsCursorVisible(0));
}

TEST_F(PauseMenu, RestartingLeadsThroughTheStatisticsAndTheLoadingScreensToANewRun) {
    Pause();
    Choose("MENU_OPTION_RESTART");
    Answer(true);
    // Set before the loading screen comes up, so that there is a notification to wait for and
    // click away below.
    LoadingScreenNotifications::SetNotification("MENU_OPTION_SKIP");

    ASSERT_TRUE(game.StepUntil(StatsScript::IsEnabled));
    const Text& stats = *StatsScript::instance->statsText;
    EXPECT_THAT(stats.text, HasSubstr(Translation::Get("END_GAME_STATS_TITLE_DEATH")));
    game.Click();
    // The first click came too early and must be ignored: three seconds later the text is still
    // fully opaque. Only the second click moves on.
    game.StepSeconds(3);
    ASSERT_EQ(stats.color.a, 1) << "A click before the prompt does nothing";
    game.Click();

    ASSERT_TRUE(game.StepUntil(LoadingScreenNotifications::IsEnabled));
    game.Click();
    game.StepSeconds(4);
    // The call to action comes between four and six seconds after the click on the notification.
    EXPECT_FALSE(LoadingScreenCallToAction::IsEnabled());
    ASSERT_TRUE(game.StepUntil(LoadingScreenCallToAction::IsEnabled, 2));
    // The call to action waits for the player: two seconds later the loading scene is still
    // current, and the click on its skip text leads on to the new run's cutscene.
    game.StepSeconds(2);
    ASSERT_EQ(Level::CurrentSceneIndex(), Level::SceneIndex::Loading);

    ClickOn(LoadingScreenCallToAction::instance->textSkip);
    EXPECT_TRUE(game.StepUntil([] { return GameplayMaster::GetGamePhase() == GamePhase::cutscene; }, 4));
}

} // namespace
