#pragma once

#include "scenes/MenuAdsBuilder.h"
#include "scenes/SkinPickersBuilder.h"

namespace ma {

class Button;
class Camera;
class RandomModelPicker;
class Scene;
class SceneLoader;
class SceneObject;
struct GameContent;

// The menu as built; the menu's wiring binds these.
struct BuiltMenu {
    SceneObject* canvas = nullptr;
    Camera* camera = nullptr;
    SceneLoader* sceneLoader = nullptr;
    Button* start = nullptr;
    // The location the start button plays.
    int locationBuildIndex = 0;
    // One of the two skin pickers, as content says: the other one's handles stay empty.
    BuiltFlatSkinPicker flatSkins;
    BuiltSkinStage skinStage;
    RandomModelPicker* decoration = nullptr;
    BuiltMenuAds ads;
};

// The menu: the skin picker (flat pages or the 3D stage) with the monster or the models it
// shows, a start button that loads the location with `locationBuildIndex`, the loading panel
// that shows the load, the banner and the menu's rewarded offers; then WireMenu.
BuiltMenu BuildMenuScene(Scene& scene, const GameContent& content, int locationBuildIndex);

}  // namespace ma
