#include "ads/MilestoneCounter.h"

#include <limits>

#include "platform/Preferences.h"

namespace ma {

std::string MilestoneCounter::Count(Preferences& preferences) const {
    const int count = preferences.GetInt(key_, 0);
    std::string event;
    for (const auto& [reached, name] : milestones_) {
        if (count == reached) event = name;
    }
    // The count only grows; at the top of the range it stays there instead of wrapping.
    if (count < std::numeric_limits<int>::max()) preferences.SetInt(key_, count + 1);
    return event;
}

}  // namespace ma
