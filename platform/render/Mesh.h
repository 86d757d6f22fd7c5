#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ma {

// The simple solid a front end draws for a mesh, filling its renderer's bounds.
enum class MeshShape { Box, Cylinder, Sphere, Capsule, Plane };

// A mesh as the logic sees it: its name, its blend shapes (morph targets), by index, and the
// shape that stands in for its art.
struct Mesh {
    std::string name;
    std::vector<std::string> blendShapeNames;
    MeshShape shape = MeshShape::Box;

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
