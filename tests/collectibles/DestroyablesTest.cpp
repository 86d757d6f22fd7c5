/*
 * Checks how props and houses are destroyed, shrink away and are repaired. Most tests build their
 * objects under a lifecycle hold, step one frame to start them, trigger a destruction by Destroy
 * or Collect, and then run to chosen moments to compare state and event counts. A repair is either
 * called directly or left to a repeating timer that waits until no camera shows the object. Times
 * are measured from the end of the first frame, since that frame is stepped outside RunTo.
 */
#include <gtest/gtest.h>

#include <vector>

#include "collectibles/DestroyableIntoParts.h"
#include "collectibles/DestroyableObjectPart.h"
#include "collectibles/DestroyableObjectRepair.h"
#include "collectibles/DestroyableToZeroScale.h"
#include "collectibles/HouseDestroyedEventRaiser.h"
#include "collectibles/PointsCollectible.h"
#include "collectibles/RepairObjectDisabler.h"
#include "foundations/GameEvent.h"
#include "foundations/IntValue.h"
#include "foundations/Timer.h"
#include "foundations/Vector3GameEventListener.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/PropsBuilder.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// The times compared below are multiples of this step, give or take a small tolerance.
constexpr float kFrame = 0.05f;

class DestroyablesTest : public ::testing::Test {
protected:
    DestroyablesTest() { engine.frameSeconds = kFrame; }

    // Steps frames of 0.05 s until `seconds` have passed in the frames stepped here.
    void RunTo(float seconds) {
        // The half frame of slack absorbs rounding in the running sum. Without it, a sum that
        // lands just under 0.2 after four frames would let a fifth one run.
        while (elapsed + kFrame / 2 < seconds) {
            engine.Frames(1);
            elapsed += kFrame;
        }
    }

    // Pointers to the parts of one built prop, with counts of its Destroyed and Repaired events.
    // The repair stays null for a prop built without a timer.
    struct Prop {
        SceneObject* object = nullptr;
        BoxCollider* collider = nullptr;
        DestroyableToZeroScale* destroyable = nullptr;
        PointsCollectible* collectible = nullptr;
        DestroyableObjectRepair* repair = nullptr;
        int destroyed = 0;
        int repaired = 0;
    };
    // A prop as the props builder makes it, with a unit box; with a repair of a timer of
    // `repairSeconds` beside it unless that is 0.
    Prop& AddProp(Vector3 position, float destroyDelay = 0.0f, int repairSeconds = 0) {
        // Keeps the prop from starting until it is fully set up. A test that still has fields to
        // set after this returns, such as a destroy on start or another pose, opens a hold of its
        // own around the call.
        Engine::LifecycleHold hold(engine);
        PropSetup setup;
        setup.kind = &kind;
        setup.position = position;
        if (repairSeconds > 0) {
            // Each prop gets its own delay value, so two repairs in one test do not share a
            // setting.
            setup.repairSeconds = &engine.assets().Create<IntValue>("repair delay");
            setup.repairSeconds->SetValue(repairSeconds);
        }
        const BuiltProp built = BuildProp(scene, setup);
        Prop& p = props.emplace_back();
        p.object = built.object;
        p.collider = built.object->GetComponent<BoxCollider>();
        p.destroyable = built.object->GetComponent<DestroyableToZeroScale>();
        p.destroyable->SetDestroyDelay(destroyDelay);
        p.collectible = built.collectible;
        p.repair = built.repair;
        // The listeners keep addresses of counters inside the vector's element, so that element
        // must not move while the prop can still raise events.
        int* destroyed = &p.destroyed;
        int* repaired = &p.repaired;
        p.destroyable->Destroyed.AddListener([destroyed] { ++*destroyed; });
        p.destroyable->Repaired.AddListener([repaired] { ++*repaired; });
        return p;
    }

    // The main camera, looking along z.
    SceneObject& AddCamera(Vector3 position) {
        Engine::LifecycleHold hold(engine);
        SceneObject& camera = scene.CreateObject("camera");
        camera.transform().SetPosition(position);
        camera.AddComponent<Camera>();
        return camera;
    }

    TestEngine engine;
    Scene& scene = engine.CreateScene("city");
    // Initialised after the engine, whose assets it is created in. The prop is worth 5 points and
    // takes 1 s to destroy.
    PointsCollectibleInfo& kind = [this]() -> PointsCollectibleInfo& {
        auto& k = engine.assets().Create<PointsCollectibleInfo>("prop kind");
        k.Init(0, 5.0f, 1.0f, 3, 1.0f);
        return k;
    }();
    // Room for eight props is reserved up front, and returning the vector from the lambda keeps
    // that buffer. A ninth prop in one test would reallocate it and invalidate the references
    // given out and the counters the listeners write to, so raise the number before adding more.
    std::vector<Prop> props = [] {
        std::vector<Prop> v;
        v.reserve(8);
        return v;
    }();
    // Counts the frames stepped by RunTo; a direct call of engine.Frames does not advance it.
    float elapsed = 0.0f;
};

// The house counterpart of Prop. Its counters are wired by the test, because the struct is
// returned by value.
struct House {
    SceneObject* object = nullptr;
    Rigidbody* body = nullptr;
    BoxCollider* collider = nullptr;
    MeshRenderer* renderer = nullptr;
    DestroyableIntoParts* destroyable = nullptr;
    std::vector<SceneObject*> pieces;
    int destroyed = 0;
    int repaired = 0;
};

// A house as the props builder makes it (a kinematic body and four pieces, each with its own
// body and box), 4 units wide; the pieces are raised and turned, to show that a repair puts them
// back as they were.
House BuildHouse(Scene& scene, const PointsCollectibleInfo& kind) {
    // The pieces are moved and turned inside the hold, before the house starts, so this pose is
    // the one a repair has to restore.
    Engine::LifecycleHold hold(scene.engine());
    PropSetup setup;
    setup.name = "house";
    setup.kind = &kind;
    setup.size = {4, 4, 4};
    setup.destroyStyle = DestroyStyle::Parts;
    const BuiltProp built = BuildProp(scene, setup);
    House h;
    h.object = built.object;
    h.body = h.object->GetComponent<Rigidbody>();
    h.collider = h.object->GetComponent<BoxCollider>();
    h.renderer = h.object->GetComponent<MeshRenderer>();
    h.destroyable = h.object->GetComponent<DestroyableIntoParts>();
    for (DestroyableObjectPart* part : h.object->GetComponentsInChildren<DestroyableObjectPart>()) {
        SceneObject& piece = part->object();
        const Vector3 at = piece.transform().localPosition();
        // Keeping x and z leaves the pieces spread around the centre; just the height changes.
        piece.transform().SetLocalPosition({at.x, 1, at.z});
        piece.transform().SetLocalEulerAngles({0, 15, 0});
        h.pieces.push_back(&piece);
    }
    return h;
}

TEST_F(DestroyablesTest, HouseBurstsIntoPiecesThatShrinkAwayAndComesBackWhole) {
    House h = BuildHouse(scene, kind);
    // The listeners refer to the local house, so they are added once it has its final place, not
    // inside BuildHouse.
    h.destroyable->Destroyed.AddListener([&] { ++h.destroyed; });
    h.destroyable->Repaired.AddListener([&] { ++h.repaired; });
    engine.Frames(1);
    // While the house stands, its pieces are inactive, and their bodies and boxes are set so that
    // they take no part in physics.
    for (SceneObject* piece : h.pieces) {
        EXPECT_FALSE(piece->activeSelf());
        EXPECT_TRUE(piece->GetComponent<Rigidbody>()->isKinematic);
        EXPECT_TRUE(piece->GetComponent<BoxCollider>()->isTrigger);
        EXPECT_FALSE(piece->GetComponent<BoxCollider>()->enabled());
    }

    h.destroyable->Destroy();
    // The house's own body does not fall; its box and renderer are switched off while the pieces
    // take over.
    EXPECT_TRUE(h.body->isKinematic);
    EXPECT_FALSE(h.collider->enabled());
    EXPECT_TRUE(h.collider->isTrigger);
    EXPECT_FALSE(h.renderer->enabled());
    for (SceneObject* piece : h.pieces) {
        auto* body = piece->GetComponent<Rigidbody>();
        EXPECT_TRUE(piece->activeSelf());
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(piece->GetComponent<BoxCollider>()->enabled());
        EXPECT_FALSE(piece->GetComponent<BoxCollider>()->isTrigger);
        // Positions are measured from the scene origin, so a positive product means outward as
        // long as the house stands there.
        EXPECT_GT(Vector3::Dot(body->velocity(), piece->transform().position()), 0.0f)
            << "flung away from the house's centre";
    }

    // When each piece begins to shrink and when it is gone.
    std::vector<float> shrinkStart(h.pieces.size(), -1.0f);
    // A value of -1 marks a moment not seen yet, so that the loop below records the first frame
    // alone and does not overwrite it later.
    std::vector<float> gone(h.pieces.size(), -1.0f);
    float destroyedAt = -1.0f;
    while (elapsed < 2.0f) {
        // Advances exactly one frame at a time, so that each moment is caught to within a frame.
        RunTo(elapsed + kFrame);
        if (h.destroyed == 1 && destroyedAt < 0) destroyedAt = elapsed;
        for (std::size_t i = 0; i < h.pieces.size(); ++i) {
            const SceneObject& piece = *h.pieces[i];
            if (shrinkStart[i] < 0 && piece.transform().localScale() != Vector3::one()) {
                shrinkStart[i] = elapsed;
            }
            if (gone[i] < 0 && !piece.activeSelf()) gone[i] = elapsed;
        }
    }
    // The announcement comes at 0.75 s, the longest delay before a piece starts to shrink, and not
    // when the last piece is gone.
    EXPECT_NEAR(destroyedAt, 0.75f, 1e-4f);
    EXPECT_EQ(h.destroyed, 1);
    for (std::size_t i = 0; i < h.pieces.size(); ++i) {
        // A shrink begins in the frame its delay runs out.
        EXPECT_GE(shrinkStart[i], 0.5f);
        // Delays lie between 0.5 and 0.75 s, with one frame allowed for noticing the change of
        // scale.
        EXPECT_LE(shrinkStart[i], 0.75f + kFrame + 1e-4f);
        EXPECT_LE(gone[i], 1.75f + 1e-4f);
        // A shrink lasts 1 s, but its first frame has already changed the scale when the loop sees
        // it, so the measured span can be one frame shorter.
        EXPECT_GE(gone[i] - shrinkStart[i], 1.0f - kFrame - 1e-4f);
        EXPECT_EQ(h.pieces[i]->transform().localScale(), Vector3::zero());
        // A piece that has shrunk away is kinematic again, so it no longer moves while it is gone.
        EXPECT_TRUE(h.pieces[i]->GetComponent<Rigidbody>()->isKinematic);
    }

    // Takes effect within the call: the checks up to the next stepped frame read the restored
    // state directly.
    h.destroyable->Repair();
    EXPECT_EQ(h.repaired, 1);
    // Back as it was built: not pushed around, and at rest once it stands still.
    EXPECT_TRUE(h.body->isKinematic);
    EXPECT_TRUE(h.collider->enabled());
    EXPECT_FALSE(h.collider->isTrigger);
    EXPECT_TRUE(h.renderer->enabled());
    for (SceneObject* piece : h.pieces) {
        EXPECT_FALSE(piece->activeSelf());
        EXPECT_EQ(piece->transform().localScale(), Vector3::one());
        EXPECT_EQ(piece->transform().localEulerAngles(), (Vector3{0, 15, 0}));
        EXPECT_NEAR(piece->transform().localPosition().y, 1.0f, 1e-5f);
    }
    engine.Frames(2);
    EXPECT_FALSE(engine.physics().world().IsAwake(h.body->id()));
}

TEST_F(DestroyablesTest, PropLosesItsColliderAtOnceAndShrinksAfterItsDelay) {
    Prop* prop = nullptr;
    Prop* onStart = nullptr;
    {
        // The outer hold keeps the second prop from starting before its destroy on start is set
        // below.
        Engine::LifecycleHold hold(engine);
        prop = &AddProp({3, 0, 0}, 0.2f);
        onStart = &AddProp({-3, 0, 0});
        onStart->destroyable->_destroyOnStart = true;
    }
    engine.Frames(1);
    EXPECT_FALSE(onStart->collider->enabled()) << "destroyed before the first frame";

    prop->destroyable->Destroy();
    EXPECT_FALSE(prop->collider->enabled());
    RunTo(0.2f);
    // At the very end of the delay the scale is still untouched; the next frame is the first to
    // shrink it.
    EXPECT_EQ(prop->object->transform().localScale(), Vector3::one());
    RunTo(0.25f);
    EXPECT_LT(prop->object->transform().localScale().x, 1.0f);
    RunTo(0.4f);
    EXPECT_EQ(onStart->destroyed, 0);
    // The first frame ran before the count began, so 0.5 s of shrinking ends at 0.45 s on this
    // clock.
    RunTo(0.45f);
    EXPECT_EQ(onStart->destroyed, 1) << "0.5 s after its first frame";
    RunTo(0.65f);
    EXPECT_EQ(prop->destroyed, 0);
    // The delay of 0.2 s and the shrink of 0.5 s add up to 0.7 s.
    RunTo(0.7f);
    EXPECT_EQ(prop->destroyed, 1);
    EXPECT_EQ(prop->object->transform().localScale(), Vector3::zero());

    // Moved away on purpose, to show that the repair restores the position as well as the scale.
    prop->object->transform().SetPosition({9, 9, 9});
    prop->destroyable->Repair();
    EXPECT_EQ(prop->repaired, 1);
    EXPECT_EQ(prop->object->transform().position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(prop->object->transform().localScale(), Vector3::one());
    EXPECT_TRUE(prop->collider->enabled());
}

TEST_F(DestroyablesTest, RepairWaitsForAMomentWhenTheObjectIsOffScreen) {
    SceneObject* cameraObject = nullptr;
    Prop* prop = nullptr;
    {
        Engine::LifecycleHold hold(engine);
        cameraObject = &scene.CreateObject("camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();
        prop = &AddProp({0, 0, 0}, 0.0f, 1);
        // Set before the prop starts, so this turn and scale are the ones the repair must bring
        // back, rather than the builder's defaults.
        prop->object->transform().SetLocalEulerAngles({0, 30, 0});
        prop->object->transform().SetLocalScale({2, 2, 2});
    }
    engine.Frames(1);

    prop->collectible->Collect();
    EXPECT_TRUE(prop->collectible->IsDestroyed());
    RunTo(0.5f);
    // The shrink of 0.5 s has to be over here, because the wait for the repair starts from the
    // destruction's end.
    ASSERT_EQ(prop->destroyed, 1);
    prop->object->transform().SetLocalEulerAngles({0, 90, 0});  // knocked about meanwhile
    RunTo(5.0f);                                                // four timer rounds, each on screen
    EXPECT_EQ(prop->repaired, 0);

    // Moves the camera far to the side, so the prop at the origin leaves the view. The repair must
    // follow within one timer round of 1 s.
    cameraObject->transform().SetPosition({100, 0, -10});
    const float turnedAway = elapsed;
    while (prop->repaired == 0 && elapsed < 10.0f) RunTo(elapsed + kFrame);
    ASSERT_EQ(prop->repaired, 1);
    EXPECT_LE(elapsed - turnedAway, 1.0f + 1e-4f) << "at the next completion of the timer";
    const Transform& t = prop->object->transform();
    EXPECT_EQ(t.position(), Vector3::zero());
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(Vector3::Distance(t.localEulerAngles(), {0, 30, 0}), 0.0f, 1e-3f);
    EXPECT_TRUE(prop->collider->enabled());
    // A progress of 1 means that nothing has been eaten yet, so the prop can be eaten again from
    // the start.
    EXPECT_EQ(prop->collectible->DestroyProgress(), 1.0f);

    RunTo(elapsed + 3.0f);
    EXPECT_EQ(prop->repaired, 1) << "the repair no longer listens to the timer";
}

// Two monsters biting one prop in the same moment destroy it twice: the repair already waiting
// covers the second destruction, so the object comes back once, on one timer.
TEST_F(DestroyablesTest, ASecondDestructionWhileTheRepairWaitsChangesNothing) {
    SceneObject& camera = AddCamera({0, 0, -10});
    Prop* prop = &AddProp({0, 0, 0}, 0.0f, 1);
    engine.Frames(1);
    // The repair's timer sits on the same object as the repair.
    CustomTimer::Timer& timer = *prop->repair->object().GetComponent<CustomTimer::Timer>();
    int rounds = 0;
    timer.Started.AddListener([&rounds] { ++rounds; });

    prop->destroyable->Destroy();
    RunTo(0.2f);
    // Falls within the first shrink of 0.5 s. Both calls still lead to a Destroyed event, which is
    // what puts the waiting repair to the test.
    prop->destroyable->Destroy();
    RunTo(1.0f);
    ASSERT_EQ(prop->destroyed, 2);
    RunTo(6.0f);
    EXPECT_EQ(prop->repaired, 0);
    // One round a second while the prop is in sight: the first from the first destruction at
    // 0.5 s, then each completion starts the next.
    EXPECT_EQ(rounds, 6);

    camera.transform().SetPosition({100, 0, -10});
    RunTo(8.0f);
    EXPECT_EQ(prop->repaired, 1);
    RunTo(12.0f);
    EXPECT_EQ(prop->repaired, 1);
    // The completion at 6.5 s finds the prop out of sight and repairs it without starting a new
    // round. A repair queued for the second destruction would have raised this count.
    EXPECT_EQ(rounds, 6);
}

// Nothing destroyed comes back once repairs are off, except a repair already under way.
TEST_F(DestroyablesTest, RepairsSwitchedOffLeaveDestroyedObjectsDestroyed) {
    Prop* prop = nullptr;
    Prop* waiting = nullptr;
    DestroyableObjectRepair* waitingRepair = nullptr;
    {
        // The disabler starts together with the first prop and switches its repair off.
        Engine::LifecycleHold hold(engine);
        prop = &AddProp({0, 0, 0}, 0.0f, 1);
        scene.CreateObject("no repairs").AddComponent<RepairObjectDisabler>();
    }
    {
        // Built under a second hold, after the disabler has started, so this repair is still on
        // when its prop is destroyed.
        Engine::LifecycleHold hold(engine);
        waiting = &AddProp({5, 0, 0}, 0.0f, 1);
        waitingRepair = waiting->repair;
    }
    engine.Frames(1);

    prop->destroyable->Destroy();
    waiting->destroyable->Destroy();
    RunTo(0.6f);
    ASSERT_EQ(waiting->destroyed, 1);
    // Comes after the destruction at 0.5 s and before the timer's completion at 1.5 s, so the
    // repair is already under way.
    waitingRepair->Disable();
    RunTo(5.0f);
    EXPECT_EQ(prop->destroyed, 1);
    EXPECT_EQ(prop->repaired, 0);
    EXPECT_EQ(waiting->repaired, 1) << "no camera: never on screen";

    waiting->destroyable->Destroy();
    // Long enough for a repair to show: the second destruction ends at 5.5 s and a round of 1 s
    // would finish at 6.5 s.
    RunTo(10.0f);
    EXPECT_EQ(waiting->repaired, 1);
}

TEST_F(DestroyablesTest, EatenHouseIsAnnouncedWithItsPositionTheConfiguredNumberOfTimes) {
    auto& channel = engine.assets().Create<GameEvent>("house destroyed");
    std::vector<Vector3> heard;
    Prop* house = nullptr;
    {
        Engine::LifecycleHold hold(engine);
        house = &AddProp({3, 0, 4});
        auto& raiser = scene.CreateObject("raiser").AddComponent<HouseDestroyedEventRaiser>();
        // Despite its name this is a number of announcements, not a time.
        raiser._raiseTime = 3;
        raiser._gameEvent = &channel;
        raiser._house = house->collectible;
        SceneObject& hearer = scene.CreateObject("hearer");
        auto& listener = hearer.AddComponent<Vector3GameEventListener>();
        listener.GameEvent = &channel;
        listener.Vector3Raised.Wire([&](Vector3 p) { heard.push_back(p); }, &hearer);
    }
    engine.Frames(1);

    house->collectible->Collect();
    // No frame is stepped after the collecting, so the three announcements have to arrive within
    // that call.
    EXPECT_EQ(heard, (std::vector<Vector3>(3, Vector3{3, 0, 4})));
}

}  // namespace
}  // namespace ma::test
