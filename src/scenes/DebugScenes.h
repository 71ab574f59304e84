#pragma once

#include "scenes/Stage.h"

/// The scene that follows the game's own three. Nothing in the game leads there.
inline constexpr int kTextRenderingScene = 3;

/// Puts the developer camera, with its four tracks through the room, on the game camera.
void BuildDebugCamera(Stage& stage);
/// Every font, size, tag and script on one screen.
void BuildTextRenderingTest(Stage& stage);
