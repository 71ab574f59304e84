/*
 * Feeds the console text and key events through the game's input and compares the lines it stores
 * or shows. Covered are editing and running a line, opening by itself and closing when idle,
 * scrolling, and mirroring the game's log. The fixture launches the game before each test; the
 * last test uses the plain one, because it must log before launching.
 */
#include "debug/ConsolePrompt.h"

#include "engine/core/StringUtil.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

class ConsolePromptTest : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        game.Step(5);
    }

    void WithControl(Key key) {
        game.input.KeyDown(Key::LeftControl);
        // Control is down before the key and up after it, with a further step, so that text typed
        // next does not arrive with Control held.
        game.Press(key);
        game.input.KeyUp(Key::LeftControl);
        game.Step();
    }

    void Type(std::string text) {
        game.input.Send(TextEvent{std::move(text)});
        game.Step();
    }

    static ConsolePrompt& Console() { return *ConsolePrompt::instance; }
};

TEST_F(ConsolePromptTest, RunsTypedLinesAndReportsThoseItCannot) {
    int runs = 0;
    Console().CommandAdd({{"ring"}, "Rings", [&] { ++runs; }});
    Console().CommandAdd({{"broken"}, "Has no action", nullptr});
    Type("ring\n");
    EXPECT_EQ(runs, 0) << "a closed console hears nothing";

    WithControl(Key::Tab);
    // The backspace must take the whole three-byte character, leaving "RING" and two spaces, which
    // still runs "ring": case and trailing spaces do not count.
    Type("RIN币\bG  \n");
    game.Press(Key::UpArrow);
    // The first line break runs the line that the up arrow recalled, making two runs; the second
    // meets an empty line and adds no output. The \x7f wipes "mistake", so only "nope" is looked
    // up.
    Type("\n\nbroken\nmistake\x7f"
         "nope\n");
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(
        Console().outputStringList,
        ElementsAre("0: ring", "1: ring", "2: broken",
                    "2: <color=red>Error: </color> Command failed. Check player log for errors! Command: broken",
                    "3: <color=red>Error: </color> Command not found: nope"));

    WithControl(Key::Tab);
    EXPECT_FALSE(Console().consoleHolder->IsActiveSelf());
}

TEST_F(ConsolePromptTest, AMessageOpensItForTenIdleSecondsUnlessCapturing) {
    ConsolePrompt::LogWarning("low ink");
    game.StepSeconds(9);
    // Typing restarts the countdown: the console is still open 18 seconds after the message and
    // closes 10.1 seconds after the letter.
    Type("a");
    game.StepSeconds(9);
    EXPECT_TRUE(ConsolePrompt::ConsoleIsEnabled());
    game.StepSeconds(1.1f);
    EXPECT_FALSE(ConsolePrompt::ConsoleIsEnabled());

    ConsolePrompt::captureMode = true;
    ConsolePrompt::LogError("no ink");
    EXPECT_FALSE(ConsolePrompt::ConsoleIsEnabled());
    EXPECT_THAT(Console().outputStringList, ElementsAre(EndsWith("low ink"), EndsWith("no ink")));
}

TEST_F(ConsolePromptTest, ScrollingKeepsTheOldestLineInView) {
    Console().outputStringList = {"a", "b", "c"};
    ConsolePrompt::ConsoleEnable();
    // The text ends at the line scrolled to. Up stops at the oldest line, so "a" stays, and Down
    // stops at the newest.
    const std::pair<Key, const char*> steps[] = {{Key::PageUp, "a\n"},          {Key::UpArrow, "a\n"},
                                                 {Key::DownArrow, "a\nb\n"},    {Key::PageDown, "a\nb\nc\n"},
                                                 {Key::DownArrow, "a\nb\nc\n"}, {Key::UpArrow, "a\nb\n"}};
    for (const auto& [key, shown] : steps) {
        WithControl(key);
        EXPECT_EQ(Console().outputText->text, shown);
    }
    Type("clear\n");
    EXPECT_EQ(Console().outputText->text, "");
}

TEST_F(ConsolePromptTest, MirroredMessagesAreCutByCharacters) {
    ConsolePrompt::ConsoleEnable();
    Type("toggle log\n");
    Log::Error(Utf8::Encode(std::u32string(600, U'债')));
    EXPECT_EQ(game.TakeErrors("债"), 1);

    const std::string line = Console().outputStringList.back();
    EXPECT_THAT(line, StartsWith("<color=red>Error: </color> 债"));
    EXPECT_THAT(line, EndsWith("债...\n"));
    // The 27 characters of the coloured prefix count towards the 512, which leaves 485 of the 600;
    // the dots and line break add 4. A cut by bytes could split a character, as each takes three.
    EXPECT_EQ(Utf8::Length(line), 512 + 4);
}

TEST_F(GameTest, AnErrorFromBeforeTheConsoleExistsIsShownOnceItDoes) {
    ConsolePrompt::LogError("too early");
    game.Launch();
    game.Step();
    EXPECT_TRUE(ConsolePrompt::ConsoleIsEnabled());
    EXPECT_THAT(ConsolePrompt::instance->outputStringList, ElementsAre(EndsWith("too early")));
}

} // namespace
