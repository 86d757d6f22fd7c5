#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Color.h"

namespace ma {

// Per-renderer overrides of material properties, applied when drawing without copying the
// materials.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    // 0 when not set.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
    // Clear (0, 0, 0, 0) when not set.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

    void Clear() {
        floats_.clear();
        colors_.clear();
    }
    bool isEmpty() const { return floats_.empty() && colors_.empty(); }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace ma
