#pragma once

#include "scenes/MenuAdsBuilder.h"
#include "scenes/MenuProgressBuilder.h"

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
    // Plays the picked mode's next location, with the passive income and the modes' records.
    BuiltMenuProgress progress;
    BuiltMenuAds ads;
};

// The menu: a start button that loads the picked game mode's next location, the loading panel
// that shows the load, the passive income, the banner and the menu's rewarded offers; then
// WireMenu.
BuiltMenu BuildMenuScene(Scene& scene, const GameContent& content);

}  // namespace ma
