/*
 * Runs the guided tour as one coroutine: a stop opens its dialogue, usually after a camera move,
 * and the next stop waits until that dialogue has closed. `StartTutorial` keeps the coroutine's
 * handle in `tour`, so a second call can stop the first tour before starting anew. The holder is
 * switched on at the first step and off at the last, and `IsEnabled` reads it.
 */
#include "run/TutorialScript.h"

#include "room/CameraController.h"
#include "run/GameplayMaster.h"
#include "run/Staging.h"
#include "ui/DialogueScript.h"

using namespace Staging;

namespace {

/// The last of the ATM's pages is about its neighbour.
constexpr int kTicketsPage = 3;

void TurnToTicketsOnTheirPage() {
    // Pages count from 0, so 3 is the fourth text set for the ATM.
    if (DialogueScript::GetDialogueIndex() == kTicketsPage)
        CameraTo(Place::DurizoTicketsMachine);
}

Routine LetItSinkIn() {
    co_await While(DialogueScript::IsEnabled);
    co_await Seconds(0.5f);
}

} // namespace

void TutorialScript::StartTutorial() {
    if (instance->tour.IsRunning()) {
        Log::Error("TutorialScript: StartTutorial: the tutorial is already running");
        instance->tour.Stop();
    }
    instance->tour = instance->StartRoutine(instance->Tour());
}

Routine TutorialScript::Tour() {
    holder->SetActive(true);
    GameplayMaster::SetGamePhase(GamePhase::cutscene);
    // Lets a dialogue that is already open finish before the intro is set.
    co_await While(DialogueScript::IsEnabled);

    DialogueScript::SetDialogue(false, "DIALUGUE_TUTORIAL_INTRO_0");
    co_await LetItSinkIn();

    CameraTo(Place::ATM);
    DialogueScript::SetDialogue(false, "DIALOGUE_TUTORIAL_ATM_0", "DIALOGUE_TUTORIAL_ATM_1", "DIALOGUE_TUTORIAL_ATM_2",
                                "DIALOGUE_TUTORIAL_ATM_3");
    DialogueScript::instance->onDialogueNext.Add(TurnToTicketsOnTheirPage);
    co_await LetItSinkIn();

    CameraTo(Place::Slot_Fixed);
    DialogueScript::SetDialogue(false, "DIALOGUE_TUTORIAL_SLOT_MACHINE_0", "DIALOGUE_TUTORIAL_SLOT_MACHINE_1");
    co_await LetItSinkIn();

    CameraTo(Place::Store);
    DialogueScript::SetDialogue(false, "DIALOGUE_TUTORIAL_STORE_0", "DIALOGUE_TUTORIAL_STORE_1");
    co_await LetItSinkIn();

    CameraTo(Place::Free);
    // No wait follows, so the tour ends without waiting for this dialogue to close.
    DialogueScript::SetDialogue(false, "DIALOGUE_TUTORIAL_FINALIZE_0");
    GameplayMaster::SetGamePhase(GamePhase::cutscene);
    CameraController::ResetFreeCameraAtSlot(true);
    holder->SetActive(false);
}
