/*
 * Plays the ticket strip animation when the ticket count goes up. LateUpdate compares the count
 * with the last one seen and starts a run through TicketMachineRun. RunRoutine then plays the
 * clip, waits for the timer that LateUpdate counts down, and returns to idle once no dialogue is
 * open. The _running flag keeps runs from overlapping.
 */
#include "room/TicketMachineScript.h"

#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "framework/ClassExtensions.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"

namespace {

constexpr int kLongestStrip = 10;
using TM = TicketMachineScript;
// The index is the number of tickets, with idle at 0.
constexpr std::array<std::string_view, kLongestStrip + 1> kClips{
    TM::ANIM_IDLE,     TM::ANIM_TICKET_1, TM::ANIM_TICKET_2, TM::ANIM_TICKET_3, TM::ANIM_TICKET_4, TM::ANIM_TICKET_5,
    TM::ANIM_TICKET_6, TM::ANIM_TICKET_7, TM::ANIM_TICKET_8, TM::ANIM_TICKET_9, TM::ANIM_TICKET_10};

} // namespace

void TicketMachineScript::TicketMachineRun(int ticketsN) {
    if (!instance || std::exchange(instance->_running, true))
        return;
    instance->StartRoutine(instance->RunRoutine(ticketsN));
}

std::string_view TicketMachineScript::AnimationGetByIndex(int index) {
    if (index >= 0 && index <= kLongestStrip)
        return kClips[index];
    Log::Error("AnimationGetByIndex: Invalid index {}", index);
    return {};
}

// Idle counts as done at once, and the other clips are given one second, whatever their real
// length.
void TicketMachineScript::SetAnimation(std::string_view animTicket) {
    currentAnim = animTicket;
    myAnimator->Play(animTicket);
    doneAnimating = animTicket == ANIM_IDLE;
    animTimer = doneAnimating ? 0 : 1;
}

void TicketMachineScript::Awake() {
    instance = this;
    myAnimator = gameObject->GetInChildren<Animator>();
}

void TicketMachineScript::Start() {
    Translation::OnLanguageChanged.Add(this, &TicketMachineScript::TranslateText);
    TranslateText();
}

void TicketMachineScript::LateUpdate() {
    if (!Tick::IsGameRunning() || !PlatformMaster::initialized)
        return;
    const int64_t tickets = GameplayData::DurizoTicketsGet();
    if (tickets > durizoTicketsOld)
        TicketMachineRun(CastToInt(BigInt(tickets) - durizoTicketsOld));
    // Updated on falls as well as rises, so spending 5 tickets and then gaining 2 prints 2. A rise
    // during a run is also taken over here, and is not printed later.
    durizoTicketsOld = tickets;

    if (!IsAnimation(ANIM_IDLE)) {
        animTimer -= Tick::Time();
        doneAnimating = animTimer <= 0;
    }
}

void TicketMachineScript::TranslateText() {
    titleText->text = Translation::Get("TICKET_MACHINE_TITLE");
}

Routine TicketMachineScript::RunRoutine(int ticketsN) {
    // A loaded run's tickets are not news.
    if (GameplayMaster::GetGamePhase() == GamePhase::intro) {
        // TicketMachineRun has already set the flag, and leaving it set would block all later
        // runs.
        _running = false;
        co_return;
    }
    Sound::Play3D("SoundTicketMachineRunning", transform->Position(), 10, 1, 2);
    // A gain of 15 prints the strip of 10, the longest there is.
    SetAnimation(AnimationGetByIndex(std::clamp(ticketsN, 1, kLongestStrip)));
    co_await Until([this] { return IsAnimationDone(); });
    co_await Seconds(0.25f);
    // The strip stays out while a dialogue is open.
    co_await While(DialogueScript::IsEnabled);

    Sound::Play3D("SoundTicketsRetrieve", transform->Position(), 10);
    co_await Seconds(0.2f);
    SetAnimation(ANIM_IDLE);
    co_await Seconds(0.25f);
    _running = false;
}
