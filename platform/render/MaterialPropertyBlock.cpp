/*
 * Looks up a renderer's overrides; a missing name gives the default and adds no entry, so reading
 * leaves isEmpty() unchanged.
 */
#include "platform/render/MaterialPropertyBlock.h"

namespace ma {

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    const auto it = colors_.find(name);
    return it == colors_.end() ? Color::clear() : it->second;
}

}  // namespace ma
