#pragma once

#include <functional>
#include <vector>

#include "platform/Vector3.h"

namespace ma {

// The offsets of a shake, drawn once when the shake is made. The path runs from no offset
// through one point per shake back to no offset, at an even pace.
// - Shakes: `vibrato` per second of duration, at least one.
// - Each point's direction is the last one's reversed, turned by a random angle of up to
//   `randomness` degrees (0..180): 0 shakes back and forth along one line, 180 anywhere.
// - Size: `strength` per axis (a zero axis never moves); with `fadeOut` the points shrink
//   linearly from full strength toward nothing.
// `uniform01` draws a float in [0, 1).
class ShakePath {
public:
    ShakePath(Vector3 strength, float durationSeconds, int vibrato, float randomness, bool fadeOut,
              const std::function<float()>& uniform01);

    // The offset at progress t (0..1); zero at both ends.
    Vector3 At(float t) const;
    const std::vector<Vector3>& points() const { return points_; }

private:
    std::vector<Vector3> points_;
};

}  // namespace ma
