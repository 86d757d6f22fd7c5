#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ma {

class Preferences;

// A persisted count of something that happened, with the analytics events sent when it
// happens for the n-th time ever.
class MilestoneCounter {
public:
    // `milestones`: the count read before this time, and the event it sends.
    MilestoneCounter(std::string key, std::initializer_list<std::pair<int, std::string>> milestones)
        : key_(std::move(key)), milestones_(milestones) {}

    // Reads the count (0 when missing); returns the milestone's event name (empty for none);
    // stores the count plus 1.
    std::string Count(Preferences& preferences) const;

    const std::string& key() const { return key_; }

private:
    std::string key_;
    std::vector<std::pair<int, std::string>> milestones_;
};

}  // namespace ma
