/*
 * Runs the pause menu from opening to closing. Open starts on the main page with a short input
 * delay, and Update then eases the panel in, hides it while a question is up and, once the delay
 * has run out, turns pointer, stick and back input into row actions. Restarting, quitting and
 * resetting data go through DialogueScript, which gets static callbacks for yes and no. Requests
 * to leave the menu go to GameplayMaster, while Close itself drops the enabled flag and saves
 * changed settings.
 */
#include "ui/MainMenuScript.h"

#include "engine/system/Application.h"
#include "engine/touch/Touch.h"
#include "framework/CameraGame.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "input/VirtualCursors.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/Habits.h"
#include "ui/MemoScript.h"
#include "ui/ScreenMenuScript.h"

using namespace Habits;

namespace {

constexpr float LERP_SPD = 10;
constexpr float kBackgroundAlpha = 0.75f;
/// How far a stick is pushed sideways before it adjusts a row.
constexpr float kAdjustThreshold = 0.75f;
/// A click further than this share of the screen's width from its middle closes the menu.
constexpr float kHalfWidth = 0.2f;

// Only the sideways distance counts, on either side: a press at x = -0.25 is outside, one at x =
// 0.1 is inside at any height.
bool ClickedOutside() {
    const Vec2 picture = CameraGame::firstInstance->myCamera->PixelSize();
    return Touch::PointerDown() &&
           std::abs(VirtualCursors::CursorPositionNormalizedCenteredGet_ReferenceResolution(0, picture).x) > kHalfWidth;
}

// Shared by the questions of this menu. The callbacks are plain function pointers, so the handlers
// must be static and reach the menu through instance.
void Ask(void (*onYes)(), void (*onNo)(), const char* key) {
    DialogueScript::NextIsLegalDuringDeathCooldown();
    DialogueScript::SetQuestionDialogue(false, onYes, onNo, key);
}

} // namespace

int MainMenuScript::ExecutionOrder() const {
    return kPauseMenuOrder;
}

void MainMenuScript::Awake() {
    instance = this;
    shifterTransform->SetAnchoredPosition(shifterHiddenPos);
    // A player who changed a setting and then closes the window keeps it, as on closing the menu.
    Application::onQuitRequested.Add(this, &MainMenuScript::SaveChangedSettings);
}

// Does nothing if the menu is already open, so a repeated call can't throw the player back to the
// first page or restart the delay.
void MainMenuScript::Open() {
    if (IsEnabled())
        return;
    MainMenuScript& menu = *instance;
    MemoScript::Close(false);
    menu._isEnabled = true;
    // Set before the text is rebuilt, because the rebuild works on the current page.
    menu.menuIndex = MenuIndex::mainMenu;
    menu.OptionsUpdateText_Desktop();
    menu.menuController->OpenMe();
    VirtualCursors::CursorPositionNormalizedSet(0, {0, 0}, true);
    menu.inputDelay = INPUT_DELAY_RESET;
    if (GameplayMaster::GetGamePhase() == GamePhase::preparation)
        StartTask(Data::SaveGame(Data::GameSavingReason::mainMenuOpened_NotDuringSlotMachine, -1));
    // Each opening starts with nothing to save; a setting changed from here on has to raise the
    // flag again.
    menu.saveSettingsOnClose = false;
}

void MainMenuScript::Close() {
    if (!IsEnabled())
        return;
    // Cleared before Back, so code that asks IsEnabled from there on finds the menu closed.
    instance->_isEnabled = false;
    instance->menuController->Back();
    instance->SaveChangedSettings();
}

// The exchange lowers the flag as it is read, so closing the menu and then quitting writes the
// settings once, not twice.
void MainMenuScript::SaveChangedSettings() {
    if (std::exchange(saveSettingsOnClose, false))
        StartTask(Data::SaveSettings());
}

void MainMenuScript::BackInput() {
    GameplayMaster::FCall_MenuDrawer_MainMenu_CloseTry();
    Sound::Play("SoundMenuBack");
}

// With includeDelay false, the opening delay is ignored and only the menu's state and the boxes
// above it count. The pending second reset question blocks too, which covers the frame in which no
// dialogue is open yet.
bool MainMenuScript::CanMenuPerform(bool includeDelay) const {
    return _isEnabled && !(includeDelay && inputDelay > 0) && !dataResetQuestion.IsRunning() &&
           !ScreenMenuScript::IsEnabled() && !DialogueScript::IsEnabled();
}

// Sliding and hiding come before the early return, so the panel still glides away after closing
// and its texts still vanish behind a question.
void MainMenuScript::Update() {
    Slide();
    const bool asking = DialogueScript::IsEnabled() || dataResetQuestion.IsRunning();
    ShowTexts(_isEnabled && !asking);
    frame->SetActive(!asking);
    // The delay must be left out here: with it the method would return before the countdown below,
    // and the delay would never run out. The countdown also stands still while a question is open.
    if (!CanMenuPerform(false))
        return;
    inputDelay -= Tick::Time();
    if (inputDelay > 0)
        return;
    HighlightHoveredRow();
    ReadInput();
}

void MainMenuScript::Slide() {
    EaseToward(*shifterTransform, _isEnabled ? shifterVisiblePos : shifterHiddenPos, LERP_SPD);
    float& alpha = backgroundImage->color.a;
    // Each frame covers a share of what is left. With a frame of 0.02 the share is 0.2, so the
    // veil goes from 0 to 0.15 and then to 0.27.
    alpha = Lerp(alpha, _isEnabled ? kBackgroundAlpha : 0, LERP_SPD * Tick::Time());
    // An easing never quite arrives, and a veil too faint to see would still be drawn.
    backgroundImage->gameObject->SetActive(_isEnabled || alpha > 0.004f);
}

void MainMenuScript::ShowTexts(bool shown) {
    // The title's own state stands for that of the rows, so they are touched only on the frame in
    // which it changes.
    if (titleText->gameObject->IsActiveSelf() == shown)
        return;
    titleText->gameObject->SetActive(shown);
    for (Text* text : optionTexts)
        text->gameObject->SetActive(shown);
}

void MainMenuScript::HighlightHoveredRow() {
    // While another menu is the current one, nothing counts as hovered and the rows turn white.
    // The loop pairs texts and elements by index, so menuElements needs an entry for each text.
    const DiegeticMenuElement* hovered = menuController->IsCurrentMenu() ? menuController->HoveredElement() : nullptr;
    for (size_t row = 0; row < optionTexts.size(); ++row)
        optionTexts[row]->color = menuElements[row] == hovered ? Color::yellow : Color::white;
}

void MainMenuScript::ReadInput() {
    const bool outside = ClickedOutside();
    LeftRightNavigationUpdate();
    // A push to either side raises the same callback as selecting the row; the direction stays in
    // the two press flags.
    if (DiegeticMenuElement* hovered = menuController->HoveredElement(); hovered && LeftRightNavigationHasBeenPressed())
        hovered->onSelectCallback.Raise();
    if (outside || Pressed(InputAction::menuBack))
        Select_Desktop(MenuIndex::mainMenu, INDEX_RESUME);
}

// Turns a held stick into single presses. A push of 0.8 after 0.1 is a press, because the stored
// value was 0; holding it at 0.9 gives none, since 0.8 is now stored. The stick must fall below
// the threshold before it can press again.
void MainMenuScript::LeftRightNavigationUpdate() {
    const float push = MenuAxes().x;
    const bool wasAtRest = std::exchange(leftRightAxisPrevious, std::abs(push) < kAdjustThreshold ? 0 : push) == 0;
    rightNavigationPress = wasAtRest && push > kAdjustThreshold;
    leftNavigationPress = wasAtRest && push < -kAdjustThreshold;
}

void MainMenuScript::AskToRestart() {
    DialogueScript::Close();
    Ask(RestartYes, RestartNo, "DIALOGUE_MAIN_MENU_RESTART_ARE_YOU_SURE");
}

// Also the last step of a data reset, so a change here alters both paths.
void MainMenuScript::RestartYes() {
    GameplayMaster::FCall_MenuDrawer_MainMenu_CloseTry();
    GameplayMaster::DieTry(GameplayMaster::DeathStep::lookAtTrapdoor, false);
}

void MainMenuScript::ResetTutorial() {
    Data::game()->tutorialQuestionEnabled = true;
    DialogueScript::NextIsLegalDuringDeathCooldown();
    DialogueScript::SetDialogue(false, "DIALOGUE_MAIN_MENU_TUTORIAL_RESET");
}

void MainMenuScript::RestartNo() {
    Sound::Play("SoundMenuBack");
}

void MainMenuScript::DataResetNo() {
    Sound::Play("SoundMenuBack");
}

void MainMenuScript::QuitNo() {
    Sound::Play("SoundMenuBack");
}

void MainMenuScript::AskToQuit() {
    Ask(QuitYes, QuitNo, "DIALOGUE_MAIN_MENU_CLOSE_GAME_ARE_YOU_SURE");
}

void MainMenuScript::QuitYes() {
    Sound::Play("SoundMenuSelect");
    GameplayMaster::FCall_MenuDrawer_MainMenu_CloseTry();
    GameplayMaster::SetGamePhase(GamePhase::closingGame);
}

void MainMenuScript::AskToResetData() {
    Ask(DataResetYes_SpawnSecondQuestion, DataResetNo, "DIALOGUE_MAIN_MENU_RESET_DATA_ARE_YOU_SURE");
    DialogueScript::SetDialogueInputDelay(INPUT_DELAY_RESET);
}

// Yes to the first question erases nothing yet. The running check keeps a second answer from
// starting another routine beside the first.
void MainMenuScript::DataResetYes_SpawnSecondQuestion() {
    DialogueScript::Close();
    if (!instance->dataResetQuestion.IsRunning())
        instance->dataResetQuestion = instance->StartRoutine(instance->AskToResetDataAgain());
}

// The dialogue box closes after every answer, so the second question must wait for that.
Routine MainMenuScript::AskToResetDataAgain() {
    co_await NextFrame();
    Ask(DataResetYes, DataResetNo, "DIALOGUE_MAIN_MENU_RESET_DATA_ARE_YOU_SURE_2");
    // Set after the question is up, so that the press which answered the first one doesn't run
    // straight on into this one.
    DialogueScript::SetDialogueInputDelay(INPUT_DELAY_RESET);
}

// Only flags the reset and then leaves through the same death as a restart.
void MainMenuScript::DataResetYes() {
    Sound::Play("SoundMenuFileDestroy");
    CameraGame::Shake(2);
    GameplayMaster::GameDataReset_FlagIt();
    RestartYes();
}
