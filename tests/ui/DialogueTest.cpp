/*
 * Drives the dialogue box with clicks and measured waits, from a player who is free in the room.
 * The tests cover typing and paging, questions, the timers and the memo that a dialogue replaces.
 * Dialogues are set directly through DialogueScript, and the outcome is read from its state, its
 * page text and the callbacks.
 */
#include "input/VirtualCursors.h"
#include "ui/InterfaceTest.h"
#include "ui/MemoScript.h"

namespace {

using Dialogue = InterfaceTest;

constexpr char kLong[] = "DIALOGUE_MAIN_MENU_RESTART_ARE_YOU_SURE";
constexpr char kShort[] = "MENU_OPTION_SKIP";

TEST_F(Dialogue, AClickFinishesTheTypingAndTheNextTurnsThePage) {
    int closed = 0;
    DialogueScript::SetDialogue(false, kLong);
    DialogueScript::SetDialogue(true, kShort);
    DialogueScript::instance->onDialogueClose.Add(&game, [&] { ++closed; });

    game.Click();
    EXPECT_EQ(PageText(), Strings::UiText(kLong));
    EXPECT_TRUE(DialogueScript::instance->pagePlayer->AllLettersShown());
    game.Click();
    EXPECT_EQ(PageText(), Strings::UiText(kShort));

    // The delay blocks input for one second: the click at 0.8 s leaves the box open, the one at
    // 1.3 s closes the last page.
    DialogueScript::SetDialogueInputDelay(1);
    game.StepSeconds(0.8f);
    game.Click();
    EXPECT_TRUE(DialogueScript::IsEnabled());
    game.StepSeconds(0.5f);
    game.Click();
    EXPECT_FALSE(DialogueScript::IsEnabled());
    EXPECT_EQ(closed, 1);
}

TEST_F(Dialogue, AQuestionTakesOnlyAClickOnAnAnswerAndGivesTheCursorBack) {
    std::string answers;
    for (const bool yes : {true, false}) {
        DialogueScript::SetQuestionDialogue(
            false, [&] { answers += 'y'; }, [&] { answers += 'n'; }, kShort);
        // After 0.2 s the question cannot be answered yet, so this click on Yes must not count.
        // The later click lands beside the answers and must not count either.
        game.StepSeconds(0.2f);
        ClickOn(DialogueScript::instance->answerPromptsPlayer_Yes);
        game.StepSeconds(1);
        game.ClickAt({480, 400});
        ASSERT_TRUE(DialogueScript::IsAskingQuestion());

        DialogueScript::SetDialogue(true, kLong);
        EXPECT_EQ(game.TakeErrors("Cannot concatenate a dialogue after a question"), 1);
        Answer(yes);
        EXPECT_FALSE(DialogueScript::IsEnabled());
        EXPECT_FALSE(VirtualCursors::CursorDesiredVisibilityGet(0));
    }
    EXPECT_EQ(answers, "yn");
}

TEST_F(Dialogue, TimersTurnPagesAndCloseTheBox) {
    DialogueScript::SetDialogue(false, kLong, kShort, kLong);
    DialogueScript::SetAutoProgress(1);
    DialogueScript::SetAutoClose(1.5f);
    // The page turns at 1 s, so 1.2 s shows index 1. At 1.6 s the close timer of 1.5 s has run
    // out, before a second turn would be due at 2 s.
    game.StepSeconds(1.2f);
    EXPECT_EQ(DialogueScript::GetDialogueIndex(), 1);
    game.StepSeconds(0.4f);
    EXPECT_FALSE(DialogueScript::IsEnabled());

    game.Click();
    game.Click();
    EXPECT_EQ(DialogueScript::GetDialogueIndex(), 1) << "A closed box turns no more pages";
}

TEST_F(Dialogue, ItRemovesTheMemo) {
    MemoScript::SetMessage(MemoScript::Message::roundsLeft, MemoScript::TIME_LONG);
    // The memo must still be up after two seconds, or its absence below would prove nothing about
    // the dialogue.
    game.StepSeconds(2);
    EXPECT_TRUE(MemoScript::IsEnabled());
    DialogueScript::SetDialogue(false, kShort);
    game.Step();
    EXPECT_FALSE(MemoScript::IsEnabled());
}

} // namespace
