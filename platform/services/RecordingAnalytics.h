#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace ma {

// An analytics service for tests: keeps every call in order and is ready when told.
class RecordingAnalytics : public AnalyticsService {
public:
    struct Call {
        enum class Kind { Event, UserProperty };
        Kind kind = Kind::Event;
        std::string name;
        // Events only; none when the event was sent by its name alone.
        std::optional<std::vector<AnalyticsParameter>> parameters;
        // User properties only.
        std::string value;
    };

    bool ready = true;

    void Initialize(const std::string& key) override;
    bool IsReady() const override { return ready; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    const std::vector<Call>& calls() const { return calls_; }
    bool initialized() const { return initialized_; }
    const std::string& key() const { return key_; }
    void Clear() { calls_.clear(); }

    // Every call as one readable line, texts quoted and doubles marked:
    //   level_start(level_id="3", time=12, ad_time=0)   opt_lvl_5   screen := "menu"
    std::vector<std::string> Trace() const;
    // The names of the events only, in order.
    std::vector<std::string> EventNames() const;

    static std::string Describe(const Call& call);

private:
    std::vector<Call> calls_;
    bool initialized_ = false;
    std::string key_;
};

}  // namespace ma
