#pragma once

#include "engine/scene/World.h"
#include "framework/Prelude.h"

#include <vector>

namespace Brivo {
class CameraGame;
class CameraUi;
} // namespace Brivo
class CameraUiGlobal;

/// Adds the colour table and the rendering master under an object that outlives the scenes.
void BuildPictureServices(GameObject* master);

/// The cameras that every scene has, from the bottom of the picture to its top.
struct SceneCameras {
    /// A root object at the origin, with the ears, that sees every layer but its own and the interface's.
    CameraGame* game;
    /// Orthographic, 540 units high, on layer 10. It sees models on that layer as well as canvases.
    CameraUi* ui;
    /// The same for layer 14, with the global canvas in `myCanvas`.
    CameraUiGlobal* global;
};

/// Also sets the room's ambient light and fog, and adds a lamp for models on any of the interface layers.
SceneCameras BuildCameras();

/// "FlashScreenWorld" and "FlashScreenCamera".
std::vector<Template> FlashTemplates();
