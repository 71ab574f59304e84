#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The one dialogue box: types out a queue of text keys page by page, with an optional question on the last page.
/// Opening resets the auto timers, `onDialogueNext` and `onDialogueClose`, so set those afterwards.
class DialogueScript : public Component {
public:
    using AnswerCallback = std::function<void()>;
    enum class QuestionAnswer { undefined, yes, no };

    static bool IsEnabled();
    static bool IsAskingQuestion();

    /// Opens the box with these pages or, with `concatenate`, adds them to an open one.
    static void SetDialogue(bool concatenate, const std::vector<std::string>& keys);
    static void SetQuestionDialogue(bool concatenate, AnswerCallback onYes, AnswerCallback onNo,
                                    const std::vector<std::string>& keys);

    template <std::convertible_to<std::string_view>... Keys>
    static void SetDialogue(bool concatenate, const Keys&... keys) {
        SetDialogue(concatenate, std::vector<std::string>{std::string(keys)...});
    }
    template <std::convertible_to<std::string_view>... Keys>
    static void SetQuestionDialogue(bool concatenate, AnswerCallback onYes, AnswerCallback onNo, const Keys&... keys) {
        SetQuestionDialogue(concatenate, std::move(onYes), std::move(onNo),
                            std::vector<std::string>{std::string(keys)...});
    }

    static int GetDialogueIndex() { return instance->dialogueIndex; }
    /// Counts down only while all of the page's letters show.
    static void SetDialogueInputDelay(float value) { instance->allDialoguesInputDelay = value; }
    static void SetAutoClose(float time) { instance->autoCloseTimer = time; }
    static void SetAutoProgress(float time);
    /// Lets the next dialogue through; otherwise none opens during the death countdown.
    static void NextIsLegalDuringDeathCooldown();
    static void Close();

    static inline Ref<DialogueScript> instance;
    static inline std::vector<std::string> dialogueKeys;

    Event<> onDialogueNext, onDialogueClose;

    Ref<GameObject> holder, answersHolder;
    Ref<TextAnimator> pagePlayer;
    Ref<Text> answerPromptsPlayer_Yes, answerPromptsPlayer_No;
    Ref<RectTransform> backImageRectTransform;
    /// When set, the box's sounds come from there.
    Ref<Transform> soundOriginTransform;

protected:
    void Awake() override;
    void Update() override;
    int ExecutionOrder() const override;

private:
    bool IsRefused() const;
    bool HasQuestion() const { return onYes || onNo; }
    bool IsOnLastPage() const { return dialogueIndex + 1 >= std::ssize(dialogueKeys); }
    void NextPage();
    void PlaySound(const std::string& name) const;
    void ResetAnswerInput();
    QuestionAnswer ReadAnswer();
    void UpdateAnswer();
    void ShowAnswer();
    bool AutoProgressIsDue();
    void UpdatePage();
    void Advance(AnswerCallback answer);

    int dialogueIndex = -1;
    float allDialoguesInputDelay = 0;
    float questionDelay = 0;
    QuestionAnswer questionAnswer = QuestionAnswer::undefined;
    std::optional<bool> question_CursorWasVisibleBeforeQuestion;
    float autoCloseTimer = -1;
    float autoProgressTimer = -1, autoProgressTimerLastValue = -1;
    bool legalDuringDeathCooldown = false;
    Vec2 backImageStartingLocalPos{0};
    AnswerCallback onYes, onNo;
};
