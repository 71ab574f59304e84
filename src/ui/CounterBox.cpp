/*
 * Runs a displayed number toward its target and moves the box around it. Count yields at most one
 * step per call, and SetText measures the size that FitBox then eases toward.
 */
#include "ui/CounterBox.h"

#include "framework/Feedback.h"
#include "framework/Tick.h"
#include "ui/Habits.h"

#include <limits>

namespace {

constexpr float kHiddenY = 100;
constexpr float kBump = 5;

/// The largest power of ten below the distance, but the last fifteen are counted one by one.
int StepSize(const BigInt& distance) {
    for (int size = 100'000'000; size >= 100; size /= 10)
        if (distance > size)
            return size;
    return distance > 15 ? 10 : 1;
}

} // namespace

std::optional<CounterBox::Step> CounterBox::Count(const BigInt& value, Pace pace) {
    if (value == reached && !updateAgain)
        return std::nullopt;
    addTimer -= Tick::Time();
    if (addTimer > 0)
        return std::nullopt;
    // Added, not assigned, so the time by which a step came late shortens the next wait.
    addTimer += instantUpdate ? pace.instantStepTime : pace.stepTime;

    Step step{reached, value - reached};
    const int sign = step.pending.Sign();
    const BigInt distance = step.pending.Abs();
    if (instantUpdate || (pace.jumpsHugeChanges && distance > std::numeric_limits<int32_t>::max()))
        reached = value;
    else
        reached += sign * StepSize(distance);

    // True only on the first step of a change. Later steps, and those from ForceUpdate, get
    // neither pause nor bump.
    if (!updateAgain) {
        addTimer += sign > 0 ? pace.gainPause : pace.lossPause;
        textOffset.y = static_cast<float>(sign) * kBump;
    }
    instantUpdate = false;
    // A step shows the value before it, so one more is needed to show the last.
    updateAgain = sign != 0;
    return step;
}

void CounterBox::ForceUpdate() {
    updateAgain = true;
    addTimer = std::min(addTimer, 0.0f);
}

void CounterBox::SetText(std::string markup) {
    text->text = std::move(markup);
    boxSize = Habits::BoxSizeFor(*text);
}

void CounterBox::FitBox() {
    RectTransform& box = *backImage->rectTransform;
    box.SetSizeDelta(Lerp(box.SizeDelta(), boxSize, 20 * Tick::Time()));
    const Vec2 shake = Feedback::Jitter();
    box.SetAnchoredPosition(shake);
    textOffset = Lerp(textOffset, restTextOffset, 10 * Tick::Time());
    text->rectTransform->SetAnchoredPosition(textOffset - shake);
}

void CounterBox::Slide(bool hideNow, bool hideSoon) {
    screenKeepTimer = hideNow ? 0 : screenKeepTimer - Tick::Time();
    const bool hidden = (hideNow || hideSoon) && screenKeepTimer <= 0;
    Habits::EaseToward(*holder, {restPosition.x, hidden ? kHiddenY : restPosition.y}, 10);
    // With neither flag set, the timer runs from keepTime to below -0.5 and is refilled. A later
    // hideSoon therefore finds anything from the full time to none left.
    if (!hidden && screenKeepTimer < -0.5f)
        screenKeepTimer = keepTime;
}
