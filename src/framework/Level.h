#pragma once

#include "framework/Prelude.h"

namespace engine {
struct SceneLoad;
}

namespace Brivo {

/// Changes scenes, directly or by way of the loading scene.
class Level {
public:
    enum class SceneIndex { Loading, Intro, Game };
    using Ev = Event<>;

    static int CurrentScene();
    static SceneIndex CurrentSceneIndex() { return static_cast<SceneIndex>(CurrentScene()); }

    /// With `asyncLoad` the loading scene comes first, and stays until its notices are done.
    static void GoTo(int sceneIndexToLoad, bool asyncLoad);
    static void GoTo(SceneIndex sceneIndexToLoad, bool asyncLoad) { GoTo(ToInt(sceneIndexToLoad), asyncLoad); }
    static void Restart(bool asyncLoad) { GoTo(CurrentScene(), asyncLoad); }

    /// Lets in a loaded scene that is being held back.
    static void StartLoadedScene();

    static inline int loadingSceneIndex = 0;
    static inline float loadingStartDelay = 0;
    static inline float loadingEndDelay = 0;
    static inline bool autoTransitToLoadedScene = true;
    /// The scene that was active at the latest request.
    static inline int _prevScene = 0;

    static inline Ev onSceneAwake, onSceneStart, onSceneEnd, onLoadingSceneStart, onLoadingSceneEnd;

private:
    static Routine LoadThroughLoadingScene(int sceneIndex);

    static inline std::shared_ptr<SceneLoad> loadingOperationReference;
    static inline RoutineHandle levelLoadingRoutine;
};

} // namespace Brivo
