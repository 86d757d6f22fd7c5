#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "foundations/GameEvent.h"
#include "foundations/GameEventListener.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

// The shipped game for scene tests: its content loaded and its scenes registered.
namespace ma::test {

constexpr float kFrame = 0.02f;

struct FrameProbe : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// The shipped game, its scenes registered from the shipped content.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        engine.log().SetConsole(false);
        engine.log().AddSink(&log);
        content = RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
    }
    // Raises of a channel, each noted with the frames run so far.
    std::vector<int>& Watch(GameEvent* channel) {
        auto& raises = watched.emplace_back(std::make_unique<std::vector<int>>());
        std::vector<int>* list = raises.get();
        Engine::LifecycleHold hold(engine);
        SceneObject& o = engine.activeScene().CreateObject("watch " + channel->name());
        auto& listener = o.AddComponent<GameEventListener>();
        listener.GameEvent = channel;
        listener.EventRaised.AddListener([this, list] { list->push_back(probe->frames); }, &o);
        return *list;
    }
    void Build(int index) {
        engine.BuildScene(index);
        Engine::LifecycleHold hold(engine);
        probe = &engine.activeScene().CreateObject("probe").AddComponent<FrameProbe>();
    }
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Step(kFrame);
    }
    // Steps until `done` holds, at most `seconds`; false on the timeout.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            engine.Step(kFrame);
        }
        return done();
    }

    Engine engine;
    CapturingLogSink log;
    std::shared_ptr<const GameContent> content;
    FrameProbe* probe = nullptr;
    std::vector<std::unique_ptr<std::vector<int>>> watched;
};

}  // namespace ma::test
