/*
 * Rewrites the deadline number once a second, or sooner after ForceUpdate.
 */
#include "ui/DeadlineScreenScript.h"

#include "engine/text/Text.h"
#include "framework/ClassExtensions.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "room/ATMScript.h"
#include "run/GameplayData.h"

namespace {

constexpr float kRefreshTime = 1;

} // namespace

void DeadlineScreenScript::ForceUpdate() {
    // Lowers the timer only if time is left on it.
    instance->updateTimer = std::min(instance->updateTimer, 0.0f);
}

void DeadlineScreenScript::Awake() {
    instance = this;
}

void DeadlineScreenScript::Update() {
    // The cutscene stops the countdown but not the check below, which is how a forced update still
    // gets through.
    if (!ATMScript::DebtClearCutsceneIsPlaying())
        updateTimer -= Tick::Time();
    if (updateTimer > 0)
        return;
    updateTimer = kRefreshTime;
    // The index starts at zero: debt index 0 shows as 1.
    deadlineText->text =
        Translation::Get("DEADLINE_MONITOR_TEXT") + ClassExtensions::ToStringSmart(GameplayData::DebtIndexGet() + 1);
}
