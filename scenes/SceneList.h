#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ma {

class Log;

// One entry of the build's scene list: the menu at build index 0, the locations after it.
struct SceneEntry {
    int buildIndex = 0;
    std::string name;
    std::string kind;  // "menu" or "location"
};

// Reads the scene list from a JSON file: build indexes are whole numbers in the 32-bit range,
// the menu is at build index 0 and nowhere else, the locations after it. A fault (missing file,
// bad JSON, a missing or wrong field, a build index out of range or used twice, the menu or a
// location in the wrong place) is logged with the file and the place, and nothing is returned.
std::optional<std::vector<SceneEntry>> LoadSceneList(const std::filesystem::path& file, Log& log);

// The scene list shipped in the content folder.
std::filesystem::path DefaultSceneListFile();

}  // namespace ma
