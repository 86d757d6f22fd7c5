#pragma once

#include "scenes/MenuAdsBuilder.h"
#include "scenes/MenuProgressBuilder.h"
#include "scenes/MenuSettingsBuilder.h"
#include "scenes/ResultsBuilder.h"
#include "scenes/SkinPickersBuilder.h"
#include "scenes/UpgradeShopBuilder.h"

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
    BuiltUpgradeShop shop;
    // The vibration switch, the frame counter and the privacy window over everything.
    BuiltMenuSettings settings;
};

// The menu: the skin picker (flat pages or the 3D stage) with the monster or the models it
// shows, a start button that loads the picked game mode's next location, the loading panel that
// shows the load, the passive income, the player's rank, the banner and the menu's rewarded
// offers, the upgrade shop with the coin balance, the vibration switch and the frame counter,
// and over everything the privacy policy window, which stops the game until the policy is
// accepted; then WireMenu.
BuiltMenu BuildMenuScene(Scene& scene, const GameContent& content);

}  // namespace ma
