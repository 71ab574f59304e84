/*
 * Runs the dialogue box as a small state machine. SetDialogue queues the keys and shows the first
 * page, then Update reads the answer, counts the delays and lets UpdatePage decide whether a press
 * or the auto timer moves on. Advance finishes the typing, turns the page, or gives the answer and
 * closes. The static entry points work on the one instance that Awake stores, and most of them
 * need it to exist.
 */
#include "ui/DialogueScript.h"

#include "engine/text/TextAnimator.h"
#include "framework/Feedback.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "input/VirtualCursors.h"
#include "run/GameplayMaster.h"
#include "ui/Habits.h"
#include "ui/Strings.h"

using namespace Habits;

namespace {

/// How long a question shows before it can be answered.
constexpr float QUESTION_DELAY = 0.5f;
/// Keeps the press that picks an answer from also confirming it.
constexpr float kConfirmDelay = 0.1f;

} // namespace

int DialogueScript::ExecutionOrder() const {
    return kDialogueOrder;
}

void DialogueScript::Awake() {
    instance = this;
    // The keys are static and outlive the object, so a new instance has to drop what the last one
    // left.
    dialogueKeys.clear();
    holder->SetActive(false);
    backImageStartingLocalPos = backImageRectTransform->AnchoredPosition();
    ResetAnswerInput();
}

bool DialogueScript::IsEnabled() {
    return instance && instance->holder->IsActiveSelf();
}

bool DialogueScript::IsAskingQuestion() {
    return instance && ((IsEnabled() && instance->onYes) || instance->onNo);
}

bool DialogueScript::IsRefused() const {
    return !legalDuringDeathCooldown && GameplayMaster::DeathCountdownHasStarted();
}

void DialogueScript::SetDialogue(bool concatenate, const std::vector<std::string>& keys) {
    DialogueScript& box = *instance;
    if (concatenate && box.HasQuestion()) {
        Log::Error(
            "DialogueScript: SetDialogue: onYes or onNo is not null. Cannot concatenate a dialogue after a question! Please wait for the dialogue to Close();");
        return;
    }
    // Without a key there is no first page to put up.
    if (box.IsRefused() || keys.empty())
        return;
    // The permission is used up by the dialogue it lets through. A refused call returns earlier.
    box.legalDuringDeathCooldown = false;

    // Adding to a closed box starts a fresh queue. Index -1 means that no page is up yet, and
    // NextPage raises it to 0. An open box keeps its page and just gets a longer queue.
    if (!concatenate || !IsEnabled()) {
        dialogueKeys.clear();
        box.dialogueIndex = -1;
    }
    box.holder->SetActive(true);
    dialogueKeys.insert(dialogueKeys.end(), keys.begin(), keys.end());
    box.onDialogueNext.Clear();
    box.onDialogueClose.Clear();
    SetAutoClose(-1);
    SetAutoProgress(-1);
    if (box.dialogueIndex == -1)
        box.NextPage();
}

void DialogueScript::SetQuestionDialogue(bool concatenate, AnswerCallback onYes, AnswerCallback onNo,
                                         const std::vector<std::string>& keys) {
    DialogueScript& box = *instance;
    // Has to be tested before SetDialogue, which uses up the permission. Without it, a refused
    // dialogue would still leave its callbacks behind.
    if (box.IsRefused())
        return;
    if (concatenate && box.HasQuestion()) {
        Log::Error(
            "DialogueScript: SetQuestionDialogue: onYes or onNo is not null. Cannot concatenate a question after another! Please wait for the dialogue to Close();");
        return;
    }
    SetDialogue(concatenate, keys);
    box.answerPromptsPlayer_Yes->text = onYes ? Translation::Get("MENU_OPTION_YES") : "";
    box.answerPromptsPlayer_No->text = onNo ? Translation::Get("MENU_OPTION_NO") : "";
    box.onYes = std::move(onYes);
    box.onNo = std::move(onNo);
    box.questionDelay = QUESTION_DELAY;
    // This clears the remembered cursor state, so it has to come before the line that stores it.
    box.ResetAnswerInput();
    box.question_CursorWasVisibleBeforeQuestion = VirtualCursors::CursorDesiredVisibilityGet(0);
    VirtualCursors::CursorDesiredVisibilitySet(0, true);
}

void DialogueScript::SetAutoProgress(float time) {
    // The second copy lets the timer start over for each page. A negative time turns it off.
    instance->autoProgressTimer = instance->autoProgressTimerLastValue = time;
}

void DialogueScript::NextIsLegalDuringDeathCooldown() {
    if (instance)
        instance->legalDuringDeathCooldown = true;
}

void DialogueScript::Close() {
    if (!IsEnabled())
        return;
    DialogueScript& box = *instance;
    // Has to come before the callbacks and the remembered state are cleared below, as it needs
    // both.
    if (box.HasQuestion() && box.question_CursorWasVisibleBeforeQuestion)
        VirtualCursors::CursorDesiredVisibilitySet(0, *box.question_CursorWasVisibleBeforeQuestion);
    box.holder->SetActive(false);
    box.answersHolder->SetActive(false);
    box.onYes = box.onNo = nullptr;
    box.ResetAnswerInput();
    box.answerPromptsPlayer_Yes->text.clear();
    box.answerPromptsPlayer_No->text.clear();
    // Handlers run when the box is already hidden and its question gone, so IsEnabled() is false
    // for them.
    box.onDialogueClose.Raise();
    box.PlaySound("SoundDialogueClose");
    Vibrate();
}

void DialogueScript::NextPage() {
    // Moves the index first, so the caller must know that another key is waiting.
    pagePlayer->ShowText(Strings::UiText(dialogueKeys[++dialogueIndex]));
    ResetAnswerInput();
    Vibrate();
    if (dialogueIndex > 0) {
        PlaySound("SoundDialogueNext");
    } else {
        Sound::Stop("SoundDialogueClose", true);
        if (!Sound::IsPlaying("SoundATMFanfare"))
            PlaySound("SoundDialogueStart");
    }
    onDialogueNext.Raise();
}

void DialogueScript::PlaySound(const std::string& name) const {
    if (soundOriginTransform)
        Sound::Play3D_Unpausable(name, soundOriginTransform->Position(), 20);
    else
        Sound::Play_Unpausable(name);
}

void DialogueScript::ResetAnswerInput() {
    questionAnswer = QuestionAnswer::undefined;
    question_CursorWasVisibleBeforeQuestion.reset();
    ShowAnswer();
}

void DialogueScript::ShowAnswer() {
    answerPromptsPlayer_Yes->color.a = questionAnswer == QuestionAnswer::yes ? SELECTED_ALPHA : UNSELECTED_ALPHA;
    answerPromptsPlayer_No->color.a = questionAnswer == QuestionAnswer::no ? SELECTED_ALPHA : UNSELECTED_ALPHA;
}

// A visible cursor decides alone, and pointing at neither answer clears the choice. Otherwise the
// stick picks, left for yes and right for no. Failing that, a button makes the first choice, and
// an existing one is kept.
DialogueScript::QuestionAnswer DialogueScript::ReadAnswer() {
    using enum QuestionAnswer;
    if (CursorIsVisible()) {
        if (IsUnderCursor(*answerPromptsPlayer_Yes->rectTransform))
            return yes;
        return IsUnderCursor(*answerPromptsPlayer_No->rectTransform) ? no : undefined;
    }
    if (const float push = MenuAxes().x; std::abs(push) > kStickThreshold)
        return push < 0 ? yes : no;
    const bool select = Pressed(InputAction::menuSelect);
    if (questionAnswer != undefined || !(select || Pressed(InputAction::menuBack)))
        return questionAnswer;
    // UpdatePage sees the same press later in this frame. The delay makes it return early, so the
    // choice is not confirmed at once.
    allDialoguesInputDelay = kConfirmDelay;
    return select ? yes : no;
}

void DialogueScript::UpdateAnswer() {
    const QuestionAnswer answer = ReadAnswer();
    // Stores the new answer and compares the old one, so sound and redraw come only on a change.
    if (std::exchange(questionAnswer, answer) == answer)
        return;
    if (answer != QuestionAnswer::undefined)
        PlaySound("SoundMenuSelectionChange");
    ShowAnswer();
}

void DialogueScript::Update() {
    if (!Tick::IsGameRunning())
        return;
    if (IsEnabled() && HasQuestion())
        UpdateAnswer();
    if (pagePlayer->AllLettersShown())
        allDialoguesInputDelay -= Tick::Time();
    if (IsEnabled())
        UpdatePage();
    // Asked again because UpdatePage may have closed the box. A negative timer means no auto
    // close.
    if (IsEnabled() && autoCloseTimer >= 0) {
        autoCloseTimer -= Tick::Time();
        if (autoCloseTimer <= 0)
            Close();
    }
    // Set from the starting position each frame, so the shaking does not add up to a drift.
    backImageRectTransform->SetAnchoredPosition(backImageStartingLocalPos + Feedback::Jitter());
}

void DialogueScript::UpdatePage() {
    const bool asking = HasQuestion() && IsOnLastPage();
    answersHolder->SetActive(asking);
    // Stays at the full half second until the last page is up, and only then counts down.
    questionDelay = asking ? questionDelay - Tick::Time() : QUESTION_DELAY;
    if (allDialoguesInputDelay > 0)
        return;

    const bool pressed = Pressed(InputAction::menuSelect);
    // The call itself counts the timer down, so it is made once here and not inside a condition
    // that could skip it.
    const bool due = AutoProgressIsDue();
    AnswerCallback answer;
    // When the auto timer is due, it answers yes even if nothing is selected. A press needs a
    // selected answer, and one without a callback leaves this empty.
    if (onYes && (due || (pressed && questionAnswer == QuestionAnswer::yes)))
        answer = onYes;
    else if (pressed && questionAnswer == QuestionAnswer::no)
        answer = onNo;

    // A question moves on only with an answer and after its delay. With an auto time of 0.3
    // seconds, the first due moment finds 0.2 of the delay left and is ignored, and the second, at
    // 0.6, goes through.
    if (asking ? answer && questionDelay <= 0 : pressed || due)
        Advance(std::move(answer));
}

bool DialogueScript::AutoProgressIsDue() {
    if (autoProgressTimer < 0)
        return false;
    // Auto progress skips the typing, so its time is all reading time.
    pagePlayer->ShowAllLetters();
    autoProgressTimer -= Tick::Time();
    if (autoProgressTimer > 0)
        return false;
    autoProgressTimer = autoProgressTimerLastValue;
    return true;
}

// The answer is a copy, because it may close the box, which drops the stored one.
void DialogueScript::Advance(AnswerCallback answer) {
    // A press during typing only completes the page. Even a chosen answer is dropped here and has
    // to be confirmed again.
    if (!pagePlayer->AllLettersShown()) {
        pagePlayer->ShowAllLetters();
    } else if (!IsOnLastPage()) {
        NextPage();
    } else {
        if (answer)
            answer();
        // Does nothing if the answer has already closed the box.
        Close();
    }
}
