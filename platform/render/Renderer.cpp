/*
 * Keeps a renderer's material slots and the copies it owns, works out its world box and enters it
 * with the camera system. A slot does not tell shared from own: a material is own when its pointer
 * is found in ownCopies_. Reading materials() or material() swaps copies into the slots, and
 * setting shared materials drops the copies no slot refers to any more.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/camera/CameraSystem.h"
#include "platform/camera/ViewFrustum.h"
#include "platform/physics/Aabb.h"
#include "platform/render/Material.h"

namespace ma {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::OnEnable() {
    if (reportsVisibility_) engine().cameraSystem().Add(*this);
}

void Renderer::OnDisable() {
    engine().cameraSystem().Remove(*this);
    seen_ = false;
}

void Renderer::SetReportsVisibility(bool report) {
    reportsVisibility_ = report;
    // While the renderer is not live only the flag is kept, and OnEnable adds it later.
    if (report && isActiveAndEnabled()) {
        engine().cameraSystem().Add(*this);
    } else if (!report) {
        engine().cameraSystem().Remove(*this);
        seen_ = false;
    }
}

Aabb Renderer::bounds() const {
    const Transform& t = transform();
    const Vector3 center = t.TransformPoint(boundsCenter);
    const ReachSource source{t.rotation(), t.lossyScale(), boundsSize};
    // Bit for bit the same source gives the same reach.
    static_assert(sizeof(ReachSource) == 10 * sizeof(float));
    // Compares raw bytes, which is why the assert rules out padding. The centre is not part of the
    // source, as it is worked out on every call.
    if (std::memcmp(&source, &reachSource_, sizeof source) != 0) {
        const Vector3 scale = source.scale;
        // Taken as positive, so that a mirroring (negative) scale still gives a minimum below the
        // maximum.
        const Vector3 half{std::abs(scale.x * boundsSize.x) * 0.5f,
                           std::abs(scale.y * boundsSize.y) * 0.5f,
                           std::abs(scale.z * boundsSize.z) * 0.5f};
        // Each world axis reaches as far as the turned local axes, weighted by their half sizes.
        const Vector3 ax = source.rotation * Vector3::right();
        const Vector3 ay = source.rotation * Vector3::up();
        const Vector3 az = source.rotation * Vector3::forward();
        // A box of 2 x 1 x 4 has halves 1, 0.5 and 2; turned 90 degrees about y, its z axis lies
        // along world x, so the reach is 2, 0.5 and 1.
        reach_ = {std::abs(ax.x) * half.x + std::abs(ay.x) * half.y + std::abs(az.x) * half.z,
                  std::abs(ax.y) * half.x + std::abs(ay.y) * half.y + std::abs(az.y) * half.z,
                  std::abs(ax.z) * half.x + std::abs(ay.z) * half.y + std::abs(az.z) * half.z};
        reachSource_ = source;
    }
    return {center - reach_, center + reach_};
}

// Worked out on the spot rather than read from seen_, so it also answers for renderers that do not
// report their visibility.
bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const Aabb box = bounds();
    for (const Camera* camera : engine().liveCameras()) {
        if (ViewFrustum::Of(*camera).Overlaps(box)) return true;
    }
    return false;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> result;
    result.reserve(slots_.size());
    for (const Ref<Material>& slot : slots_) result.push_back(slot.get());
    return result;
}

Material* Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front().get();
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    slots_.assign(materials.begin(), materials.end());
    // Must follow the assignment: an own copy passed back in the new list is then found in a slot
    // and kept.
    DropUnusedCopies();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (slots_.empty()) {
        slots_.emplace_back(material);
    } else {
        slots_.front() = material;
    }
    DropUnusedCopies();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> result;
    result.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) result.push_back(OwnCopyOf(i));
    return result;
}

Material* Renderer::material() {
    return slots_.empty() ? nullptr : OwnCopyOf(0);
}

bool Renderer::OwnsMaterial(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= slots_.size()) return false;
    const Material* m = slots_[static_cast<std::size_t>(index)].get();
    return m && Owns(m);
}

// Two slots with the same shared material get a copy each, since only the slot asked for is
// changed.
Material* Renderer::OwnCopyOf(std::size_t index) {
    Material* current = slots_[index].get();
    if (!current || Owns(current)) return current;
    // Growing the vector moves the unique_ptrs, not the materials, so pointers handed out earlier
    // stay valid.
    ownCopies_.push_back(std::make_unique<Material>(*current));
    slots_[index] = ownCopies_.back().get();
    return ownCopies_.back().get();
}

bool Renderer::Owns(const Material* material) const {
    return std::any_of(ownCopies_.begin(), ownCopies_.end(),
                       [&](const std::unique_ptr<Material>& own) { return own.get() == material; });
}

void Renderer::DropUnusedCopies() {
    std::erase_if(ownCopies_, [&](const std::unique_ptr<Material>& own) {
        return std::none_of(slots_.begin(), slots_.end(),
                            [&](const Ref<Material>& slot) { return slot.get() == own.get(); });
    });
}

}  // namespace ma
