#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "platform/AssetStore.h"
#include "platform/Vector3.h"
#include "platform/render/Mesh.h"

namespace ma {

class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
struct ContentAssets;

// How one kind of thing is drawn (a prop kind, a house piece, the crown, a bone, a mutagen, a
// skin's mesh): the solid that stands in for its mesh and its shared material, with the colour.
// A data asset named after what it dresses, so templates find it when they build.
class Look : public DataAsset {
public:
    MeshShape shape = MeshShape::Box;
    Material* material = nullptr;
    // Where the solid sits in its object's own space, when the look says (things whose size no
    // layout gives, like a monster's body); otherwise the builder's bounds stay.
    bool hasBounds = false;
    Vector3 boundsCenter;
    Vector3 boundsSize{1.0f, 1.0f, 1.0f};
};

// looks.json.
struct LooksContent {
    std::vector<Look*> looks;
};

// looks.json: `looks`, each with a `name` used once, a `shape` (box, cylinder, sphere, capsule,
// plane), a `color` [r, g, b] or [r, g, b, a], and optionally a `size` (each side 0.01 to 1000)
// and a `center` (-10000 to 10000) of the solid in its object's space.
LooksContent ReadLooksFile(const nlohmann::json& doc, ContentAssets& assets);

// The look of that name in the store, or nullptr (then the renderer keeps its default solid and
// no material).
const Look* FindLook(const AssetStore& assets, std::string_view name);
// Gives a renderer the look's solid and material; keeps the mesh's name and blend shapes.
void Dress(MeshRenderer& renderer, const Look* look);
void Dress(SkinnedMeshRenderer& renderer, const Look* look);

}  // namespace ma
