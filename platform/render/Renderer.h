#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace ma {

class Material;
struct Aabb;

// Draws its object with a list of materials. The list starts out as shared materials (data
// assets other renderers may use too). The first read of materials() gives this renderer its
// own copy of each shared one and puts the copies in the list, so from then on
// sharedMaterials() reads the copies too and changes to them touch this renderer only.
// Replacing the list drops the copies that are no longer in it.
//
// Pointers handed out stay valid until the list is replaced or the renderer is destroyed;
// keep a Ref<Material> to hold one longer. A shared material that has been destroyed reads as
// nullptr in its slot.
//
// Whether a camera sees it: its world bounds against the view volumes of the live cameras.
class Renderer : public Component {
public:
    // Configured: the box the drawn shape fills in its object's own space (a unit cube unless
    // the builder gives the shape's size).
    Vector3 boundsCenter;
    Vector3 boundsSize{1.0f, 1.0f, 1.0f};

    // Raised by the camera system at the end of a frame in which a live camera started or
    // stopped seeing this renderer, while the renderer reports its visibility. It starts
    // unseen; when it stops being live or reporting it goes back to unseen without an event.
    CodeEvent<> BecameVisible;
    CodeEvent<> BecameInvisible;

    Renderer();
    ~Renderer() override;

    // The world box around the local box turned, scaled and moved by the object's transform
    // (exact as long as no parent is turned and scaled unevenly).
    Aabb bounds() const;
    // Whether a live camera sees the bounds now.
    bool isVisible() const;
    // Off at first, so that only the renderers someone listens to cost the camera system time.
    void SetReportsVisibility(bool report);
    bool reportsVisibility() const { return reportsVisibility_; }

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Material*> sharedMaterials() const;
    // The first slot, or nullptr.
    Material* sharedMaterial() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // Replaces the first slot (or makes it, if the list is empty).
    void SetSharedMaterial(Material* material);
    int materialCount() const { return static_cast<int>(slots_.size()); }

    // This renderer's own copies, made on first read from the shared materials in the list.
    std::vector<Material*> materials();
    // The own copy of the first slot (only that slot is copied), or nullptr when it is empty.
    Material* material();
    // Whether the slot holds a copy that belongs to this renderer.
    bool OwnsMaterial(int index) const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

private:
    Material* OwnCopyOf(std::size_t index);
    bool Owns(const Material* material) const;
    void DropUnusedCopies();

    friend class CameraSystem;

    // What the reach of the world box from its centre was worked out from. A renderer that
    // only moves (a car along a straight street) keeps its reach.
    struct ReachSource {
        Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};  // no turn: nothing worked out yet
        Vector3 scale;
        Vector3 size;
    };

    std::vector<Ref<Material>> slots_;
    std::vector<std::unique_ptr<Material>> ownCopies_;
    MaterialPropertyBlock propertyBlock_;
    // As the camera system saw it at the end of the last frame.
    bool reportsVisibility_ = false;
    bool seen_ = false;
    int viewIndex_ = -1;
    mutable ReachSource reachSource_;
    mutable Vector3 reach_;
};

}  // namespace ma
