/*
 * Answers sphere and ray queries over colliders that live in one of two places: the grid, for
 * static and resting ones, and the awake lists, for those on awake bodies. Each query visits the
 * grid, then the awake colliders, under the same enabled, layer and trigger filter. Rays mark the
 * grid slots they have visited in `stamps_`, which they write although they are const, so two
 * raycasts must not run at once on one world. Slot numbers settle the order of results, so it
 * doesn't hang on how colliders happen to be filed.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldRecords.h"
#include "platform/physics/ShapeCollision.h"
#include "platform/physics/ShapeRaycast.h"
#include "platform/physics/SphereOverlap.h"

namespace ma {

std::uint32_t PhysicsWorld::NextStamp() const {
    // A new stamp makes all earlier marks stale without clearing them. When the counter wraps from
    // 4294967295 to 0, marks left from long ago could match again, so they are zeroed and counting
    // restarts at 1.
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    return stamp_;
}

bool PhysicsWorld::Accepts(const ColliderRecord& c, std::uint32_t layerMask,
                           QueryTriggers triggers) const {
    // The mask has one bit per layer: a mask of 4 (binary 100) admits layer 2 alone.
    return c.enabled && ((layerMask >> c.layer) & 1u) &&
           !(c.trigger && triggers == QueryTriggers::Ignore);
}

std::size_t PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                        std::vector<ColliderId>& results,
                                        QueryTriggers triggers) const {
    results.clear();
    if (!physics_math::IsFinite(center) || !std::isfinite(radius)) return 0;
    // A negative radius counts by its size: -2 searches as 2.
    radius = std::abs(radius);
    const Aabb area = Aabb::Around(center, radius);
    // The grid keeps what the test needs beside each entry; the records are read only for the
    // few awake colliders.
    grid_.Query(area, [&](const StaticGrid::Entry& e, const GridShape& s) {
        // The same filter as `Accepts`, applied to the grid's copy of the flags; the two have to
        // change together.
        if (s.enabled && ((layerMask >> s.layer) & 1u) &&
            !(s.trigger && triggers == QueryTriggers::Ignore) &&
            SphereOverlaps(center, radius, s)) {
            results.push_back({e.collider, e.generation});
        }
    });
    // `awakeLayers_` has a bit set for each layer with at least one awake collider, so a mask that
    // shares none skips the whole scan.
    if (layerMask & awakeLayers_) {
        for (const AwakeBox& box : awakeBoxes_) {
            if (!box.bounds.Overlaps(area)) continue;
            const ColliderRecord& c = colliders_[box.slot];
            if (Accepts(c, layerMask, triggers) && SphereOverlaps(center, radius, c.world)) {
                results.push_back({box.slot, c.generation});
            }
        }
    }
    // Few are found: an insertion sort by slot.
    for (std::size_t i = 1; i < results.size(); ++i) {
        const ColliderId id = results[i];
        std::size_t j = i;
        // Slots 2, 7, 4: the 4 is lifted out, 7 moves up one place, and 4 lands between them.
        for (; j > 0 && results[j - 1].index > id.index; --j) results[j] = results[j - 1];
        results[j] = id;
    }
    return results.size();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) const {
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused too; zero is allowed.
    if (dir.sqrMagnitude() == 0.0f || !physics_math::IsFinite(origin) || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    std::optional<RaycastHit> best;
    // Shrinks to the nearest hit so far, so later shapes are tested over a shorter ray.
    float reach = maxDistance;
    auto consider = [&](std::uint32_t slot) {
        const ColliderRecord& c = colliders_[slot];
        if (!Accepts(c, layerMask, triggers)) return;
        float distance = 0.0f;
        Vector3 normal;
        if (!RaycastShape(c.world, origin, dir, reach, distance, normal)) return;
        // At equal distance the lower slot wins: slot 3 replaces slot 9 when both are hit at 5.
        if (best && (distance > best->distance ||
                     (distance == best->distance && slot > best->collider.index))) {
            return;
        }
        best = RaycastHit{IdOf(slot), origin + dir * distance, normal, distance};
        reach = distance;
    };
    const std::uint32_t stamp = NextStamp();
    grid_.Raycast(origin, dir, maxDistance,
                  [&](const StaticGrid::Entry* entries, std::size_t count, float exitDistance) {
                      for (std::size_t i = 0; i < count; ++i) {
                          const std::uint32_t slot = entries[i].collider;
                          // A collider can turn up in several cells. The test covers its whole
                          // shape, so one look is enough, even after a miss.
                          if (stamps_[slot] == stamp) continue;
                          stamps_[slot] = stamp;
                          consider(slot);
                      }
                      // Whatever lies in later cells is farther than a hit inside this one.
                      return !(best && best->distance <= exitDistance);
                  });
    // Awake colliders are not in the grid, so they need no stamp, and they must be tried even when
    // the grid walk stopped early.
    for (std::uint32_t slot : awake_) consider(slot);
    return best;
}

std::size_t PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                     std::uint32_t layerMask, std::vector<RaycastHit>& results,
                                     QueryTriggers triggers) const {
    results.clear();
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !physics_math::IsFinite(origin) || !(maxDistance >= 0.0f)) {
        return 0;
    }
    // Unlike in `Raycast`, the reach stays at `maxDistance`, since a near hit must not hide those
    // behind it.
    auto consider = [&](std::uint32_t slot) {
        const ColliderRecord& c = colliders_[slot];
        if (!Accepts(c, layerMask, triggers)) return;
        float distance = 0.0f;
        Vector3 normal;
        if (RaycastShape(c.world, origin, dir, maxDistance, distance, normal)) {
            results.push_back({IdOf(slot), origin + dir * distance, normal, distance});
        }
    };
    const std::uint32_t stamp = NextStamp();
    grid_.Raycast(origin, dir, maxDistance,
                  [&](const StaticGrid::Entry* entries, std::size_t count, float) {
                      for (std::size_t i = 0; i < count; ++i) {
                          const std::uint32_t slot = entries[i].collider;
                          if (stamps_[slot] == stamp) continue;
                          stamps_[slot] = stamp;
                          consider(slot);
                      }
                      // Keeps the walk going to the ray's end.
                      return true;
                  });
    for (std::uint32_t slot : awake_) consider(slot);
    // Nearest first, with ties by slot, because `std::sort` gives equal elements no fixed order.
    std::sort(results.begin(), results.end(), [](const RaycastHit& l, const RaycastHit& r) {
        return l.distance < r.distance ||
               (l.distance == r.distance && l.collider.index < r.collider.index);
    });
    return results.size();
}

}  // namespace ma
