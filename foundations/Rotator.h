#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace ma {

// Spins its object about a local axis, on game time or, when realtime, on real time (so it
// keeps spinning while the game is paused).
class Rotator : public Component {
public:
    Vector3 _axis;
    float _rotationSpeed = 0.0f;  // degrees per second
    bool _isRealtime = false;

    void OnFrame() override;
};

}  // namespace ma
