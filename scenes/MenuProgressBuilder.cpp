/*
 * Builds the menu's progression objects: a parentless object that starts play and keeps the
 * records, and a canvas window for passive income. The window's root carries the panel and the
 * income component, while the amount text and the collect button hang below a child window object.
 * Settings arrive through MenuProgressSetup, and the scene loader is supplied by the caller.
 */
#include "scenes/MenuProgressBuilder.h"

#include "foundations/TextPresenter.h"
#include "foundations/UIPanel.h"
#include "match/SceneLoader.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameModeStarter.h"
#include "progression/PassiveIncomeUpgrade.h"
#include "progression/RecordsManager.h"
#include "scenes/GameContent.h"
#include "scenes/OfferPanelBuilder.h"
#include "scenes/ScreenExit.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// With a centred pivot the text spans 20 to 140 units above the window's centre (80 plus or minus
// 60), clear of the collect button that LayOutMenu puts at -80.
constexpr Vector2 kAmountPosition{0.0f, 80.0f};
constexpr Vector2 kAmountSize{400.0f, 120.0f};

BuiltIncomeWindow BuildIncomeWindow(Scene& scene, const MenuProgressSetup& setup,
                                    SceneObject& canvas) {
    BuiltIncomeWindow built;
    SceneObject& root = scene.CreateObject("income panel", &canvas);
    root.AddComponent<RectTransform>();
    built.panel = &root.AddComponent<UIPanel>();
    // The window must not appear by itself when the menu starts, since it is meant to show only
    // for a large enough income.
    built.panel->_showOnStart = false;
    SceneObject& window = scene.CreateObject("income window", &root);
    window.AddComponent<RectTransform>();
    // The panel is given the child window, so the root with its components stays separate from
    // what is shown.
    built.panel->_otherUIElements = {&window};

    SceneObject& amount = scene.CreateObject("income amount", &window);
    AddRect(amount, {0.5f, 0.5f}, {0.5f, 0.5f}, kAmountPosition, kAmountSize);
    TextPresenter& text = AddUiText(amount);
    // Points at the same Text that the income component writes through its presenter below.
    built.amountText = text._textField.get();
    built.collect = &BuildButton(scene, window, "income collect", "COLLECT");
    root.AddComponent<ScreenExit>()._continue = built.collect;

    built.income = &root.AddComponent<PassiveIncomeUpgrade>();
    built.income->_upgradeSO = setup.passiveIncome;
    built.income->_walletSO = setup.wallet;
    built.income->_earnedAmountField = &text;
    built.income->_minEarnedAmountToShow = setup.minIncomeShareToShow;
    return built;
}

}  // namespace

// The initialiser is positional and must keep the field order of MenuProgressSetup.
MenuProgressSetup MenuProgressSetupFrom(const GameContent& content) {
    return {content.modes.collection, content.progression.passiveIncomeUpgrade,
            content.progression.wallet, content.progression.minIncomeShareToShow};
}

BuiltMenuProgress BuildMenuProgress(Scene& scene, const MenuProgressSetup& setup,
                                    SceneObject& canvas, SceneLoader& loader) {
    BuiltMenuProgress built;
    SceneObject& object = scene.CreateObject("game mode starter");
    built.starter = &object.AddComponent<GameModeStarter>();
    // The starter keeps a pointer, so the loader has to outlive it.
    built.starter->_sceneLoader = &loader;
    built.starter->_gameModesCollection = setup.modes;
    built.records = &object.AddComponent<RecordsManager>();
    built.income = BuildIncomeWindow(scene, setup, canvas);
    return built;
}

}  // namespace ma
