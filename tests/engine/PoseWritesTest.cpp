#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TransformTweens.h"
#include "support/Printers.h"
#include "support/RotationGap.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

// Whatever writes an object's pose between two physics steps is what its body starts the next
// step from: the step never puts back an older pose. Each case writes the pose of an object
// with a body (kinematic or dynamic, standing still) by one kind of writer, through frames of
// uneven length (some with no step, some with two), until the writer is done. After every
// frame's steps the object must still have the pose the last write gave it and the body must
// be there too; once the writer is done, the end pose stays.

using test::RotationGap;

// Notes the pose at the end of each frame (added after every writer, it runs after them).
struct PoseNote : Component {
    Vector3 position;
    Quaternion rotation;
    bool noted = false;
    void OnAfterFrame() override {
        position = transform().position();
        rotation = transform().rotation();
        noted = true;
    }
};

// Checks the noted pose right after the next frame's steps (added before every writer, it runs
// before them).
struct PoseCheck : Component {
    PoseNote* note = nullptr;
    bool stepped = false;
    int checks = 0;
    void OnPhysicsStep() override { stepped = true; }
    void OnFrame() override {
        if (!note || !note->noted) return;
        const Transform& t = transform();
        const auto* body = object().GetComponent<Rigidbody>();
        ++checks;
        EXPECT_NEAR(Vector3::Distance(t.position(), note->position), 0.0f, 1e-5f)
            << "frame " << checks;
        EXPECT_LT(RotationGap(t.rotation(), note->rotation), 1e-5f) << "frame " << checks;
        EXPECT_NEAR(Vector3::Distance(body->position(), note->position), 0.0f, 1e-5f);
        EXPECT_LT(RotationGap(body->rotation(), note->rotation), 1e-5f);
        // The colliders take up a new scale with the step.
        if (!stepped) return;
        stepped = false;
        const auto* sphere = object().GetComponent<SphereCollider>();
        const Vector3 scale = t.lossyScale();
        EXPECT_FLOAT_EQ(
            engine().physics().world().GetShape(sphere->id()).radius,
            sphere->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}))
            << "frame " << checks;
    }
};

// Writes the pose in a per-frame or an after-frame hook, for a while.
struct PoseWriter : Component {
    std::function<void(Transform&, int)> write;
    bool afterFrame = false;
    int frames = 0;
    void OnFrame() override {
        if (!afterFrame && frames > 0) write(transform(), frames--);
    }
    void OnAfterFrame() override {
        if (afterFrame && frames > 0) write(transform(), frames--);
    }
};

struct WriteCase {
    const char* name;
    // Starts the writer on the object (or its parent); returns the pose it ends on, if fixed.
    std::function<void(SceneObject& object, SceneObject& parent)> start;
    std::function<void(const Transform&)> checkEnd;
};

void EndsAt(const Transform& t, Vector3 position) {
    EXPECT_NEAR(Vector3::Distance(t.position(), position), 0.0f, 1e-4f);
}
void EndsTurned(const Transform& t, Vector3 eulerDegrees) {
    EXPECT_LT(RotationGap(t.rotation(), Quaternion::Euler(eulerDegrees)), 1e-5f);
}
void EndsScaled(const Transform& t, float scale) {
    EXPECT_NEAR(t.localScale().x, scale, 1e-5f);
}

// Above the ground, so that nothing pushes a dynamic body, however the scale grows.
const Vector3 kStart{1, 4, 1};

const WriteCase kWriteCases[] = {
    {"MoveTween",
     [](SceneObject& o, SceneObject&) {
         TweenPosition(o.transform(), {4, 4, -2}, 0.3f);
     },
     [](const Transform& t) {
         EndsAt(t, {4, 4, -2});
     }},
    {"LocalMoveTween",
     [](SceneObject& o, SceneObject&) {
         TweenLocalPosition(o.transform(), {-3, 4, 2}, 0.3f);
     },
     [](const Transform& t) {
         EndsAt(t, {-3, 4, 2});
     }},
    // The player's win pose: a quarter turn short of a full one, the shortest way.
    {"RotateTween",
     [](SceneObject& o, SceneObject&) {
         TweenLocalRotation(o.transform(), {0, 270, 0}, 0.25f);
     },
     [](const Transform& t) {
         EndsTurned(t, {0, 270, 0});
     }},
    {"WorldRotateTween",
     [](SceneObject& o, SceneObject&) {
         TweenRotation(o.transform(), Quaternion::Euler(10, 200, 0), 0.3f);
     },
     [](const Transform& t) {
         EndsTurned(t, {10, 200, 0});
     }},
    {"ScaleTween", [](SceneObject& o, SceneObject&) { TweenLocalScale(o.transform(), 2.5f, 0.3f); },
     [](const Transform& t) { EndsScaled(t, 2.5f); }},
    {"PunchMove",
     [](SceneObject& o, SceneObject&) {
         TweenPunchPosition(o.transform(), {0, 0, 2}, 0.3f);
     },
     [](const Transform& t) { EndsAt(t, kStart); }},
    {"PunchScale",
     [](SceneObject& o, SceneObject&) {
         TweenPunchScale(o.transform(), {1, 1, 1}, 0.3f);
     },
     [](const Transform& t) { EndsScaled(t, 1.0f); }},
    {"ShakeMove",
     [](SceneObject& o, SceneObject&) { TweenShakePosition(o.transform(), 1.0f, 0.3f); },
     [](const Transform& t) { EndsAt(t, kStart); }},
    {"ShakeRotate",
     [](SceneObject& o, SceneObject&) { TweenShakeRotation(o.transform(), 30.0f, 0.3f); },
     [](const Transform& t) {
         EndsTurned(t, {0, 0, 0});
     }},
    {"ShakeScale", [](SceneObject& o, SceneObject&) { TweenShakeScale(o.transform(), 0.5f, 0.3f); },
     [](const Transform& t) { EndsScaled(t, 1.0f); }},
    {"Jump",
     [](SceneObject& o, SceneObject&) {
         TweenJump(o.transform(), {3, 4, 3}, 2.0f, 2, 0.3f);
     },
     [](const Transform& t) {
         EndsAt(t, {3, 4, 3});
     }},
    {"LocalJump",
     [](SceneObject& o, SceneObject&) {
         TweenLocalJump(o.transform(), {-2, 4, 0}, 1.0f, 1, 0.3f);
     },
     [](const Transform& t) {
         EndsAt(t, {-2, 4, 0});
     }},
    {"PositionWrittenEachFrame",
     [](SceneObject& o, SceneObject&) {
         auto& writer = o.AddComponent<PoseWriter>();
         writer.frames = 12;
         writer.write = [](Transform& t, int n) {
             t.SetPosition({1.0f + 0.001f * static_cast<float>(n), 4, 1});
         };
     },
     [](const Transform& t) {
         EndsAt(t, {1.001f, 4, 1});
     }},
    // Turns smaller than the engine's own quaternion comparison tells apart.
    {"RotationWrittenAfterEachFrame",
     [](SceneObject& o, SceneObject&) {
         auto& writer = o.AddComponent<PoseWriter>();
         writer.afterFrame = true;
         writer.frames = 12;
         writer.write = [](Transform& t, int n) {
             t.SetRotation(Quaternion::Euler(0, 90.0f + 0.05f * static_cast<float>(n), 0));
         };
     },
     [](const Transform& t) {
         EndsTurned(t, {0, 90.05f, 0});
     }},
    {"PoseWrittenEachFrameAtOnce",
     [](SceneObject& o, SceneObject&) {
         auto& writer = o.AddComponent<PoseWriter>();
         writer.frames = 12;
         writer.write = [](Transform& t, int n) {
             const float step = static_cast<float>(n);
             t.SetPositionAndRotation({1.0f + 0.001f * step, 4, 1},
                                      Quaternion::Euler(0, 90.0f + 0.05f * step, 0));
         };
     },
     [](const Transform& t) {
         EndsAt(t, {1.001f, 4, 1});
         EndsTurned(t, {0, 90.05f, 0});
     }},
    {"ParentMoveTween",
     [](SceneObject&, SceneObject& parent) {
         TweenLocalPosition(parent.transform(), {0, 0, 5}, 0.3f);
     },
     [](const Transform& t) {
         EndsAt(t, kStart + Vector3{0, 0, 5});
     }},
    {"ParentRotateTween",
     [](SceneObject&, SceneObject& parent) {
         TweenLocalRotation(parent.transform(), {0, 90, 0}, 0.3f);
     },
     [](const Transform& t) {
         EndsTurned(t, {0, 90, 0});
     }},
};

class PoseWritesTest : public ::testing::TestWithParam<std::tuple<WriteCase, bool>> {};

TEST_P(PoseWritesTest, TheBodyStartsEachStepFromTheLastWrite) {
    const auto& [writeCase, kinematic] = GetParam();
    test::TestEngine engine;
    Scene& scene = engine.CreateScene("s");
    SceneObject* parent;
    SceneObject* object;
    PoseCheck* check;
    {
        Engine::LifecycleHold hold(engine);
        parent = &scene.CreateObject("parent");
        object = &scene.CreateObject("body", parent);
        object->transform().SetLocalPosition(kStart);
        auto& body = object->AddComponent<Rigidbody>();
        body.isKinematic = kinematic;
        body.useGravity = false;
        object->AddComponent<SphereCollider>();
    }
    engine.Step(0.02f);
    {
        Engine::LifecycleHold hold(engine);
        check = &object->AddComponent<PoseCheck>();
        writeCase.start(*object, *parent);
        check->note = &object->AddComponent<PoseNote>();
    }
    // Frames with no step, one step and two steps.
    const float frames[] = {0.013f, 0.027f, 0.02f, 0.041f, 0.009f};
    for (int i = 0; i < 40; ++i) engine.Step(frames[i % 5]);
    EXPECT_GT(check->checks, 35);
    writeCase.checkEnd(object->transform());
    EXPECT_FALSE(HasFailure()) << writeCase.name;
}

INSTANTIATE_TEST_SUITE_P(Writers, PoseWritesTest,
                         ::testing::Combine(::testing::ValuesIn(kWriteCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "OnKinematic" : "OnDynamic");
                         });

// Keeps what already held: a pose written by a contact handler inside a step is where the body
// goes on from, and a body nobody writes moves on its own.
struct TeleportOnEnter : Component {
    Vector3 to;
    int enters = 0;
    void OnTriggerEnter(Collider&) override {
        ++enters;
        transform().SetPosition(to);
    }
};

TEST(PoseWritesTest, AHandlersWriteAndTheBodysOwnMotionAreKept) {
    test::TestEngine engine;
    Scene& scene = engine.CreateScene("s");
    SceneObject* mover;
    SceneObject* drifter;
    TeleportOnEnter* teleport;
    {
        Engine::LifecycleHold hold(engine);
        mover = &scene.CreateObject("mover");
        mover->transform().SetPosition({0, 4, 0});
        auto& body = mover->AddComponent<Rigidbody>();
        body.isKinematic = true;
        mover->AddComponent<SphereCollider>().isTrigger = true;
        teleport = &mover->AddComponent<TeleportOnEnter>();
        teleport->to = {20, 4, 0};
        SceneObject& wall = scene.CreateObject("wall");
        wall.transform().SetPosition({2, 4, 0});
        wall.AddComponent<SphereCollider>();
        drifter = &scene.CreateObject("drifter");
        drifter->transform().SetPosition({0, 4, 10});
        drifter->AddComponent<Rigidbody>().useGravity = false;
        drifter->AddComponent<SphereCollider>();
    }
    mover->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    drifter->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    // The mover's sphere reaches the wall's past 1 m: in the eleventh step.
    for (int i = 0; i < 11; ++i) engine.Step(0.02f);
    ASSERT_EQ(teleport->enters, 1);
    EXPECT_EQ(mover->transform().position(), (Vector3{20, 4, 0}));
    for (int i = 0; i < 10; ++i) engine.Step(0.02f);
    EXPECT_NEAR(mover->transform().position().x, 21.0f, 1e-4f);
    EXPECT_NEAR(mover->GetComponent<Rigidbody>()->position().x, 21.0f, 1e-4f);
    EXPECT_NEAR(drifter->transform().position().x, 1.26f, 1e-4f);
    EXPECT_EQ(teleport->enters, 1);
}

}  // namespace
}  // namespace ma
