/*
 * Turns collectibles.json into a map of collectible kinds by name and picks the one a dead monster
 * leaves behind. Each entry is checked in full before its asset is created, and the first fault
 * ends the reading.
 */
#include "scenes/CollectiblesContent.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "monster/LevelSystem.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Excerpt.h"
#include "scenes/ContentFields.h"

namespace ma {

CollectiblesContent ReadCollectiblesFile(const nlohmann::json& doc, ContentAssets& assets,
                                         const LevelSystem* levels) {
    const nlohmann::json& kinds = ReadArray(doc, "", "kinds", 1);
    // The index of the last row, as levels count from 0: with 10 rows, level 9 passes and 10 is
    // refused. Without a table, or with an empty one, it is -1, which switches the check below
    // off.
    const int lastLevel = levels ? static_cast<int>(levels->Levels().size()) - 1 : -1;
    CollectiblesContent content;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string place = PlaceOf("kinds", i);
        const std::string name = ReadText(kinds[i], place, "name");
        // Looked up before anything is created, so a repeated name stages no second asset.
        if (content.kinds.count(name)) {
            throw ContentFault{PlaceOf(place, "name"), Excerpt(name) + " is used twice"};
        }
        const int minLevel = ReadInt(kinds[i], place, "minLevelToCollect", 0, kContentMaxInt);
        if (lastLevel >= 0 && minLevel > lastLevel) {
            throw ContentFault{
                PlaceOf(place, "minLevelToCollect"),
                "no monster can reach it: the last level is " + std::to_string(lastLevel)};
        }
        const float points = ReadFloat(kinds[i], place, "points", 0.0f, kContentMaxFloat);
        const float timeToDestroy = ReadFloat(kinds[i], place, "timeToDestroy", 0.0f, 600.0f);
        const int momental =
            ReadInt(kinds[i], place, "momentalDestroyAfterLevel", 0, kContentMaxInt);
        const float maxMultiply = ReadFloat(kinds[i], place, "maxMultiply", 1.0f, 1000.0f);
        auto& kind = assets.staged.Create<PointsCollectibleInfo>(name);
        kind.Init(minLevel, points, timeToDestroy, momental, maxMultiply);
        content.kinds[name] = &kind;
    }
    // Read after the kinds because it must name one of them; the result then points at the same
    // asset as the map.
    const std::string mutagen = ReadText(doc, "", "mutagenKind");
    const auto found = content.kinds.find(mutagen);
    if (found == content.kinds.end()) {
        throw ContentFault{"mutagenKind", Excerpt(mutagen) + " is not one of the kinds"};
    }
    content.mutagenKind = found->second;
    return content;
}

}  // namespace ma
