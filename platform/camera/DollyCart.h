#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class DollyTrack;

// Moves its object along a track at a constant speed, writing the object's world position and
// facing every frame: round and round a looped track, up to the end of an open one.
class DollyCart : public Component {
public:
    // Configured.
    Ref<DollyTrack> path;
    float speed = 0.0f;     // track units per second; negative runs backwards
    float position = 0.0f;  // distance along the track

    // Puts the cart at that distance now.
    void SetCartPosition(float distance);

    void OnFrame() override;

private:
    // The stretch of the track it was last on.
    int stretch_ = -1;
};

}  // namespace ma
