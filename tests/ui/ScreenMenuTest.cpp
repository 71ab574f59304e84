/*
 * Opens a menu of three options and checks how it is drawn, chosen from, cancelled and refused,
 * and how the title's menu starts a new run. Each option appends its letter to one string, so a
 * choice made twice or not at all shows up there. Tests that click wait first, because a fresh
 * menu ignores clicks for a while.
 */
#include "input/VirtualCursors.h"
#include "persistence/Data.h"
#include "run/GameplayData.h"
#include "support/Hands.h"
#include "ui/InterfaceTest.h"
#include "ui/ScreenMenuScript.h"

namespace {

class ScreenMenu : public InterfaceTest {
protected:
    // The cancel option is the index chosen when the menu is cancelled; with -1 a click beside the
    // menu leaves it open.
    void Open(int cancelOption) {
        VirtualCursors::CursorDesiredVisibilitySet(0, true);
        ScreenMenuScript::Open(true, true, cancelOption, ScreenMenuScript::Positioning::center, "Title",
                               {"A", "B", "C"},
                               {[this] { chosen += 'a'; }, [this] { chosen += 'b'; }, [this] { chosen += 'c'; }});
    }
    void ClickOption(int index) { ClickOn(ScreenMenuScript::instance->optionsTextArray[index]); }

    std::string chosen;
};

/// The same on a display.
class DrawnScreenMenu : public ScreenMenu {
protected:
    void SetUp() override {
        // Set before the base class's set-up, so that the game is started with a display.
        game.options.display = true;
        ScreenMenu::SetUp();
    }

    /// How far above the panel the brightest letter of an option is drawn, in steps of green.
    static int InkOf(const Bitmap& screen, const Text* option) {
        const Vec2 middle = PixelOf(*option->rectTransform);
        int darkest = 255, brightest = 0;
        for (int x = RoundToInt(middle.x) - 30; x <= RoundToInt(middle.x) + 30; ++x)
            for (int y = RoundToInt(middle.y) - 10; y <= RoundToInt(middle.y) + 10; ++y) {
                // Pixels count from the bottom but bitmap rows from the top: in a height of 540, y
                // = 0 is row 539.
                const int green = screen.At(x, screen.height - 1 - y).g;
                darkest = std::min(darkest, green);
                brightest = std::max(brightest, green);
            }
        // The difference cancels the panel's own brightness: a letter at 220 on a panel at 20
        // gives 200.
        return brightest - darkest;
    }
};

TEST_F(DrawnScreenMenu, DrawsTheOptionsThatAreNotHighlightedAtAQuarter) {
    Open(-1);
    const auto& options = ScreenMenuScript::instance->optionsTextArray;
    game.StepSeconds(0.6f);
    game.input.MoveMouseTo(PixelOf(*options[1]->rectTransform));
    game.Step(2);
    ASSERT_EQ(ScreenMenuScript::instance->OptionsIndex(), 1);

    const Bitmap screen = game.Draw();
    const int highlighted = InkOf(screen, options[1]);
    // Keeps the quarter well above the tolerance: 200 allows 38 to 62, so an option that is not
    // drawn at all cannot pass.
    ASSERT_GT(highlighted, 150);
    for (const int dimmed : {0, 2})
        EXPECT_NEAR(InkOf(screen, options[dimmed]), highlighted / 4, 12) << dimmed;
}

TEST_F(ScreenMenu, AClickChoosesOnceTheDelayIsOver) {
    Open(-1);
    // Comes within the delay and is ignored, as the empty string below shows.
    ClickOption(0);
    game.StepSeconds(0.5f);
    game.ClickAt({20, 20});
    EXPECT_EQ(chosen, "");
    ClickOption(1);
    EXPECT_EQ(chosen, "b");
    EXPECT_FALSE(ScreenMenuScript::IsEnabled());
}

TEST_F(ScreenMenu, ClickingBesideItGoingBackAndDyingAllCancel) {
    const std::function<void()> ways[] = {[this] {
                                              game.ClickAt({20, 20});
                                          },
                                          [this] { game.Press(Key::Esc); }, ScreenMenuScript::ForceClose_Death};
    for (const auto& cancel : ways) {
        Open(2);
        game.StepSeconds(0.6f);
        cancel();
        EXPECT_FALSE(ScreenMenuScript::IsEnabled());
    }
    // The menu is already closed here, so no fourth c is added.
    ScreenMenuScript::ForceClose_Death();
    EXPECT_EQ(chosen, "ccc") << "A closed menu has nothing to cancel";
}

TEST_F(ScreenMenu, RefusesOptionsThatDoNotFit) {
    // No options at all, fewer events than options, and more options than the menu holds.
    for (const auto& [options, events] : {std::pair{0, 0}, {2, 1}, {40, 40}}) {
        ScreenMenuScript::Open(true, true, -1, ScreenMenuScript::Positioning::center, "",
                               std::vector<std::string>(options), std::vector<ScreenMenuScript::OptionEvent>(events));
        EXPECT_EQ(game.TakeErrors("ScreenMenuScript: Open: options.Length"), 1);
        EXPECT_FALSE(ScreenMenuScript::IsEnabled());
    }
}

TEST_F(ScreenMenu, ANewRunFromTheTitleDropsTheSavedOneAndSkipsTheTitle) {
    // An amount no new run starts with, so it shows first that the save was loaded and later that
    // it was dropped.
    GameplayData::CoinsSet(4321);
    StartTask(Data::SaveGame(Data::GameSavingReason::debug));
    game.ReloadSavedGame();
    ASSERT_EQ(GameplayData::CoinsGet(), 4321);
    for (int clicks = 0; clicks < 20 && !ScreenMenuScript::IsEnabled(); ++clicks) {
        game.Click();
        game.StepSeconds(0.5f);
    }
    player.Choose(1);
    EXPECT_TRUE(game.StepUntil([] { return GameplayMaster::GetGamePhase() == GamePhase::cutscene; }, 3));
    EXPECT_LT(GameplayData::CoinsGet(), 100);
}

} // namespace
