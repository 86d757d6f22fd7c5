#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenes/GameContent.h"
#include "scenes/SceneList.h"

namespace ma {

class Engine;

// Reads the content folder for the scenes of a scene list: levels.json, monster.json,
// collectibles.json, upgrades.json, modes.json (whose locations must be locations of the list),
// match.json, services.json, skins.json, rewards.json, bots.json, menu.json, roster.json,
// ranks.json and one layout file per location of the list (its name in lower case, e.g.
// "city.json" for "City"). Every fault is logged as "content: <file>: <place>: <problem>", every
// file is checked, and on any fault nothing is registered in the asset store and nothing is
// returned.
std::optional<GameContent> LoadGameContent(Engine& engine, const std::filesystem::path& contentDir,
                                           const std::vector<SceneEntry>& scenes);

// The longest location name: its file name must fit any file system.
inline constexpr std::size_t kMaxLocationName = 64;

// The layout file of a location; none for a name that is not plain letters, digits, '-' or '_',
// or is longer than kMaxLocationName, so a scene list can never point the loader outside the
// content folder.
std::optional<std::filesystem::path> LocationFile(const std::filesystem::path& contentDir,
                                                  const std::string& locationName);

}  // namespace ma
