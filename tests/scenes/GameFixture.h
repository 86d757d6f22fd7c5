#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "monster/MonsterController.h"
#include "monster/PlayerController.h"
#include "platform/Log.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "support/TestContent.h"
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
    // Builds the first location and finds the player's monster in it.
    void BuildLocation() {
        ASSERT_TRUE(content);
        Build(1);
        player = engine.FindComponent<PlayerController>();
        ASSERT_TRUE(player);
        monster = player->MonsterController();
        ASSERT_TRUE(monster);
    }
    const MatchChannels& channels() const { return content->match.channels; }

    TestEngine engine;
    CapturingLogSink& log = engine.logged();
    std::shared_ptr<const GameContent> content;
    std::unique_ptr<Timeline> timeline;
    PlayerController* player = nullptr;
    MonsterController* monster = nullptr;
};

}  // namespace ma::test
