#pragma once

#include "framework/Prelude.h"

/// Habits that the whole game shares.
namespace Feedback {

/// The answer to something the player may not do now: a shake and a buzz.
void Refuse();
/// The same, heard from the object that refuses.
void Refuse(Vec3 position);

/// The tremble of a panel: two random draws in [-1, 1]. For dyslexic readers it is zero, but still draws.
Vec2 Jitter();

} // namespace Feedback
