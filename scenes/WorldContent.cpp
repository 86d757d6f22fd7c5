/*
 * Reads the parsed world document section by section into a WorldContent, and throws a
 * ContentFault naming the place when a thing's kind is unknown or a colour scheme is not an
 * object. Materials and presets are created in the staged assets handed in, and the result keeps
 * plain pointers to them. The see-through section has to be read before any material is made,
 * because its visible shader goes into the rail car materials and the house material.
 */
#include "scenes/WorldContent.h"

#include <nlohmann/json.hpp>

#include "platform/Excerpt.h"
#include "platform/render/Material.h"
#include "scenes/CollectiblesContent.h"
#include "scenes/ContentFields.h"
#include "world/MaterialsPreset.h"

namespace ma {

namespace {

AmbientThing ReadThing(const nlohmann::json& doc, const char* key,
                       const CollectiblesContent& collectibles) {
    const nlohmann::json& data = ReadObject(doc, "", key);
    AmbientThing thing;
    const std::string kind = ReadText(data, key, "kind");
    // With no kinds to look in, the thing's kind stays null instead of being reported as a fault
    // here; its size is still read.
    if (!collectibles.kinds.empty()) {
        const auto found = collectibles.kinds.find(kind);
        if (found == collectibles.kinds.end()) {
            throw ContentFault{PlaceOf(key, "kind"),
                               Excerpt(kind) + " is not a kind of collectibles.json"};
        }
        thing.kind = found->second;
    }
    thing.size = ReadVector3(data, key, "size", kContentMinSize, kContentMaxSize);
    return thing;
}

// One material per part and scheme, in the visible shader.
std::vector<std::vector<const MaterialsPreset*>> ReadSchemes(const nlohmann::json& doc,
                                                             const std::string& shader,
                                                             ContentAssets& assets) {
    const nlohmann::json& schemes =
        ReadArray(ReadObject(doc, "", "railCar"), "railCar", "colourSchemes", 1);
    // The outer index is the part, the inner one the scheme: with two schemes, parts[0] ends as
    // the body presets of scheme 0 and scheme 1. Pushing inside the scheme loop keeps the
    // document's order.
    std::vector<std::vector<const MaterialsPreset*>> parts(kRailCarPartCount);
    for (std::size_t k = 0; k < schemes.size(); ++k) {
        const std::string place = PlaceOf("railCar.colourSchemes", k);
        if (!schemes[k].is_object()) throw ContentFault{place, "must be an object"};
        for (std::size_t p = 0; p < kRailCarPartCount; ++p) {
            // The material and its preset share this name, for example "rail car cabin 1" for the
            // cabin in the second scheme.
            const std::string name =
                std::string("rail car ") + kRailCarParts[p] + " " + std::to_string(k);
            auto& material = assets.staged.Create<Material>(name);
            material.SetShader(Shader{shader});
            material.SetColor(ReadColor(schemes[k], place, kRailCarParts[p]));
            auto& preset = assets.staged.Create<MaterialsPreset>(name);
            preset._materials = {&material};
            parts[p].push_back(&preset);
        }
    }
    return parts;
}

}  // namespace

WorldContent ReadWorldFile(const nlohmann::json& doc, ContentAssets& assets,
                           const CollectiblesContent& collectibles) {
    WorldContent world;
    world.trafficCar = ReadThing(doc, "trafficCar", collectibles);
    world.railCar = ReadThing(doc, "railCar", collectibles);
    world.soldier = ReadThing(doc, "soldier", collectibles);

    const nlohmann::json& seeThrough = ReadObject(doc, "", "seeThrough");
    world.seeThrough.visibleShader = ReadText(seeThrough, "seeThrough", "visibleShader");
    world.seeThrough.invisibleShader = ReadText(seeThrough, "seeThrough", "invisibleShader");
    world.seeThrough.opacity = ReadFloat(seeThrough, "seeThrough", "opacity", 0.0f, 1.0f);
    world.seeThrough.checkEveryFrames =
        ReadInt(seeThrough, "seeThrough", "checkEveryFrames", 1, 1000);
    world.railCarSchemes = ReadSchemes(doc, world.seeThrough.visibleShader, assets);
    world.houseMaterial = &assets.staged.Create<Material>("house");
    world.houseMaterial->SetShader(Shader{world.seeThrough.visibleShader});

    const nlohmann::json& zoom = ReadObject(doc, "", "zoom");
    // A perspective view needs an angle strictly between 0 and 180 degrees.
    world.zoomFieldOfView = ReadFloat(zoom, "zoom", "fieldOfView", 1.0f, 179.0f);
    world.zoomDuration = ReadFloat(zoom, "zoom", "duration", 0.01f, 60.0f);
    return world;
}

}  // namespace ma
