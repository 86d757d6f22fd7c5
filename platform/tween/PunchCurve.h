#pragma once

namespace ma {

// The share of the punch vector a punch shows at progress t (0..1). The punch makes `swings`
// swings (at least one), alternating direction: the first goes the full punch toward it, each
// later one a step smaller, so the swings shrink linearly to nothing. Swings back past the
// start reach `elasticity` (clamped to 0..1) of the forward size: 0 never passes the start.
// Zero at t = 0 and at t = 1, so a punch ends exactly where it began.
float PunchCurve(float t, int swings, float elasticity);

// Vibrato is a frequency: swings (or shakes) per second of the effect, at least one.
int VibratoCount(int vibrato, float durationSeconds);

}  // namespace ma
