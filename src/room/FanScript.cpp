/*
 * Restarts the fan's sound whenever it has run out, at half volume while gambling. The volume is
 * worked out at each start, so a phase change is heard from the next one.
 */
#include "room/FanScript.h"

#include "framework/Music.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "run/GameplayMaster.h"

void FanScript::Update() {
    if (!Tick::IsGameRunning() || !PlatformMaster::initialized || Sound::IsPlaying("SoundFan"))
        return;
    const float volume = GameplayMaster::GetGamePhase() == GamePhase::gambling ? 0.5f : 1;
    Sound::Play3D("SoundFan", transform->Position(), 20, std::min(volume * Music::GetVolumeFade(), 1.0f));
}
