/*
 * Starts the shipped city with chosen preferences and compares the player's points and base move
 * speed with a start on none. Stored upgrade levels that cannot be must give the same start, with
 * a warning for each key. Each start has an engine of its own, which ends before the values are
 * compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MoveHandler.h"
#include "monster/PlayerController.h"
#include "monster/PlayerMove.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

// Holds copies, because the engine and its player are gone once StartWith returns.
struct PlayerStart {
    float points = 0.0f;
    float moveSpeed = 0.0f;
    std::vector<std::string> warnings;
};

// The player of the shipped city once play has started, on preferences holding `stored`.
PlayerStart StartWith(const std::vector<std::pair<const char*, int>>& stored) {
    test::TestEngine engine;
    // Stored before the scene is built, so the player's parts find the values when they start.
    for (const auto& [key, value] : stored) engine.preferences().SetInt(key, value);
    EXPECT_TRUE(RegisterGameScenes(engine, MA_CONTENT_DIR));
    engine.BuildScene(1);
    engine.Frames(200);
    PlayerStart start;
    const auto* player = engine.FindComponent<PlayerController>();
    const auto* move = engine.FindComponent<PlayerMove>();
    if (!player || !move || !move->_moveHandler) {
        // The ASSERT macros need a function that returns void, so this one records the failure and
        // returns a start of zeros.
        ADD_FAILURE() << "no player";
        return start;
    }
    start.points = player->MonsterController()->PointsCounter()->PointsAmount();
    start.moveSpeed = move->_moveHandler->BaseMoveSpeed();
    for (const auto& entry : engine.logged().entries())
        if (entry.level == LogLevel::Warning) start.warnings.push_back(entry.message);
    return start;
}

TEST(StoredValuesTest, UpgradeLevelsThatCannotBeStartThePlayerAsTheFirstLevelDoes) {
    const PlayerStart first = StartWith({});
    // A warning here would show that those counted below need not come from the stored levels.
    EXPECT_TRUE(first.warnings.empty());
    // INT_MIN is the edge case for arithmetic: taking even 1 from it overflows an int.
    const std::vector<std::vector<std::pair<const char*, int>>> cases = {
        {{"Power_level", INT_MIN}, {"Speed_level", INT_MIN}},
        {{"Power_level", 0}, {"Speed_level", -100}},
    };
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored[1].second);
        const PlayerStart start = StartWith(stored);
        EXPECT_EQ(start.points, first.points);
        EXPECT_EQ(start.moveSpeed, first.moveSpeed);
        ASSERT_EQ(start.warnings.size(), 2u);
        EXPECT_NE(start.warnings[0].find("\"Power_level\""), std::string::npos)
            << start.warnings[0];
        EXPECT_NE(start.warnings[1].find("\"Speed_level\""), std::string::npos)
            << start.warnings[1];
    }
}

}  // namespace
}  // namespace ma
