/*
 * Passes numeric codes from the game to the engine host, and builds a desktop host that maps Buy1
 * to CallAdsDoneEvent.
 */
#include "mobile/SendToAndroid.h"

#include "engine/system/Host.h"

SendToAndroid& SendToAndroid::Instance() {
    static SendToAndroid bridge;
    return bridge;
}

void SendToAndroid::SendToAndroidWithItemInfo(int code) const {
    engine::Host::Send(code);
}

std::unique_ptr<engine::Host> MakeDesktopHost() {
    const std::map<int, std::string> answers{{SendToAndroid::Buy1, "CallAdsDoneEvent"}};
    return std::make_unique<engine::DesktopHost>(answers);
}
