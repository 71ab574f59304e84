// What happens when the player uses something in the room.

#include "charms/StoreCapsuleScript.h"
#include "charms/TerminalScript.h"
#include "engine/scene/World.h"
#include "framework/Feedback.h"
#include "framework/Sound.h"
#include "phone/PhoneScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/CameraController.h"
#include "room/DoorScript.h"
#include "room/DrawersScript.h"
#include "room/MagazineUiScript.h"
#include "room/RewardBoxScript.h"
#include "room/WCScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "run/Staging.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/MainMenuScript.h"
#include "ui/MemoScript.h"
#include "ui/MenuDrawerScript.h"
#include "ui/PromptGuideScript.h"

using namespace Staging;

namespace {

// The camera is disabled and released under this one key; both calls must use the same text, or
// the camera stays disabled.
constexpr std::string_view kWcReason = "WC";

void SwitchTerminal(TerminalScript::State request, std::string_view sound) {
    TerminalScript::SetState(request);
    Sound::Play3D(sound, TerminalScript::instance->transform->Position(), 20);
    Vibrate(0.5f);
}

// Undoes what FCall_WcMenuOpen did to the cursor and the camera. The other two choices call it
// before they start their action, so every way out of the menu gives both back.
void _WcScreenMenu_Cancel() {
    ShowCursor(false);
    CameraController::DisableReason_Remove(kWcReason);
}

void _WcScreenMenu_Piss() {
    _WcScreenMenu_Cancel();
    WCScript::StartAction(WCScript::ActionType::piss);
}

void _WcScreenMenu_Poop() {
    _WcScreenMenu_Cancel();
    WCScript::StartAction(WCScript::ActionType::poop);
}

} // namespace

// The callers here refuse the action when this returns true, and by then the player has already
// been told why.
bool GameplayMaster::ExplainIfRunIsWon() {
    const bool won = GameplayData::WinConditionAlreadyAchieved();
    if (won)
        DialogueScript::SetDialogue(false, "DIALOGUE_REWARD_BOX_CANNOT_KEEP_PLAYING_DEMO");
    return won;
}

void GameplayMaster::FCall_BuyTry(int id) {
    if (ExplainIfRunIsWon())
        return Feedback::Refuse();
    if (const auto result = StoreCapsuleScript::BuyTry(id); !IsMember(result))
        Log::Error("Buy result not implemented yet! result: {}", result);
    // A click in the very frame that the aim arrives finds no prompt yet; the hovering writes it next.
    if (const GuideType shown = PromptGuideScript::GetGuideType(); shown != GuideType::Undefined)
        RewritePrompt(shown);
}

void GameplayMaster::FCall_DrawerOpenTry(int id) {
    DrawersScript::OpenTry(id);
}

void GameplayMaster::FCall_DoorOpenTry() {
    // Bound by reference so that the door found below is stored in the game master and the search
    // by name is not repeated on later tries.
    Ref<GameObject>& door = instance->door;
    if (!door)
        door = World::Find("Porta");
    if (DoorScript::OpenTry())
        return;

    // The wrong-key line needs both conditions: the reward is something other than the door key,
    // and it is not lying in the box. While such a prize is still in the box, the player gets the
    // plain locked line.
    const bool holdsAnotherPrize =
        RewardBoxScript::GetRewardKind() != RewardBoxScript::RewardKind::DoorKey && !RewardBoxScript::HasPrize();
    DialogueScript::SetDialogue(true,
                                holdsAnotherPrize ? "DIALOGUE_DOOR_CLOSED_WRONG_KEY_0" : "DIALOGUE_DOOR_CLOSED_0");
    // The sound is placed 4 units above the door's origin.
    Sound::Play3D("SoundDoorLocked", door->transform->Position() + 4.0f * kUp, 10);
}

void GameplayMaster::FCall_RewardBoxPickTry() {
    // The order of the tests matters. Taking a prize from the open box comes first and so works
    // even during the death countdown, which refuses everything after it. The remaining lines
    // depend on whether the box is open and empty, and then on whether the reward may already be
    // shown.
    if (RewardBoxScript::IsOpened() && RewardBoxScript::HasPrize())
        RewardBoxScript::Pick();
    else if (DeathCountdownHasStarted())
        Feedback::Refuse();
    else if (RewardBoxScript::IsOpened())
        DialogueScript::SetDialogue(false, "DIALOGUE_REWARD_BOX_EMPTY");
    else if (GameplayData::RewardTimeToShowAmmount())
        DialogueScript::SetDialogue(false, "DIALOGUE_REWARD_BOX_EXPLANATION_REWARD_DECIDED");
    else
        DialogueScript::SetDialogue(false, "DIALOGUE_REWARD_BOX_EXPLANATION");
}

void GameplayMaster::FCall_Terminal_Login() {
    // Once the death countdown runs, the terminal can no longer be entered; nothing has been
    // changed at this point, so there is nothing to undo.
    if (DeathCountdownHasStarted())
        return Feedback::Refuse();
    SwitchTerminal(TerminalScript::State::turnedOn_Request, "SoundTerminalLogin");
    MemoScript::Close(false);
    SetGamePhase(GamePhase::terminal);
    // EnterPhase has no camera move for the terminal phase, so the move is made here.
    CameraTo(Place::terminal);
    TerminalScript::instance->myMenuController->OpenMe();
}

void GameplayMaster::FCall_Terminal_Logout() {
    SwitchTerminal(TerminalScript::State::turnedOff_Request, "SoundTerminalTurnOff");
    SetGamePhase(GamePhase::preparation);
    // Entering preparation already makes EnterPhase send the camera to Free, so this move has to
    // come after the phase change to have the last word.
    CameraTo(Place::Free);
    TerminalScript::instance->myMenuController->Back();
}

void GameplayMaster::FCall_Phone_Pickup() {
    // The test comes before the phone's state is touched, so a refused call leaves the phone and
    // the camera as they were.
    if (ExplainIfRunIsWon())
        return Feedback::Refuse();
    PhoneScript::StateSet(PhoneScript::State::onIntro);
    CameraTo(Place::PhoneDoor, kBrisk);
    PromptGuideScript::ForceClose(true);
}

void GameplayMaster::FCall_Phone_Hangup() {
    PhoneScript::StateSet(PhoneScript::State::offNothing);
    CameraTo(Place::Free, kFromRest);
}

void GameplayMaster::FCall_ToyPhone_Pickup() {
    ToyPhoneUIScript::instance->PickUp();
}

void GameplayMaster::FCAll_ToyPhone_Hangup() {
    ToyPhoneUIScript::instance->HangUp();
}

void GameplayMaster::FCall_MagazineRead() {
    MagazineUiScript::Open();
}

void GameplayMaster::FCall_MagazineClose() {
    MagazineUiScript::Close(false);
}

void GameplayMaster::FCall_WcMenuOpen() {
    OfferChoices("SCREEN_MENU_WC_TITLE", ScreenMenuScript::Positioning::center,
                 {{"SCREEN_MENU_WC_PISS", _WcScreenMenu_Piss},
                  {"SCREEN_MENU_WC_POOP", _WcScreenMenu_Poop},
                  {"SCREEN_MENU_WC_NOT_NOW", _WcScreenMenu_Cancel}});
    // Held until one of the three choices above runs _WcScreenMenu_Cancel. A choice added to the
    // menu must call it too, or the camera stays disabled and the cursor visible.
    CameraController::DisableReason_Add(kWcReason);
    ShowCursor(true);
}

void GameplayMaster::FCall_MenuDrawer_MainMenu_OpenTry() {
    MenuDrawerScript::Open(MenuDrawerScript::Kind::mainMenu);
    // Opening is only an attempt, so the drawer is asked whether it really opened before the
    // camera turns to it. Outside preparation the camera is left where the current phase has put
    // it.
    if (MenuDrawerScript::IsOpened(MenuDrawerScript::Kind::mainMenu) && GetGamePhase() == GamePhase::preparation)
        CameraTo(Place::MenuDrawer_Menu);
}

void GameplayMaster::FCall_MenuDrawer_MainMenu_CloseTry() {
    MainMenuScript::Close();
    // Closes every menu drawer, not just the one with the main menu. The camera goes back to Free
    // under the same phase condition that let it leave.
    MenuDrawerScript::CloseAll();
    if (GetGamePhase() == GamePhase::preparation)
        CameraTo(Place::Free, kFromRest);
}
