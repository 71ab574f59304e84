/*
 * Creates the transition object on demand and, when it finishes, either destroys it or changes the
 * scene.
 */
#include "framework/TransitionScript.h"

#include "framework/AssetMaster.h"
#include "framework/Level.h"

namespace Brivo {

TransitionScript* TransitionScript::To(int sceneIndex, bool skipLoadingScreen) {
    // The first request wins: while a transition exists, the arguments of a later call are
    // dropped.
    if (instance)
        return instance;
    const Template* prefab = AssetMaster::GetPrefab("Transition");
    if (!prefab)
        return nullptr;
    instance = prefab->Instantiate()->Get<TransitionScript>();
    instance->targetSceneIndex = sceneIndex;
    instance->skipLoadingScreen = skipLoadingScreen;
    return instance;
}

void TransitionScript::Finalize() {
    if (targetSceneIndex < 0)
        gameObject->Destroy();
    else
        Level::GoTo(targetSceneIndex, !skipLoadingScreen);
}

} // namespace Brivo
