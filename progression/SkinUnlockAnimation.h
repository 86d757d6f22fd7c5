#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Template.h"

namespace ma {

class SceneObject;

// A newly unlocked 3D menu skin breaking out of its bottle: the bottle lifts a little, then
// shoots up out of sight and is switched off, while the break effect bursts at its foot.
class SkinUnlockAnimation : public Component {
public:
    // Its transform is lifted.
    Ref<SceneObject> _bottle;
    // A particle effect, placed on the ground under the bottle with its own rotation.
    Template _vfx;
    // Seconds of game time from the first lift to the end height.
    float _bottleOpenDuration = 1.5f;
    // The bottle's local height at the end.
    float _endHeight = 20.0f;

    void Play();
};

}  // namespace ma
