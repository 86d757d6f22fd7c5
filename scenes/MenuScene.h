#pragma once

#include "scenes/MenuAdsBuilder.h"
#include "scenes/ResultsBuilder.h"

namespace ma {

class Button;
class Scene;
class SceneLoader;
class SceneObject;
struct GameContent;

// The menu as built; the menu's wiring binds these.
struct BuiltMenu {
    SceneObject* canvas = nullptr;
    SceneLoader* sceneLoader = nullptr;
    Button* start = nullptr;
    // The location the start button plays.
    int locationBuildIndex = 0;
    BuiltMenuAds ads;
    // Shows the stars won since the rank was last shown, from the menu's first frame.
    BuiltRankPanel rank;
};

// The menu: a start button that loads the location with `locationBuildIndex`, the loading
// panel that shows the load, the player's rank, the banner and the menu's rewarded offers; then
// WireMenu.
BuiltMenu BuildMenuScene(Scene& scene, const GameContent& content, int locationBuildIndex);

}  // namespace ma
