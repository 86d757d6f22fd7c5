#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ma {

// A mesh as the logic sees it: its name and its blend shapes (morph targets), by index.
struct Mesh {
    std::string name;
    std::vector<std::string> blendShapeNames;

    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // -1 when there is no blend shape of that name.
    int GetBlendShapeIndex(std::string_view shapeName) const {
        for (std::size_t i = 0; i < blendShapeNames.size(); ++i) {
            if (blendShapeNames[i] == shapeName) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace ma
