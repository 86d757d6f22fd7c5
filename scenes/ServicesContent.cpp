/*
 * Reads the services document in one pass into two kinds of holder: a TavrineSettings created
 * among the staged assets, which the result points to, and the local services' values, which the
 * result holds itself. The adUnits and keys sections are looked up before the asset is created, so
 * it is staged only once both are found. Faults are not caught here and go to the caller.
 */
#include "scenes/ServicesContent.h"

#include <nlohmann/json.hpp>

#include "ads/TavrineSettings.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {
// Seconds beyond an hour are a typo; the local services would never be heard of.
constexpr float kMaxServiceSeconds = 3600.0f;
}  // namespace

ServicesContent ReadServicesFile(const nlohmann::json& doc, ContentAssets& assets) {
    ServicesContent content;
    const nlohmann::json& units = ReadObject(doc, "", "adUnits");
    const nlohmann::json& keys = ReadObject(doc, "", "keys");
    TavrineSettings& settings = assets.staged.Create<TavrineSettings>("publisher services");
    settings.RewardedAdUnitID = ReadText(units, "adUnits", "rewarded");
    settings.InterstitialAdUnitID = ReadText(units, "adUnits", "interstitial");
    settings.BannerAdUnitID = ReadText(units, "adUnits", "banner");
    settings.AdServiceKey = ReadText(keys, "keys", "adService");
    settings.AnalyticsKey = ReadText(keys, "keys", "analytics");
    // Unlike the local services' times below, which may be 0, a sample has to last at least a
    // tenth of a second.
    settings.FpsSampleSeconds = ReadFloat(doc, "", "fpsSampleSeconds", 0.1f, 60.0f);
    content.settings = &settings;

    const nlohmann::json& network = ReadObject(doc, "", "localAdNetwork");
    const std::string place = "localAdNetwork";
    SimulatedAdNetworkSettings& local = content.localAdNetwork;
    local.networkName = ReadText(network, place, "name");
    local.rewardedLoadSeconds =
        ReadFloat(network, place, "rewardedLoadSeconds", 0.0f, kMaxServiceSeconds);
    local.interstitialLoadSeconds =
        ReadFloat(network, place, "interstitialLoadSeconds", 0.0f, kMaxServiceSeconds);
    local.showSeconds = ReadFloat(network, place, "showSeconds", 0.0f, kMaxServiceSeconds);
    // The reward is nested, so its fields are reported under the path of both sections and not
    // under localAdNetwork alone.
    const nlohmann::json& reward = ReadObject(network, place, "reward");
    local.rewardLabel = ReadText(reward, PlaceOf(place, "reward"), "label");
    local.rewardAmount = ReadInt(reward, PlaceOf(place, "reward"), "amount", 0, kContentMaxInt);

    const nlohmann::json& analytics = ReadObject(doc, "", "localAnalytics");
    content.analyticsStartUpSeconds =
        ReadFloat(analytics, "localAnalytics", "startUpSeconds", 0.0f, kMaxServiceSeconds);
    return content;
}

}  // namespace ma
