#pragma once

#include "framework/AssetMaster.h"
#include "scenes/Cameras.h"

/// What every scene starts with, handed to each step of its assembly. No component is awake yet, so no `instance` is
/// set: a step that needs an earlier step's object finds it here or with RoomNode.
struct Stage {
    SceneCameras cameras;
    /// The scene's own registry. Templates go in `assets->prefabs`.
    AssetMaster* assets;
};
