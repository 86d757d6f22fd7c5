/*
 * Settles each frame's camera pose and then which renderers are seen. Update moves the virtual
 * cameras first, copies the winner's pose and lens to the main camera, and only then tests
 * renderers, so visibility reflects this frame's view. Virtual cameras and renderers register
 * themselves through Add and Remove; the lists hold plain pointers, so each must be removed before
 * it is destroyed.
 */
#include "platform/camera/CameraSystem.h"

#include <algorithm>
#include <utility>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/camera/ViewFrustum.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Aabb.h"
#include "platform/render/Renderer.h"

namespace ma {

CameraSystem::CameraSystem(Engine& engine) : engine_(engine) {}

VirtualCamera* CameraSystem::activeVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : virtualCameras_) {
        // The >= lets the later of two equal priorities win, which relies on the list staying in
        // the order of registration.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void CameraSystem::Update(float deltaSeconds) {
    if (!virtualCameras_.empty()) {
        // Looping over a copy keeps the iteration valid if the list changes while poses are
        // updated.
        const std::vector<VirtualCamera*> cameras = virtualCameras_;
        for (VirtualCamera* camera : cameras) camera->UpdatePose(deltaSeconds);
        if (VirtualCamera* active = activeVirtualCamera()) {
            if (Camera* main = Camera::Main(engine_)) {
                main->transform().SetPosition(active->transform().position());
                main->transform().SetRotation(active->transform().rotation());
                main->fieldOfView = active->fieldOfView;
            }
        }
    }
    UpdateVisibility();
}

void CameraSystem::UpdateVisibility() {
    if (renderers_.empty()) return;
    frustums_.clear();
    for (const Camera* camera : engine_.liveCameras())
        frustums_.push_back(ViewFrustum::Of(*camera));
    // Changes are gathered first: a listener may switch renderers on or off.
    changed_.clear();
    for (Renderer* renderer : renderers_) {
        const Aabb box = renderer->bounds();
        // With no live camera there are no frustums, so nothing counts as seen and visible
        // renderers become invisible.
        const bool seen = std::any_of(frustums_.begin(), frustums_.end(),
                                      [&](const ViewFrustum& f) { return f.Overlaps(box); });
        if (seen != renderer->seen_) changed_.emplace_back(renderer, seen);
    }
    for (const auto& [ref, seen] : changed_) {
        Renderer* renderer = ref.get();
        // An earlier listener may have destroyed this renderer, unregistered it (index -1) or
        // already brought its flag up to date, so each is checked again before its event.
        if (!renderer || renderer->viewIndex_ < 0 || renderer->seen_ == seen) continue;
        renderer->seen_ = seen;
        if (seen) {
            renderer->BecameVisible.Invoke();
        } else {
            renderer->BecameInvisible.Invoke();
        }
    }
}

void CameraSystem::Add(VirtualCamera& camera) {
    virtualCameras_.push_back(&camera);
}

void CameraSystem::Remove(VirtualCamera& camera) {
    // Erasing in place, not swapping with the last, preserves the order that settles equal
    // priorities.
    virtualCameras_.erase(std::remove(virtualCameras_.begin(), virtualCameras_.end(), &camera),
                          virtualCameras_.end());
}

void CameraSystem::Add(Renderer& renderer) {
    // The index doubles as the mark of membership, so adding twice has no effect.
    if (renderer.viewIndex_ >= 0) return;
    renderer.viewIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void CameraSystem::Remove(Renderer& renderer) {
    const int index = renderer.viewIndex_;
    if (index < 0) return;
    Renderer* last = renderers_.back();
    // Constant-time removal: the last renderer fills the gap. Removing index 1 of 4 moves the one
    // at 3 to 1.
    renderers_[static_cast<std::size_t>(index)] = last;
    last->viewIndex_ = index;
    renderers_.pop_back();
    // Must come last: when the renderer is itself the last one, the line above has just given it
    // its index back.
    renderer.viewIndex_ = -1;
}

}  // namespace ma
