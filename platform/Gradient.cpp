/*
 * Keeps colour keys sorted by time, so Evaluate can blend between the two around the asked time
 * and clamp outside them.
 */
#include "platform/Gradient.h"

#include <algorithm>

namespace ma {

Gradient::Gradient(std::vector<Key> keys) {
    SetKeys(std::move(keys));
}

void Gradient::SetKeys(std::vector<Key> keys) {
    keys_ = std::move(keys);
    // Stable, so keys sharing a time keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::white();
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& b = keys_[i];
        if (time > b.time) continue;
        const Key& a = keys_[i - 1];
        const float span = b.time - a.time;
        // With keys at 0.2 and 0.6, time 0.3 gives a weight of 0.25.
        return span <= 0 ? b.color : Color::LerpUnclamped(a.color, b.color, (time - a.time) / span);
    }
    return keys_.back().color;
}

}  // namespace ma
