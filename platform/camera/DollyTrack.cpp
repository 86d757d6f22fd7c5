/*
 * Turns a distance along a chain of waypoints into a world position and facing. SetWaypoints
 * precomputes the lengths; each query then standardizes the distance, finds its stretch with
 * StretchAt, and hands the stretch to PositionOn and FacingOf. Waypoints stay in local space and
 * are transformed on each query, so the track may move at any time. Facings are cached per stretch
 * until the track's rotation or waypoints change.
 */
#include "platform/camera/DollyTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace ma {

namespace {

// Bit for bit: a kept facing is reused only for exactly the turn it was worked out for.
bool SameTurn(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

// Computes open and looped lengths together, so looped can be switched without calling this again.
// For (0,0,0), (3,0,0), (3,4,0) the spans are 3, 4, 5 and the distances 0, 3, 7, 12, giving an
// open length of 7 and a looped one of 12.
void DollyTrack::SetWaypoints(std::vector<Vector3> waypoints) {
    waypoints_ = std::move(waypoints);
    facings_.assign(waypoints_.size(), Facing{});
    distances_.assign(1, 0.0f);
    const std::size_t n = waypoints_.size();
    spans_.clear();
    for (std::size_t i = 1; i <= n; ++i) {
        // The modulo pairs the last waypoint with the first for the closing stretch.
        spans_.push_back(Vector3::Distance(waypoints_[i - 1], waypoints_[i % n]));
        distances_.push_back(distances_.back() + spans_.back());
    }
    openLength_ = n < 2 ? 0.0f : distances_[n - 1];
    loopLength_ = n < 2 ? 0.0f : distances_[n];
}

int DollyTrack::stretchCount() const {
    const int n = static_cast<int>(waypoints_.size());
    // A single waypoint has no stretch to travel; callers test for 0 before StretchAt, which needs
    // at least one.
    if (n < 2) return 0;
    return looped ? n : n - 1;
}

float DollyTrack::BringOnto(float distance, float total) const {
    // An infinite or NaN distance goes to the start, since neither clamp nor fmod would make it
    // usable.
    if (total <= 0.0f || !std::isfinite(distance)) return 0.0f;
    if (!looped) return std::clamp(distance, 0.0f, total);
    const float wrapped = std::fmod(distance, total);
    // fmod keeps the sign of the distance: on a loop of 12, -2 stays -2 and becomes 10 here.
    return wrapped < 0.0f ? wrapped + total : wrapped;
}

bool DollyTrack::OnStretch(int stretch, float distance) const {
    const int stretches = stretchCount();
    if (stretch < 0 || stretch >= stretches) return false;
    const auto i = static_cast<std::size_t>(stretch);
    // The last stretch has no upper limit, so the very end of an open track still belongs to it.
    // Elsewhere a boundary belongs to the stretch that starts there.
    return distances_[i] <= distance && (stretch + 1 == stretches || distance < distances_[i + 1]);
}

int DollyTrack::StretchAt(float distance, float& into, int hint) const {
    // Starts only grow, so a stretch that holds the distance is the one the search would find,
    // and has length.
    for (const int tried : {hint, hint + 1}) {
        if (OnStretch(tried, distance)) {
            into = distance - distances_[static_cast<std::size_t>(tried)];
            return tried;
        }
    }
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

// Indices run up to the waypoint count, which is the first again.
Vector3 DollyTrack::Waypoint(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return waypoints_[i < waypoints_.size() ? i : i - waypoints_.size()];
}

Vector3 DollyTrack::PositionOn(int stretch, float into) const {
    const Vector3 a = Waypoint(stretch);
    const Vector3 b = Waypoint(stretch + 1);
    const float span = spans_[static_cast<std::size_t>(stretch)];
    // The span test avoids dividing by zero between coinciding waypoints, and Lerp's clamp keeps
    // rounding from passing the stretch's end.
    const Vector3 local = span > 0.0f ? Vector3::Lerp(a, b, into / span) : a;
    return transform().TransformPoint(local);
}

Quaternion DollyTrack::FacingOf(int stretch) const {
    const Quaternion turn = transform().rotation();
    if (!SameTurn(turn, facingTurn_)) {
        // One rotation applies to the whole track, so a change invalidates every stored facing;
        // each is worked out again when next asked for.
        for (Facing& facing : facings_) facing.known = false;
        facingTurn_ = turn;
    }
    Facing& facing = facings_[static_cast<std::size_t>(stretch)];
    if (facing.known) return facing.rotation;
    const Vector3 direction = turn * (Waypoint(stretch + 1) - Waypoint(stretch));
    facing.rotation =
        direction.sqrMagnitude() < 1e-12f ? turn : Quaternion::LookRotation(direction);
    facing.known = true;
    return facing.rotation;
}

Vector3 DollyTrack::EvaluatePosition(float distance) const {
    if (waypoints_.empty()) return transform().position();
    if (stretchCount() == 0) return transform().TransformPoint(waypoints_.front());
    float into = 0.0f;
    const int i = StretchAt(StandardizeDistance(distance), into);
    return PositionOn(i, into);
}

Quaternion DollyTrack::EvaluateOrientation(float distance) const {
    if (stretchCount() == 0) return transform().rotation();
    float into = 0.0f;
    return FacingOf(StretchAt(StandardizeDistance(distance), into));
}

DollyTrack::Pose DollyTrack::EvaluatePose(float distance, int& stretch) const {
    // With no stretch the caller's memory is left as it was.
    if (stretchCount() == 0) return {EvaluatePosition(distance), transform().rotation()};
    float into = 0.0f;
    stretch = StretchAt(StandardizeDistance(distance), into, stretch);
    return {PositionOn(stretch, into), FacingOf(stretch)};
}

}  // namespace ma
