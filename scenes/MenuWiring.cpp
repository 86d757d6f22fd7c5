#include "scenes/MenuWiring.h"

#include <functional>

#include "ads/AdOfferRaiser.h"
#include "ads/AdsLoadChecker.h"
#include "ads/SizeUpButton.h"
#include "ads/SizeUpRewardController.h"
#include "foundations/UIPanel.h"
#include "menus/PageSwiper3D.h"
#include "menus/PrivacyPolicyWindow.h"
#include "menus/VibrationStateChanger.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "progression/BalancePresenter.h"
#include "progression/GameModeStarter.h"
#include "progression/MonsterModelView3D.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/PassiveIncomeUpgrade.h"
#include "progression/PlayerModelPicker.h"
#include "progression/PlayerRankPresenter.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "progression/UpgradePresenter.h"
#include "scenes/MenuScene.h"
#include "scenes/WiringTable.h"

namespace ma {

namespace {

// The flat pages: an unlocked skin put on, the skin being earned with its bonus offer, and the
// skins after it. Leaving the offer's page while the offer is on the screen declines it.
void WireFlatSkins(const BuiltMenu& menu) {
    const BuiltFlatSkinPicker& skins = menu.flatSkins;
    const BuiltMenuSkinOffer& skinOffer = menu.ads.skinOffer;
    const BuiltMenuSizeUpOffer& sizeUp = menu.ads.sizeUp;
    SceneObject& offerShown = skinOffer.watch->object();

    Signal(skins.picker->Picked, {CallsWhen<&MonsterUnlockProgressReward::SkipReward>(
                                      *skinOffer.reward, Shown(offerShown)),
                                  Calls<&UIPanel::Hide>(*skinOffer.panel),
                                  Calls<&SizeUpButton::OnUnlockedModelPicked>(*sizeUp.button)});
    Signal(skins.picker->UnlockModelPicked,
           {CallsWhen<&UIPanel::Show>(*skinOffer.panel, Hidden(offerShown)),
            Calls<&SizeUpButton::OnLockedModelPicked>(*sizeUp.button)});
    Signal(
        skins.picker->AfterUnlockModelPicked,
        {CallsWhen<&MonsterUnlockProgressReward::SkipReward>(*skinOffer.reward, Shown(offerShown)),
         Calls<&UIPanel::Hide>(*skinOffer.panel),
         Calls<&SizeUpButton::OnLockedModelPicked>(*sizeUp.button)});
    // A bonus may complete the skin: the unlock moves on and the pages show it, and the skin
    // on the page, the newest unlocked one now, is put on (the offer goes first, so that is no
    // decline).
    const std::function<bool()> shownSkinUnlocked = [picker =
                                                         Ref<PlayerModelPicker>(skins.picker)] {
        return picker && picker->index() == picker->LastUnlockedModelIndex();
    };
    Signal(
        skinOffer.reward->Successful,
        {Calls<&PlayerModelPicker::UpdateModelsInfo>(*skins.picker),
         CallsWhen<&UIPanel::Hide>(*skinOffer.panel, shownSkinUnlocked),
         CallsWhen<&PlayerModelPicker::LoadLastUnlockedModel>(*skins.picker, shownSkinUnlocked)});
}

// The 3D stage: the arrows, and the bottles drain when a bonus is credited. The celebration of
// a new skin hears the new-skin check itself (SkinUnlockPresenter._unlockedSkinChecker).
void WireSkinStage(const BuiltMenu& menu) {
    const BuiltSkinStage& stage = menu.skinStage;
    Signal(stage.previous->onClick, {Calls<&PageSwiper3D::PreviousPage>(*stage.swiper)});
    Signal(stage.next->onClick, {Calls<&PageSwiper3D::NextPage>(*stage.swiper)});
    for (MonsterModelView3D* page : stage.pages) {
        Signal(menu.ads.skinOffer.reward->Successful, {Calls<&MonsterModelView3D::Show>(*page)});
    }
    // The stage puts on complete skins only, so an unlocked one is always worn: the bigger
    // start waits for an advertisement alone. The load check answers before the first frame.
    const BuiltMenuSizeUpOffer& sizeUp = menu.ads.sizeUp;
    Signal(sizeUp.loadChecker->NonLoaded,
           {Calls<&SizeUpButton::OnUnlockedModelPicked>(*sizeUp.button)});
    Signal(sizeUp.loadChecker->Loaded,
           {Calls<&SizeUpButton::OnUnlockedModelPicked>(*sizeUp.button)});
}

// The shop: each button buys its upgrade (or takes its free offer); every change of the
// balance refreshes the buttons and counts the balance on the screen.
void WireUpgradeShop(const BuiltMenu& menu) {
    const BuiltUpgradeShop& shop = menu.shop;
    for (const BuiltUpgradeButton& button : shop.buttons) {
        Signal(button.button->onClick, {Calls<&UpgradePresenter::TryBuy>(*button.presenter)});
    }
    if (!shop.balanceChanged) return;
    Scene& scene = menu.canvas->scene();
    Listen(scene, *shop.balanceChanged, {Calls<&BalancePresenter::Print>(*shop.balance)});
    for (const BuiltUpgradeButton& button : shop.buttons) {
        Listen(scene, *shop.balanceChanged,
               {Calls<&UpgradePresenter::UpdateInfo>(*button.presenter)});
    }
}

// The privacy window hears its toggles itself.
void WireSettings(const BuiltMenu& menu) {
    const BuiltMenuSettings& settings = menu.settings;
    Signal(settings.privacy.accept->onClick,
           {Calls<&PrivacyPolicyWindow::AgreePolicy>(*settings.privacy.window)});
    Signal(settings.privacy.policyLink->onClick,
           {Calls<&PrivacyPolicyWindow::GoToPolicy>(*settings.privacy.window)});
    Signal(settings.vibration.button->onClick,
           {Calls<&VibrationStateChanger::ChangeState>(*settings.vibration.changer)});
}

}  // namespace

// Rows marked "not built yet" belong to subsystems that do not exist yet (the game mode
// menu); they get their listeners with it.
void WireMenu(const BuiltMenu& menu) {
    const BuiltMenuSkinOffer& skinOffer = menu.ads.skinOffer;
    const BuiltMenuSizeUpOffer& sizeUp = menu.ads.sizeUp;

    const BuiltMenuProgress& progress = menu.progress;
    const BuiltIncomeWindow& income = progress.income;

    // Play: the picked mode's next location (the tutorial's until it is completed).
    Signal(menu.start->onClick, {Calls<&GameModeStarter::StartGameplay>(*progress.starter)});
    // not built yet: the game mode menu's picks -> GameModeStarter.OnGameModePicked (drop-down
    // layout) or GameModeStarter.LoadGameMode (list layout)

    // The coins earned while away, once they are worth showing.
    Signal(income.income->ShowRequest, {Calls<&UIPanel::Show>(*income.panel)});
    Signal(income.collect->onClick, {Calls<&PassiveIncomeUpgrade::Collect>(*income.income),
                                     Calls<&UIPanel::Hide>(*income.panel)});

    // The rank panel opens with the menu and shows the stars won since it was last shown.
    Signal(menu.rank.panel->Showed,
           {Calls<&PlayerRankPresenter::ShowCurrentRank>(*menu.rank.presenter)});

    // The skin bonus on the skin being earned.
    Signal(skinOffer.panel->Showed, {Calls<&AdOfferRaiser::Raise>(*skinOffer.offerRaiser)});
    Signal(skinOffer.watch->onClick,
           {Calls<&MonsterUnlockProgressReward::GainReward>(*skinOffer.reward)});
    Signal(skinOffer.reward->Successful,
           {Calls<&UnlockRewardBonusPresenter::ShowPersentsBonus>(*skinOffer.bonusText)});

    // A bigger start for the next match, once an advertisement is loaded and an unlocked skin
    // is worn (the flat pages tell which skin is picked).
    Signal(sizeUp.loadChecker->Loaded, {Calls<&SizeUpButton::OnAdsLoaded>(*sizeUp.button)});
    Signal(sizeUp.button->Showed, {Calls<&AdOfferRaiser::Raise>(*sizeUp.offerRaiser)});
    Signal(sizeUp.press->onClick, {Calls<&SizeUpRewardController::GainReward>(*sizeUp.controller)});
    Signal(sizeUp.controller->Gained, {Calls<&SizeUpButton::Hide>(*sizeUp.button)});

    WireUpgradeShop(menu);
    WireSettings(menu);

    if (menu.flatSkins.picker) WireFlatSkins(menu);
    if (menu.skinStage.picker) WireSkinStage(menu);
}

}  // namespace ma
