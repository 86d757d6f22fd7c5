/*
 * Copies materials and looks up their named numbers without adding entries for missing names.
 */
#include "platform/render/Material.h"

namespace ma {

Material::Material(const Material& source)
    : DataAsset(),
      color_(source.color_),
      shader_(source.shader_),
      floats_(source.floats_),
      ints_(source.ints_) {
    // The base is default-constructed, not copied, so the name has to be carried over here.
    SetName(source.name());
}

float Material::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Material::GetInt(std::string_view name) const {
    const auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

}  // namespace ma
