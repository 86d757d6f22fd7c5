#pragma once

#include "platform/Vector3.h"

namespace ma {

// A jump from `from` to `to`: the straight line between them at the tween's eased progress,
// lifted by `jumps` (at least one) parabolic arcs of height `power` spread evenly over the
// tween's time. Lands exactly on `to` at the end.
Vector3 JumpPosition(Vector3 from, Vector3 to, float power, int jumps, float eased, float linear);

}  // namespace ma
