/*
 * Checks in which order an event calls its listeners, and what a raise does when the list changes
 * under it or a listener's component is gone. Every listener writes into the fixture's one `heard`
 * list, so the order of calls can be compared as a list of strings; a test that raises twice
 * clears it in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Event.h"

namespace ma {
namespace {

// One handler takes the event's value and one takes nothing, so a test can mix both on a float
// event. The value is cut to an int for the log: 7 from listener "a" reads "a7".
struct Listener : Component {
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void Hear() { out->push_back(tag); }
    void HearValue(float v) { out->push_back(tag + std::to_string(static_cast<int>(v))); }
};

class EventTest : public ::testing::Test {
protected:
    Listener& Make(const std::string& tag) {
        auto& l = scene.CreateObject(tag).AddComponent<Listener>();
        l.out = &heard;
        l.tag = tag;
        return l;
    }
    // The engine must stay declared before the scene, whose initialiser calls it.
    Engine engine;
    Scene& scene = engine.CreateScene("s");
    std::vector<std::string> heard;
};

TEST_F(EventTest, WiredFirstThenAddedInOrderTwiceAddedRunsTwiceRemoveTakesLatest) {
    ConfiguredEvent<float> event;
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.AddListener<&Listener::HearValue>(a);
    event.AddListener<&Listener::Hear>(b);
    event.AddListener<&Listener::HearValue>(a);
    event.Wire<&Listener::Hear>(b);
    event.Invoke(7);
    // The wired call of b comes first although it was wired last; the added ones follow in the
    // order they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a7", "b", "a7"}));
    heard.clear();
    event.RemoveListener<&Listener::HearValue>(a);
    event.RemoveListener<&Listener::Hear>(a);  // never added: nothing happens
    event.Invoke(1);
    // Of the added a, b, a only the last a went; the wired b is untouched.
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a1", "b"}));
}

TEST_F(EventTest, RaiseRunsOverTheListAsItStoodWhenItBegan) {
    CodeEvent<> event;
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& late = Make("late");
    event.AddListener(
        [&] {
            heard.push_back("adder");
            event.AddListener<&Listener::Hear>(late);
            event.RemoveListener<&Listener::Hear>(b);
        },
        &a);
    event.AddListener<&Listener::Hear>(b);
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "b"}));
    heard.clear();
    // This also drops the lambda, which would otherwise add and remove listeners again in the next
    // raise.
    event.RemoveAllListeners();
    event.AddListener<&Listener::Hear>(late);
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"late"}));
}

TEST_F(EventTest, ListenerOfDestroyedComponentIsNeverCalled) {
    ConfiguredEvent<> event;
    Listener& a = Make("a");
    event.AddListener<&Listener::Hear>(a);
    event.AddListener([&] { heard.push_back("owned lambda"); }, &a);
    a.object().Destroy();
    // Destroy takes effect at the end of a frame, so a step has to pass before the raise.
    engine.Step(0.02f);
    event.Invoke();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace ma
