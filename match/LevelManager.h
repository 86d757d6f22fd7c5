#pragma once

#include <memory>

#include "platform/Component.h"

namespace ma {

class SceneLoadOperation;

// Leaves the match for the menu scene (build index 0).
class LevelManager : public Component {
public:
    // Starts one load; later calls are ignored, since the scene is about to be replaced.
    void ExitToMenu();

    const std::shared_ptr<SceneLoadOperation>& levelLoadOperation() const {
        return _levelLoadOperation;
    }

private:
    std::shared_ptr<SceneLoadOperation> _levelLoadOperation;
};

}  // namespace ma
