#pragma once

#include <string>

#include "platform/AssetStore.h"

namespace ma {

// The publisher services' settings: the services' keys and the ad unit identifiers. Their values
// are configuration (content), never code.
class TavrineSettings : public DataAsset {
public:
    std::string RewardedAdUnitID;
    std::string InterstitialAdUnitID;
    std::string BannerAdUnitID;
    // Handed to the services at start-up; never logged or sent.
    std::string AdServiceKey;
    std::string AnalyticsKey;
    // Real seconds between two samples of a frame-rate measurement.
    float FpsSampleSeconds = 1.0f;
};

}  // namespace ma
