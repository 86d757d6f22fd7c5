#pragma once

#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/camera/ViewFrustum.h"

namespace ma {

class Engine;
class Renderer;
class VirtualCamera;

// What the cameras show, settled once a frame after the after-per-frame calls: the live
// virtual cameras take their followed poses, the main camera takes the pose and field of view
// of the one with the highest priority, then each renderer that reports its visibility learns
// whether a live camera sees it (its world bounds against each camera's view volume).
class CameraSystem {
public:
    explicit CameraSystem(Engine& engine);
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    // The live virtual camera the main camera follows, or nullptr.
    VirtualCamera* activeVirtualCamera() const;
    // Called by the engine once a frame with the frame's game time.
    void Update(float deltaSeconds);

private:
    friend class Renderer;
    friend class VirtualCamera;

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void UpdateVisibility();

    Engine& engine_;
    // In the order they became live.
    std::vector<VirtualCamera*> virtualCameras_;
    // The live renderers that report their visibility.
    std::vector<Renderer*> renderers_;
    // Kept from frame to frame so that settling visibility allocates nothing.
    std::vector<ViewFrustum> frustums_;
    std::vector<std::pair<Ref<Renderer>, bool>> changed_;
};

}  // namespace ma
