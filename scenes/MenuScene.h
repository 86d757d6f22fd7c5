#pragma once

#include "scenes/MenuAdsBuilder.h"
#include "scenes/MenuProgressBuilder.h"
#include "scenes/ResultsBuilder.h"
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
    // Plays the picked mode's next location, with the passive income and the modes' records.
    BuiltMenuProgress progress;
    // One of the two skin pickers, as content says: the other one's handles stay empty.
    BuiltFlatSkinPicker flatSkins;
    BuiltSkinStage skinStage;
    RandomModelPicker* decoration = nullptr;
    BuiltMenuAds ads;
    // Shows the stars won since the rank was last shown, from the menu's first frame.
    BuiltRankPanel rank;
};

// The menu: the skin picker (flat pages or the 3D stage) with the monster or the models it
// shows, a start button that loads the picked game mode's next location, the loading panel that
// shows the load, the passive income, the player's rank, the banner and the menu's rewarded
// offers; then WireMenu.
BuiltMenu BuildMenuScene(Scene& scene, const GameContent& content);

}  // namespace ma
