#pragma once

#include <memory>

namespace engine {
class Host;
}

/// The bridge to the Android activity that the game runs inside.
class SendToAndroid {
public:
    static constexpr int MenuScene = 0;      ///< A menu was created.
    static constexpr int GameScene = 5;      ///< A touch button was pressed.
    static constexpr int Buy1 = 16;          ///< Show a rewarded advert.
    static constexpr int ExitBtn = 23;       ///< The back key was pressed.
    static constexpr int PrivacyPolicy = 52; ///< Show the privacy policy.
    static constexpr int MoreFun = 53;       ///< Show the page of other games.

    static SendToAndroid& Instance();

    /// Does nothing without a host.
    void SendToAndroidWithItemInfo(int code) const;
};

/// The host of a desktop build: it shows no advert and reports each one finished in the next frame.
std::unique_ptr<engine::Host> MakeDesktopHost();
