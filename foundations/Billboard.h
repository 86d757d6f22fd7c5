#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;

// Turns its object to face the way the main camera looks, after everything else has moved.
class Billboard : public Component {
public:
    // The camera whose transform is followed, held by its object so the handle cannot dangle.
    // Taken from the main camera at creation and whenever it goes missing; a configured one
    // stays while no main camera can be found.
    Ref<SceneObject> _camera;

    void OnCreate() override;
    void OnAfterFrame() override;
};

}  // namespace ma
