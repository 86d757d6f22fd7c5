/*
 * Checks how components on scene objects are tied to the physics world: who hears of contacts, how
 * poses and scales reach the bodies, and how switching things off ends reports and queries. Tests
 * build their objects, mostly under a LifecycleHold so that everything is configured before it
 * goes live, then run the engine and read what the listening components logged. The last part runs
 * one scene through a table of ways to switch a collider off in the middle of a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/Printers.h"

namespace ma {
namespace {

// Enters, exits and hits are logged by the other object's name. Stays are only counted, as they
// repeat every step and would swamp the log.
struct ContactLog : Component {
    std::vector<std::string> heard;
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.object().name());
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        heard.push_back("exit " + other.object().name());
    }
    void OnCollisionEnter(const Collision& c) override {
        heard.push_back("hit " + c.object().name());
    }
    int stays = 0;
};

class PhysicsBindingTest : public ::testing::Test {
protected:
    struct Monster {
        SceneObject& body;
        SceneObject& mouth;
    };
    // A kinematic monster with a trigger sphere for a mouth, `mouthAhead` in front of it.
    Monster AddMonster(float mouthAhead) {
        // The body has no collider of its own. The mouth on the child belongs to the parent's
        // Rigidbody, which is how components on the body come to hear of the mouth's contacts.
        SceneObject& body = scene.CreateObject("monster");
        body.AddComponent<Rigidbody>().isKinematic = true;
        SceneObject& mouth = scene.CreateObject("mouth", &body);
        mouth.transform().SetLocalPosition({0, 0, mouthAhead});
        auto& sphere = mouth.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.5f;
        return {body, mouth};
    }
    // A unit box named "house", `z` ahead on the monster's line.
    SceneObject& AddHouse(float z) {
        SceneObject& house = scene.CreateObject("house");
        house.transform().SetPosition({0, 0, z});
        house.AddComponent<BoxCollider>();
        return house;
    }

    Engine engine;
    Scene& scene = engine.CreateScene("s");
};

TEST_F(PhysicsBindingTest, KinematicBodyWithMouthTriggerReportsToBodyAndProp) {
    SceneObject* monster;
    ContactLog* monsterLog;
    ContactLog* propLog;
    {
        // Position, radius and trigger flag are set after AddComponent, so creation is held back
        // until the whole scene stands.
        Engine::LifecycleHold hold(engine);
        monster = &AddMonster(1).body;
        monsterLog = &monster->AddComponent<ContactLog>();
        // The house's near face is at 4.0 and the mouth reaches 1 + 0.5 = 1.5, so at speed 5 they
        // touch after 0.5 s, inside the first run of 0.6 s.
        propLog = &AddHouse(4.5f).AddComponent<ContactLog>();
    }
    auto* body = monster->GetComponent<Rigidbody>();
    body->SetVelocity({0, 0, 5});
    engine.Run(0.6f);
    EXPECT_EQ(monsterLog->heard, (std::vector<std::string>{"enter house"}));
    // The prop is told of the collider that touched it, so it hears the mouth's name and not the
    // monster's.
    EXPECT_EQ(propLog->heard, (std::vector<std::string>{"enter mouth"}));
    EXPECT_NEAR(monster->transform().position().z, 3.0f, 1e-4);
    engine.Run(0.6f);
    // After 1.2 s the body is at 6 and the back of the mouth at 6.5, beyond the house's far face
    // at 5.0.
    EXPECT_EQ(monsterLog->heard, (std::vector<std::string>{"enter house", "exit house"}));
    EXPECT_GT(monsterLog->stays, 0);
}

// Hears only that a contact goes on.
struct StayCounter : Component {
    void OnTriggerStay(Collider&) override { ++stays; }
    int stays = 0;
};

// A contact that goes on reaches a handler on any object that hears it (the trigger's, its
// body's or the other collider's), also one added while the contact goes on and one on an
// object whose other components hear nothing of it.
TEST_F(PhysicsBindingTest, StaysReachAHandlerOnEitherSideAddedDuringTheContact) {
    SceneObject* monster;
    SceneObject* mouth;
    SceneObject* house;
    {
        Engine::LifecycleHold hold(engine);
        // With the mouth at 0 and the house at 0.5 the two overlap from the start and nothing
        // moves, so the contact lasts through the whole test.
        const Monster made = AddMonster(0);
        monster = &made.body;
        mouth = &made.mouth;
        house = &AddHouse(0.5f);
    }
    // Lets the contact begin before any handler exists, so the handlers below can only hear that
    // it goes on.
    engine.Run(0.1f);
    for (SceneObject* where : {monster, mouth, house}) {
        auto& counter = where->AddComponent<StayCounter>();
        engine.Run(0.1f);
        // 0.1 s is five steps of 0.02 s, and each must bring exactly one stay, beginning with the
        // first step after the handler was added.
        EXPECT_EQ(counter.stays, 5) << where->name();
    }
}

TEST_F(PhysicsBindingTest, DisablingTheObjectStopsReportsWithoutExitAndQueriesSkipIt) {
    SceneObject& prop = scene.CreateObject("prop");
    prop.AddComponent<SphereCollider>().radius = 1;
    std::vector<Collider*> found;
    EXPECT_EQ(engine.physics().OverlapSphere({0.5f, 0, 0}, 0.1f, found), 1u);
    EXPECT_EQ(found[0]->object().name(), "prop");
    prop.SetActive(false);
    // No step runs between the switch and the query: deactivating takes the collider out of
    // queries at once, and activating brings it back just as quickly.
    EXPECT_EQ(engine.physics().OverlapSphere({0.5f, 0, 0}, 0.1f, found), 0u);
    prop.SetActive(true);
    EXPECT_EQ(engine.physics().OverlapSphere({0.5f, 0, 0}, 0.1f, found), 1u);
}

TEST_F(PhysicsBindingTest, DynamicBodyHitsSceneryAndCodeWrittenPoseTeleports) {
    SceneObject* ball;
    ContactLog* log;
    {
        Engine::LifecycleHold hold(engine);
        ball = &scene.CreateObject("ball");
        ball->transform().SetPosition({0, 0.5f, 0});
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<SphereCollider>();
        log = &ball->AddComponent<ContactLog>();
        SceneObject& wall = scene.CreateObject("wall");
        wall.transform().SetPosition({0, 1, 3});
        // The wall is 1 deep around z = 3, so its face is at 2.5.
        wall.AddComponent<BoxCollider>().size = {4, 2, 1};
    }
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    engine.Run(0.5f);
    EXPECT_EQ(log->heard, (std::vector<std::string>{"hit wall"}));
    // A ball of radius 0.5 comes to rest against the face at 2.0, with 0.01 allowed on top.
    // Unhindered, it would have travelled 5 in this time.
    EXPECT_LT(ball->transform().position().z, 2.01f) << "pushed out of the wall";
    ball->transform().SetPosition({20, 0.5f, 0});
    engine.Step(0.02f);
    // A position written to the transform wins over the simulated one: the body takes it over in
    // the next step.
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->position().x, 20.0f, 1e-3);
}

TEST_F(PhysicsBindingTest, BodyCollidersFollowScaleAndChildPoseAndLeaveWithTheirObject) {
    SceneObject* monster;
    SphereCollider* mouth;
    {
        Engine::LifecycleHold hold(engine);
        monster = &scene.CreateObject("monster");
        monster->AddComponent<Rigidbody>().isKinematic = true;
        SceneObject& mouthObject = scene.CreateObject("mouth", monster);
        mouthObject.transform().SetLocalPosition({0, 0, 1});
        mouth = &mouthObject.AddComponent<SphereCollider>();
        mouth->isTrigger = true;
    }
    const PhysicsWorld& world = engine.physics().world();
    monster->transform().SetLocalScale({2, 2, 2});
    engine.Step(0.02f);
    // The radius was left at its default of 0.5, which the body's scale of 2 doubles.
    EXPECT_FLOAT_EQ(world.GetShape(mouth->id()).radius, 1.0f);
    std::vector<Collider*> found;
    // The mouth's local offset of 1 becomes 2 in the world, so the query looks there.
    EXPECT_EQ(engine.physics().OverlapSphere({0, 0, 2}, 0.1f, found), 1u)
        << "the offset scales too";
    mouth->object().Destroy();
    // The mouth is still there during the first step and goes at its end; the second step runs
    // without it.
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_EQ(engine.physics().OverlapSphere({0, 0, 2}, 0.1f, found), 0u);
}

// Two mouths reach one prop in the same step, and the left one also a second prop; whoever hears
// of a touch first switches something off. What is switched off stops reporting at once: for
// the rest of that step (the other side of the same report included), and later without an exit.
// The reports of the step come in slot order: left and prop, left and other prop, right and prop.
struct SwitchOff {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other entries.
    const char* name;
    void (*apply)(Collider& mouth, Collider& prop);
    std::vector<std::string> heard;
};

// With the prop switched off, the right mouth never hears of it, while the left one still reaches
// the other prop. With the mouth switched off, the left one loses its second touch and the right
// one still gets the prop. Destroying counts at once here too, although the object itself stays
// until the end of the frame.
const SwitchOff kSwitchOffs[] = {
    {"PropColliderDisabled",
     [](Collider&, Collider& prop) { prop.SetEnabled(false); },
     {"left ate prop", "left ate other prop"}},
    {"PropDeactivated",
     [](Collider&, Collider& prop) { prop.object().SetActive(false); },
     {"left ate prop", "left ate other prop"}},
    {"PropDestroyed",
     [](Collider&, Collider& prop) { prop.object().Destroy(); },
     {"left ate prop", "left ate other prop"}},
    {"PropColliderDestroyed",
     [](Collider&, Collider& prop) { prop.Destroy(); },
     {"left ate prop", "left ate other prop"}},
    {"MouthDisabled",
     [](Collider& mouth, Collider&) { mouth.SetEnabled(false); },
     {"left ate prop", "right ate prop"}},
    {"MouthsBodyStopsDetecting",
     [](Collider& mouth, Collider&) { mouth.attachedRigidbody()->SetDetectCollisions(false); },
     {"left ate prop", "right ate prop"}},
};

// Logs the touch before switching off, so the touch that causes the switch is on record. Stays and
// exits go into the same list, which makes a report that should not have come show up in the
// comparison.
struct Eater : Component {
    const SwitchOff* switchOff = nullptr;
    Collider* mouth = nullptr;
    std::vector<std::string>* heard = nullptr;
    void OnTriggerEnter(Collider& other) override {
        heard->push_back(object().name() + " ate " + other.object().name());
        switchOff->apply(*mouth, other);
    }
    void OnTriggerStay(Collider& other) override {
        heard->push_back(object().name() + " still at " + other.object().name());
    }
    void OnTriggerExit(Collider& other) override {
        heard->push_back(object().name() + " left " + other.object().name());
    }
};

// What the prop hears, kept outside it: the prop may be gone by the time it is read.
struct PropEars : Component {
    std::vector<std::string>* heard = nullptr;
    void OnTriggerEnter(Collider& other) override {
        heard->push_back("enter " + other.object().name());
    }
    void OnTriggerStay(Collider& other) override {
        heard->push_back("stay " + other.object().name());
    }
    void OnTriggerExit(Collider& other) override {
        heard->push_back("exit " + other.object().name());
    }
};

class SwitchedOffInAStepTest : public ::testing::TestWithParam<SwitchOff> {};

TEST_P(SwitchedOffInAStepTest, StopsReportingAtOnce) {
    Engine engine;
    Scene& scene = engine.CreateScene("s");
    std::vector<std::string> heard;
    std::vector<std::string> propHeard;
    {
        Engine::LifecycleHold hold(engine);
        // The mouths have the default radius of 0.5 and the props 0.4, so they touch within 0.9.
        // Both mouths are 0.8 from the prop. The other prop at -1.5 is 0.7 from the left mouth but
        // 2.3 from the right one.
        for (const float x : {-0.8f, 0.8f}) {
            SceneObject& monster = scene.CreateObject(x < 0 ? "left" : "right");
            monster.transform().SetPosition({x, 1, 0});
            monster.AddComponent<Rigidbody>().isKinematic = true;
            auto& mouth = monster.AddComponent<SphereCollider>();
            mouth.isTrigger = true;
            auto& eater = monster.AddComponent<Eater>();
            eater.switchOff = &GetParam();
            eater.mouth = &mouth;
            eater.heard = &heard;
        }
        SceneObject& prop = scene.CreateObject("prop");
        prop.transform().SetPosition({0, 1, 0});
        prop.AddComponent<SphereCollider>().radius = 0.4f;
        prop.AddComponent<PropEars>().heard = &propHeard;
        SceneObject& other = scene.CreateObject("other prop");
        other.transform().SetPosition({-1.5f, 1, 0});
        other.AddComponent<SphereCollider>().radius = 0.4f;
    }
    engine.Step(0.02f);
    EXPECT_EQ(heard, GetParam().heard);
    // The mouth's side of a report is told first and switches one of the two colliders off, so the
    // prop does not hear even of the touch that caused it.
    EXPECT_TRUE(propHeard.empty()) << testing::PrintToString(propHeard);
    // Five more steps with everything still in place: what was switched off must neither report an
    // exit late nor start the contact anew.
    engine.Run(0.1f);
    EXPECT_EQ(heard, GetParam().heard) << "no exit, no stay and no enter again";
    EXPECT_TRUE(propHeard.empty()) << testing::PrintToString(propHeard);
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchedOffInAStepTest, ::testing::ValuesIn(kSwitchOffs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ma
