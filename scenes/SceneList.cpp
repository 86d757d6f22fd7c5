#include "scenes/SceneList.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Log.h"

namespace ma {

std::filesystem::path DefaultSceneListFile() {
    return std::filesystem::path(MA_CONTENT_DIR) / "scenes.json";
}

std::optional<std::vector<SceneEntry>> LoadSceneList(const std::filesystem::path& file, Log& log) {
    const std::string where = file.string();
    std::ifstream in(file);
    if (!in) {
        log.Error("scene list: cannot open " + where);
        return std::nullopt;
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        log.Error("scene list: " + where + " is not valid JSON");
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        log.Error("scene list: " + where + ": expected an object with a \"scenes\" array");
        return std::nullopt;
    }
    std::vector<SceneEntry> entries;
    std::set<int> seen;
    const auto& scenes = doc["scenes"];
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const auto& s = scenes[i];
        const std::string place = where + ": scenes[" + std::to_string(i) + "]";
        if (!s.is_object() || !s.contains("buildIndex") || !s["buildIndex"].is_number_integer() ||
            !s.contains("name") || !s["name"].is_string() || !s.contains("kind") ||
            !s["kind"].is_string()) {
            log.Error("scene list: " + place +
                      " needs an integer \"buildIndex\" and text \"name\" and \"kind\"");
            return std::nullopt;
        }
        SceneEntry entry{s["buildIndex"].get<int>(), s["name"].get<std::string>(),
                         s["kind"].get<std::string>()};
        if (entry.buildIndex < 0 || !seen.insert(entry.buildIndex).second) {
            log.Error("scene list: " + place + " has a negative or repeated build index " +
                      std::to_string(entry.buildIndex));
            return std::nullopt;
        }
        if (entry.kind != "menu" && entry.kind != "location") {
            log.Error("scene list: " + place + " has kind \"" + entry.kind +
                      "\" (menu or location)");
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    if (entries.empty() || !seen.count(0)) {
        log.Error("scene list: " + where + " has no scene at build index 0 (the menu)");
        return std::nullopt;
    }
    std::sort(entries.begin(), entries.end(),
              [](const SceneEntry& a, const SceneEntry& b) { return a.buildIndex < b.buildIndex; });
    return entries;
}

}  // namespace ma
