/*
 * Checks that components used in the wrong order report it themselves: a listener created before
 * its channel is set, and a monster hub called before its creation hook. Engine::LifecycleHold
 * puts creation off until it is destroyed, which gives the first test its correct order and the
 * second its unready hub.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundations/GameEvent.h"
#include "foundations/GameEventListener.h"
#include "monster/MonsterController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "support/MonsterArena.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// A programming error stops a debug or sanitizer build with a message naming the component; a
// release build logs the message and goes on.
void ExpectMisuse(TestEngine& engine, const std::function<void()>& misuse,
                  const std::string& message) {
#ifdef NDEBUG
    misuse();
    bool logged = false;
    for (const CapturingLogSink::Entry& entry : engine.logged().entries()) {
        logged = logged || (entry.level == LogLevel::Error &&
                            entry.message.find("misuse: " + message) != std::string::npos);
    }
    EXPECT_TRUE(logged) << message;
#else
    (void)engine;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The misuse runs only in the child process, and here the message is matched as a regular
    // expression, so it should hold no special characters.
    EXPECT_DEATH(misuse(), message);
#endif
}

TEST(ConfigurationMisuseTest, AComponentCreatedBeforeItsFieldsCouldBeSetIsReported) {
    TestEngine engine;
    GameEvent& channel = engine.assets().Create<GameEvent>("channel");
    SceneObject& live = engine.CreateScene("scene").CreateObject("listener");
    ExpectMisuse(
        engine, [&] { live.AddComponent<GameEventListener>().GameEvent = &channel; },
        "GameEventListener on \"listener\": created inside AddComponent");

    // Inside a hold the creation waits until the field is set.
    TestEngine fine;
    // A second engine, since in a release build the first one's log already holds the error.
    GameEvent& heard = fine.assets().Create<GameEvent>("channel");
    {
        Engine::LifecycleHold hold(fine);
        fine.CreateScene("scene")
            .CreateObject("listener")
            .AddComponent<GameEventListener>()
            .GameEvent = &heard;
    }
    EXPECT_EQ(heard.listenerCount(), 1);
    EXPECT_TRUE(fine.logged().entries().empty());
}

TEST(ConfigurationMisuseTest, AHubUsedBeforeItWiredItsPartsIsReported) {
    MonsterArena arena;
    MonsterController* hub = nullptr;
    {
        Engine::LifecycleHold hold(arena.engine);
        hub = arena.AddMonster(MonsterOptions().Named("early")).hub;
        // This must happen inside the hold; once it ends, the hook runs and SizeUp is allowed.
        ExpectMisuse(
            arena.engine, [&] { hub->SizeUp(1); },
            "MonsterController on \"early\": SizeUp called before its creation hook");
    }
}

}  // namespace
}  // namespace ma::test
