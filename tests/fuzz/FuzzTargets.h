#pragma once

#include <filesystem>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace ma::fuzz {

// Each target writes its inputs into `scratch` and loads them the way the game does.

// The preferences file: an input either loads whole, every value as the file has it and saved
// back without loss, or is moved aside byte for byte.
FuzzTarget PreferencesTarget(const std::filesystem::path& scratch);

// The scene list: what loads holds every build index as written, the menu at 0 alone, and
// locations only after it.
FuzzTarget SceneListTarget(const std::filesystem::path& scratch);

// One per content file kind (levels, monster, collectibles, upgrades, match, location, services,
// skins, rewards, menu), and one for a generated location (harbor.json): the shipped content with that one file changed, loaded as the game
// loads it. What loads must hold only finite numbers, and its location (the menu, for the menu
// file) must play a few seconds with every object still at a finite place and size.
std::vector<FuzzTarget> ContentTargets(const std::filesystem::path& scratch);

}  // namespace ma::fuzz
