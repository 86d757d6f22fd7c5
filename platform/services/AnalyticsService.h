#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ma {

// One typed parameter of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// The analytics service: named events with typed parameters, and user properties that every
// later event carries. It needs a while to start; until IsReady, nothing should be sent.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize(const std::string& key) = 0;
    virtual bool IsReady() const = 0;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace ma
