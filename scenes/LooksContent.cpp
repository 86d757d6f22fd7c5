/*
 * Turns the rows of looks.json into Look assets, each with a material of its own, and puts them on
 * renderers. Reading and dressing meet only through the asset store: ReadLooksFile creates both
 * assets in the staged store, FindLook fetches a look by name later, and Dress copies its solid,
 * bounds and material pointer onto a renderer. Dress does nothing for a null look, so the result
 * of FindLook can be handed straight to it. A repeated name or an unknown shape ends the reading
 * with a ContentFault that carries the place of the field.
 */
#include "scenes/LooksContent.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Excerpt.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {

constexpr std::array<std::pair<std::string_view, MeshShape>, 5> kShapes = {{
    {"box", MeshShape::Box},
    {"cylinder", MeshShape::Cylinder},
    {"sphere", MeshShape::Sphere},
    {"capsule", MeshShape::Capsule},
    {"plane", MeshShape::Plane},
}};

// The comparison is exact, so "Box" is refused where "box" passes. The fault text lists the names
// by hand and has to grow together with kShapes.
MeshShape ReadShape(const nlohmann::json& row, const std::string& place) {
    const std::string shape = ReadText(row, place, "shape");
    for (const auto& [name, value] : kShapes) {
        if (shape == name) return value;
    }
    throw ContentFault{PlaceOf(place, "shape"),
                       Excerpt(shape) + " is not box, cylinder, sphere, capsule or plane"};
}

}  // namespace

LooksContent ReadLooksFile(const nlohmann::json& doc, ContentAssets& assets) {
    LooksContent looks;
    const nlohmann::json& rows = ReadArray(doc, "", "looks", 1);
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("looks", i);
        const nlohmann::json& row = rows[i];
        const std::string name = ReadText(row, place, "name");
        // insert reports false for a name already seen. The check comes before the row creates
        // anything, so two looks never compete for one name in FindLook.
        if (!names.insert(name).second) {
            throw ContentFault{PlaceOf(place, "name"), Excerpt(name) + " is used twice"};
        }
        const MeshShape shape = ReadShape(row, place);
        // The material and the look go by the same name; FindLook tells them apart by asking for
        // the type.
        auto& material = assets.staged.Create<Material>(name);
        material.SetColor(ReadColor(row, place, "color"));
        auto& look = assets.staged.Create<Look>(name);
        look.shape = shape;
        look.material = &material;
        // A center is read only beside a size; without a size hasBounds stays false and Dress
        // leaves the renderer's bounds alone.
        if (row.contains("size")) {
            look.hasBounds = true;
            look.boundsSize = ReadVector3(row, place, "size", kContentMinSize, kContentMaxSize);
            if (row.contains("center")) {
                look.boundsCenter = ReadVector3(row, place, "center", -kContentMaxCoordinate,
                                                kContentMaxCoordinate);
            }
        }
        looks.looks.push_back(&look);
    }
    return looks;
}

const Look* FindLook(const AssetStore& assets, std::string_view name) {
    return assets.Find<Look>(name);
}

namespace {

void DressBounds(Renderer& renderer, const Look& look) {
    if (!look.hasBounds) return;
    renderer.boundsCenter = look.boundsCenter;
    renderer.boundsSize = look.boundsSize;
}

}  // namespace

void Dress(MeshRenderer& renderer, const Look* look) {
    if (!look) return;
    DressBounds(renderer, *look);
    // Changes one field of a copy and hands the copy back, so whatever else the mesh holds goes
    // along.
    Mesh mesh = renderer.sharedMesh();
    mesh.shape = look->shape;
    renderer.SetSharedMesh(std::move(mesh));
    renderer.SetSharedMaterial(look->material);
}

void Dress(SkinnedMeshRenderer& renderer, const Look* look) {
    if (!look) return;
    DressBounds(renderer, *look);
    // Keeps the blend-shape weights: only the shape changes.
    const std::vector<float> weights = [&] {
        std::vector<float> w;
        for (int i = 0; i < renderer.sharedMesh().blendShapeCount(); ++i) {
            w.push_back(renderer.GetBlendShapeWeight(i));
        }
        return w;
    }();
    Mesh mesh = renderer.sharedMesh();
    mesh.shape = look->shape;
    renderer.SetSharedMesh(std::move(mesh));
    // Written back after the swap, by index: the copied mesh has the same blend shapes, so each
    // weight returns to the shape it was read from, whatever SetSharedMesh did in between.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        renderer.SetBlendShapeWeight(static_cast<int>(i), weights[i]);
    }
    renderer.SetSharedMaterial(look->material);
}

}  // namespace ma
