/*
 * Reads the scene list into a vector sorted by build index, or gives nothing. ReadSceneList throws
 * a ContentFault at the first wrong entry, and LoadSceneList turns that into one logged line and
 * an empty optional; other exceptions pass through it.
 */
#include "scenes/SceneList.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Excerpt.h"
#include "platform/Log.h"
#include "scenes/ContentFields.h"

namespace ma {

std::filesystem::path DefaultSceneListFile() {
    return std::filesystem::path(MA_CONTENT_DIR) / "scenes.json";
}

namespace {

constexpr int kMenuIndex = 0;

std::vector<SceneEntry> ReadSceneList(const nlohmann::json& doc) {
    const nlohmann::json& scenes = ReadArray(doc, "", "scenes", 1);
    std::vector<SceneEntry> entries;
    std::set<int> seen;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string place = PlaceOf("scenes", i);
        SceneEntry entry;
        entry.buildIndex =
            ReadInt(scenes[i], place, "buildIndex", 0, std::numeric_limits<std::int32_t>::max());
        entry.name = ReadText(scenes[i], place, "name");
        entry.kind = ReadText(scenes[i], place, "kind");
        // The placement checks further down rely on the kind being one of these two.
        if (entry.kind != "menu" && entry.kind != "location") {
            throw ContentFault{PlaceOf(place, "kind"),
                               Excerpt(entry.kind) + " is neither \"menu\" nor \"location\""};
        }
        // insert reports false for an index already in the set, so the later of two equal entries
        // is the one blamed.
        if (!seen.insert(entry.buildIndex).second) {
            throw ContentFault{PlaceOf(place, "buildIndex"),
                               std::to_string(entry.buildIndex) + " is used twice"};
        }
        // The menu loads at the start and is what every location returns to.
        if (entry.kind == "menu" && entry.buildIndex != kMenuIndex) {
            throw ContentFault{PlaceOf(place, "kind"), "the menu belongs at build index 0"};
        }
        if (entry.kind == "location" && entry.buildIndex == kMenuIndex) {
            throw ContentFault{PlaceOf(place, "kind"),
                               "build index 0 is the menu's, not a location's"};
        }
        entries.push_back(std::move(entry));
    }
    // The loop has already refused a location at index 0 and any repeated index, so finding 0 here
    // proves that there is exactly one menu.
    if (!seen.count(kMenuIndex)) {
        throw ContentFault{"scenes", "has no scene at build index 0 (the menu)"};
    }
    // The file may list scenes in any order: 2, 0, 1 becomes 0, 1, 2, with the menu in front.
    // Indexes are unique by now, so there are no ties.
    std::sort(entries.begin(), entries.end(),
              [](const SceneEntry& a, const SceneEntry& b) { return a.buildIndex < b.buildIndex; });
    return entries;
}

}  // namespace

std::optional<std::vector<SceneEntry>> LoadSceneList(const std::filesystem::path& file, Log& log) {
    try {
        return ReadSceneList(ReadContentFile(file));
    } catch (const ContentFault& fault) {
        log.Error("scene list: " + FaultLine(file, fault));
        return std::nullopt;
    }
}

}  // namespace ma
