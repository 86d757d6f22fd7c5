#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

class SceneLoadOperation;

// Loads a scene by build index in the background, replacing the current one, and tells who
// listens that a load has started.
class SceneLoader : public Component {
public:
    ConfiguredEvent<> LoadStarted;

    // Each call starts a new load and reports it; the loads activate in the order started.
    void LoadScene(int buildIndex);

    // The progress of the latest load, 0..1; 0 while none was started.
    float Progress() const;

    const std::shared_ptr<SceneLoadOperation>& loadAsyncOperation() const {
        return _loadAsyncOperation;
    }

private:
    std::shared_ptr<SceneLoadOperation> _loadAsyncOperation;
};

}  // namespace ma
