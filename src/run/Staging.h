#pragma once

// Shorthand for the scripted moments of a run.

#include "framework/Prelude.h"
#include "persistence/Data.h"
#include "room/CameraPositionKind.h"
#include "ui/GuideType.h"
#include "ui/ScreenMenuScript.h"

#include <string_view>
#include <vector>

namespace Staging {

using Place = CameraPositionKind;
using SaveReason = Data::GameSavingReason;

/// The speeds at which a camera move sets off.
inline constexpr float kFromRest = 0, kSteady = 1, kBrisk = 2;

void CameraTo(Place place, float startingSpeed = kSteady);

/// Opens one of the dialogues named by `stem` and a number below `variants`.
void SayOneOf(std::string_view stem, int variants);

struct Choice {
    std::string_view key;
    void (*action)();
};

/// Opens the screen menu. The last choice is the one that going back takes.
void OfferChoices(std::string_view titleKey, ScreenMenuScript::Positioning positioning,
                  const std::vector<Choice>& choices);

/// Makes the prompt line show its numbers as they now stand.
void RewritePrompt(GuideType type);

/// Washes the game camera's picture in a colour that fades.
void Flash(Color color, float alpha, float decaySpeed, float distance = 0.5f);

/// Queues a save of the current slot.
void Save(SaveReason reason);

/// Runs a step whose failure must not stop the sequence around it: an exception is reported after the complaint,
/// which ends where the exception's type is to follow.
void Attempt(void (*step)(), std::string_view complaint);

void ShowCursor(bool shown);
void Vibrate(float force);

} // namespace Staging
