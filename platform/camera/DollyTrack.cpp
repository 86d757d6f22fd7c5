#include "platform/camera/DollyTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace ma {

void DollyTrack::SetWaypoints(std::vector<Vector3> waypoints) {
    waypoints_ = std::move(waypoints);
    distances_.assign(1, 0.0f);
    const std::size_t n = waypoints_.size();
    for (std::size_t i = 1; i <= n; ++i) {
        distances_.push_back(distances_.back() +
                             Vector3::Distance(waypoints_[i - 1], waypoints_[i % n]));
    }
}

int DollyTrack::stretchCount() const {
    const int n = static_cast<int>(waypoints_.size());
    if (n < 2) return 0;
    return looped ? n : n - 1;
}

float DollyTrack::length() const {
    return distances_.empty() ? 0.0f : distances_[static_cast<std::size_t>(stretchCount())];
}

float DollyTrack::StandardizeDistance(float distance) const {
    const float total = length();
    if (total <= 0.0f || !std::isfinite(distance)) return 0.0f;
    if (!looped) return std::clamp(distance, 0.0f, total);
    const float wrapped = std::fmod(distance, total);
    return wrapped < 0.0f ? wrapped + total : wrapped;
}

int DollyTrack::StretchAt(float distance, float& into) const {
    const int stretches = stretchCount();
    const auto begin = distances_.begin();
    // The last waypoint distance not beyond `distance`, among the stretches' starts.
    int index = static_cast<int>(std::upper_bound(begin, begin + stretches, distance) - begin) - 1;
    index = std::clamp(index, 0, stretches - 1);
    // A stretch of no length has no direction; the next one with length stands in.
    while (index + 1 < stretches && distances_[static_cast<std::size_t>(index + 1)] <=
                                        distances_[static_cast<std::size_t>(index)]) {
        ++index;
    }
    into = distance - distances_[static_cast<std::size_t>(index)];
    return index;
}

Vector3 DollyTrack::Waypoint(int index) const {
    return waypoints_[static_cast<std::size_t>(index) % waypoints_.size()];
}

Vector3 DollyTrack::EvaluatePosition(float distance) const {
    if (waypoints_.empty()) return transform().position();
    if (stretchCount() == 0) return transform().TransformPoint(waypoints_.front());
    float into = 0.0f;
    const int i = StretchAt(StandardizeDistance(distance), into);
    const Vector3 a = Waypoint(i);
    const Vector3 b = Waypoint(i + 1);
    const float span = Vector3::Distance(a, b);
    const Vector3 local = span > 0.0f ? Vector3::Lerp(a, b, into / span) : a;
    return transform().TransformPoint(local);
}

Quaternion DollyTrack::EvaluateOrientation(float distance) const {
    if (stretchCount() == 0) return transform().rotation();
    float into = 0.0f;
    const int i = StretchAt(StandardizeDistance(distance), into);
    const Vector3 direction = transform().TransformDirection(Waypoint(i + 1) - Waypoint(i));
    if (direction.sqrMagnitude() < 1e-12f) return transform().rotation();
    return Quaternion::LookRotation(direction);
}

}  // namespace ma
