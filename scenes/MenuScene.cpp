#include "scenes/MenuScene.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/HudBuilder.h"
#include "scenes/LoadingPanel.h"
#include "scenes/MenuWiring.h"
#include "scenes/OfferPanelBuilder.h"

namespace ma {

BuiltMenu BuildMenuScene(Scene& scene, const GameContent& content) {
    BuiltMenu built;
    // A match leaves with the game standing still behind its last screen; the menu, and the
    // match it starts, run.
    scene.engine().time().SetTimeScale(1.0f);
    built.canvas = &BuildCanvas(scene);
    built.sceneLoader = &BuildLoadingPanel(scene, *built.canvas);
    built.start = &BuildButton(scene, *built.canvas, "start button", "PLAY");
    built.progress =
        BuildMenuProgress(scene, MenuProgressSetupFrom(content), *built.canvas, *built.sceneLoader);
    built.ads = BuildMenuAds(scene, MenuAdsSetupFrom(content), *built.canvas);
    WireMenu(built);
    return built;
}

}  // namespace ma
