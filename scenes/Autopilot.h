#pragma once

#include "platform/Vector2.h"

namespace ma {

class Engine;

// A finger for headless play: pressed at the screen's centre and dragged around a slowly
// turning circle, so the player's monster roams the map in wide loops.
class Autopilot {
public:
    explicit Autopilot(Engine& engine) : engine_(engine) {}
    // Sets the pointer the next frame will read.
    void BeforeFrame(float frameSeconds);

private:
    static constexpr float kRadiusPixels = 150.0f;
    static constexpr float kTurnRadiansPerSecond = 0.35f;
    Engine& engine_;
    float angle_ = 0.0f;
    bool pressed_ = false;
};

}  // namespace ma
