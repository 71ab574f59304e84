/*
 * Routes the calls that the host makes by name to the component, through a fixed table of names
 * and handlers. Awake publishes the instance, registers the table and starts both region lookups,
 * which finish in later frames. An advert goes out through SendAdEvent, and its end comes back
 * through CallAdsDoneEvent.
 */
#include "mobile/ExampleVi.h"

#include "engine/core/StringUtil.h"
#include "engine/system/Application.h"
#include "engine/system/Host.h"
#include "engine/system/Screen.h"
#include "mobile/SendToAndroid.h"

#include <charconv>

namespace {

using Receiver = void (*)(ExampleVi&, const std::string& argument);

// Text that does not begin with a number, or a number too large for int, leaves the old index in
// place. Characters after the digits are ignored, so "12x" gives 12.
void ReceiveAdvertIndex(ExampleVi& self, const std::string& digits) {
    int index = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec == std::errc())
        self.showControlRewardedAds(index);
}

/// The host loads its own adverts; these calls only announce it.
void Ignore(ExampleVi&, const std::string&) {}

constexpr std::pair<const char*, Receiver> kReceivers[] = {
    {"CallAdsDoneEvent", [](ExampleVi& self, const std::string& text) { self.CallAdsDoneEvent(text); }},
    {"setKivGameEnv", [](ExampleVi& self, const std::string&) { self.setKivGameEnv(); }},
    {"setOrienTation", [](ExampleVi& self, const std::string& text) { self.setOrienTation(text); }},
    {"showControlRewardedAds", ReceiveAdvertIndex},
    {"GetIP0", [](ExampleVi& self, const std::string&) { self.GetIP0(); }},
    {"GetIP1", [](ExampleVi& self, const std::string&) { self.GetIP1(); }},
    {"LoadRewardAd", Ignore},
    {"LoadFullScreenVideoAd", Ignore},
    {"LoadExpressBannerAd", Ignore},
    {"LoadExpressInterstitialAd", Ignore},
    {"LoadExpressFullScreenVideoAd", Ignore},
    {"LoadExpressRewardAd", Ignore},
};

} // namespace

void ExampleVi::Awake() {
    _instance = this;
    RegisterReceivers();
    GetIP0();
    GetIP1();
    if (!Application::IsDevelopmentBuild())
        Log::enabled = false;
    gameObject->KeepAcrossScenes();
}

void ExampleVi::RegisterReceivers() {
    for (const auto& [name, receiver] : kReceivers) {
        // The host keeps this handler beyond the call, so it tests its reference each time and
        // drops the call once the component is gone.
        Host::SetReceiver(name, [self = Ref(this), receiver = receiver](const std::string& argument) {
            if (self)
                receiver(*self, argument);
        });
    }
}

void ExampleVi::SendAdEvent() const {
    SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::Buy1);
}

void ExampleVi::CallAdsDoneEvent(const std::string& str) {
    OnPlayAdsDoneEvent.Raise(str);
    // Clearing after the raise makes each handler serve one advert; one added while the event is
    // being raised goes too.
    ClearAdsDoneEvent();
}

void ExampleVi::setOrienTation(const std::string& str) const {
    // Text without "landscape", even an empty one, selects portrait.
    Screen::SetOrientation(Contains(str, "landscape") ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}
