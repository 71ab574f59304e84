#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <string>
#include <string_view>

namespace engine {
class Animator;
}

/// Prints a strip of tickets whenever the run's tickets rise, whatever the cause.
class TicketMachineScript : public Component {
public:
    static constexpr std::string_view ANIM_IDLE = "Idle", ANIM_TICKET_1 = "Ticket 1_001",
                                      ANIM_TICKET_2 = "Ticket 2_001", ANIM_TICKET_3 = "Ticket 3_001",
                                      ANIM_TICKET_4 = "Ticket 4_001", ANIM_TICKET_5 = "Ticket 5_001",
                                      ANIM_TICKET_6 = "Ticket 6_001", ANIM_TICKET_7 = "Ticket 7_001",
                                      ANIM_TICKET_8 = "Ticket 8_001", ANIM_TICKET_9 = "Ticket 9",
                                      ANIM_TICKET_10 = "Ticket 10";

    /// Also true until its first run has ended.
    static bool IsTicketMachineRunning() { return instance && !instance->IsAnimation(ANIM_IDLE); }
    /// Ignored while a run is under way.
    static void TicketMachineRun(int ticketsN);
    /// The clip that prints from 0 to 10 tickets.
    static std::string_view AnimationGetByIndex(int index);

    void SetAnimation(std::string_view animTicket);
    bool IsAnimation(std::string_view animTicket) const { return currentAnim == animTicket; }
    bool IsAnimationDone() const { return doneAnimating; }

    static inline Ref<TicketMachineScript> instance;

    Ref<Text> titleText;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void TranslateText();
    Routine RunRoutine(int ticketsN);

    Ref<Animator> myAnimator;
    std::string currentAnim;
    float animTimer = 0;
    bool doneAnimating = false;
    /// A run is under way, from its call to its end.
    bool _running = false;
    /// What a new run starts with.
    int64_t durizoTicketsOld = 2;
};
