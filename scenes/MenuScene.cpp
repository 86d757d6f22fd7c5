#include "scenes/MenuScene.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/HudBuilder.h"
#include "scenes/LoadingPanel.h"
#include "scenes/MenuWiring.h"
#include "scenes/OfferPanelBuilder.h"

namespace ma {

BuiltMenu BuildMenuScene(Scene& scene, const GameContent& content, int locationBuildIndex) {
    BuiltMenu built;
    built.locationBuildIndex = locationBuildIndex;
    built.canvas = &BuildCanvas(scene);
    built.sceneLoader = &BuildLoadingPanel(scene, *built.canvas);
    built.start = &BuildButton(scene, *built.canvas, "start button", "PLAY");
    built.ads = BuildMenuAds(scene, MenuAdsSetupFrom(content), *built.canvas);
    WireMenu(built);
    return built;
}

}  // namespace ma
