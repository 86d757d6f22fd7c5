#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Renderer;

// Switches off the behaviour of its object while no camera sees the object's renderer, and on
// again once one does. It stays on itself, to hear the renderer come back into view.
class OutsideVisionObjectDisabler : public Component {
public:
    void OnCreate() override;

private:
    void OnBecameInvisible();
    void OnBecameVisible();

    // Every behaviour of its own object, itself included: what draws it (its renderers) and its
    // physical shape (colliders and rigid bodies) are no behaviour.
    std::vector<Ref<Component>> _components;
};

}  // namespace ma
