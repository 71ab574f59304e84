/*
 * Switches scenes either at once or through a loading scene. The slow path runs as one routine: it
 * loads the target in the background, holds it back until the loading screens are finished, and
 * then lets it in through StartLoadedScene. One shared operation and one routine handle mean one
 * such load at a time.
 */
#include "framework/Level.h"

#include "engine/scene/Scenes.h"
#include "framework/Master.h"
#include "input/VirtualCursors.h"
#include "ui/LoadingScreenCallToAction.h"
#include "ui/LoadingScreenNotifications.h"

namespace Brivo {

int Level::CurrentScene() {
    return Scenes::ActiveIndex();
}

void Level::GoTo(int sceneIndexToLoad, bool asyncLoad) {
    // Recorded before the checks, so a refused request updates it too.
    _prevScene = CurrentScene();
    if (!asyncLoad)
        Scenes::Load(sceneIndexToLoad);
    else if (levelLoadingRoutine.IsRunning())
        Log::Warning("Cannot start the loading of a scene as it looks like an other one is in act!");
    else
        levelLoadingRoutine = Master::instance->StartRoutine(LoadThroughLoadingScene(sceneIndexToLoad));
}

Routine Level::LoadThroughLoadingScene(int sceneIndex) {
    Scenes::Load(loadingSceneIndex);
    VirtualCursors::CursorDesiredVisibilitySet(0, false);
    co_await Seconds(loadingStartDelay);

    loadingOperationReference = Scenes::LoadAsync(sceneIndex);
    // Keeps the loaded scene from appearing by itself; StartLoadedScene lifts this.
    loadingOperationReference->allowSceneActivation = false;
    // StartLoadedScene refuses an operation that is not ready, so this wait must come first.
    co_await Until([] { return loadingOperationReference->IsReady(); });
    co_await While(LoadingScreenNotifications::LoadingShouldWait);
    co_await While(LoadingScreenCallToAction::LoadingShouldWait);
    co_await Seconds(loadingEndDelay);

    if (autoTransitToLoadedScene)
        StartLoadedScene();
    // Without the automatic transit the routine stays here until StartLoadedScene is called from
    // elsewhere, and further async requests are refused meanwhile.
    co_await Until([] { return loadingOperationReference->isDone; });
}

void Level::StartLoadedScene() {
    if (!loadingOperationReference)
        Log::Warning("LEVEL SYS: cannot start loadied scene. There is no loading in action!");
    else if (!loadingOperationReference->IsReady())
        Log::Warning("LEVEL SYS: cannot start loaded scene yet... it's still loading!");
    else
        loadingOperationReference->allowSceneActivation = true;
}

} // namespace Brivo
