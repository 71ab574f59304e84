/*
 * Runs the opening as a single routine that waits at each notice for the select action and then
 * goes to the game scene. Start launches it; it sets the language, blanks the scene's holders, and
 * shows only the pop-ups whose flags or lists call for them, followed by the seizure warning and,
 * if configured, the autosave one. The pop-ups share one holder, so they must run one after
 * another. While it runs, PromptsUpdate keeps the button prompt in step with the controls.
 */
#include "framework/IntroScript.h"

#include "debug/ConsolePrompt.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/StringUtil.h"
#include "engine/text/Text.h"
#include "framework/Level.h"
#include "framework/Master.h"
#include "framework/Sound.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "persistence/Data.h"

namespace Brivo {
namespace {

constexpr float kPause = 1;
constexpr float kPopUpInputDelay = 0.5f;

bool SelectPressed() {
    return Controls::ActionButton_PressedGet(0, InputAction::menuSelect, true);
}

// Used by the autosave warning: a press while the console is open does not dismiss it.
bool SelectPressedOutsideConsole() {
    return SelectPressed() && !ConsolePrompt::ConsoleIsEnabled();
}

} // namespace

// Static, so it needs no scene. No notices give an empty text.
std::string IntroScript::SavesOffText(std::span<const Data::SavesOff> notices) {
    std::string text;
    for (const Data::SavesOff& each : notices) {
        std::string paragraph = Translation::Get(each.textKey);
        ReplaceAll(paragraph, "[REASON]", each.reason);
        // The blank line goes only between paragraphs: two notices give "A\n\nB", and a single one
        // stands alone.
        text += (text.empty() ? "" : "\n\n") + paragraph;
    }
    return text;
}

void IntroScript::Awake() {
    instance = this;
    myCanvas = gameObject->Get<Canvas>();
}

void IntroScript::Start() {
    StartRoutine(IntroRoutine());
    VirtualCursors::CursorDesiredVisibilitySet(0, false);
}

// The parameter is unused, which lets IntroRoutine call this with null. Both prompts get the same
// text.
void IntroScript::PromptsUpdate(InputActionMap*) {
    selectPromptSpriteString = Controls::MapGetLastPrompt_TextSprite(0, InputAction::menuSelect, true, 0);
    popupPrompt->text = Translation::Get("UI_PROMPT_CONTINUE") + " " + selectPromptSpriteString;
    autosaveWarningPrompt->text = popupPrompt->text;
}

void IntroScript::HideEverything() {
    for (GameObject* holder : {languageSelectionHolder, popUpHolder, autosaveWarningHolder, publisherIntroHolder,
                               developerIntroHolder, musicianIntroHolder})
        holder->SetActive(false);
    for (Text* button : languagesButtons)
        button->text.clear();
    // Both video images turn fully transparent, whatever their holders do.
    developerVideoRawImage->color = publisherVideoRawImage->color = Color::white.WithAlpha(0);
}

Routine IntroScript::IntroRoutine() {
    // This comes before PromptsUpdate, which reads a translated text.
    Translation::LanguageSet(Translation::Language::ChineseSimplified);
    PromptsUpdate(nullptr);
    // The handler was called by hand just above because the event only reports later requests. It
    // is removed again before the scene is left.
    Controls::onPromptsUpdateRequest.Add(this, &IntroScript::PromptsUpdate);
    HideEverything();
    co_await Seconds(kPause);

    // The settings may have finished loading in the meantime, and brought another language with them.
    if (!Data::settings().initialLanguageSelectionPerfromed)
        Translation::LanguageSet(Translation::Language::ChineseSimplified);

    if (Data::settingsResetFlag)
        co_await PopUpShowTranslated("INTRO_POPUP_SETTINGS_CHANGED_TITLE", "INTRO_POPUP_SETTINGS_CHANGED_DESCR");
    if (Data::publisherBuildFlag_FromFirstToSecond)
        co_await PopUpShowTranslated("INTRO_POPUP_PUBLISHER_BUILD_DATA_CHANGE_1_TO_2_TITLE",
                                     "INTRO_POPUP_PUBLISHER_BUILD_DATA_CHANGE_1_TO_2_DESCR");
    // This text is assembled from several notices, so it goes to PopUpShow directly and not by
    // keys.
    if (!Data::savesOff.empty())
        co_await PopUpShow(Translation::Get("INTRO_POPUP_SAVES_OFF_TITLE"), SavesOffText(Data::savesOff),
                           kPopUpInputDelay, kPause);
    co_await PopUpShowTranslated("INTRO_TEXT_SEIZURE_WARNING_TITLE", "INTRO_TEXT_SEIZURE_WARNING");
    if (Master::instance->SHOW_AUTOSAVE_WARNING_STARTUP)
        co_await AutosaveWarningShow();
    co_await Seconds(kPause);

    Controls::onPromptsUpdateRequest.Remove(this, &IntroScript::PromptsUpdate);
    Level::GoTo(Level::SceneIndex::Game, false);
}

// Not a coroutine itself: both texts are translated at the call, and the routine that shows them
// is handed back to be awaited.
Routine IntroScript::PopUpShowTranslated(const char* titleKey, const char* descriptionKey) {
    return PopUpShow(Translation::Get(titleKey), Translation::Get(descriptionKey), kPopUpInputDelay, kPause);
}

// The strings are taken by value so that they live in the routine. PopUpShowTranslated has already
// returned, and its temporaries are gone, while the pop-up still waits.
Routine IntroScript::PopUpShow(std::string title, std::string description, float inputDelay, float endDelay) {
    // The prompt is hidden until input counts. Polling for select begins only after inputDelay, so
    // a press made during it goes unheeded.
    popupPrompt->SetEnabled(false);
    popUpHolder->SetActive(true);
    Sound::Play_Unpausable("SoundMenuPopUp");
    popupTitle->text = std::move(title);
    popupDescr->text = std::move(description);
    co_await Seconds(inputDelay);

    popupPrompt->SetEnabled(true);
    co_await Until(SelectPressed);

    Sound::Play_Unpausable("SoundMenuSelect");
    popUpHolder->SetActive(false);
    // A gap between this pop-up and whatever the caller shows next.
    co_await Seconds(endDelay);
}

Routine IntroScript::AutosaveWarningShow() {
    autosaveWarningTitle->text = Translation::Get("POP_UP_TITLE_WARNING");
    autosaveWarningBody->text = Translation::Get("INTRO_TEXT_SAVE_ICON_WARNING_EXPLANATION");
    autosaveWarningHolder->SetActive(true);
    Sound::Play_Unpausable("SoundMenuPopUp");
    co_await Until(SelectPressedOutsideConsole);

    Sound::Play_Unpausable("SoundMenuSelect");
    // The warning stays up for one more frame after the press, and control returns to IntroRoutine
    // only once it is hidden.
    co_await NextFrame();
    autosaveWarningHolder->SetActive(false);
}

} // namespace Brivo
