#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ma {

class LevelSystem;
class PointsCollectibleInfo;
struct ContentAssets;

// The kinds of eatable objects, from collectibles.json.
struct CollectiblesContent {
    // By name.
    std::map<std::string, const PointsCollectibleInfo*> kinds;
    // What a dead monster leaves behind.
    const PointsCollectibleInfo* mutagenKind = nullptr;
};

// collectibles.json. With a level table, no kind may ask for a level beyond its last row;
// without one (levels.json was at fault) that check is left out.
CollectiblesContent ReadCollectiblesFile(const nlohmann::json& doc, ContentAssets& assets,
                                         const LevelSystem* levels);

}  // namespace ma
