/*
 * Sets up frame rate, vertical sync, quit handling and the audio parent once, then drives the
 * clock, sound and music from a single update. Start leaves the platform's own setup to
 * PlatformMaster.
 */
#include "framework/Master.h"

#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "framework/Music.h"
#include "framework/PlatformMaster.h"
#include "framework/Singleton.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "persistence/PlatformDataMaster.h"

namespace Brivo {

PlatformKind Master::_PlatformKind() {
    if (instance)
        return PLATFORM_KIND;
    Log::Error("Master: instance is null! Cannot get the platform kind!");
    return PlatformKind::Undefined;
}

void Master::Awake() {
    // A component that fails to claim the instance stops here, so it adds no quit handler and no
    // second audio holder.
    if (!ClaimInstance(instance, this))
        return;
    Application::onQuitting.Add(this, &Master::OnQuit);
    // Answers true while a save or a deletion is under way.
    Application::quitHeld = [] { return PlatformDataMaster::IsSaving() || PlatformDataMaster::IsDeleting(); };
    if (RENDER_TO_TEXTURE && SPLIT_SCREEN_ALLOW)
        Log::Error(
            "Master: You cannot have both RENDER_TO_TEXTURE and SPLIT_SCREEN_ALLOW enabled at the same time. Please disable one of them.");
    Application::targetFrameRate = HIGHEST_FRAME_RATE;
    Screen::SetVSync(VSYNC_DEFAULT);
    audioHolderTr = GameObject::Create("audio holder", gameObject)->transform;
}

void Master::Start() {
    PlatformMaster::Initialize();
}

void Master::Update() {
    // The clock goes first, because Music reads Tick in the same update.
    Tick::Routine();
    Sound::Routine();
    Music::Routine();
}

void Master::OnQuit() {
    if (instance == this)
        PlatformDataMaster::EndGameDataIsDoneCheck();
}

} // namespace Brivo
