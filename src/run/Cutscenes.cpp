// The opening of a run and the end of each round, stepped once a frame.

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "persistence/GameData.h"
#include "room/ATMScript.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "room/RewardBoxScript.h"
#include "room/TicketMachineScript.h"
#include "room/TrapdoorScript.h"
#include "run/GameplayMaster.h"
#include "run/Staging.h"
#include "run/TutorialScript.h"
#include "slot/SlotMachineScript.h"
#include "ui/DialogueScript.h"
#include "ui/GeneralUiScript.h"
#include "ui/MemoScript.h"

using namespace Staging;

namespace {

// Runs the intro and the end of a round as two small state machines that are polled again and
// again. While a dialogue, menu, animation or tutorial is up, nothing advances; otherwise the
// intro takes its next step, and then the round-end step runs once its timer has run out. Steps
// start something, such as a dialogue or a camera move, and return, leaving the wait to later
// calls. When the round-end steps are done, a short delay leads back to the preparation phase.
bool SelectPressed() {
    return Controls::ActionButton_PressedGet(GameplayMaster::PLAYER_INDEX, InputAction::menuSelect);
}

bool CameraHasArrived() {
    return CameraController::IsCameraNearPositionAndAngle(2);
}

/// The creditor has less to say with every death.
void Greet() {
    if (!GameplayMaster::IsNewGame_AndIntroHasNotFinished())
        return SayOneOf("DIALOGUE_WELCOME_BACK_ALT_", 3);

    // None or one death gives the full intro, two and three give shorter ones, and from four on no
    // dialogue is opened, so the intro simply moves on.
    const int deaths = GameplayMaster::DeathsSinceStartup_GetNum();
    if (deaths < 2)
        DialogueScript::SetDialogue(false, "DIALOGUE_INTRO_0", "DIALOGUE_INTRO_1");
    else if (deaths == 2)
        DialogueScript::SetDialogue(false, "DIALOGUE_INTRO_ALT_0", "DIALOGUE_INTRO_ALT_1");
    else if (deaths == 3)
        DialogueScript::SetDialogue(false, "DIALOGUE_INTRO_ALT_ALT_0");
}

void OfferTutorial() {
    // The flag drops as the question is asked, before the answer is known, so a player who
    // declines is not asked again at the next intro.
    if (std::exchange(Data::game()->tutorialQuestionEnabled, false))
        DialogueScript::SetQuestionDialogue(
            true, TutorialScript::StartTutorial, [] {}, "DIALOGUE_TUTORIAL_QUESTION_0");
}

void UnlockCharmsEarnedByEarlierRuns() {
    if (Data::game()->deathsDone == 5)
        PowerupScript::Unlock(PowerupIdentifier::OneTrickPony);
    if (Data::game()->deathsDone == 3)
        PowerupScript::Unlock(PowerupIdentifier::Ankh);

    // The mark belongs to the run, so loading the same run again does not repeat the reward
    // unlocks below. The checks on deaths above are made each time.
    if (GameplayData::UnlockChecksPerformedAtInitializationGet())
        return;
    GameplayData::UnlockChecksPerformedAtInitializationSet();
    switch (RewardBoxScript::GetRewardKind()) {
    case RewardBoxScript::RewardKind::DoorKey: PowerupScript::Unlock(PowerupIdentifier::Dice_20); break;
    case RewardBoxScript::RewardKind::DrawerKey2: PowerupScript::Unlock(PowerupIdentifier::Dice_6); break;
    case RewardBoxScript::RewardKind::DrawerKey1: PowerupScript::Unlock(PowerupIdentifier::Dice_4); break;
    default: break;
    }
}

void PayRoundTickets() {
    // The mark was left by the bet that opened this round: the half bet counts as small, the full
    // and the free one as big.
    const int64_t tickets = GameplayData::LastBet_IsSmallGet() ? GameplayData::DurizoTickets_BonusLittleBet_Get()
                                                               : GameplayData::DurizoTickets_BonusBigBet_Get();
    GameplayData::DurizoTicketsAdd(tickets, true);
    CameraTo(Place::DurizoTicketsMachine);
}

} // namespace

void GameplayMaster::IntroPhaseBehaviour() {
    if (!GeneralUiScript::instance->HasFadedIn())
        return;
    SetGamePhase(GamePhase::cutscene);
    CameraController::SetPosition(Place::Free, true, kFromRest);
    CameraController::SetFreeCameraRotation_ToCamera();
}

void GameplayMaster::CutscenePhaseBehaviour() {
    if (CutsceneIsHeld())
        return;
    StepIntroCutscene();

    if (interestsAndTicketsPhase != InterestsAndTicketsPhase::done) {
        // The timer keeps falling below zero while a step waits, and the steps read that as the
        // time they are overdue, which is how they decide when a skip is allowed.
        interestsAndTicketsTimer -= Tick::Time();
        if (interestsAndTicketsTimer <= 0)
            StepRoundEnd();
        return;
    }

    // Whoever began a cutscene, it ends here, a moment after its last dialogue.
    interestsAndTicketsTimer = 0;
    delay -= Tick::Time();
    if (delay <= 0) {
        // Refilled for the next cutscene, which would otherwise end without its closing pause.
        delay = delayReset;
        SetGamePhase(GamePhase::preparation);
    }
}

// The holds differ in what they do to the clocks. A dialogue restarts the closing delay, charm
// animations restart that and the round-end timer, and the debt cutscene, an open menu or the
// tutorial just stop both where they are.
bool GameplayMaster::CutsceneIsHeld() {
    if (ATMScript::DebtClearCutsceneIsPlaying() || ScreenMenuScript::IsEnabled())
        return true;
    if (DialogueScript::IsEnabled()) {
        delay = delayReset;
        return true;
    }
    if (PowerupTriggerAnimController::HasAnimations()) {
        delay = delayReset;
        interestsAndTicketsTimer = interestsAndTicketsTimerDelay;
        return true;
    }
    return TutorialScript::IsEnabled();
}

void GameplayMaster::StepIntroCutscene() {
    using enum IntroCutscenePhase;
    switch (introCutscenePhase) {
    // Each step moves the phase on before it acts, so it runs once. A dialogue it opens then holds
    // back the following step through CutsceneIsHeld.
    case introDialogue: introCutscenePhase = tutorial; return Greet();
    case tutorial: introCutscenePhase = finalization; return OfferTutorial();
    case finalization: introCutscenePhase = done; return FinishIntro();
    case done: return;
    }
    Log::Error("IntroCutscenePhase not handled: {}", introCutscenePhase);
}

void GameplayMaster::FinishIntro() {
    SetGamePhase(GamePhase::preparation, false, EXTRA_INFOS_FROM_INTRO_DIALOGUE);
    const bool isNewcomer = DrawersScript::GetDrawersUnlockedNum() == 0;
    MemoScript::SetMessage(MemoScript::Message::inputsMove,
                           isNewcomer ? MemoScript::TIME_LONG : MemoScript::TIME_SHORT);
    UnlockCharmsEarnedByEarlierRuns();
    // Saved after the unlocks, so that the mark saying they were checked is already set in the
    // run.
    Save(SaveReason::introFinished);
    _isNewGame_AndIntroHasNotFinished = false;
}

void GameplayMaster::GoToRoundEndStep(InterestsAndTicketsPhase step, float wait) {
    interestsAndTicketsPhase = step;
    interestsAndTicketsTimer = wait;
}

// The order is the ATM, interest, tickets, waiting for the ticket machine, the trapdoor, done. A
// case that does not name a next step is simply called again, which is how the interest and ticket
// steps wait.
void GameplayMaster::StepRoundEnd() {
    using enum InterestsAndTicketsPhase;
    switch (interestsAndTicketsPhase) {
    case beforeInterestsAndDurizos:
        CameraTo(Place::ATM);
        SlotMachineScript::instance->OnInterestEarn.Raise();
        return GoToRoundEndStep(interestsAtAtm);
    case interestsAtAtm: return ShowInterest();
    case durizoTickets: PayRoundTickets(); return GoToRoundEndStep(durizoTicketsWait);
    case durizoTicketsWait:
        // Select cuts the wait short, but not before the step is 0.15 overdue, so a press made
        // just as the tickets start does not skip them.
        if (!TicketMachineScript::IsTicketMachineRunning() || (SelectPressed() && interestsAndTicketsTimer <= -0.15f))
            GoToRoundEndStep(shakeTrapdoor_Optional, 0.25f);
        return;
    case shakeTrapdoor_Optional:
        WarnOfDeadline();
        Save(SaveReason::endOfRound_AfterInterestsAndTicketsCutscene);
        return GoToRoundEndStep(done);
    default: Log::Error("ShowAtmPhase not handled: {}", interestsAndTicketsPhase);
    }
}

void GameplayMaster::ShowInterest() {
    // Interest waits until the camera is at the ATM, so that the player sees it being paid.
    if (!CameraHasArrived())
        return;
    // This method is called repeatedly, and the exchange lets interest grow on the first of those
    // calls alone. FCall_StopPlaying lowers the flag for the next round.
    if (!std::exchange(interestsAwarded, true)) {
        if (CameraController::GetPositionKind() != Place::ATM)
            CameraTo(Place::ATM);
        GameplayData::InterestEarnedGrow();
        SlotMachineScript::instance->OnInterestEarnPost.Raise();
        interestsAndTicketsTimer = interestsAndTicketsTimerDelay;
        return;
    }

    // An open memo holds the step until it closes, or until select is pressed with the timer at
    // -0.5 or lower.
    const bool skipped = SelectPressed() && interestsAndTicketsTimer <= -0.5f;
    if (MemoScript::IsEnabled() && !skipped)
        return;
    MemoScript::Close(false);
    // Lowered each round, so that WarnOfDeadline can shake the trapdoor again.
    intAndTickets_ShakedTrapdoor = false;
    GoToRoundEndStep(InterestsAndTicketsPhase::durizoTickets);
}

void GameplayMaster::WarnOfDeadline() {
    const int roundsLeft = GameplayData::RoundsLeftToDeadline();
    // Two or more rounds left pass without a warning. At one or none the trapdoor shakes, and the
    // dialogue below depends on which of the two it is.
    if (roundsLeft <= 1 && !std::exchange(intAndTickets_ShakedTrapdoor, true)) {
        TrapdoorScript::SetAnimation(TrapdoorScript::AnimationKind::Shake);
        CameraTo(Place::TrapDoor);
    }
    // This flag is not lowered by the round-end steps, so the spoken warning is not repeated at
    // later deadlines the way the shake is.
    if (roundsLeft == 1 && !std::exchange(_1RoundLeftWarned, true))
        DialogueScript::SetDialogue(false, "DIALOGUE_1_ROUND_LEFT_WARNING");
    // With no rounds left, the last chance is mentioned just when the player is not already due to
    // die.
    if (roundsLeft == 0 && !IsDeathCondition(true, true))
        SayOneOf("DIALOGUE_LAST_CHANCE_TO_DEPOSIT_", 3);
}
