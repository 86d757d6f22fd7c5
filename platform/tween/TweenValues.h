#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace ma {

// The value types a tween can drive, with the three operations tweens need of them.
template <class T>
concept Tweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

// The value at progress `eased`, which may leave 0..1 for curves that overshoot. Progress 0 and
// 1 give `from` and `to` exactly, never a value off by a rounding step.
// - int: interpolated in double and rounded half away from zero, as the game's whole-number
//   counters show ("0" format), so 0 to 3 reads 2 at the middle and 0 to -3 reads -2.
// - Quaternion: spherical, along the shorter way.
float TweenLerp(float from, float to, float eased);
int TweenLerp(int from, int to, float eased);
Vector2 TweenLerp(Vector2 from, Vector2 to, float eased);
Vector3 TweenLerp(Vector3 from, Vector3 to, float eased);
Quaternion TweenLerp(Quaternion from, Quaternion to, float eased);
Color TweenLerp(Color from, Color to, float eased);

// A relative end value: `base` moved by `by`. Rotations compose: `base` turned by `by`.
float TweenAdd(float base, float by);
int TweenAdd(int base, int by);
Vector2 TweenAdd(Vector2 base, Vector2 by);
Vector3 TweenAdd(Vector3 base, Vector3 by);
Quaternion TweenAdd(Quaternion base, Quaternion by);
Color TweenAdd(Color base, Color by);

// Moves a loop's start and end on by `loops` times the change from start to end (incremental
// loops). Whole numbers saturate at the limits of int.
void TweenShift(float& from, float& to, std::int64_t loops);
void TweenShift(int& from, int& to, std::int64_t loops);
void TweenShift(Vector2& from, Vector2& to, std::int64_t loops);
void TweenShift(Vector3& from, Vector3& to, std::int64_t loops);
void TweenShift(Quaternion& from, Quaternion& to, std::int64_t loops);
void TweenShift(Color& from, Color& to, std::int64_t loops);

}  // namespace ma
