/*
 * Compares the physics world's queries and contact reports with slow recomputations from the
 * tests' own record of what they created. The first fixture fills a world with random static
 * props, then checks sphere overlaps, raycasts and the contacts of one walking trigger against a
 * plain loop over that record. The second mixes static, resting and walking colliders, changes
 * them between steps and rebuilds the touching pairs from the enter and exit reports. Both need
 * the record kept level with the world: a change made to one must be made to the other, and
 * contacts ended by disabling or destroying must be dropped by hand.
 */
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
    // The test's own copy of a collider's state. World() turns the collider's local center by the
    // prop's rotation before adding the position, so it matches the real shape only while pose and
    // flags are updated here along with the call on the world.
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
            // Props 0, 250, 500 and so on up to 1250 become wide boxes with half extents of 3 to
            // 45 in x and z. This test comes first so that it overrides the kind.
            if (i % 250 == 0) {
                p.settings = BoxCollider({size(random) * 15, size(random), size(random) * 15});
            } else if (kind == 0) {
                p.settings = SphereCollider(size(random));
            } else if (kind == 1) {
                p.settings = BoxCollider({size(random), size(random), size(random)});
            } else {
                p.settings.shape = ColliderShape::Capsule(size(random) * 0.5f, size(random) * 3);
            }
            // Layers 0 to 3 are used, so the query mask 0b0101 lets through the props of layers 0
            // and 2.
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
            // The branches exclude each other and the earliest wins: prop 143, divisible by both
            // 11 and 13, is moved and not toggled.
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
            // The shift brings the layer's own bit to the bottom: layer 2 against 0b0101 leaves
            // 0b01 and counts, layer 1 leaves 0b10 and is skipped.
            if (p.alive && p.enabled && ((mask >> p.settings.layer) & 1u) &&
                Collide(probe, p.World(), nullptr)) {
                ids.push_back(p.id);
            }
        }
        // The result is compared element by element with that of OverlapSphere, so both must be in
        // slot order.
        std::sort(ids.begin(), ids.end(),
                  [](ColliderId l, ColliderId r) { return l.index < r.index; });
        return ids;
    }

    void CheckQueries(int rounds) {
        // Centers may lie up to 10 units outside the map, so queries over its border and the empty
        // space beyond are covered too.
        std::uniform_real_distribution<float> coordinate(-10.0f, 130.0f);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        std::vector<ColliderId> found;
        for (int i = 0; i < rounds; ++i) {
            const Vector3 center{coordinate(random), unit(random) * 3 + 1, coordinate(random)};
            // Now and then a query wider than the whole map, which walks every cell instead.
            const float radius = i % 50 == 0 ? 150.0f : 0.5f + (unit(random) + 1) * 4;
            // Even rounds see layers 0 and 2 only. The wide queries fall on multiples of 50, so
            // they use this narrower mask as well.
            const std::uint32_t mask = i % 2 ? kAllLayers : 0b0101u;
            world.OverlapSphere(center, radius, mask, found);
            ASSERT_EQ(found, BruteOverlap(WorldShape::MakeSphere(center, radius), mask)) << i;

            const Vector3 direction =
                Vector3{unit(random), unit(random) * 0.1f, unit(random)}.normalized();
            const float reach = i % 3 ? 60.0f : std::numeric_limits<float>::infinity();
            // Infinity means that nothing was hit, which the has_value() comparison below relies
            // on. The loop filters by neither layer nor trigger flag, because the raycast is
            // called without a mask.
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

    // The fixture is built anew for each test, so with a fixed seed each one starts from the same
    // map. An added or removed draw shifts all later ones.
    std::mt19937 random{12345};
    PhysicsWorld world;
    std::vector<Prop> props;
};

TEST_F(BroadPhaseConsistencyTest, QueriesMatchBruteForce) {
    // The first pass checks the world as built, the second what moving, disabling and destroying
    // have left of it.
    CheckQueries(300);
    Shuffle();
    CheckQueries(300);
}

TEST_F(BroadPhaseConsistencyTest, TriggerContactsMatchBruteForceAlongAWalk) {
    const BodyId body = world.CreateBody(KinematicAt({-5, 1, -5}));
    // Created after the props and therefore side b in the reports, which put the lower slot first.
    // As a trigger it pairs with solid and trigger props alike.
    const ColliderId mouth = world.CreateCollider(body, SphereCollider(1.5f, true));
    std::set<std::uint32_t> touching;  // prop slots, as the reports tell it
    const Vector3 waypoints[] = {{125, 1, 60}, {10, 2, 110}, {60, 0.5f, -5}, {115, 1, 115}};
    Vector3 position{-5, 1, -5};
    int step = 0;
    for (const Vector3& target : waypoints) {
        while ((target - position).magnitude() > 0.2f) {
            position = Vector3::MoveTowards(position, target, 0.17f);
            world.MovePosition(body, position);
            // Step 400 lies on the first leg: 400 moves of 0.17 cover 68 of its roughly 145 units,
            // so most of the walk crosses the changed map.
            if (++step == 400) {
                // Props that vanish stop reporting; the ones that come back begin again.
                Shuffle();
                // Disabled and destroyed props send no exit, so they are dropped by hand. Props
                // that were merely moved stay in the set and must report an exit themselves if
                // they no longer touch.
                for (const Prop& p : props) {
                    if (!p.alive || !p.enabled) touching.erase(p.id.index);
                }
            }
            world.Step();
            for (const ContactEvent& e : world.contactEvents()) {
                ASSERT_EQ(e.b, mouth);
                if (e.kind == ContactKind::TriggerEnter) {
                    // insert() yields false for a slot already in the set, so a second enter
                    // without an exit in between fails here. The erase and count checks below
                    // catch an exit or a stay for a contact that never began.
                    ASSERT_TRUE(touching.insert(e.a.index).second) << step;
                } else if (e.kind == ContactKind::TriggerExit) {
                    ASSERT_EQ(touching.erase(e.a.index), 1u) << step;
                } else {
                    ASSERT_EQ(e.kind, ContactKind::TriggerStay);
                    ASSERT_TRUE(touching.count(e.a.index)) << step;
                }
            }
            // Taken at the target just stepped to, so a report that comes one step late already
            // fails the comparison.
            std::set<std::uint32_t> expected;
            for (ColliderId id : BruteOverlap(WorldShape::MakeSphere(position, 1.5f), kAllLayers)) {
                expected.insert(id.index);
            }
            ASSERT_EQ(touching, expected) << step;
        }
    }
    EXPECT_GT(step, 1000);
}

// Kinematic bodies among static props: some rest from the start, some wander (by velocity or by
// MovePosition), stop and come to rest, and are teleported awake again. Along the way resting
// colliders are destroyed, disabled and enabled, props appear and move next to resting
// triggers, and a layer pair is ignored and allowed again. Every step the touching pairs, as
// the reports tell them, must be exactly those a brute-force pass over every pair finds.
// Run with a few awake colliders (swept) and with many (paired through cells).
class RestingConsistencyTest : public ::testing::TestWithParam<int> {
protected:
    // The index in things carries meaning: 0 to 399 are the first static props, 400 to 459 the
    // colliders of the resting bodies, then come the walkers' and last the props added during the
    // run. Meddle() picks by these ranges, so SetUp() must keep its order.
    struct Thing {
        ColliderId id;
        BodyId body;  // null for a static collider
        ColliderSettings settings;
        Vector3 position;  // static pose; a body's comes from the world
        bool alive = true;
        bool enabled = true;
    };
    struct Walker {
        BodyId body;
        Vector3 target;
        int steps = 0;  // until it stops (or, stopped, until it is teleported)
        bool moving = true;
        bool byMovePosition = false;
    };

    void SetUp() override {
        for (int i = 0; i < 400; ++i) {
            ColliderSettings s =
                i % 2 ? BoxCollider({Size(), Size(), Size()}) : SphereCollider(Size());
            s.isTrigger = i % 9 == 0;
            s.layer = i % 3;
            AddStatic(s, {Coordinate(), 1.0f, Coordinate()});
        }
        // These bodies get neither a velocity nor a move of their own, so they can come to rest.
        for (int i = 0; i < 60; ++i) {
            const BodyId body = world.CreateBody(KinematicAt({Coordinate(), 1.0f, Coordinate()}));
            AddToBody(body, SphereCollider(Size(), i % 2 == 0, i % 3));
        }
        for (int i = 0; i < GetParam(); ++i) {
            Walker w;
            w.body = world.CreateBody(KinematicAt({Coordinate(), 1.0f, Coordinate()}));
            w.byMovePosition = i % 2 == 0;
            w.target = {Coordinate(), 1.0f, Coordinate()};
            // First stops are spread over 20 to 56 steps, so that walking and resting bodies mix.
            w.steps = 20 + i % 37;
            // Flag and layer both follow i % 3: walkers on layer 0 are solid, those on layers 1
            // and 2 are triggers.
            AddToBody(w.body, SphereCollider(Size(), i % 3 != 0, i % 3));
            walkers.push_back(w);
        }
    }

    float Coordinate() { return std::uniform_real_distribution<float>(0.0f, 60.0f)(random); }
    float Size() { return std::uniform_real_distribution<float>(0.3f, 1.5f)(random); }
    void AddStatic(const ColliderSettings& s, Vector3 at) {
        things.push_back({world.CreateStaticCollider(s, at), {}, s, at});
    }
    void AddToBody(BodyId body, const ColliderSettings& s) {
        things.push_back({world.CreateCollider(body, s), body, s, {}});
    }

    // Counts down one phase and flips to the other at zero. A walker that starts with 20 steps
    // stops in its 20th call, is teleported in its 50th and stops again in its 80th.
    void Walk(Walker& w) {
        if (--w.steps <= 0) {
            w.steps = 30;
            w.moving = !w.moving;
            if (w.moving) {
                // Teleported awake, then off again.
                world.SetPosition(w.body, {Coordinate(), 1.0f, Coordinate()});
                w.target = {Coordinate(), 1.0f, Coordinate()};
            } else {
                // A velocity once set goes on acting in later steps, so a stop has to clear it.
                world.SetVelocity(w.body, {});
            }
        }
        if (!w.moving) return;
        const Vector3 at = world.GetPosition(w.body);
        const Vector3 step = Vector3::MoveTowards(at, w.target, 0.2f) - at;
        if (w.byMovePosition) {
            world.MovePosition(w.body, at + step);
        } else {
            // Dividing by the step time turns the distance into a velocity that covers it in one
            // step: 0.2 / 0.02 is 10 units per second.
            world.SetVelocity(w.body, step / 0.02f);
        }
    }

    // Changes among the resting colliders and the props near them.
    void Meddle(int step) {
        Thing& resting = things[400 + static_cast<std::size_t>(step % 60)];
        if (step % 7 == 0 && resting.alive) {
            resting.enabled = !resting.enabled;
            world.SetEnabled(resting.id, resting.enabled);
            if (!resting.enabled) Forget(resting.id);
        }
        // Only the collider goes. Its body stays, so the GetPosition() calls below still work for
        // entries whose collider is gone. Forget() has to run before AddStatic(), as a new prop
        // may take over the freed slot number.
        if (step % 23 == 0 && resting.alive) {
            resting.alive = false;
            world.DestroyCollider(resting.id);
            Forget(resting.id);
        }
        if (step % 11 == 0) {
            // A prop appears on a resting body, and another is moved onto one.
            const Vector3 on =
                world.GetPosition(things[400 + static_cast<std::size_t>(step % 57)].body);
            AddStatic(SphereCollider(0.5f, step % 2 == 0, step % 3), on);
            // This reference is taken after AddStatic(), whose push_back may reallocate things.
            // For the same reason resting must not be used from there on.
            Thing& prop = things[static_cast<std::size_t>(step % 400)];
            if (prop.alive) {
                prop.position =
                    world.GetPosition(things[400 + static_cast<std::size_t>(step % 53)].body);
                world.SetStaticPose(prop.id, prop.position);
            }
        }
        // The pair of layers is ignored from step 25 to 44 of each fifty. This needs no Forget(),
        // since contacts ended by a layer rule do report an exit.
        if (step % 50 == 25) world.IgnoreLayerCollision(0, 1, true);
        if (step % 50 == 45) world.IgnoreLayerCollision(0, 1, false);
    }

    // Drops the pairs that have this slot on either side. Without it a vanished collider would
    // stay in reported, and the comparison with Expected() would fail.
    void Forget(ColliderId id) {
        for (auto it = reported.begin(); it != reported.end();) {
            it = it->first == id.index || it->second == id.index ? reported.erase(it)
                                                                 : std::next(it);
        }
    }

    // Adds the center unrotated and ignores the body's rotation, which holds only while no test
    // here turns a body or a prop.
    WorldShape ShapeOf(const Thing& t) const {
        const Vector3 at = t.body.isNull() ? t.position : world.GetPosition(t.body);
        return WorldShape::Make(t.settings.shape, at + t.settings.center, t.settings.rotation);
    }

    std::set<std::pair<std::uint32_t, std::uint32_t>> Expected() const {
        std::set<std::pair<std::uint32_t, std::uint32_t>> pairs;
        for (std::size_t i = 0; i < things.size(); ++i) {
            const Thing& a = things[i];
            if (!a.alive || !a.enabled) continue;
            for (std::size_t j = i + 1; j < things.size(); ++j) {
                const Thing& b = things[j];
                // Static things share the null body, so this one comparison skips static pairs as
                // well as colliders of the same body.
                if (!b.alive || !b.enabled || a.body == b.body) continue;
                // Every body here is kinematic: only trigger pairs touch.
                if (!a.settings.isTrigger && !b.settings.isTrigger) continue;
                if (world.GetIgnoreLayerCollision(a.settings.layer, b.settings.layer)) continue;
                // A cheap rejection ahead of the exact test: 450 walkers make 910 things at the
                // start, which is over 400,000 pairs in each step.
                if (!world.GetBounds(a.id).Overlaps(world.GetBounds(b.id))) continue;
                if (!Collide(ShapeOf(a), ShapeOf(b), nullptr)) continue;
                pairs.insert(std::minmax(a.id.index, b.id.index));
            }
        }
        return pairs;
    }

    std::mt19937 random{777};
    PhysicsWorld world;
    std::vector<Thing> things;
    std::vector<Walker> walkers;
    // Touching pairs as slot numbers, lower first, carried from step to step by the enter and exit
    // reports.
    std::set<std::pair<std::uint32_t, std::uint32_t>> reported;
};

TEST_P(RestingConsistencyTest, ReportedTouchesMatchBruteForce) {
    int rested = 0;
    for (int step = 1; step <= 300; ++step) {
        for (Walker& w : walkers) Walk(w);
        Meddle(step);
        world.Step();
        std::set<std::pair<std::uint32_t, std::uint32_t>> heard;
        for (const ContactEvent& e : world.contactEvents()) {
            // std::minmax returns references to its arguments, so key is good only as long as e
            // is.
            const auto key = std::minmax(e.a.index, e.b.index);
            if (e.kind == ContactKind::TriggerExit) {
                ASSERT_EQ(reported.erase(key), 1u) << step;
                continue;
            }
            ASSERT_TRUE(heard.insert(key).second) << "one report per pair and step, " << step;
            if (e.kind == ContactKind::TriggerEnter) {
                ASSERT_TRUE(reported.insert(key).second) << step;
            } else {
                ASSERT_EQ(e.kind, ContactKind::TriggerStay) << step;
                ASSERT_TRUE(reported.count(key)) << step;
            }
        }
        // heard holds this step's enters and stays, reported what is still open from all steps.
        // Their equality shows that each open pair speaks up in each step, resting or not.
        ASSERT_EQ(heard, reported) << step;
        ASSERT_EQ(reported, Expected()) << step;
        // Counts one for each walker asleep in a step. With 20 walkers that is at most 6000, of
        // which more than 1200 are required below.
        for (const Walker& w : walkers) rested += world.IsAwake(w.body) ? 0 : 1;
    }
    // Most of the props' bodies rested throughout, and the walkers took turns.
    EXPECT_GT(rested, GetParam() * 60);
    // At most as many bodies awake as there are walkers: if the 60 others stayed awake too, the
    // count would go past that.
    EXPECT_LT(world.awakeBodyCount(), walkers.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(AwakeColliders, RestingConsistencyTest, ::testing::Values(20, 450),
                         [](const auto& info) {
                             // The generated names must differ, so the two values have to lie on
                             // either side of this limit.
                             return info.param < 384 ? std::string("Swept")
                                                     : std::string("InCells");
                         });

}  // namespace
}  // namespace ma
