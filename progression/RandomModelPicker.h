#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;

// Shows one of several decoration models, drawn at random before the first frame.
class RandomModelPicker : public Component {
public:
    std::vector<Ref<SceneObject>> _models;

    // Activates one model, uniformly drawn, and deactivates the others.
    void Pick();

    void OnFirstFrame() override { Pick(); }
};

}  // namespace ma
