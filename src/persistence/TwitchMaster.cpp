/*
 * Keeps the component as the shared instance on a computer; on other platforms it destroys its own
 * game object, so no instance is claimed there.
 */
#include "persistence/TwitchMaster.h"

#include "framework/PlatformMaster.h"
#include "framework/Singleton.h"

namespace Brivo {

bool TwitchMaster::Initialize() {
    if (!instance)
        Log::Info("Twitch Master: Cannot initialize if there is no singleton instance!");
    return instance;
}

void TwitchMaster::Awake() {
    if (PlatformMaster::PlatformIsComputer()) {
        ClaimInstance(instance, this);
        return;
    }
    gameObject->Destroy();
    Log::Info("Cannot use Twitch on this platform. Removing Twitch Master!");
}

} // namespace Brivo
