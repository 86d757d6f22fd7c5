#include "scenes/MenuScene.h"

#include "foundations/UIPanel.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "progression/SkinUnlockPresenter.h"
#include "progression/UnlockedSkinChecker.h"
#include "scenes/GameContent.h"
#include "scenes/HudBuilder.h"
#include "scenes/LoadingPanel.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuWiring.h"
#include "scenes/OfferPanelBuilder.h"

namespace ma {

namespace {

// In front of the stage's first page, looking at it: the models stand in the middle of the
// screen, between the rank above them and the offers below.
Camera& BuildMenuCamera(Scene& scene) {
    SceneObject& camera = scene.CreateObject("menu camera");
    camera.transform().SetPosition({0.0f, 0.7f, -7.5f});
    return camera.AddComponent<Camera>();
}

}  // namespace

BuiltMenu BuildMenuScene(Scene& scene, const GameContent& content) {
    BuiltMenu built;
    // A match leaves with the game standing still behind its last screen; the menu, and the
    // match it starts, run.
    scene.engine().time().SetTimeScale(1.0f);
    built.canvas = &BuildCanvas(scene);
    built.camera = &BuildMenuCamera(scene);
    // First on the canvas: every other control lies over the pages.
    const SkinPickersSetup skins = SkinPickersSetupFrom(content);
    if (content.menu.skinPicker.form == SkinPickerForm::Flat) {
        built.flatSkins = BuildFlatSkinPicker(scene, skins, *built.canvas);
    } else {
        built.skinStage = BuildSkinStage(scene, skins, *built.canvas);
    }
    built.decoration = &BuildDecoration(scene, skins);
    built.sceneLoader = &BuildLoadingPanel(scene, *built.canvas);
    built.start = &BuildButton(scene, *built.canvas, "start button", "PLAY");
    built.progress =
        BuildMenuProgress(scene, MenuProgressSetupFrom(content), *built.canvas, *built.sceneLoader);
    built.rank = BuildRankPanel(scene, ResultsSetupFrom(content), *built.canvas, true);
    built.ads = BuildMenuAds(scene, MenuAdsSetupFrom(content), *built.canvas);
    // The flat pages offer the skin bonus on the page of the skin being earned only.
    if (built.flatSkins.picker) {
        built.ads.skinOffer.panel->_showOnStart = false;
        built.ads.skinOffer.watch->object().SetActive(false);
    }
    if (built.skinStage.celebration) {
        built.skinStage.celebration->_unlockedSkinChecker = built.ads.skinChecker;
    }
    built.shop = BuildUpgradeShop(scene, UpgradeShopSetupFrom(content), *built.canvas);
    // Last on the canvas: the privacy window lies over every other control.
    built.settings = BuildMenuSettings(scene, MenuSettingsSetupFrom(content), *built.canvas);
    LayOutMenu(built);
    WireMenu(built);
    return built;
}

}  // namespace ma
