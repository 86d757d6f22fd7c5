#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/Log.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"
#include "support/Timeline.h"

namespace ma::test {

// The shipped game: its content loaded and its scenes registered, as the program does it.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() : content(RegisterGameScenesWithContent(engine, MA_CONTENT_DIR)) {}

    // Builds the scene; the timeline counts frames from here.
    void Build(int buildIndex) {
        engine.BuildScene(buildIndex);
        timeline = std::make_unique<Timeline>(engine);
    }

    TestEngine engine;
    CapturingLogSink& log = engine.logged();
    std::shared_ptr<const GameContent> content;
    std::unique_ptr<Timeline> timeline;
};

}  // namespace ma::test
