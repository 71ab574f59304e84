/*
 * Tests the calls between the game and its host in both directions. An advert request goes out to
 * the host and ends in a done event on a later step, while receivers called by name change the
 * game's state. The game is launched before ExampleVi::_instance is used.
 */
#include "engine/system/Host.h"
#include "engine/system/Screen.h"
#include "mobile/ExampleVi.h"
#include "mobile/SendToAndroid.h"
#include "support/GameTest.h"

namespace {

class HostBridgeTest : public GameTest {
protected:
    void RequestAdvert() {
        ExampleVi::_instance->ClearAdsDoneEvent();
        ExampleVi::_instance->OnPlayAdsDoneEvent.Add(&game, [this](const std::string&) { ++advertsDone; });
        ExampleVi::_instance->SendAdEvent();
    }

    int advertsDone = 0;
};

TEST_F(HostBridgeTest, AnAdvertComesBackAsOneDoneCallInTheNextFrame) {
    game.Launch();
    RequestAdvert();
    // Two requests before one step send Buy1 twice, yet end in a single done call.
    RequestAdvert();
    EXPECT_EQ(advertsDone, 0);
    game.Step();
    EXPECT_EQ(advertsDone, 1);
    game.Step(30);
    EXPECT_EQ(advertsDone, 1);
    EXPECT_EQ(std::ranges::count(game.hostCodes, SendToAndroid::Buy1), 2);
}

TEST_F(HostBridgeTest, WithoutAHostNoAdvertEverEnds) {
    game.options.host = false;
    game.Launch();
    RequestAdvert();
    game.Step(30);
    EXPECT_EQ(advertsDone, 0);
}

TEST_F(HostBridgeTest, TheHostReachesReceiversByName) {
    game.Launch();
    DesktopHost host({});
    Host::Attach(&host);
    host.Call("setKivGameEnv");
    host.Call("showControlRewardedAds", "7");
    host.Call("showControlRewardedAds", "seven");
    // "Landscape" leaves the screen at Portrait; "sensor landscape" below turns it.
    host.Call("setOrienTation", "Landscape");
    host.Call("noSuchReceiver");
    game.Step();
    EXPECT_TRUE(ExampleVi::_instance->isKivGame);
    EXPECT_EQ(ExampleVi::_instance->rewardedIndexAD, 7);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    host.Call("setOrienTation", "sensor landscape");
    game.Step();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    // The host is a local of this test, so it is detached before it goes out of scope.
    Host::Attach(nullptr);
}

} // namespace
