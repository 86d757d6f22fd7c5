/*
 * Walks navigation agents through a small simulated town and checks where they go, when they count
 * as arrived and what they answer while off the mesh. The fixture builds the town's mesh, then a
 * test adds agents, sends them with SetDestination and advances the engine. A first destination is
 * only a request: its path is pending until the engine has run, so tests step frames before they
 * look at the path. Tests that watch a whole walk measure inside the condition given to RunUntil,
 * which both samples the state and tells when to stop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "navigation/Town.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

// Drops y before measuring, so that a small difference in height between the mesh and the ground
// does not count as distance from a target.
float Flat(Vector3 a, Vector3 b) {
    return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

// The mesh is built in the constructor, so an agent added by a test finds it as soon as it is
// enabled. Tests that need other ground or other groups build the same surface again before they
// add agents.
class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgentTest() { surface.Build(test::Town()); }

    // An agent on its own object, with `configure` setting its fields before it is enabled.
    NavMeshAgent& AddAgent(const std::string& name, Vector3 at,
                           const std::function<void(NavMeshAgent&)>& configure = {}) {
        // The hold lasts until the function returns, so the object has its position and the agent
        // its fields by the time the agent is enabled and looks for the mesh. Setting the position
        // after the hold ended would place the agent from the object's initial position instead.
        Engine::LifecycleHold hold(engine);
        SceneObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        auto& agent = object.AddComponent<NavMeshAgent>();
        // The default argument is an empty function, and calling one throws
        // std::bad_function_call.
        if (configure) configure(agent);
        return agent;
    }
    Vector3 Position(const NavMeshAgent& agent) const { return agent.transform().position(); }

    // The order of these members matters: they are initialised from top to bottom, the scene from
    // the engine and the surface from the scene, and are destroyed in reverse.
    test::TestEngine engine;
    Scene& scene = engine.CreateScene("street");
    NavMeshSurface& surface = scene.CreateObject("surface").AddComponent<NavMeshSurface>();
};

TEST_F(NavMeshAgentTest, AnAgentWhoseStraightLineIsBlockedByAHouseWalksAroundIt) {
    NavMeshAgent& agent =
        AddAgent("soldier", {-10, 0, 0}, [](NavMeshAgent& a) { a.stoppingDistance = 1; });
    const Vector3 target{10, 0, 0};
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(target));
    // Nothing is planned inside SetDestination here; the path appears with the next frame.
    EXPECT_TRUE(agent.pathPending());
    engine.Frames(1);
    EXPECT_TRUE(agent.hasPath());
    // The bound is two straight legs, from x -10 to the wall at x -2 and out to z 12.5, then the
    // same on the far side: 2 * sqrt(64 + 156.25) is about 29.7, less 1.5 of slack. The straight
    // line is only 20 long, so a path through the house would fail.
    EXPECT_GT(agent.remainingDistance(), 2 * std::sqrt(8.0f * 8.0f + 12.5f * 12.5f) - 1.5f);

    float widest = 0;
    bool entered = false;
    const bool arrived = engine.RunUntil(
        [&] {
            const Vector3 p = Position(agent);
            widest = std::max(widest, std::abs(p.z));
            // Tests the house's own footprint, 2 by 12 from its middle. The flag stays set once
            // raised, since a walk through the house would be over by the time the agent arrives.
            entered = entered || (std::abs(p.x) < 2 && std::abs(p.z) < 12);
            return agent.hasArrived();
        },
        30);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(entered);
    // The house ends at z 12 and the mesh keeps 0.5 away from it, so the agent's centre has to
    // swing out to about 12.5.
    EXPECT_GT(widest, 12.4f);
    // The stopping distance of 1 plus 0.05 of slack.
    EXPECT_LE(Flat(Position(agent), target), 1.05f);
    EXPECT_LE(agent.remainingDistance(), 1.05f);
    // Arriving does not drop the path; the agent stands within its stopping distance and still has
    // one.
    EXPECT_TRUE(agent.hasPath());
    // Turned the way it last walked: toward the target, roughly.
    EXPECT_GT(Vector3::Dot(agent.transform().forward(), (target - Position(agent)).normalized()),
              0.5f);
}

TEST_F(NavMeshAgentTest, ACrowdSteppingEveryOtherFrameStillMovesItsAgentsInEveryFrame) {
    // A step covers the time of two frames, so the crowd itself advances only in every other
    // frame.
    surface.settings.crowdStepSeconds = 2 * engine.frameSeconds;
    NavMeshAgent& agent = AddAgent("soldier", {-10, 0, 0}, [](NavMeshAgent& a) {
        // At 100 per second squared a speed of 3.5 is reached in 0.035 s, which keeps the slow
        // start out of the measured frames.
        a.acceleration = 100;
        a.stoppingDistance = 1;
    });
    const Vector3 target{10, 0, 0};
    ASSERT_TRUE(agent.SetDestination(target));
    engine.Frames(4);
    // Away from the path's ends every frame moves the agent about a frame's walk: coasting in
    // the frames the crowd skips, steered in the others, round the house all the same.
    const float frameWalk = agent.speed * engine.frameSeconds;
    // Starts at the expected walk, so it can only be lowered, while the longest starts at 0 and
    // can only be raised.
    float shortest = frameWalk;
    float longest = 0;
    bool entered = false;
    int frames = 0;
    Vector3 last = Position(agent);
    const bool arrived = engine.RunUntil(
        [&] {
            const Vector3 p = Position(agent);
            // The first call only sets a baseline, because a call made before a frame has run
            // would record a walk of zero. The last 3 units are left out since the agent brakes
            // there.
            if (frames++ > 0 && Flat(p, target) > 3) {
                shortest = std::min(shortest, Flat(p, last));
                longest = std::max(longest, Flat(p, last));
            }
            entered = entered || (std::abs(p.x) < 2 && std::abs(p.z) < 12);
            // Updated on the uncounted calls too, so that a measured walk spans one frame and not
            // several.
            last = p;
            return agent.hasArrived();
        },
        30);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(entered);
    // An agent moved only when the crowd steps would show 0 in one frame and about twice the walk
    // in the next; both lie outside the band of 0.5 to 1.5.
    EXPECT_GT(shortest, 0.5f * frameWalk);
    EXPECT_LT(longest, 1.5f * frameWalk);
    EXPECT_LE(Flat(Position(agent), target), 1.05f);
    // Standing, it stays put in every frame.
    const Vector3 stopped = Position(agent);
    engine.Frames(3);
    EXPECT_EQ(Position(agent), stopped);
}

TEST_F(NavMeshAgentTest, ACrowdSteppedInTwoGroupsMovesEveryAgentInEveryFrameAndKeepsThemApart) {
    surface.settings.crowdStepSeconds = 2 * engine.frameSeconds;
    surface.settings.crowdStepGroups = 2;
    // The constructor has already built this surface with its initial settings; this build runs
    // with the two set above.
    ASSERT_TRUE(surface.Build(test::Town()));
    // One agent in each group, walking at each other along the same line.
    const auto fast = [](NavMeshAgent& a) { a.acceleration = 100; };
    // The line z -16 runs between the house, which ends at z -12, and the ground's edge at z -20,
    // so the only obstacle for either agent is the other one.
    NavMeshAgent& east = AddAgent("east", {-10, 0, -16}, fast);
    NavMeshAgent& west = AddAgent("west", {10, 0, -16}, fast);
    ASSERT_TRUE(east.SetDestination({10, 0, -16}));
    ASSERT_TRUE(west.SetDestination({-10, 0, -16}));
    engine.Frames(4);
    const float frameWalk = east.speed * engine.frameSeconds;
    float shortest = frameWalk;
    float longest = 0;
    // Larger than any distance on the ground, whose diagonal is about 57, so the first sample
    // replaces it.
    float closest = 100;
    int frames = 0;
    Vector3 last[2] = {Position(east), Position(west)};
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            const NavMeshAgent* agents[2] = {&east, &west};
            for (int i = 0; i < 2; ++i) {
                const Vector3 p = Position(*agents[i]);
                if (frames > 0 && Flat(p, agents[i]->destination()) > 3) {
                    shortest = std::min(shortest, Flat(p, last[i]));
                    longest = std::max(longest, Flat(p, last[i]));
                }
                last[i] = p;
            }
            closest = std::min(closest, Flat(Position(east), Position(west)));
            // Counted after the loop over the agents, so that both see the same number. Counting
            // inside the condition would let the second agent's baseline pass as a walk.
            ++frames;
            return east.hasArrived() && west.hasArrived();
        },
        20));
    // Each steered in one frame and coasting in the next, slowed a little where they pass.
    EXPECT_GT(shortest, 0.25f * frameWalk);
    EXPECT_LT(longest, 1.5f * frameWalk);
    // Bodies with a radius of 0.5, the gap the mesh keeps from houses, would touch at 1 between
    // centres; 0.8 lets them squeeze a little but not walk through each other.
    EXPECT_GT(closest, 0.8f);
    // No stopping distance was set for these two, and they are expected at the target itself, give
    // or take 0.1.
    EXPECT_LE(Flat(Position(east), {10, 0, -16}), 0.1f);
    EXPECT_LE(Flat(Position(west), {-10, 0, -16}), 0.1f);
}

TEST_F(NavMeshAgentTest, ALoneAgentFarFromItsCornerIsSteppedAtHalfRateUntilAnotherComesNear) {
    surface.settings.crowdStepSeconds = 2 * engine.frameSeconds;
    surface.settings.crowdStepGroups = 2;
    ASSERT_TRUE(surface.Build(test::Town()));
    const auto fast = [](NavMeshAgent& a) { a.acceleration = 100; };
    // Alone on a long straight street: every frame moves it about a frame's walk; near its end
    // it is stepped every turn of its group, and it stops where it was sent.
    NavMeshAgent& lone = AddAgent("lone", {-15, 0, -16}, fast);
    ASSERT_TRUE(lone.SetDestination({15, 0, -16}));
    engine.Frames(4);
    const float frameWalk = lone.speed * engine.frameSeconds;
    float shortest = frameWalk;
    float longest = 0;
    // The value -1 means the agent has not come near its end yet, as a real count cannot be
    // negative.
    long satOutNearEnd = -1;
    int frames = 0;
    Vector3 last = Position(lone);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            const Vector3 p = Position(lone);
            const bool nearEnd = Flat(p, lone.destination()) <= 1;
            // Each frame's headway toward the end: never back, never a jump.
            const float ahead = Flat(last, lone.destination()) - Flat(p, lone.destination());
            if (frames++ > 0 && !nearEnd) {
                shortest = std::min(shortest, ahead);
                longest = std::max(longest, ahead);
            }
            // Recorded once, on the first call within 1 of the end. The total must still be the
            // same after arrival, which shows that no further step was sat out on the last
            // stretch.
            if (nearEnd && satOutNearEnd < 0) satOutNearEnd = surface.satOutSteps();
            last = p;
            return lone.hasArrived();
        },
        20));
    // 30 m at 3.5 per s are some 200 frames, 50 steps of its group: it sat out most of every
    // other one.
    EXPECT_GT(surface.satOutSteps(), 15);
    EXPECT_EQ(surface.satOutSteps(), satOutNearEnd);
    EXPECT_GT(shortest, 0.75f * frameWalk);
    EXPECT_LT(longest, 1.25f * frameWalk);
    EXPECT_LE(Flat(Position(lone), {15, 0, -16}), 0.1f);

    // Two walking at each other, one in each group: while the other is near, each is stepped in
    // every turn of its group, and they pass apart.
    NavMeshAgent& east = AddAgent("east", {-15, 0, 16}, fast);
    NavMeshAgent& west = AddAgent("west", {15, 0, 16}, fast);
    ASSERT_TRUE(east.SetDestination({15, 0, 16}));
    ASSERT_TRUE(west.SetDestination({-15, 0, 16}));
    // The surface's count runs on from the first walk, so this walk is judged by its growth from
    // here.
    const long before = surface.satOutSteps();
    long satOutNear = 0;
    long previous = before;
    float closest = 100;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            const float apart = Flat(Position(east), Position(west));
            // Adds only the steps sat out since the previous call, and only while the two are
            // within 5. The previous total is renewed on each call; otherwise the first near
            // sample would also include what was sat out while they were far apart.
            if (apart < 5) satOutNear += surface.satOutSteps() - previous;
            previous = surface.satOutSteps();
            closest = std::min(closest, apart);
            return east.hasArrived() && west.hasArrived();
        },
        20));
    EXPECT_GT(previous - before, 10);
    EXPECT_EQ(satOutNear, 0);
    EXPECT_GT(closest, 0.8f);
    EXPECT_LE(Flat(Position(east), {15, 0, 16}), 0.1f);
    EXPECT_LE(Flat(Position(west), {-15, 0, 16}), 0.1f);
}

TEST_F(NavMeshAgentTest, PathRequestsBeyondAStepsShareWaitForLaterStepsOldestFirst) {
    // With five agents asking in the same frame, two plans a step leave requests waiting, which
    // makes their order visible.
    surface.settings.pathRequestsPerStep = 2;
    ASSERT_TRUE(surface.Build(test::Town()));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 5; ++i) {
        // Agents stand 3 apart, at x -16, -13, -10, -7 and -4, far enough for their short walks
        // not to get in each other's way.
        const float x = -16.0f + 3.0f * static_cast<float>(i);
        agents.push_back(&AddAgent("soldier " + std::to_string(i), {x, 0, -16},
                                   [](NavMeshAgent& a) { a.stoppingDistance = 0.5f; }));
    }
    for (NavMeshAgent* agent : agents) {
        ASSERT_TRUE(agent->SetDestination(Position(*agent) + Vector3{0, 0, -3}));
    }
    // A waiting request given a new target keeps its place; one reset leaves the queue.
    ASSERT_TRUE(agents[2]->SetDestination(Position(*agents[2]) + Vector3{0, 0, 3}));
    agents[3]->ResetPath();
    // One letter for each agent in the order they asked, so a failed comparison shows the whole
    // queue at once.
    const auto planned = [&] {
        std::string text;
        for (NavMeshAgent* agent : agents) text += agent->hasPath() ? 'P' : '-';
        return text;
    };
    for (NavMeshAgent* agent : {agents[0], agents[1], agents[2], agents[4]}) {
        EXPECT_TRUE(agent->pathPending());
        // While its request waits, an agent has no length to report and answers infinity, so it
        // cannot be mistaken for one close to its target.
        EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    }
    EXPECT_EQ(planned(), "-----");
    engine.Frames(1);
    EXPECT_EQ(planned(), "PP---");
    EXPECT_TRUE(agents[2]->pathPending());
    engine.Frames(1);
    // With the fourth agent out of the queue, the second step serves the third and the fifth. Had
    // the reset request kept its place, the fifth would still be waiting here.
    EXPECT_EQ(planned(), "PPP-P");
    EXPECT_FALSE(agents[3]->pathPending());
    ASSERT_TRUE(engine.RunUntil([&] { return agents[2]->hasArrived(); }, 5));
    // The first target was z -19 and the renewed one is z -13. They are 6 apart, so a tolerance of
    // 0.6, the stopping distance plus 0.1, tells which of them was used.
    EXPECT_LT(Flat(Position(*agents[2]), {-10, 0, -13}), 0.6f);
}

TEST_F(NavMeshAgentTest, ARenewedDestinationNearThePlannedOneMovesThePathsEndAndAFarOnePlansAnew) {
    NavMeshAgent& agent = AddAgent("soldier", {-10, 0, -16}, [](NavMeshAgent& a) {
        a.acceleration = 100;
        a.stoppingDistance = 0.3f;
    });
    // Renewed before the first plan is ready: the plan under way ends at the latest target.
    ASSERT_TRUE(agent.SetDestination({12, 0, -16}));
    ASSERT_TRUE(agent.SetDestination({12, 0, -15}));
    EXPECT_EQ(agent.destination(), Vector3(12, 0, -15));
    engine.Seconds(1);
    ASSERT_TRUE(agent.hasPath());
    // The street is clear, so the path is a straight line and its remaining length equals the flat
    // distance to the end.
    EXPECT_NEAR(agent.remainingDistance(), Flat(Position(agent), {12, 0, -15}), 0.05f);

    // A little farther along the street: the path is kept, ready at once, to the new end.
    ASSERT_TRUE(agent.SetDestination({13, 0, -17}));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), Flat(Position(agent), {13, 0, -17}), 0.05f);
    ASSERT_TRUE(engine.RunUntil([&] { return agent.hasArrived(); }, 10));
    EXPECT_LT(Flat(Position(agent), {13, 0, -17}), 0.35f);

    // Behind the house: a new plan, round it.
    ASSERT_TRUE(agent.SetDestination({-10, 0, 16}));
    EXPECT_TRUE(agent.pathPending());
    bool entered = false;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            const Vector3 p = Position(agent);
            entered = entered || (std::abs(p.x) < 2 && std::abs(p.z) < 12);
            return agent.hasArrived();
        },
        30));
    EXPECT_FALSE(entered);
    EXPECT_LT(Flat(Position(agent), {-10, 0, 16}), 0.35f);
}

TEST_F(NavMeshAgentTest, ALongWindingPathIsWalkedToItsEndWithItsWholeLengthStillToGo) {
    // A street 120 long with houses standing in from either side in turn: the way winds
    // between them over many polygons.
    NavMeshSource source;
    source.minX = -60;
    source.maxX = 60;
    source.minZ = -12;
    source.maxZ = 12;
    for (int i = 0; i < 9; ++i) {
        // The houses stand 12 apart, from x -48 to 48. Each is 16 deep and centred at z -4 or 4,
        // so it covers z -12 to 4 or -4 to 12 and leaves a gap of 8 on alternate sides.
        const float x = -48.0f + 12.0f * static_cast<float>(i);
        const float z = i % 2 == 0 ? -4.0f : 4.0f;
        source.obstacles.push_back({{x, 2.5f, z}, {3, 5, 16}});
    }
    // Takes the place of the town's mesh that the constructor built.
    ASSERT_TRUE(surface.Build(source));
    NavMeshAgent& agent = AddAgent("soldier", {-56, 0, 0}, [](NavMeshAgent& a) {
        a.speed = 6;
        a.stoppingDistance = 0.5f;
    });
    const Vector3 target{56, 0, 0};
    ASSERT_TRUE(agent.SetDestination(target));
    engine.Frames(1);
    ASSERT_TRUE(agent.hasPath());
    bool entered = false;
    float shortest = 1000;  // the least of remaining distance less the straight line
    const bool arrived = engine.RunUntil(
        [&] {
            const Vector3 p = Position(agent);
            for (const NavMeshBox& house : source.obstacles) {
                entered = entered || (std::abs(p.x - house.center.x) < 1.5f &&
                                      std::abs(p.z - house.center.z) < 8.0f);
            }
            if (!agent.hasArrived() && Flat(p, target) > 2) {
                // No path is shorter than the straight line, so this difference should not fall
                // below zero. A remaining distance that added up only the next part of a long path
                // would make it negative.
                shortest = std::min(shortest, agent.remainingDistance() - Flat(p, target));
            }
            return agent.hasArrived();
        },
        60);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(entered);
    EXPECT_GE(shortest, -0.01f);
    EXPECT_LT(Flat(Position(agent), target), 0.55f);
}

TEST_F(NavMeshAgentTest, ADestinationOffTheMeshIsTheNearestMeshPointWithinTheSearchRadius) {
    struct Case {
        Vector3 target;
        Vector3 reached;
    };
    // In the house, high over the street, high over the house, beyond the ground's edge.
    const Case cases[] = {{{0.5f, 0, -5}, {2.5f, 0, -5}},
                          {{-10, 8, -16}, {-10, 0, -16}},
                          {{0, 9, 11}, {0, 0, 12.5f}},
                          {{-30, 0, -16}, {-19, 0, -16}}};
    // One agent walks the cases in turn, each starting where the last one ended. This works
    // because a new destination clears the arrival, so RunUntil does not return at once.
    NavMeshAgent& agent =
        AddAgent("soldier", {-10, 0, -16}, [](NavMeshAgent& a) { a.stoppingDistance = 0.3f; });
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.target));
        ASSERT_TRUE(agent.SetDestination(c.target));
        ASSERT_TRUE(engine.RunUntil([&] { return agent.hasArrived(); }, 20));
        // The stopping distance of 0.3 plus 0.15 of slack.
        EXPECT_LT(Flat(Position(agent), c.reached), 0.45f);
    }
    // This is 40 beyond the ground's edge, outside the search radius, whereas the case 10 beyond
    // it was accepted.
    EXPECT_FALSE(agent.SetDestination({-60, 0, -16}));
}

TEST_F(NavMeshAgentTest, WalksAtItsSpeedAndStopsWithinItsStoppingDistanceUntilSentOn) {
    NavMeshAgent& agent = AddAgent("soldier", {-15, 0, -16}, [](NavMeshAgent& a) {
        a.speed = 5;
        a.acceleration = 100;
        a.stoppingDistance = 2;
    });
    ASSERT_TRUE(agent.SetDestination({15, 0, -16}));
    engine.Seconds(2);
    // Two seconds at 5 per second are 10 units, from x -15 to -5.
    EXPECT_NEAR(Position(agent).x, -5, 0.5f);
    EXPECT_NEAR(agent.velocity().magnitude(), 5, 0.1f);

    ASSERT_TRUE(engine.RunUntil([&] { return agent.hasArrived(); }, 10));
    const float stoppedAt = Position(agent).x;
    // The target at x 15 less the stopping distance of 2.
    EXPECT_NEAR(stoppedAt, 13, 0.1f);
    engine.Seconds(1);
    EXPECT_NEAR(Position(agent).x, stoppedAt, 0.2f);
    EXPECT_NEAR(agent.velocity().magnitude(), 0, 0.01f);

    ASSERT_TRUE(agent.SetDestination({15, 0, 10}));
    // Checked before a frame has run: the new destination alone ends the arrival.
    EXPECT_FALSE(agent.hasArrived());
    engine.Seconds(1);
    EXPECT_GT(Position(agent).z, -13);
}

TEST_F(NavMeshAgentTest, WarpTeleportsOntoTheMeshAndForgetsThePath) {
    NavMeshAgent& agent = AddAgent("soldier", {-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    engine.Frames(5);
    ASSERT_TRUE(agent.Warp({-10, 0.5f, 15}));
    // The sideways position is taken exactly as given; only the height is settled onto the mesh.
    EXPECT_EQ(Flat(Position(agent), {-10, 0, 15}), 0);
    EXPECT_NEAR(Position(agent).y, 0, 0.2f);
    EXPECT_FALSE(agent.hasPath());
    // Had the old path survived the warp, the agent would have walked off in these frames.
    engine.Frames(20);
    EXPECT_LT(Flat(Position(agent), {-10, 0, 15}), 0.05f);

    // Into the house: too far from the mesh to stand on it.
    EXPECT_FALSE(agent.Warp({0, 0, 0}));
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(Position(agent), Vector3(0, 0, 0));
    EXPECT_FALSE(agent.SetDestination({10, 0, 0}));
}

TEST_F(NavMeshAgentTest, ADisabledAgentStandsStillAndIsPlacedWhereItWasWarpedWhenEnabled) {
    NavMeshAgent& agent = AddAgent("soldier", {-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({-10, 0, 15}));
    engine.Seconds(1);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({-10, 0, 15}));
    const Vector3 stopped = Position(agent);
    engine.Seconds(1);
    EXPECT_EQ(Position(agent), stopped);

    // As a spawner does: warp while disabled, then enable and send on.
    EXPECT_TRUE(agent.Warp({10, 0, -15}));
    EXPECT_EQ(Position(agent), Vector3(10, 0, -15));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    // The destination from before the agent was disabled is not taken up again.
    EXPECT_FALSE(agent.hasPath());
    ASSERT_TRUE(agent.SetDestination({10, 0, 15}));
    engine.Seconds(2);
    // Two seconds at 3.5 per second are 7 units, from z -15 to -8, with 1 allowed for getting up
    // to speed.
    EXPECT_LT(Flat(Position(agent), {10, 0, -15 + 2 * 3.5f}), 1.0f);
}

TEST_F(NavMeshAgentTest, AnObjectMovedFromOutsideTakesItsAgentAlong) {
    NavMeshAgent& agent = AddAgent("soldier", {-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({-10, 0, 15}));
    engine.Frames(10);
    agent.transform().SetPosition({10, 0, 15});
    engine.Frames(1);
    // The agent follows the transform instead of pulling the object back to where the crowd had
    // it.
    EXPECT_LT(Flat(Position(agent), {10, 0, 15}), 0.2f);
    // Still on its way: from the new place, round the house, to the old target.
    ASSERT_TRUE(engine.RunUntil([&] { return agent.hasArrived(); }, 20));
    EXPECT_LT(Flat(Position(agent), {-10, 0, 15}), 0.1f);

    // Into the house, off the mesh: the agent lets go of the object until sent on from a place
    // on the mesh.
    agent.transform().SetPosition({0, 0, 0});
    engine.Frames(2);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(Position(agent), Vector3(0, 0, 0));
    agent.transform().SetPosition({-10, 0, -15});
    // No frame runs between the move and this call, so SetDestination itself has to put the agent
    // back on the mesh.
    EXPECT_TRUE(agent.SetDestination({-10, 0, -10}));
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, AgentsWalkingAtEachOtherPassWithoutOverlapping) {
    NavMeshAgent& east = AddAgent("east", {-10, 0, -16});
    NavMeshAgent& west = AddAgent("west", {10, 0, -16});
    ASSERT_TRUE(east.SetDestination({10, 0, -16}));
    ASSERT_TRUE(west.SetDestination({-10, 0, -16}));
    float closest = 100;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            closest = std::min(closest, Flat(Position(east), Position(west)));
            return east.hasArrived() && west.hasArrived();
        },
        20));
    EXPECT_GT(closest, 0.8f);
    // The count is exact, so an agent registered twice or left out would show.
    EXPECT_EQ(surface.agentCount(), 2);
}

TEST_F(NavMeshAgentTest, AnAgentWithNoMeshNearWaitsAndSaysSoOnce) {
    NavMeshAgent& agent = AddAgent("stray", {40, 0, 40});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({-10, 0, 0}));
    // Ten frames give a warning repeated per frame the chance to show up in the count below.
    engine.Frames(10);
    EXPECT_EQ(Position(agent), Vector3(40, 0, 40));
    int warnings = 0;
    for (const auto& entry : engine.logged().entries()) {
        // The comparison adds 1 for a matching entry and 0 otherwise.
        warnings += entry.message ==
                    "stray: no navigation mesh near (40.00, 0.00, 40.00); the agent waits off "
                    "the mesh";
    }
    EXPECT_EQ(warnings, 1);
    // A warp to a place on the mesh ends the waiting, and destinations are accepted again.
    EXPECT_TRUE(agent.Warp({-10, 0, 0}));
    EXPECT_TRUE(agent.SetDestination({-10, 0, 10}));
}

TEST_F(NavMeshAgentTest, AgentsEnabledBeforeTheMeshIsBuiltArePlacedOnceItIs) {
    Scene& later = engine.CreateScene("later");
    NavMeshSurface& other = later.CreateObject("surface").AddComponent<NavMeshSurface>();
    NavMeshAgent* early = nullptr;
    {
        // The inner block ends the hold, so the agent is enabled before the checks below; the
        // pointer carries it out of the block.
        Engine::LifecycleHold hold(engine);
        SceneObject& object = later.CreateObject("early");
        object.transform().SetPosition({0, 0, 30});
        early = &object.AddComponent<NavMeshAgent>();
    }
    NavMeshAgent& agent = *early;
    // The first scene's mesh stands in until its own has one; (0, 30) is on neither yet.
    EXPECT_FALSE(agent.isOnNavMesh());
    NavMeshSource source = test::Town();
    // The new ground covers z 25 to 35 and so contains the agent's place at z 30, while the town's
    // ends at z 20.
    source.minZ = 25;
    source.maxZ = 35;
    source.obstacles.clear();
    ASSERT_TRUE(other.Build(source));
    // No frame runs after the build, so building the mesh is what places the waiting agent.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(other.agentCount(), 1);
}

TEST_F(NavMeshAgentTest, UnloadingTheSceneTakesAgentsAndMeshAway) {
    NavMeshAgent& agent = AddAgent("soldier", {-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    engine.Frames(3);
    // From here on the test asks only the engine, as the scene's objects, its surface and the
    // agent go with it.
    engine.UnloadScene(scene);
    engine.Frames(3);
    NavMeshHit hit;
    // This spot was on the mesh before, so finding nothing shows that the mesh has gone.
    EXPECT_FALSE(engine.navigation().SamplePosition({-10, 0, 0}, 1, kNavMeshAllAreas, hit));
}

}  // namespace
}  // namespace ma
