#include "platform/physics/ShapeCollision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/PhysicsMath.h"
#include "platform/physics/WorldShape.h"

namespace ma {

namespace {

using physics_math::Component;
using physics_math::SetComponent;

Vector3 ToBoxLocal(const WorldShape& box, Vector3 p) {
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]),
            Vector3::Dot(d, box.axes[2])};
}

Vector3 FromBoxLocal(const WorldShape& box, Vector3 l) {
    return box.center + box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}

Vector3 FromBoxLocalDirection(const WorldShape& box, Vector3 l) {
    return box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}

Vector3 ClampToBox(Vector3 l, Vector3 he) {
    return {std::clamp(l.x, -he.x, he.x), std::clamp(l.y, -he.y, he.y),
            std::clamp(l.z, -he.z, he.z)};
}

bool SpheresOverlap(Vector3 ca, float ra, Vector3 cb, float rb, ContactManifold* out) {
    const Vector3 d = ca - cb;
    const float dist2 = d.sqrMagnitude();
    const float sum = ra + rb;
    if (dist2 >= sum * sum) return false;
    if (out) {
        const float dist = std::sqrt(dist2);
        out->normal = dist > 1e-6f ? d / dist : Vector3::up();
        out->depth = sum - dist;
        out->point = cb + out->normal * (rb - out->depth * 0.5f);
    }
    return true;
}

// Sphere (a) against box (b); the sphere's centre may lie inside the box.
bool SphereBox(Vector3 center, float radius, const WorldShape& box, ContactManifold* out) {
    const Vector3 local = ToBoxLocal(box, center);
    const Vector3 closest = ClampToBox(local, box.halfExtents);
    const Vector3 diff = local - closest;
    const float dist2 = diff.sqrMagnitude();
    if (dist2 > 1e-12f) {
        if (dist2 >= radius * radius) return false;
        if (out) {
            const float dist = std::sqrt(dist2);
            out->normal = FromBoxLocalDirection(box, diff / dist);
            out->depth = radius - dist;
            out->point = FromBoxLocal(box, closest);
        }
        return true;
    }
    if (out) {
        int axis = 0;
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            const float gap = Component(box.halfExtents, i) - std::abs(Component(local, i));
            if (gap < best) {
                best = gap;
                axis = i;
            }
        }
        const float sign = Component(local, axis) >= 0.0f ? 1.0f : -1.0f;
        out->normal = box.axes[axis] * sign;
        out->depth = radius + best;
        Vector3 onFace = local;
        SetComponent(onFace, axis, Component(box.halfExtents, axis) * sign);
        out->point = FromBoxLocal(box, onFace);
    }
    return true;
}

// Capsule (a) against box (b). The squared distance from the capsule's segment to the box is
// convex along the segment, so a golden-section search finds the closest segment point; a
// segment that passes through the box is pushed out along the box face needing least travel.
bool CapsuleBox(const WorldShape& capsule, const WorldShape& box, ContactManifold* out) {
    const Vector3 s0 = ToBoxLocal(box, capsule.p0());
    const Vector3 s1 = ToBoxLocal(box, capsule.p1());
    const Vector3 he = box.halfExtents;
    auto distance2At = [&](float t) {
        const Vector3 p = s0 + (s1 - s0) * t;
        return (p - ClampToBox(p, he)).sqrMagnitude();
    };
    float lo = 0.0f;
    float hi = 1.0f;
    if ((s1 - s0).sqrMagnitude() > 1e-12f) {
        constexpr float kGolden = 0.6180339887f;
        float x1 = hi - kGolden * (hi - lo);
        float x2 = lo + kGolden * (hi - lo);
        float f1 = distance2At(x1);
        float f2 = distance2At(x2);
        for (int i = 0; i < 32 && f1 > 0.0f && f2 > 0.0f; ++i) {
            if (f1 < f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kGolden * (hi - lo);
                f1 = distance2At(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kGolden * (hi - lo);
                f2 = distance2At(x2);
            }
        }
        if (f1 <= 0.0f) {
            lo = hi = x1;
        } else if (f2 <= 0.0f) {
            lo = hi = x2;
        }
        // The ends are candidates too: the search brackets the interior minimum only.
        const float mid = 0.5f * (lo + hi);
        const float fm = distance2At(mid);
        const float fa = distance2At(0.0f);
        const float fb = distance2At(1.0f);
        lo = mid;
        if (fa < fm && fa <= fb) lo = 0.0f;
        if (fb < fm && fb < fa) lo = 1.0f;
    }
    const Vector3 segmentPoint = s0 + (s1 - s0) * lo;
    const Vector3 closest = ClampToBox(segmentPoint, he);
    const Vector3 diff = segmentPoint - closest;
    const float dist2 = diff.sqrMagnitude();
    const float r = capsule.radius;
    if (dist2 > 1e-12f) {
        if (dist2 >= r * r) return false;
        if (out) {
            const float dist = std::sqrt(dist2);
            out->normal = FromBoxLocalDirection(box, diff / dist);
            out->depth = r - dist;
            out->point = FromBoxLocal(box, closest);
        }
        return true;
    }
    if (out) {
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            const float segLo = std::min(Component(s0, i), Component(s1, i));
            const float segHi = std::max(Component(s0, i), Component(s1, i));
            const float h = Component(he, i);
            const float up = h - segLo + r;
            const float down = segHi + h + r;
            if (up < best) {
                best = up;
                out->normal = box.axes[i];
            }
            if (down < best) {
                best = down;
                out->normal = -box.axes[i];
            }
        }
        out->depth = best;
        out->point = FromBoxLocal(box, closest);
    }
    return true;
}

// What a plain overlap of two boxes is told from: the products of their axes, the offset along
// each box's axes (as the separating-axis test below works it out) and a margin. Rounding moves
// each overlap by some millionths of the sizes at play; the margin is a hundred times that.
class PlainOverlap {
public:
    PlainOverlap(const WorldShape& a, const WorldShape& b)
        : ha_{a.halfExtents.x, a.halfExtents.y, a.halfExtents.z},
          hb_{b.halfExtents.x, b.halfExtents.y, b.halfExtents.z} {
        const Vector3 d = a.center - b.center;
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 3; ++j) {
                r_[k][j] = Vector3::Dot(a.axes[k], b.axes[j]);
                absR_[k][j] = std::abs(r_[k][j]);
            }
            ta_[k] = Vector3::Dot(d, a.axes[k]);
            tb_[k] = Vector3::Dot(d, b.axes[k]);
            length2A_[k] = a.axes[k].sqrMagnitude();
            length2B_[k] = b.axes[k].sqrMagnitude();
        }
        margin_ = kMarginShare * (ha_[0] + ha_[1] + ha_[2] + hb_[0] + hb_[1] + hb_[2] +
                                  std::abs(ta_[0]) + std::abs(ta_[1]) + std::abs(ta_[2])) +
                  kMarginFloor;
    }

    // Whether every axis the test may take clears the margin, so that the test comes out true.
    // False where that is not plain, which decides nothing.
    bool Clear() const {
        // Not a number or endless: nothing is plain.
        if (!(margin_ < std::numeric_limits<float>::infinity())) return false;
        return FaceClear<0>() && FaceClear<1>() && FaceClear<2>() && EdgeClear<0, 0>() &&
               EdgeClear<0, 1>() && EdgeClear<0, 2>() && EdgeClear<1, 0>() && EdgeClear<1, 1>() &&
               EdgeClear<1, 2>() && EdgeClear<2, 0>() && EdgeClear<2, 1>() && EdgeClear<2, 2>();
    }

private:
    static constexpr float kMarginShare = 1e-4f;
    static constexpr float kMarginFloor = 1e-6f;
    // Below this, an edge axis's squared length certainly falls short of the 1e-6 under which
    // the test leaves the axis out.
    static constexpr float kLeftOutLength2 = 0.5e-6f;

    // The face axes a_k and b_k.
    template <int K>
    bool FaceClear() const {
        const float rbOnA = hb_[0] * absR_[K][0] + hb_[1] * absR_[K][1] + hb_[2] * absR_[K][2];
        const float raOnB = ha_[0] * absR_[0][K] + ha_[1] * absR_[1][K] + ha_[2] * absR_[2][K];
        return ha_[K] + rbOnA - std::abs(ta_[K]) > margin_ &&
               raOnB + hb_[K] - std::abs(tb_[K]) > margin_;
    }
    // The edge axis a_I × b_J, whose length is at most 1: the overlap along its direction is at
    // least the one worked out along it.
    template <int I, int J>
    bool EdgeClear() const {
        // |a_I × b_J|² = |a_I|² |b_J|² - (a_I · b_J)².
        if (length2A_[I] * length2B_[J] - r_[I][J] * r_[I][J] < kLeftOutLength2) return true;
        constexpr int i1 = (I + 1) % 3;
        constexpr int i2 = (I + 2) % 3;
        constexpr int j1 = (J + 1) % 3;
        constexpr int j2 = (J + 2) % 3;
        const float ra = ha_[i1] * absR_[i2][J] + ha_[i2] * absR_[i1][J];
        const float rb = hb_[j1] * absR_[I][j2] + hb_[j2] * absR_[I][j1];
        const float along = std::abs(ta_[i2] * r_[i1][J] - ta_[i1] * r_[i2][J]);
        return ra + rb - along > margin_;
    }

    float ha_[3];
    float hb_[3];
    float r_[3][3];
    float absR_[3][3];
    float ta_[3];
    float tb_[3];
    float length2A_[3];
    float length2B_[3];
    float margin_;
};

// Whether two oriented boxes overlap, only the answer: the separating-axis test of BoxBox to the
// last bit (each axis's overlap worked out in the same way), without keeping the axis of least
// overlap, and with the products of the two boxes' axes made once for their six face axes. Most
// boxes tested for the answer alone overlap plainly, which is told first.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    if (PlainOverlap(a, b).Clear()) return true;
    const Vector3 d = a.center - b.center;
    // across[i][j] is a's axis i against b's axis j; within a's or b's own axes likewise.
    float across[3][3];
    float withinA[3][3];
    float withinB[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) across[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
        // A product does not hang on the order of its two sides.
        for (int j = i; j < 3; ++j) {
            withinA[i][j] = withinA[j][i] = Vector3::Dot(a.axes[i], a.axes[j]);
            withinB[i][j] = withinB[j][i] = Vector3::Dot(b.axes[i], b.axes[j]);
        }
    }
    // The face axes: a's axis k, then b's axis k.
    for (int k = 0; k < 3; ++k) {
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += Component(a.halfExtents, i) * std::abs(withinA[i][k]);
            rb += Component(b.halfExtents, i) * std::abs(across[k][i]);
        }
        if (ra + rb - std::abs(Vector3::Dot(d, a.axes[k])) <= 0.0f) return false;
        ra = 0.0f;
        rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += Component(a.halfExtents, i) * std::abs(across[i][k]);
            rb += Component(b.halfExtents, i) * std::abs(withinB[i][k]);
        }
        if (ra + rb - std::abs(Vector3::Dot(d, b.axes[k])) <= 0.0f) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3 c = Vector3::Cross(a.axes[i], b.axes[j]);
            const float len2 = c.sqrMagnitude();
            if (len2 < 1e-6f) continue;
            const Vector3 axis = c / std::sqrt(len2);
            float ra = 0.0f;
            float rb = 0.0f;
            for (int k = 0; k < 3; ++k) {
                ra += Component(a.halfExtents, k) * std::abs(Vector3::Dot(a.axes[k], axis));
                rb += Component(b.halfExtents, k) * std::abs(Vector3::Dot(b.axes[k], axis));
            }
            if (ra + rb - std::abs(Vector3::Dot(d, axis)) <= 0.0f) return false;
        }
    }
    return true;
}

// Separating-axis test of two oriented boxes, keeping the axis of least overlap. Face axes
// win near-ties against edge axes so that resting boxes keep a steady normal.
bool BoxBox(const WorldShape& a, const WorldShape& b, ContactManifold* out) {
    if (!out) return BoxesOverlap(a, b);
    const Vector3 d = a.center - b.center;
    float bestDepth = std::numeric_limits<float>::max();
    Vector3 bestAxis = Vector3::up();
    auto test = [&](Vector3 axis, float bias) {
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += Component(a.halfExtents, i) * std::abs(Vector3::Dot(a.axes[i], axis));
            rb += Component(b.halfExtents, i) * std::abs(Vector3::Dot(b.axes[i], axis));
        }
        const float along = Vector3::Dot(d, axis);
        const float depth = ra + rb - std::abs(along);
        if (depth <= 0.0f) return false;
        if (depth * bias < bestDepth) {
            bestDepth = depth;
            bestAxis = along >= 0.0f ? axis : -axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(a.axes[i], 1.0f)) return false;
        if (!test(b.axes[i], 1.0f)) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3 c = Vector3::Cross(a.axes[i], b.axes[j]);
            const float len2 = c.sqrMagnitude();
            if (len2 < 1e-6f) continue;
            if (!test(c / std::sqrt(len2), 1.05f)) return false;
        }
    }
    if (!out) return true;
    out->normal = bestAxis;
    out->depth = bestDepth;
    // The corners of a reaching deepest into b, averaged: one corner, an edge's middle or a
    // face's middle.
    Vector3 corners[8];
    float lowest = std::numeric_limits<float>::max();
    for (int k = 0; k < 8; ++k) {
        const Vector3 l{(k & 1) ? a.halfExtents.x : -a.halfExtents.x,
                        (k & 2) ? a.halfExtents.y : -a.halfExtents.y,
                        (k & 4) ? a.halfExtents.z : -a.halfExtents.z};
        corners[k] = FromBoxLocal(a, l);
        lowest = std::min(lowest, Vector3::Dot(corners[k], bestAxis));
    }
    const float tolerance = 1e-3f + 0.01f * (a.halfExtents.x + a.halfExtents.y + a.halfExtents.z);
    Vector3 sum;
    int count = 0;
    for (const Vector3& c : corners) {
        if (Vector3::Dot(c, bestAxis) <= lowest + tolerance) {
            sum += c;
            ++count;
        }
    }
    out->point = sum / static_cast<float>(count) + bestAxis * (bestDepth * 0.5f);
    return true;
}

bool CollideOrdered(const WorldShape& a, const WorldShape& b, ContactManifold* out) {
    switch (a.type) {
        case ShapeType::Sphere:
            switch (b.type) {
                case ShapeType::Sphere:
                    return SpheresOverlap(a.center, a.radius, b.center, b.radius, out);
                case ShapeType::Box:
                    return SphereBox(a.center, a.radius, b, out);
                case ShapeType::Capsule: {
                    const Vector3 q = physics_math::ClosestPointOnSegment(a.center, b.p0(), b.p1());
                    return SpheresOverlap(a.center, a.radius, q, b.radius, out);
                }
            }
            break;
        case ShapeType::Capsule:
            switch (b.type) {
                case ShapeType::Capsule: {
                    Vector3 ca;
                    Vector3 cb;
                    physics_math::ClosestPointsBetweenSegments(a.p0(), a.p1(), b.p0(), b.p1(), ca,
                                                               cb);
                    return SpheresOverlap(ca, a.radius, cb, b.radius, out);
                }
                case ShapeType::Box:
                    return CapsuleBox(a, b, out);
                case ShapeType::Sphere:
                    break;
            }
            break;
        case ShapeType::Box:
            if (b.type == ShapeType::Box) return BoxBox(a, b, out);
            break;
    }
    return false;
}

// Sphere < capsule < box: the ordered routines take the lower kind first.
int Rank(ShapeType t) {
    return t == ShapeType::Sphere ? 0 : (t == ShapeType::Capsule ? 1 : 2);
}

}  // namespace

bool Collide(const WorldShape& a, const WorldShape& b, ContactManifold* out) {
    if (Rank(a.type) <= Rank(b.type)) return CollideOrdered(a, b, out);
    if (!CollideOrdered(b, a, out)) return false;
    if (out) out->normal = -out->normal;
    return true;
}

}  // namespace ma
