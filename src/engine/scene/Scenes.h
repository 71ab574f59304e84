#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A scene change that can be held back.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    bool IsReady() const { return progress >= kReady; }

    int sceneIndex = 0;
    /// Stops at kReady while the scene is ready but not allowed in.
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// The list of scenes, each a function that assembles its objects. A change takes effect at the end of the frame, and
/// the old scene is gone before the new one wakes.
namespace Scenes {

using Builder = std::function<void()>;

void Define(std::vector<Builder> builders);

/// -1 before the first load.
int ActiveIndex();

void Load(int sceneIndex);
std::shared_ptr<SceneLoad> LoadAsync(int sceneIndex);

/// Carries out the change that is due. Called by the frame loop.
void ApplyChange();

} // namespace Scenes
} // namespace engine
