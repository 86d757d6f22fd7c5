/*
 * Plays pointer input with a frame after each change, so the engine sees every press, move and
 * release separately.
 */
#include "support/Finger.h"

#include "support/TestEngine.h"

namespace ma::test {

void Swipe(TestEngine& engine, Vector2 from, Vector2 to, int steps) {
    engine.input().Press(from);
    engine.Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps t goes 0.2, 0.4 and so on to 1, so the last move lands on `to`.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine.input().MovePointer(from + (to - from) * t);
        engine.Frames(1);
    }
    engine.input().Release();
    engine.Frames(1);
}

void Tap(TestEngine& engine, Vector2 at) {
    engine.input().Press(at);
    engine.Frames(1);
    engine.input().Release();
    engine.Frames(1);
}

}  // namespace ma::test
