#include <gtest/gtest.h>

#include "monster/MonsterController.h"
#include "monster/PlayerController.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "scenes/GameFixture.h"
#include "support/RotationGap.h"

namespace ma {
namespace {

// The player's win pose, on the player as the location builds it: the turn to (0, 270, 0) ends
// there and stays there, frame after frame; the physics steps never put back the pose of the
// frame before.
class PlayerWinPoseTest : public test::GameFixture {};

TEST_F(PlayerWinPoseTest, TheWinTurnEndsOnItsAnglesAndStaysThere) {
    BuildLocation();
    engine.Seconds(3.2f);
    player->_winRotation = {0, 270, 0};
    player->Win();
    // The turn takes a quarter of a second.
    engine.Seconds(0.26f);
    const Quaternion end = Quaternion::Euler(0, 270, 0);
    for (int frame = 0; frame < 25; ++frame) {
        const float gap = test::RotationGap(monster->transform().localRotation(), end);
        ASSERT_LT(gap, 1e-5f) << "frame " << frame << ": yaw "
                              << monster->transform().localEulerAngles().y;
        engine.Step(test::kFrame);
    }
}

}  // namespace
}  // namespace ma
