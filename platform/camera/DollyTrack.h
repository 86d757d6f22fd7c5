#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace ma {

// A track of straight stretches between waypoints (in the track object's own space), closed
// from the last waypoint back to the first when looped. Places along it are distances from the
// first waypoint, measured in the track's own space (world units while it is not scaled).
class DollyTrack : public Component {
public:
    // Configured.
    bool looped = false;

    void SetWaypoints(std::vector<Vector3> waypoints);
    const std::vector<Vector3>& waypoints() const { return waypoints_; }

    // From the first waypoint to the last, or back to the first when looped.
    float length() const { return looped ? loopLength_ : openLength_; }
    // A distance brought onto the track: wrapped around a looped one, clamped to the ends of an
    // open one.
    float StandardizeDistance(float distance) const {
        // Already on the track (what a cart asks almost every frame): the wrap would return it.
        const float total = length();
        return distance >= 0.0f && distance < total ? distance : BringOnto(distance, total);
    }
    // The world point at that distance (standardized first). The track object's position when
    // it has no waypoint.
    Vector3 EvaluatePosition(float distance) const;
    // Facing along the track at that distance, in world space (up stays up).
    Quaternion EvaluateOrientation(float distance) const;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    // Both of the above at once (the same values), with the stretch found once: what a cart
    // asks every frame. `stretch` is the caller's own memory of the stretch it was on (-1 at
    // first), tried before a search and updated: a cart stays on one stretch for many frames.
    Pose EvaluatePose(float distance, int& stretch) const;

private:
    float BringOnto(float distance, float total) const;
    int stretchCount() const;
    // The stretch holding the standardized distance, and how far into it; `hint` is tried first,
    // then the stretch after it.
    int StretchAt(float distance, float& into, int hint = -1) const;
    // Whether the standardized distance lies from the stretch's start up to the next one's: the
    // stretch a search finds for it then.
    bool OnStretch(int stretch, float distance) const;
    Vector3 Waypoint(int index) const;
    Vector3 PositionOn(int stretch, float into) const;
    // Facing along a stretch; kept per stretch while the track's turn stays the same, since a
    // straight stretch faces one way all along.
    Quaternion FacingOf(int stretch) const;

    std::vector<Vector3> waypoints_;
    // Distance of each waypoint from the first, with the closing stretch's end last.
    std::vector<float> distances_;
    // The length of each stretch, the closing one last.
    std::vector<float> spans_;
    float openLength_ = 0.0f;
    float loopLength_ = 0.0f;
    // What FacingOf worked out, each valid while `facingTurn_` is the track's rotation.
    struct Facing {
        Quaternion rotation;
        bool known = false;
    };
    mutable std::vector<Facing> facings_;
    mutable Quaternion facingTurn_;
};

}  // namespace ma
