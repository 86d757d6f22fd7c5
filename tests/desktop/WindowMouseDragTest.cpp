/*
 * Drags the real mouse across the window and checks that the player walks the matching way in the
 * world: right on the screen is +x, up is +z. Each drag presses in the middle, moves in two steps,
 * holds and releases, with frames in between so that the window reads every stage separately.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "monster/MonsterController.h"
#include "platform/SceneObject.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

// The mouse drags as real X events (xdotool on the test's X server), read by the window.
class WindowMouseDragTest : public WindowFixture {};

TEST_F(WindowMouseDragTest, DraggingTheMouseMovesThePlayerInTheDragsDirection) {
    const GameContent content = LoadShippedContent(engine);
    const BuiltLocation location = BuildLocation(engine, content, PlayerOnlyLayout(engine));
    MonsterController& player = *location.player.monster.hub;
    // Past the countdown.
    Frames(static_cast<int>(3.5f / kFrame));
    const Vector2 middle{kWidth * 0.5f, kHeight * 0.5f};
    struct Drag {
        const char* name;
        Vector2 by;
        Vector3 expected;
    };
    for (const Drag& drag : {Drag{"right", {120, 0}, {1, 0, 0}}, Drag{"up", {0, 120}, {0, 0, 1}}}) {
        SCOPED_TRACE(drag.name);
        // Taken anew for each drag, because the second starts where the first left the player.
        const Vector3 before = player.transform().position();
        Xdotool("mousemove " + WindowPoint(middle) + " mousedown 1");
        Frames(3);
        Xdotool("mousemove " + WindowPoint(middle + drag.by * 0.5f));
        Frames(3);
        Xdotool("mousemove " + WindowPoint(middle + drag.by));
        // The button stays down here, giving the player time to cover the distance checked below.
        Frames(40);
        Xdotool("mouseup 1");
        Frames(3);
        const Vector3 moved = player.transform().position() - before;
        // Splits the movement on the ground into a part along the expected direction and a part
        // across it. For a drag to the right, a move of (5, 1) in x and z gives 5 along and 1
        // across, under the allowed 1.5; the limit is an angle of about 17 degrees.
        const float along = moved.x * drag.expected.x + moved.z * drag.expected.z;
        const float across = std::abs(moved.x * drag.expected.z - moved.z * drag.expected.x);
        EXPECT_GT(along, 2.0f) << "moved " << moved.x << ", " << moved.z;
        EXPECT_LT(across, along * 0.3f) << "moved " << moved.x << ", " << moved.z;
    }
}

}  // namespace
}  // namespace ma::test
