/*
 * Builds the menu's upgrade shop: a coin balance in the top right corner and a centred row of
 * purchase buttons along the bottom. Each button object carries its own view, offer raiser and
 * presenter, and the presenter is given the other two along with the upgrade and the wallet. The
 * balance and all the presenters share one wallet, so they show and spend the same coins. Texts,
 * prices and icons that depend on progress are left to the presenters.
 */
#include "scenes/UpgradeShopBuilder.h"

#include "ads/AdOfferRaiser.h"
#include "foundations/TextPresenter.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/BalancePresenter.h"
#include "progression/UpgradePresenter.h"
#include "progression/UpgradeSO.h"
#include "progression/UpgradeView.h"
#include "progression/WalletSO.h"
#include "scenes/GameContent.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units.
constexpr Vector2 kButtonSize{300.0f, 220.0f};
constexpr float kButtonGap = 40.0f;
constexpr float kShopBottom = 60.0f;
constexpr Vector2 kBalanceSize{320.0f, 80.0f};
constexpr float kMargin = 40.0f;
constexpr Vector2 kIconSize{90.0f, 90.0f};
constexpr Vector2 kMarkSize{40.0f, 40.0f};

// `anchor` serves as the pivot too, so the offset runs from the button's edge to the text's same
// edge: {0.5, 1} with y -35 puts the text's top 35 units below the button's top. Each text is 280
// units wide, leaving 10 on either side when centred.
TextPresenter& AddText(SceneObject& button, const char* name, Vector2 anchor, Vector2 position) {
    SceneObject& text = button.scene().CreateObject(button.name() + " " + name, &button);
    AddRect(text, anchor, anchor, position, {kButtonSize.x - 20.0f, 50.0f});
    return AddUiText(text);
}

// `name` is both the end of the object's name and the sprite's name, so changing it changes the
// picture too.
Image& AddMark(SceneObject& button, const char* name, Vector2 position, Vector2 size) {
    SceneObject& mark = button.scene().CreateObject(button.name() + " " + name, &button);
    AddRect(mark, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Image& image = AddPicture(mark, Color::white());
    image.SetSprite(Sprite{name});
    return image;
}

// Builds one button whose bottom centre lies at `x` from the middle of the parent. The upgrade
// must not be null, as its name is read at once; the wallet is only passed on.
BuiltUpgradeButton BuildUpgradeButton(Scene& scene, SceneObject& parent,
                                      const UpgradeShopButton& content, WalletSO* wallet, float x) {
    BuiltUpgradeButton built;
    const std::string name = "upgrade " + content.upgrade->UpgradeName();
    SceneObject& object = scene.CreateObject(name, &parent);
    AddRect(object, {0.5f, 0}, {0.5f, 0}, {x, kShopBottom}, kButtonSize);
    // Added directly and not through AddPicture, which would turn off the raycast target and let
    // presses fall through the button.
    object.AddComponent<Image>().SetSprite(Sprite{"upgrade button"});
    built.button = &object.AddComponent<Button>();

    built.view = &object.AddComponent<UpgradeView>();
    UpgradeView& view = *built.view;
    view._caption = &AddText(object, "caption", {0.5f, 1}, {0, -35});
    view._currentLevel = &AddText(object, "level", {0.5f, 1}, {0, -75});
    view._icon = &AddMark(object, "icon", {0, 10}, kIconSize);
    view._price = &AddText(object, "price", {0.5f, 0}, {20, 30});
    view._cointIcon = &AddMark(object, "coin", {-90, -80}, kMarkSize);
    // The coin and the advertisement mark share one spot, so only one should be visible at a time;
    // the button starts with the coin.
    view._rewardIcon = &AddMark(object, "advertisement", {-90, -80}, kMarkSize);
    view._rewardIcon->SetEnabled(false);
    // Over the rest, dimming the button while coins are short; it is the button's own, so a
    // press on it still reaches the button.
    SceneObject& dim = scene.CreateObject(name + " not affordable", &object);
    AddFullRect(dim);
    view._disableBG = &AddPicture(dim, Color::black().WithAlpha(0.45f));
    // Off at first, so a button looks affordable until its state has been worked out.
    view._disableBG->SetEnabled(false);

    built.offerRaiser = &object.AddComponent<AdOfferRaiser>();
    built.offerRaiser->_rewardType = content.placement;

    built.presenter = &object.AddComponent<UpgradePresenter>();
    built.presenter->_upgradeSO = content.upgrade;
    built.presenter->_wallet = wallet;
    built.presenter->_upgradeView = built.view;
    built.presenter->_adOfferRaiser = built.offerRaiser;
    return built;
}

}  // namespace

UpgradeShopSetup UpgradeShopSetupFrom(const GameContent& content) {
    return {content.menu.upgradeShop, content.progression.wallet};
}

BuiltUpgradeShop BuildUpgradeShop(Scene& scene, const UpgradeShopSetup& setup,
                                  SceneObject& canvas) {
    BuiltUpgradeShop built;
    SceneObject& shop = scene.CreateObject("upgrade shop", &canvas);
    AddFullRect(shop);

    SceneObject& balance = scene.CreateObject("coins", &shop);
    AddRect(balance, {1, 1}, {1, 1}, {-kMargin, -kMargin}, kBalanceSize);
    built.balance = &balance.AddComponent<BalancePresenter>();
    built.balance->_textPresenter = &AddUiText(balance);
    built.balance->_wallet = setup.wallet;
    // Without a wallet there is no event to offer, so the caller may receive null here.
    built.balanceChanged = setup.wallet ? setup.wallet->_balanceChangedEvent : nullptr;

    // The count is made a float so that the centring below can go negative; an unsigned
    // subtraction would wrap round.
    const float count = static_cast<float>(setup.buttons.size());
    for (std::size_t i = 0; i < setup.buttons.size(); ++i) {
        // Centres the row on the canvas at a step of 300 + 40 = 340 units. Three buttons land at
        // -340, 0 and 340, two at -170 and 170, and a single one at 0.
        const float x =
            (static_cast<float>(i) - (count - 1.0f) / 2.0f) * (kButtonSize.x + kButtonGap);
        // Results are stored in the setup's order, so button i belongs to the setup's entry i.
        built.buttons.push_back(BuildUpgradeButton(scene, shop, setup.buttons[i], setup.wallet, x));
    }
    return built;
}

}  // namespace ma
