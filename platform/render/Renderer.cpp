#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/Material.h"

namespace ma {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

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

Material* Renderer::OwnCopyOf(std::size_t index) {
    Material* current = slots_[index].get();
    if (!current || Owns(current)) return current;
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
