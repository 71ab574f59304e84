/*
 * Turns the component's waking, start and end into level events, and holds the handlers that
 * Initialize subscribes to them. Until PlatformMaster is initialized the three methods return at
 * once, so no event is raised and the instance is not set.
 */
#include "framework/SceneMaster.h"

#include "framework/Level.h"
#include "framework/Music.h"
#include "framework/PlatformMaster.h"
#include "framework/RenderingMaster.h"
#include "framework/Tick.h"
#include "framework/TransitionScript.h"
#include "input/VirtualCursors.h"

namespace {

constexpr std::string_view kAmbience = "SoundtrackLoopAmbience1";

void OnSceneAwake() {
    if (Level::CurrentSceneIndex() != Level::SceneIndex::Game)
        VirtualCursors::CursorDesiredVisibilitySet(0, true);
}

void OnSceneStart() {
    RenderingMaster::RenderingRefresh(false);
    const Level::SceneIndex scene = Level::CurrentSceneIndex();
    if (scene != Level::SceneIndex::Loading && scene != Level::SceneIndex::Intro)
        TransitionScript::In();
    // Ambience already playing carries on across the scene change with its fade untouched; a fresh
    // start rises from 0 to 1 at 0.25 a second, so in four seconds.
    if (!Music::IsPlaying(kAmbience)) {
        Music::Play(kAmbience);
        Music::SetVolumeFadeInstant(0);
        Music::SetVolumeFade(1, 0.25f);
    }
}

void OnSceneEnd() {
    // Cleared here so that a pause does not carry over into the next scene.
    Tick::Paused = false;
    Tick::FreezeTimer(0);
}

} // namespace

void SceneMaster::Initialize() {
    Level::onSceneAwake.Add(OnSceneAwake);
    Level::onSceneStart.Add(OnSceneStart);
    Level::onSceneEnd.Add(OnSceneEnd);
}

void SceneMaster::Awake() {
    if (!PlatformMaster::initialized)
        return;
    instance = this;
    Level::onSceneAwake.Raise();
}

void SceneMaster::Start() {
    if (!PlatformMaster::initialized)
        return;
    Level::onSceneStart.Raise();
    if (isLoadingScene)
        Level::onLoadingSceneStart.Raise();
}

void SceneMaster::OnDestroy() {
    if (!PlatformMaster::initialized)
        return;
    Level::onSceneEnd.Raise();
    if (isLoadingScene)
        Level::onLoadingSceneEnd.Raise();
}
