#pragma once

#include <gtest/gtest.h>

#include "monster/LevelSystem.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/SceneObject.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"

namespace ma::test {

// A location of the shipped content on the small map of PlayerOnlyLayout (the player at
// (0, 1, 0)), with the ambient world each test gives its layout before it builds.
class AmbientFixture : public ::testing::Test {
protected:
    void Build() { built = BuildLocation(engine, content, layout); }
    MonsterController& player() const { return *built.player.monster.hub; }
    Vector3 playerPosition() const { return built.player.monster.object->transform().position(); }
    // The player's monster grows to the 1-based level through its points.
    void GrowPlayerTo(int level) {
        SetPoints(
            *built.player.monster.counter,
            content.monster.levels->Levels()[static_cast<std::size_t>(level - 1)].PointsPrice());
    }

    TestEngine engine;
    GameContent content = LoadShippedContent(engine);
    LocationLayout layout = PlayerOnlyLayout(engine);
    BuiltLocation built;
};

}  // namespace ma::test
