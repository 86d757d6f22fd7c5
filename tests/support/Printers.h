/*
 * GoogleTest picks these overloads by argument-dependent lookup when an assertion prints one of
 * the types, so they have to stay in namespace ma; a Vector3 holding 1, 2 and 3 appears as (1, 2,
 * 3).
 */
#pragma once

#include <ostream>

#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

// Readable values in test failure messages.
namespace ma {
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
}  // namespace ma
