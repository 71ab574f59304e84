/*
 * Records requested scene changes and carries out at most one per call of ApplyChange. Until then
 * a newer request of the same kind replaces the older one.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <optional>

namespace engine {
namespace {

std::vector<Scenes::Builder> scenes;
int activeIndex = -1;
std::optional<int> directLoad;
std::shared_ptr<SceneLoad> asyncLoad;

void Enter(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= std::ssize(scenes)) {
        Log::Error("There is no scene {}", sceneIndex);
        return;
    }
    World::Unload();
    // Set before assembly, so the builder already sees the new index.
    activeIndex = sceneIndex;
    World::Assemble(scenes[sceneIndex]);
    World::DestroyDoomed();
}

} // namespace

void Scenes::Define(std::vector<Builder> builders) {
    scenes = std::move(builders);
}

int Scenes::ActiveIndex() {
    return activeIndex;
}

void Scenes::Load(int sceneIndex) {
    directLoad = sceneIndex;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int sceneIndex) {
    asyncLoad = std::make_shared<SceneLoad>(SceneLoad{.sceneIndex = sceneIndex});
    return asyncLoad;
}

void Scenes::ApplyChange() {
    // A direct load goes first, and a pending asynchronous one waits for a later call.
    if (directLoad) {
        Enter(*std::exchange(directLoad, std::nullopt));
    } else if (asyncLoad && !asyncLoad->IsReady()) {
        // An asynchronous load takes at least two calls: this one reports it ready, a later one
        // enters.
        asyncLoad->progress = SceneLoad::kReady;
    } else if (asyncLoad && asyncLoad->allowSceneActivation) {
        // Cleared before entering, so a load requested by the new scene is kept.
        const std::shared_ptr<SceneLoad> load = std::exchange(asyncLoad, nullptr);
        Enter(load->sceneIndex);
        load->progress = 1;
        load->isDone = true;
    }
}

} // namespace engine
