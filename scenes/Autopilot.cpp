#include "scenes/Autopilot.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"

namespace ma {

void Autopilot::BeforeFrame(float frameSeconds) {
    const Screen& screen = engine_.screen();
    const Vector2 centre{static_cast<float>(screen.width()) * 0.5f,
                         static_cast<float>(screen.height()) * 0.5f};
    if (!pressed_) {
        engine_.input().Press(centre);
        pressed_ = true;
        return;
    }
    angle_ += kTurnRadiansPerSecond * frameSeconds;
    engine_.input().MovePointer(
        {centre.x + kRadiusPixels * std::cos(angle_), centre.y + kRadiusPixels * std::sin(angle_)});
}

}  // namespace ma
