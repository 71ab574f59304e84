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
    static constexpr std::string_view ANIM_IDLE = "Idle";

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
    RoutineHandle run;
    /// What a new run starts with.
    int64_t durizoTicketsOld = 2;
};
