#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

struct AdInfo;

// Tells whether a rewarded advertisement has ever loaded in this run: Loaded before the first
// frame if one has, NonLoaded otherwise and Loaded at every load from then on.
class AdsLoadChecker : public Component {
public:
    // Shared by every checker for the whole run.
    static inline bool IsAdsLoaded = false;

    ConfiguredEvent<> Loaded;
    ConfiguredEvent<> NonLoaded;

    void OnRewardLoaded(const std::string& adUnitId, const AdInfo& adInfo);

    // Forgets the loads of the run, as a new run of the program starts (tests run many runs in
    // one process).
    static void Reset() { IsAdsLoaded = false; }

    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace ma
