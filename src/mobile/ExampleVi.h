#pragma once

#include "framework/Prelude.h"

#include <optional>

namespace engine {
class Archive;
}

/// The game's end of the Android host: the receivers that the host calls, the relay through which a deposit waits for
/// its advert, and the lookup of the player's region. It lasts as long as the application.
class ExampleVi : public Component {
public:
    using OnPlayAdsDone = Event<const std::string&>;

    /// The reply of the first region lookup.
    struct IpInfo {
        std::string status, country, countryCode, region;
        std::optional<std::string> regionName;
        std::string city, zip;
        double lat = 0, lon = 0;
        std::string timezone, isp, org, query, as;

        void Fields(Archive& field);
    };

    /// The reply of the second.
    struct IpInfo1 {
        std::string country, short_name, province;
        std::optional<std::string> city;
        std::string area, isp, ip, code, desc;

        void Fields(Archive& field);
    };

    struct LookupAddresses {
        std::string first, second, fallback;

        /// From the hosts of the build settings. With an empty host a lookup fails without leaving the machine.
        static LookupAddresses FromBuildSettings();
    };

    static inline Ref<ExampleVi> _instance;

    /// Asks the host for a rewarded advert.
    void SendAdEvent() const;
    void ClearAdsDoneEvent() { OnPlayAdsDoneEvent.Clear(); }

    /// The two region lookups. Each replaces its result only when it succeeds.
    Routine GetIpInfo();
    Routine GetIpInfo1();

    // Receivers that the host calls by name.

    /// The advert has finished: raises OnPlayAdsDoneEvent and forgets its handlers.
    void CallAdsDoneEvent(const std::string& str);
    void setKivGameEnv() { isKivGame = true; }
    void setOrienTation(const std::string& str) const;
    void showControlRewardedAds(int strint) { rewardedIndexAD = strint; }
    int getScreenOrientationConfig() const { return 1; }
    void GetIP0() { StartRoutine(GetIpInfo()); }
    void GetIP1() { StartRoutine(GetIpInfo1()); }

    OnPlayAdsDone OnPlayAdsDoneEvent;
    bool isKivGame = false;
    int rewardedIndexAD = 16;

    LookupAddresses lookupAddresses = LookupAddresses::FromBuildSettings();
    std::string selfcityregionname0 = "xxx"; ///< From the first lookup.
    std::string selfcityregionname1 = "xxx"; ///< From the second or its fallback.
    std::vector<std::string> BanCityList{"北京", "厦门", "成都"};

    // Advert and cross-promotion settings, kept for the host's side. The game reads none of them.
    std::string totalcityname = "BeijingXiamenChengdu";
    std::string AdsPercentStr = "50";
    int AdsPercentInt = 50;
    std::string adsType = "in";
    std::string adCounttype = "6";
    std::string urlJsonString = "xdsd";
    int MenuAdsCount = 0;
    bool UseStandbyServer = false;
    int time_interval = 15;

protected:
    void Awake() override;

private:
    void RegisterReceivers();

    Routine GetIpInfoFallback();
    /// False for a reply that lacks the member that decides.
    bool ShowInfo(const IpInfo& info);
    bool ShowInfo1(const IpInfo1& info);
};
