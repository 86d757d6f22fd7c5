/*
 * Appends analytics calls to one list in the order they arrive and turns that list into text on
 * request. The two event overloads differ in whether parameters are absent or present, and
 * Describe reads that difference back. Recording does not depend on the ready flag or on
 * Initialize having run, so early calls show up in the trace too.
 */
#include "platform/services/RecordingAnalytics.h"

#include "platform/TextFormat.h"

namespace ma {

void RecordingAnalytics::Initialize(const std::string& key) {
    initialized_ = true;
    key_ = key;
}

void RecordingAnalytics::LogEvent(const std::string& name) {
    calls_.push_back({Call::Kind::Event, name, std::nullopt, {}});
}

void RecordingAnalytics::LogEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    calls_.push_back({Call::Kind::Event, name, parameters, {}});
}

void RecordingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    calls_.push_back({Call::Kind::UserProperty, name, std::nullopt, value});
}

std::string RecordingAnalytics::Describe(const Call& call) {
    if (call.kind == Call::Kind::UserProperty) return call.name + " := \"" + call.value + "\"";
    // An event sent with an empty parameter list still holds a value, so it prints as "name()" and
    // stays distinct from one sent by name alone.
    if (!call.parameters) return call.name;
    std::string text = call.name + "(";
    for (std::size_t i = 0; i < call.parameters->size(); ++i) {
        const AnalyticsParameter& p = (*call.parameters)[i];
        if (i > 0) text += ", ";
        text += p.name + "=";
        if (const auto* s = std::get_if<std::string>(&p.value)) {
            text += "\"" + *s + "\"";
        } else if (const auto* n = std::get_if<std::int64_t>(&p.value)) {
            text += std::to_string(*n);
        } else {
            // The trailing d keeps a double apart from an integer whose digits read the same.
            text += ToText(std::get<double>(p.value)) + "d";
        }
    }
    return text + ")";
}

std::vector<std::string> RecordingAnalytics::Trace() const {
    std::vector<std::string> lines;
    for (const Call& call : calls_) lines.push_back(Describe(call));
    return lines;
}

std::vector<std::string> RecordingAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::Event) names.push_back(call.name);
    }
    return names;
}

}  // namespace ma
