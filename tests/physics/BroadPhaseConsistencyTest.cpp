#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "PhysicsTestHelpers.h"
#include "platform/physics/ShapeCollision.h"
#include "platform/physics/ShapeRaycast.h"
#include "platform/physics/WorldShape.h"

namespace ma {
namespace {

using namespace physics_test;

// Grid queries, the neighbour lists of moving colliders and the pair tracking, checked against
// a brute-force pass over every collider on a random map. Props straddle cell borders, some are
// far larger than a cell, and some are moved, disabled or destroyed along the way.
class BroadPhaseConsistencyTest : public ::testing::Test {
protected:
    struct Prop {
        ColliderId id;
        ColliderSettings settings;
        Vector3 position;
        Quaternion rotation;
        bool enabled = true;
        bool alive = true;
        WorldShape World() const {
            return WorldShape::Make(settings.shape, position + rotation * settings.center,
                                    rotation * settings.rotation);
        }
    };

    void SetUp() override {
        std::uniform_real_distribution<float> coordinate(0.0f, 120.0f);
        std::uniform_real_distribution<float> size(0.2f, 3.0f);
        std::uniform_real_distribution<float> angle(0.0f, 360.0f);
        for (int i = 0; i < 1500; ++i) {
            Prop p;
            const int kind = i % 3;
            if (i % 250 == 0) {
                p.settings = BoxCollider({size(random) * 15, size(random), size(random) * 15});
            } else if (kind == 0) {
                p.settings = SphereCollider(size(random));
            } else if (kind == 1) {
                p.settings = BoxCollider({size(random), size(random), size(random)});
            } else {
                p.settings.shape = ColliderShape::Capsule(size(random) * 0.5f, size(random) * 3);
            }
            p.settings.layer = i % 4;
            p.settings.isTrigger = i % 7 == 0;
            p.position = {coordinate(random), size(random), coordinate(random)};
            p.rotation = Quaternion::Euler(angle(random), angle(random), angle(random));
            p.id = world.CreateStaticCollider(p.settings, p.position, p.rotation);
            props.push_back(p);
        }
    }

    // Moves, disables and destroys a share of the props.
    void Shuffle() {
        std::uniform_real_distribution<float> coordinate(0.0f, 120.0f);
        for (std::size_t i = 0; i < props.size(); ++i) {
            Prop& p = props[i];
            if (!p.alive) continue;
            if (i % 11 == 0) {
                p.position = {coordinate(random), p.position.y, coordinate(random)};
                world.SetStaticPose(p.id, p.position, p.rotation);
            } else if (i % 13 == 0) {
                p.enabled = !p.enabled;
                world.SetEnabled(p.id, p.enabled);
            } else if (i % 17 == 0) {
                p.alive = false;
                world.DestroyCollider(p.id);
            }
        }
    }

    std::vector<ColliderId> BruteOverlap(const WorldShape& probe, std::uint32_t mask) const {
        std::vector<ColliderId> ids;
        for (const Prop& p : props) {
            if (p.alive && p.enabled && ((mask >> p.settings.layer) & 1u) &&
                Collide(probe, p.World(), nullptr)) {
                ids.push_back(p.id);
            }
        }
        std::sort(ids.begin(), ids.end(),
                  [](ColliderId l, ColliderId r) { return l.index < r.index; });
        return ids;
    }

    void CheckQueries(int rounds) {
        std::uniform_real_distribution<float> coordinate(-10.0f, 130.0f);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        std::vector<ColliderId> found;
        for (int i = 0; i < rounds; ++i) {
            const Vector3 center{coordinate(random), unit(random) * 3 + 1, coordinate(random)};
            // Now and then a query wider than the whole map, which walks every cell instead.
            const float radius = i % 50 == 0 ? 150.0f : 0.5f + (unit(random) + 1) * 4;
            const std::uint32_t mask = i % 2 ? kAllLayers : 0b0101u;
            world.OverlapSphere(center, radius, mask, found);
            ASSERT_EQ(found, BruteOverlap(WorldShape::MakeSphere(center, radius), mask)) << i;

            const Vector3 direction =
                Vector3{unit(random), unit(random) * 0.1f, unit(random)}.normalized();
            const float reach = i % 3 ? 60.0f : std::numeric_limits<float>::infinity();
            float nearest = std::numeric_limits<float>::infinity();
            for (const Prop& p : props) {
                float d = 0;
                Vector3 n;
                if (p.alive && p.enabled &&
                    RaycastShape(p.World(), center, direction, reach, d, n)) {
                    nearest = std::min(nearest, d);
                }
            }
            const auto hit = world.Raycast(center, direction, reach);
            ASSERT_EQ(hit.has_value(), nearest != std::numeric_limits<float>::infinity()) << i;
            if (hit) {
                // Grazing hits magnify rounding: compare relatively.
                ASSERT_NEAR(hit->distance, nearest, 1e-3f * std::max(1.0f, nearest)) << i;
            }
        }
    }

    std::mt19937 random{12345};
    PhysicsWorld world;
    std::vector<Prop> props;
};

TEST_F(BroadPhaseConsistencyTest, QueriesMatchBruteForce) {
    CheckQueries(300);
    Shuffle();
    CheckQueries(300);
}

TEST_F(BroadPhaseConsistencyTest, TriggerContactsMatchBruteForceAlongAWalk) {
    const BodyId body = world.CreateBody(KinematicAt({-5, 1, -5}));
    const ColliderId mouth = world.CreateCollider(body, SphereCollider(1.5f, true));
    std::set<std::uint32_t> touching;  // prop slots, as the reports tell it
    const Vector3 waypoints[] = {{125, 1, 60}, {10, 2, 110}, {60, 0.5f, -5}, {115, 1, 115}};
    Vector3 position{-5, 1, -5};
    int step = 0;
    for (const Vector3& target : waypoints) {
        while ((target - position).magnitude() > 0.2f) {
            position = Vector3::MoveTowards(position, target, 0.17f);
            world.MovePosition(body, position);
            if (++step == 400) {
                // Props that vanish stop reporting; the ones that come back begin again.
                Shuffle();
                for (const Prop& p : props) {
                    if (!p.alive || !p.enabled) touching.erase(p.id.index);
                }
            }
            world.Step();
            for (const ContactEvent& e : world.contactEvents()) {
                ASSERT_EQ(e.b, mouth);
                if (e.kind == ContactKind::TriggerEnter) {
                    ASSERT_TRUE(touching.insert(e.a.index).second) << step;
                } else if (e.kind == ContactKind::TriggerExit) {
                    ASSERT_EQ(touching.erase(e.a.index), 1u) << step;
                } else {
                    ASSERT_EQ(e.kind, ContactKind::TriggerStay);
                    ASSERT_TRUE(touching.count(e.a.index)) << step;
                }
            }
            std::set<std::uint32_t> expected;
            for (ColliderId id : BruteOverlap(WorldShape::MakeSphere(position, 1.5f), kAllLayers)) {
                expected.insert(id.index);
            }
            ASSERT_EQ(touching, expected) << step;
        }
    }
    EXPECT_GT(step, 1000);
}

}  // namespace
}  // namespace ma
