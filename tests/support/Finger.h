#pragma once

#include "platform/Vector2.h"

namespace ma::test {

class TestEngine;

// A finger on the engine's pointer, a frame per step, so the engine's pointer dispatch turns it
// into the press, drag, release and click calls a player's finger makes. Positions are screen
// pixels from the lower-left corner.

// Presses at `from`, drags to `to` in `steps` even steps and lets go there. The frame of the
// release has run when it returns.
void Swipe(TestEngine& engine, Vector2 from, Vector2 to, int steps = 5);
// Presses and lets go at one point.
void Tap(TestEngine& engine, Vector2 at);

}  // namespace ma::test
