#include "engine/core/Record.h"
#include "engine/core/StringUtil.h"
#include "engine/system/WebRequest.h"
#include "framework/BuildSettings.h"
#include "mobile/ExampleVi.h"

namespace {

/// The text of the reply, or nothing after logging why there is none.
Task<std::optional<std::string>> Fetch(std::string url) {
    const WebRequest request(url);
    // Even a request that fails at once is reported a frame later, when the log has been switched as the build wants.
    do
        co_await NextFrame();
    while (!request.IsDone());

    if (request.Error().empty())
        co_return request.Body();
    Log::Info(request.Error());
    co_return std::nullopt;
}

/// A text that is not JSON reads as a reply with every member missing.
template <Record Reply>
Reply Parse(const std::string& text) {
    Reply reply;
    try {
        RecordFromJson(text, reply);
    } catch (const JsonError&) {
        return {};
    }
    return reply;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [text](std::string_view name) { return Contains(text, name); });
}

} // namespace

ExampleVi::LookupAddresses ExampleVi::LookupAddresses::FromBuildSettings() {
    return {fmt::format("http://{}/json/?lang=en", BuildSettings::lookupHostFirst),
            fmt::format("https://{}/json", BuildSettings::lookupHostSecond),
            fmt::format("http://{}/ip.jsp", BuildSettings::lookupHostFallback)};
}

void ExampleVi::IpInfo::Fields(Archive& field) {
    field("status", status);
    field("country", country);
    field("countryCode", countryCode);
    field("region", region);
    field("regionName", regionName);
    field("city", city);
    field("zip", zip);
    field("lat", lat);
    field("lon", lon);
    field("timezone", timezone);
    field("isp", isp);
    field("org", org);
    field("query", query);
    field("as", as);
}

void ExampleVi::IpInfo1::Fields(Archive& field) {
    field("country", country);
    field("short_name", short_name);
    field("province", province);
    field("city", city);
    field("area", area);
    field("isp", isp);
    field("ip", ip);
    field("code", code);
    field("desc", desc);
}

Routine ExampleVi::GetIpInfo() {
    const std::optional<std::string> reply = co_await Fetch(lookupAddresses.first);
    if (reply && !ShowInfo(Parse<IpInfo>(*reply)))
        Log::Info("IP1:Error");
}

Routine ExampleVi::GetIpInfo1() {
    const std::optional<std::string> reply = co_await Fetch(lookupAddresses.second);
    if (!reply || !ShowInfo1(Parse<IpInfo1>(*reply)))
        co_await GetIpInfoFallback();
}

Routine ExampleVi::GetIpInfoFallback() {
    const std::optional<std::string> reply = co_await Fetch(lookupAddresses.fallback);
    if (reply && !BanCityList.empty())
        selfcityregionname1 = Contains(*reply, BanCityList[0]) ? std::string_view(BanCityList[0]) : Trim(*reply);
}

// In the cities that are provinces of their own, a reply's city is only a district.

bool ExampleVi::ShowInfo(const IpInfo& info) {
    if (!info.regionName)
        return false;
    const bool isProvince = ContainsAny(*info.regionName, {"Beijing", "Shanghai", "Chongqing"});
    selfcityregionname0 = isProvince ? *info.regionName : info.city;
    return true;
}

bool ExampleVi::ShowInfo1(const IpInfo1& info) {
    if (!info.city)
        return false;
    const bool isProvince = ContainsAny(*info.city, {"北京", "上海", "重庆", "天津"});
    selfcityregionname1 = isProvince ? info.province : *info.city;
    return true;
}
