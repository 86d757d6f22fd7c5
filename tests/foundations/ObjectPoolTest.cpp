/*
 * Exercises object pools: how many objects they make, which one they hand out next, and whom they
 * notify on the way. Templates build objects named in order of making, so a list of names shows
 * both creation and reuse. Pooled objects and probes write to one shared list of lines, which
 * fixes the order of notifications. A request can make a new object, reuse a returned one, or take
 * back the oldest one still out once the cap is passed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "foundations/IObjectPoolNotifier.h"
#include "foundations/ObjectPool.h"
#include "foundations/PooledObject.h"
#include "foundations/RandomObjectPool.h"
#include "platform/Engine.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

using Lines = std::vector<std::string>;

// Records what the pool tells the object it sits on, and whether the object was active then.
struct NotifierProbe : Component, IObjectPoolNotifier {
    // Has to be set before the pool's first notification, as both handlers write through it
    // unchecked.
    Lines* lines = nullptr;
    void OnEnqueuedToPool() override {
        // Noting the active flag shows when this is called: an object being taken back is still
        // active at that moment.
        lines->push_back(object().name() + " enqueued" +
                         (object().activeSelf() ? " (active)" : " (inactive)"));
    }
    void OnCreatedOrDequeuedFromPool(bool created) override {
        lines->push_back(object().name() + (created ? " created" : " dequeued"));
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {}

    // Objects named A, B, C... in order of making, with a PooledObject and a probe.
    Template Lettered() {
        // The function runs once for each object the pool makes. It captures the fixture, so the
        // counter and the lines have to outlive the pool.
        return Template{
            "car", [this](SceneObject& root) {
                // One letter for each object: the largest case makes 20, from A to T, which stays
                // within the alphabet as long as the counter is reset between cases.
                root.SetName(std::string(1, static_cast<char>('A' + made++)));
                auto& pooled = root.AddComponent<PooledObject>();
                pooled.OnEnqueued.Wire(
                    [this, &root] { lines.push_back(root.name() + " OnEnqueued"); }, &root);
                pooled.OnDequeued.Wire(
                    [this, &root] { lines.push_back(root.name() + " OnDequeued"); }, &root);
                root.AddComponent<NotifierProbe>().lines = &lines;
            }};
    }
    ObjectPool& MakePool(int maxAmount) {
        // Template, cap and probe are filled in before the hold lets the pool come up.
        Engine::LifecycleHold hold(engine);
        SceneObject& object = scene.CreateObject("pool");
        object.transform().SetPosition({10, 0, 0});
        auto& pool = object.AddComponent<ObjectPool>();
        pool._template = Lettered();
        pool._maxAmount = maxAmount;
        // This probe sits on the pool's own object and is the source of the "pool created" lines.
        object.AddComponent<NotifierProbe>().lines = &lines;
        return pool;
    }
    // Turns a request into a name that can be compared, with "none" for a null result, and checks
    // that what is handed out is active.
    std::string Get(ObjectPoolBehaviour& pool) {
        SceneObject* object = pool.GetObject();
        if (!object) return "none";
        EXPECT_TRUE(object->activeSelf()) << object->name() << " handed out inactive";
        return object->name();
    }

    test::TestEngine engine;
    CapturingLogSink& logSink = engine.logged();
    Scene& scene = engine.CreateScene("pools");
    int made = 0;
    Lines lines;
};

TEST_F(ObjectPoolTest, PastTheCapTheOldestObjectIsTakenBackAndHandedOutInCreationOrder) {
    // A cap of 2 still lets a third object be made, because recycling starts once the count is
    // past the cap. The fourth request then takes back A, the oldest.
    ObjectPool& pool = MakePool(2);
    Lines handedOut;
    for (int i = 0; i < 3; ++i) handedOut.push_back(Get(pool));
    EXPECT_EQ(lines, (Lines{"pool created", "pool created", "pool created"}))
        << "new objects notify the pool's own object, not themselves";
    lines.clear();
    for (int i = 0; i < 3; ++i) handedOut.push_back(Get(pool));
    EXPECT_EQ(handedOut, (Lines{"A", "B", "C", "A", "B", "C"}));
    // Recycling sends the full return sequence and then the full hand-out sequence, and each time
    // the object's own event comes before its notifier.
    EXPECT_EQ(lines, (Lines{"A OnEnqueued", "A enqueued (active)", "A OnDequeued", "A dequeued",
                            "B OnEnqueued", "B enqueued (active)", "B OnDequeued", "B dequeued",
                            "C OnEnqueued", "C enqueued (active)", "C OnDequeued", "C dequeued"}));
    EXPECT_EQ(made, 3);
}

TEST_F(ObjectPoolTest, CapDecidesHowManyObjectsAreMade) {
    struct Case {
        int maxAmount;
        int requests;
        int expectedMade;
        int storedCap;
    };
    // The number made is the cap plus one, or the number of requests if that is smaller: cap 0
    // gives 1 object for 4 requests, cap 2 gives 3 for 6. A negative cap means no limit and is
    // stored as INT_MAX.
    for (const Case& c : {Case{0, 4, 1, 0}, Case{2, 6, 3, 2}, Case{-1, 20, 20, INT_MAX}}) {
        SCOPED_TRACE("cap " + std::to_string(c.maxAmount));
        made = 0;
        ObjectPool& pool = MakePool(c.maxAmount);
        std::set<SceneObject*> distinct;
        for (int i = 0; i < c.requests; ++i) distinct.insert(pool.GetObject());
        EXPECT_EQ(made, c.expectedMade);
        EXPECT_EQ(static_cast<int>(distinct.size()), c.expectedMade);
        EXPECT_EQ(pool._maxAmount, c.storedCap);
        // Clears the pool and the objects under it before the next case makes another pool in the
        // same scene.
        pool.object().Destroy();
        engine.Step(0.02f);
    }
}

TEST_F(ObjectPoolTest, ReturnedObjectComesBackActivatedWithItsNotifications) {
    ObjectPool& pool = MakePool(5);
    SceneObject* first = pool.GetObject();
    Get(pool);
    lines.clear();
    PooledObject& pooled = *first->GetComponent<PooledObject>();
    EXPECT_EQ(pooled.Owner(), &pool);
    pooled.ReturnToPool();
    EXPECT_FALSE(first->activeSelf());
    // A returned object goes out again before a new one is made, even though two objects are well
    // below the cap of 5.
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(lines, (Lines{"A OnEnqueued", "A enqueued (active)", "A OnDequeued", "A dequeued"}));
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolTest, NewObjectsGoUnderThePoolKeepingTheirWorldPosition) {
    ObjectPool& pool = MakePool(1);
    SceneObject* object = pool.GetObject();
    EXPECT_EQ(object->parent(), &pool.object());
    EXPECT_EQ(object->transform().position(), Vector3::zero());
    // The pool stands at (10, 0, 0), so staying at the world origin needs a local position of -10
    // along x.
    EXPECT_EQ(object->transform().localPosition(), Vector3(-10, 0, 0));
}

TEST_F(ObjectPoolTest, ObjectDestroyedBehindThePoolsBackIsReplacedNotHandedOut) {
    // With cap 0 the pool would hand out its single object again and again, so a new letter can
    // come just from noticing that the old one is gone.
    ObjectPool& pool = MakePool(0);
    SceneObject* first = pool.GetObject();
    first->Destroy();
    engine.Step(0.02f);
    EXPECT_EQ(Get(pool), "B");
    SceneObject* second = pool.GetObject();
    // This time the object is destroyed while it lies in the pool, where the first one was
    // destroyed while handed out.
    pool.ReturnObject(*second);
    second->Destroy();
    engine.Step(0.02f);
    EXPECT_EQ(Get(pool), "C");
}

TEST_F(ObjectPoolTest, RandomPoolDrawsEachNewObjectsTemplateUniformlyFromTheEngineRandom) {
    RandomObjectPool* pool;
    {
        Engine::LifecycleHold hold(engine);
        pool = &scene.CreateObject("random").AddComponent<RandomObjectPool>();
        // Without a limit every request makes an object. A recycled one would use no random draw
        // and the expected sequence would slip.
        pool->_maxAmount = -1;
        for (const char* name : {"red", "green", "blue"}) {
            pool->_templates.push_back(
                Template{name, [](SceneObject& root) { root.AddComponent<PooledObject>(); }});
        }
    }
    // A second generator that has to run in step with the engine's: one Range(0, 3) for each new
    // object, the upper bound excluded. Any further draw from the engine's generator would shift
    // the names.
    Random expected(20261222);
    for (int i = 0; i < 30; ++i) {
        const std::string name = pool->_templates[expected.Range(0, 3)].name;
        SceneObject* object = pool->GetObject();
        EXPECT_EQ(object->name(), name);
        EXPECT_EQ(object->GetComponent<PooledObject>()->Owner(), pool);
    }
}

TEST_F(ObjectPoolTest, RandomPoolRecyclesLikeThePlainPool) {
    RandomObjectPool* pool;
    {
        Engine::LifecycleHold hold(engine);
        pool = &scene.CreateObject("random").AddComponent<RandomObjectPool>();
        // With a single template the random choice cannot affect the names, which leaves just the
        // recycling order: cap 1 gives two objects in turn.
        pool->_templates = {Lettered()};
        pool->_maxAmount = 1;
    }
    Lines handedOut;
    for (int i = 0; i < 4; ++i) handedOut.push_back(Get(*pool));
    EXPECT_EQ(handedOut, (Lines{"A", "B", "A", "B"}));
}

TEST_F(ObjectPoolTest, MisconfiguredPoolsAreLoggedNotFollowed) {
    ObjectPool* plainPool;
    RandomObjectPool* randomPool;
    PooledObject* orphan;
    {
        Engine::LifecycleHold hold(engine);
        plainPool = &scene.CreateObject("plain").AddComponent<ObjectPool>();
        // An empty build function adds no components, so the object has no PooledObject to tell
        // who owns it.
        plainPool->_template = Template{"bare", {}};
        randomPool = &scene.CreateObject("random").AddComponent<RandomObjectPool>();
        orphan = &scene.CreateObject("orphan").AddComponent<PooledObject>();
    }
    ObjectPool& plain = *plainPool;
    RandomObjectPool& random = *randomPool;

    SceneObject* bare = plain.GetObject();
    ASSERT_NE(bare, nullptr) << "the object is still usable without an owner";
    EXPECT_TRUE(logSink.Contains(LogLevel::Error,
                                 "Pool 'plain' made 'bare' without a PooledObject to give its "
                                 "owner to"));
    // With nothing to build from there is no object to return, so callers have to expect null.
    EXPECT_EQ(random.GetObject(), nullptr);
    EXPECT_TRUE(logSink.Contains(LogLevel::Error,
                                 "RandomObjectPool on 'random' has no templates to make an object "
                                 "from"));
    // This object was placed in the scene by hand, so no pool ever set its owner.
    orphan->ReturnToPool();
    EXPECT_TRUE(
        logSink.Contains(LogLevel::Error, "PooledObject 'orphan' has no pool to return to"));
}

}  // namespace
}  // namespace ma
